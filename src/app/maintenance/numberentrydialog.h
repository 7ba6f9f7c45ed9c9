#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace kw::app {

class DateField;
class WinningNumberDialog;

/// The entry dialog `TfrmNumEdit` of the winning-number editor: a date and six numbers typed as
/// "01,06,12,20,31,46". The panel `pnAdd` adds a draw; `pnEdit` changes the numbers of a stored one,
/// whose date cannot be edited. The entry fields keep their text from one use to the next.
class NumberEntryDialog : public QDialog {
    Q_OBJECT

public:
    enum Mode { kAdd = 1, kChange = 2 };

    explicit NumberEntryDialog(WinningNumberDialog& editor);

    /// Shows the dialog modally for adding a draw dated today.
    int showAdd();
    /// Shows the dialog modally for changing the numbers of the draw of this date.
    int showChange(const QDate& date);
    Mode mode() const { return m_mode; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// OK on `pnAdd`: adds the draw and closes the dialog, or says why not and stays open.
    void addEnteredDraw();
    /// OK on `pnEdit`: changes the draw's numbers and closes the dialog, or says why not.
    void changeEnteredDraw();
    QWidget* buildPanel(const char* name, DateField* date, QLineEdit* numbers, QPushButton* ok,
                        const char* cancelName);

    WinningNumberDialog& m_editor;
    Mode m_mode = kAdd;
    QStackedWidget* m_panels;
    QWidget* m_addPanel;
    QWidget* m_changePanel;
    DateField* m_addDateEdit;
    DateField* m_changeDateEdit;
    QLineEdit* m_addNumbersEdit;
    QLineEdit* m_changeNumbersEdit;
    QPushButton* m_addOkButton;
    QPushButton* m_changeOkButton;
};

} // namespace kw::app
