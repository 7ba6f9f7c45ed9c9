#pragma once

#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/filters/valueoptions.h"
#include "core/model/pick.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kw::app {

/// The value-list dialog `TfrmSum` behind the "Set" buttons of the filter rows: the values a row's
/// metric can take for the game's N, as a check list; the checked values, joined by ",", become
/// the row's value list, which the caller takes back after OK. Made once and shown as often as needed.
class ValueListDialog : public QDialog {
    Q_OBJECT

public:
    explicit ValueListDialog(QWidget* owner);

    /// What the caller sets before showing the dialog (besides the caption): the row's option code,
    /// the game's N and the values its list names now, which are shown checked.
    void setOptionCode(int code) { m_optionCode = code; }
    void setBallCount(int ballCount) { m_pick = Pick(ballCount); }
    /// The game's k numbers of 1..N, whose values the row's metric takes.
    void setPick(Pick pick) { m_pick = pick; }
    /// Values to offer in place of those of the option code: the Second Drum row's; nothing for the
    /// option code's.
    void setOffered(std::optional<filtration::ValueOptions> offered) { m_offered = std::move(offered); }
    void setCheckedValues(const filtration::ValueSet& values) { m_checked = values; }
    /// The checked values in list order joined by ",": what OK leaves for the caller.
    const QString& valueList() const { return m_chosen; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showValues();
    /// Lays the values out in this many columns of the list's width.
    void setColumns(int columns);
    void checkRange();
    void checkAll();
    void invertChecks();
    void clearChecks();
    void acceptChecked();

    int m_optionCode = 0;
    Pick m_pick;
    std::optional<filtration::ValueOptions> m_offered;
    filtration::ValueSet m_checked;
    QString m_chosen;

    QLabel* m_optionLabel;
    QListWidget* m_values;
    QComboBox* m_rangeFromCombo;
    QComboBox* m_rangeToCombo;
};

} // namespace kw::app
