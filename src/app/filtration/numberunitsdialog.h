#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace kw::app {

/// The number-units dialog `TfrmDMSet` of the "Number Units" filter: a list of entries, each a set
/// of units digits, the counts of different digits of the set a combination may show, and whether a
/// miss counts as wrong. The caller hands it the entries and, after OK, takes them back. Made for one
/// use and freed after it.
class NumberUnitsDialog : public QDialog {
    Q_OBJECT

public:
    /// Add refuses a further entry once the list holds this many.
    static constexpr int kMaxEntries = 10;

    explicit NumberUnitsDialog(QWidget* owner);

    /// The number-units text to edit: entries each ended by ";" (a last one without ";" counts too).
    void setValueText(const QString& valueText) { m_valueText = valueText; }
    /// The entries of the list, each ended by ";": what OK leaves for the caller.
    const QString& valueText() const { return m_valueText; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showEntries();
    void showClickedEntry();
    void addEntry();
    void changeEntry();
    void deleteEntry();
    void clearEntries();
    void acceptEntries();

    /// The entry the inputs describe; empty (after the message) when the digits or the counts are
    /// missing, or when a further entry is being added to a full list.
    QString entryText(bool adding);
    void resetInputs();

    QString m_valueText;

    QListWidget* m_entryList;
    QLineEdit* m_digitsEdit;
    std::array<QCheckBox*, 7> m_countChecks{};
    QCheckBox* m_wrongCheck;
};

} // namespace kw::app
