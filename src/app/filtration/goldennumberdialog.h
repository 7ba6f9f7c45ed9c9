#pragma once

#include "core/filtration/selection/goldencondition.h"

#include <QDialog>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;

namespace kw::app {

class NumberPoolView;

/// The golden-number dialog `TfrmFZDJ`: builds a condition of number groups, each with the bounds
/// of how many of a combination's numbers it must hold. It edits the golden numbers of the selection
/// and the "Adv Numbers" filter alike: the caller hands it the pool and the condition and, after OK,
/// takes the condition back. Made once and shown as often as needed.
class GoldenNumberDialog : public QDialog {
    Q_OBJECT

public:
    explicit GoldenNumberDialog(QWidget* owner);

    /// What the caller sets before showing the dialog: the game's N, the pool (only its numbers can
    /// be chosen) and the condition to edit, whose groups the list shows.
    void setBallCount(int ballCount) { m_ballCount = ballCount; }
    /// The game's k: the bounds of a group run up to it.
    void setMainCount(int mainCount);
    void setPool(std::vector<int> pool) { m_pool = std::move(pool); }
    void setCondition(filtration::GoldenCondition condition) { m_condition = std::move(condition); }
    /// The groups of the list, in its order: what OK leaves for the caller.
    const filtration::GoldenCondition& condition() const { return m_condition; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    using Group = filtration::GoldenCondition::Group;

    void showCondition();
    void showClickedGroup();
    void addGroup();
    void changeGroup();
    void deleteGroup();
    void clearGroups();
    void acceptGroups();
    void lowBoundChanged(int low);
    void highBoundChanged(int high);

    /// The group of the selected panels and the bounds; nothing (after the message) when no panel is
    /// selected.
    std::optional<Group> chosenGroup();
    bool listHolds(const Group& group) const;
    void showGroup(QListWidgetItem* item, const Group& group) const;
    static Group groupOf(const QListWidgetItem* item);
    void afterEdit();

    int m_ballCount = 0;
    std::vector<int> m_pool;
    filtration::GoldenCondition m_condition;

    NumberPoolView* m_numbers;
    QListWidget* m_groupList;
    QPushButton* m_addButton;
    QPushButton* m_changeButton;
    QPushButton* m_deleteButton;
    QPushButton* m_clearButton;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QSpinBox* m_minimumCorrectSpin;
    QSpinBox* m_maximumCorrectSpin;
};

} // namespace kw::app
