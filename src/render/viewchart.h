#pragma once

#include "core/views/charts/chartspec.h"

#include <QChart>
#include <vector>

class QCategoryAxis;
class QGraphicsSimpleTextItem;
class QValueAxis;
class QXYSeries;

namespace kw::render {

/// A chart spec drawn with Qt Charts: bars, lines, value marks, the fixed or fitted axes, the title.
/// A paged chart shows one page at a time. Nothing here knows a panel, so a chart can be drawn
/// offscreen as well, to be saved or printed. Hovering a point or a bar shows its label and value.
class ViewChart : public QChart {
    Q_OBJECT

public:
    explicit ViewChart(views::ChartSpec spec, QGraphicsItem* parent = nullptr);

    const views::ChartSpec& spec() const { return m_spec; }
    int page() const { return m_page; }
    /// Shows page `page` (from 1) of a paged chart: that page's points and their labels.
    void showPage(int page);
    /// The value marks written over the bars, left to right, and whether they are written upwards.
    QStringList valueMarks() const;
    bool valueMarksUpright() const;

private:
    /// One series of the chart spec as drawn: its line or bar outline, and the invisible series that writes
    /// the values of bars.
    struct Drawn {
        std::size_t specIndex;
        QXYSeries* shape;
        QXYSeries* marks;
        std::vector<views::ChartPoint> points; ///< of the page on show
        /// The marks written upwards, one a bar, where the bars are too narrow for marks side by side.
        std::vector<QGraphicsSimpleTextItem*> upright;
        bool marksUpright = false;
    };

    void addSeries(std::size_t specIndex);
    void fillSeries(Drawn& drawn);
    void fitLeftAxis();
    void labelBottomAxis();
    int labelStep() const;
    /// How many bars stand for one value mark, so that the marks do not run into one another.
    int markStep(const Drawn& drawn) const;
    void placeMarks(Drawn& drawn);
    /// Writes the value of every bar upwards above it; false, writing nothing, when the bars are too
    /// narrow even for that.
    bool placeUprightMarks(Drawn& drawn);
    void showTooltip(const Drawn& drawn, const QPointF& value, bool hovering);

    views::ChartSpec m_spec;
    int m_page = 1;
    int m_labelStep = 1;
    QValueAxis* m_left;
    QCategoryAxis* m_bottom;
    std::vector<Drawn> m_drawn;
};

} // namespace kw::render
