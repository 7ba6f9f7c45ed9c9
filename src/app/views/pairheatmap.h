#pragma once

#include "core/views/pairs/pairtally.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

namespace kw::app {

/// The heat map of a pair table: an N x N grid of squares that fills the room it has, the square of a
/// and b (and of b and a) coloured by how much more or less often the pair was drawn than chance gives,
/// or by how unlikely so large a difference is by chance (its p), with a legend of the colour scale at
/// the right. A square's tooltip gives the pair, its count, the expected count and the difference, and
/// its p when the map is shaded by p.
class PairHeatMap : public QWidget {
    Q_OBJECT

public:
    /// What the depth of a square's colour shows: the pair's difference from its expected count, on
    /// the scale of the largest difference, or its p, on a fixed scale (views::chanceHeatColour).
    enum class Shading { Difference, Chance };

    explicit PairHeatMap(QWidget* parent = nullptr);

    void setShading(Shading shading);
    Shading shading() const { return m_shading; }

    /// Every pair of 1..N, as the pair table lists them, of draws of k numbers of 1..N.
    void setPairs(const std::vector<views::PairRow>& rows, Pick pick);

    /// The colour of the square of a and b; the diagonal (a == b) is grey.
    QColor colourOf(int a, int b) const;
    /// "07-23: drawn 41 times, 38.2449 expected, difference 2.7551", shaded by p followed by
    /// ", p = 0.677"; empty for the diagonal.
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
    /// The p of one of the rows.
    double pOf(const views::PairRow& row) const;
    /// The legend's figures at its top, middle and bottom.
    std::array<QString, 3> legendTexts() const;
    /// Where the grid stands, and the size of one of its squares.
    QRect gridRect() const;
    QSize cellSize() const;

    int m_ballCount = 0;
    std::vector<views::PairRow> m_rows;
    std::vector<double> m_pValues; ///< of each row, in the rows' order
    double m_scale = 1;
    Shading m_shading = Shading::Difference;
};

} // namespace kw::app
