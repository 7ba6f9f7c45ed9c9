#pragma once

#include "core/maintenance/drawentry.h"
#include "core/model/draw.h"
#include "core/model/gameshape.h"

#include <QWidget>
#include <vector>

class QGridLayout;
class QLineEdit;

namespace kw::app {

/// The boxes of the winning-number editor for a game of a shape other than pick-six: a box for each
/// main number, each bonus number and each number of the second drum, each taking only the numbers of
/// its own drum as they are typed (1..N, or 1..M for the second drum) and empty until one is. The boxes are
/// named `mainNumberBox1`.., `bonusNumberBox1`.. and `secondNumberBox1`...
class NumberBoxes : public QWidget {
    Q_OBJECT

public:
    explicit NumberBoxes(QWidget* parent);

    /// Lays out the boxes of this shape, all empty.
    void setShape(const GameShape& shape);
    /// Fills the boxes with the numbers of a draw of the shape.
    void showDraw(const Draw& draw);
    /// Puts the focus in the box of the first main number.
    void focusFirstBox();
    /// What the boxes hold, 0 for an empty box.
    maintenance::BoxedNumbers numbers() const;

private:
    /// A row of `count` boxes of 1..last, named prefix1, prefix2 ..., under the caption.
    std::vector<QLineEdit*> addRow(int row, const QString& caption, const QString& prefix, int count,
                                   int last);

    QGridLayout* m_grid;
    std::vector<QLineEdit*> m_main;
    std::vector<QLineEdit*> m_bonus;
    std::vector<QLineEdit*> m_second;
};

} // namespace kw::app
