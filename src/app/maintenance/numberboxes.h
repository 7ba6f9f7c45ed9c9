#pragma once

#include "core/maintenance/drawentry.h"
#include "core/model/draw.h"
#include "core/model/gameshape.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace kw::app {

class DrumNumberValidator;

/// The boxes of the winning-number editor's entry: a box for each main number, each bonus number and
/// each number of the second drum, each taking only the numbers of its own drum as they are typed
/// (1..N, or 1..M for the second drum) and empty until one is. A six-number game types its main
/// numbers as text and shows the bonus boxes alone. The boxes are named after the panel they stand on
/// (`prefix` "add": `addNumber1`.., `addBonus1`.., `addSecond1`..); every box a game can need is there,
/// those the current game does not draw hidden.
class NumberBoxes : public QWidget {
    Q_OBJECT

public:
    enum class Rows { All, BonusOnly };

    NumberBoxes(const QString& prefix, QWidget* parent);

    /// Shows the boxes of this shape, or only its bonus boxes, with the ranges of its drums.
    void setShape(const GameShape& shape, Rows rows);
    /// Fills the boxes with the numbers of a draw of the shape.
    void showDraw(const Draw& draw);
    /// Puts the focus in the box of the first main number.
    void focusFirstBox();
    /// What the boxes of the shape hold, 0 for an empty box.
    maintenance::BoxedNumbers numbers() const;
    /// The texts of the shape's bonus boxes, as typed.
    QStringList bonusTexts() const;

private:
    struct Row {
        QLabel* caption = nullptr;
        std::vector<QLineEdit*> boxes;
        std::vector<DrumNumberValidator*> ranges; ///< each box's
        int shown = 0;                            ///< the boxes of the current shape, from the first
    };

    /// A row of `count` boxes, named prefix1, prefix2 ..., after its caption.
    Row addRow(int row, const QString& caption, const QString& prefix, int count);
    /// Shows the first `count` boxes of the row, each taking the numbers 1..last.
    static void showRow(Row& row, int count, int last);

    QGridLayout* m_grid;
    Row m_main;
    Row m_bonus;
    Row m_second;
};

} // namespace kw::app
