#pragma once

#include "core/views/pairs/pairtally.h"

#include <QColor>
#include <QWidget>
#include <optional>
#include <vector>

namespace kw::app {

/// The heat map of a pair table: an N x N grid of squares that fills the room it has, the square of a and b
/// (and of b and a) coloured by how much more or less often the pair was drawn than chance gives, with a
/// legend of the colour scale at the right. A square's tooltip gives the pair, its count, the expected count
/// and the difference.
class PairHeatMap : public QWidget {
    Q_OBJECT

public:
    explicit PairHeatMap(QWidget* parent = nullptr);

    /// Every pair of 1..ballCount, as the pair table lists them.
    void setPairs(const std::vector<views::PairRow>& rows, int ballCount);

    /// The colour of the square of a and b; the diagonal (a == b) is grey.
    QColor colourOf(int a, int b) const;
    /// "07-23: drawn 41 times, 38.2449 expected, difference 2.7551"; empty for the diagonal.
    QString toolTipOf(int a, int b) const;
    /// The pair under a point of the widget; nothing off the grid.
    std::optional<std::pair<int, int>> pairAt(const QPoint& point) const;
    double scale() const { return m_scale; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    const views::PairRow* rowOf(int a, int b) const;
    /// Where the grid stands, and the size of one of its squares.
    QRect gridRect() const;
    QSize cellSize() const;

    int m_ballCount = 0;
    std::vector<views::PairRow> m_rows;
    double m_scale = 1;
};

} // namespace kw::app
