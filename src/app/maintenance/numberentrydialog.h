#pragma once

#include "core/model/draw.h"

#include <QDialog>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace kw::app {

class DateField;
class NumberBoxes;
class WinningNumberDialog;

/// The entry dialog `TfrmNumEdit` of the winning-number editor: a date, six numbers typed as
/// "01,06,12,20,31,46" and, for a game with bonus balls, each bonus number in a box of its own. The panel
/// `pnAdd` adds a draw; `pnEdit` changes the numbers of a stored one, whose date cannot be edited. The entry
/// fields keep their text from one use to the next. For a game of another shape each panel shows boxes in
/// place of the text, one for each number of each drum (NumberBoxes, whose bonus boxes are those of a
/// six-number game); changing a draw fills them with its numbers.
class NumberEntryDialog : public QDialog {
    Q_OBJECT

public:
    enum Mode { kAdd = 1, kChange = 2 };

    explicit NumberEntryDialog(WinningNumberDialog& editor);

    /// Shows the dialog modally for adding a draw dated today.
    int showAdd();
    /// Shows the dialog modally for changing the numbers of this draw.
    int showChange(const Draw& draw);
    Mode mode() const { return m_mode; }
    /// Whether the numbers are typed in boxes, as for a game of a shape other than pick-six.
    bool takesBoxes() const { return m_boxed; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// OK on `pnAdd`: adds the draw and closes the dialog, or says why not and stays open.
    void addEnteredDraw();
    /// OK on `pnEdit`: changes the draw's numbers and closes the dialog, or says why not.
    void changeEnteredDraw();
    /// One panel: its date, the hint, the six numbers, the boxes and its buttons.
    struct Panel {
        QWidget* widget = nullptr;
        QFormLayout* fields = nullptr;
        DateField* date = nullptr;
        QLabel* hint = nullptr;
        QLineEdit* numbers = nullptr;
        NumberBoxes* boxes = nullptr;
        QPushButton* ok = nullptr;
    };
    Panel buildPanel(const char* name, const QString& boxPrefix, QPushButton* ok, const char* cancelName);
    /// Shows on both panels the text entry and bonus boxes of a six-number game, or the boxes of the
    /// current game's shape, and the hint that goes with them.
    void showEntryOfCurrentGame();

    WinningNumberDialog& m_editor;
    Mode m_mode = kAdd;
    QStackedWidget* m_panels;
    Panel m_add;
    Panel m_change;
    bool m_boxed = false;
};

} // namespace kw::app
