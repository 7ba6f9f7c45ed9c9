#include "app/panels/trendlinepanel.h"

#include <QChartView>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kw::app {

TrendlinePanel::TrendlinePanel(AppContext& context, QWidget* parent)
    : AnalysisPanel(context, views::ViewFamily::Trendline, parent)
{
    setObjectName(QStringLiteral("panelFuture"));
    auto* chart = new QChartView(this);
    chart->setObjectName(QStringLiteral("ChartZS"));
    setViewArea(chart);
    optionColumn()->addWidget(makeRadioTabs(QStringLiteral("pageZS"), QStringLiteral("pnZSRDO")), 1);
    auto* legend = new QGroupBox(QStringLiteral(" Legend "), this);
    legend->setObjectName(QStringLiteral("grpZSS1"));
    legend->setMinimumHeight(73);
    optionColumn()->addWidget(legend);
}

void TrendlinePanel::build(int /*code*/) {}

} // namespace kw::app
