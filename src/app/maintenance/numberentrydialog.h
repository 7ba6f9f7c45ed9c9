#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace kw::app {

class DateField;
class WinningNumberDialog;

/// The entry dialog `TfrmNumEdit` of the winning-number editor: a date, six numbers typed as
/// "01,06,12,20,31,46" and, for a game with bonus balls, each bonus number in a box of its own. The panel
/// `pnAdd` adds a draw; `pnEdit` changes the numbers of a stored one, whose date cannot be edited. The entry
/// fields keep their text from one use to the next.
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
    /// One panel: its date, the hint, the six numbers, the bonus boxes and its buttons.
    struct Panel {
        QWidget* widget = nullptr;
        DateField* date = nullptr;
        QLineEdit* numbers = nullptr;
        QLabel* hint = nullptr;
        QLabel* bonusLabel = nullptr;
        QLineEdit* bonus[2] = {nullptr, nullptr};
        QPushButton* ok = nullptr;
    };
    Panel buildPanel(const char* name, const QString& bonusPrefix, QPushButton* ok, const char* cancelName);
    /// The bonus boxes the current game needs, and the hint that shows them.
    void showBonusOf(Panel& panel);
    QStringList bonusTyped(const Panel& panel) const;

    WinningNumberDialog& m_editor;
    Mode m_mode = kAdd;
    QStackedWidget* m_panels;
    Panel m_add;
    Panel m_change;
};

} // namespace kw::app
