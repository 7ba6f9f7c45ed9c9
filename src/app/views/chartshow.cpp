#include "app/views/chartshow.h"

#include "app/views/viewtexts.h"

#include <QChartView>

namespace kw::app {

render::ViewChart* showChart(QChartView& view, views::ChartSpec spec, int page)
{
    auto* chart = new render::ViewChart(shownChart(std::move(spec)));
    if (chart->page() != page)
        chart->showPage(page);
    QChart* previous = view.chart();
    view.setChart(chart);
    delete previous;
    return chart;
}

} // namespace kw::app
