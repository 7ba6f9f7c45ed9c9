#include "app/panels/statisticspanel.h"

#include "app/common/appcontext.h"
#include "app/panels/rangeselector.h"
#include "app/views/chartshow.h"
#include "core/views/statistical/statisticalview.h"

#include <QChartView>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kw::app {

namespace {

QChartView* addChartPanel(const QString& panelName, const QString& chartName, QStackedWidget* stack)
{
    auto* panel = new QWidget(stack);
    panel->setObjectName(panelName);
    auto* chart = new QChartView(panel);
    chart->setObjectName(chartName);
    chart->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart);
    stack->addWidget(panel);
    return chart;
}

void paint(QFrame* swatch, views::Rgb colour)
{
    swatch->setStyleSheet(
        QStringLiteral("background-color: %1;").arg(QColor(colour.red, colour.green, colour.blue).name()));
}

QFrame* addSwatch(const QString& name, const QString& caption, views::Rgb colour, QWidget* legend)
{
    auto* row = new QWidget(legend);
    auto* box = new QFrame(row);
    box->setObjectName(name);
    box->setFixedSize(24, 14);
    paint(box, colour);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    layout->addWidget(new QLabel(caption, row), 1);
    legend->layout()->addWidget(row);
    return box;
}

} // namespace

StatisticsPanel::StatisticsPanel(AppContext& context, QWidget* parent)
    : AnalysisPanel(context, views::ViewFamily::Statistical, parent), m_charts(new QStackedWidget(this)),
      m_valueChart(addChartPanel(QStringLiteral("PanelTJ1"), QStringLiteral("ChartTJ"), m_charts)),
      m_numberChart(addChartPanel(QStringLiteral("PanelTJ2"), QStringLiteral("ChartTJS1"), m_charts))
{
    setObjectName(QStringLiteral("panelGraphData"));
    setViewArea(m_charts);

    optionColumn()->addWidget(makeRangeSelector(2, QStringLiteral("GroupBox3")));
    optionColumn()->addWidget(makeRadioGroup(QStringLiteral("GroupBox4"), QString()), 1);
    auto* legend = new QGroupBox(tr(" Legend "), this);
    legend->setObjectName(QStringLiteral("GroupBox6"));
    new QVBoxLayout(legend);
    m_realSwatch = addSwatch(QStringLiteral("panelColor1"), tr("Real Count"), views::kRealColour, legend);
    m_expectedSwatch =
        addSwatch(QStringLiteral("panelColor2"), tr("Expected Count"), views::kExpectedBarColour, legend);
    optionColumn()->addWidget(legend);
}

Expected<void> StatisticsPanel::build(views::ViewCode view)
{
    Expected<views::ChartSpec> built = builtChart(viewRequest(view));
    if (!built)
        return built.failure();
    views::ChartSpec& chart = *built;
    paint(m_realSwatch, chart.legend.at(0).colour);
    paint(m_expectedSwatch, chart.legend.at(1).colour);

    QChartView* chartView = view == views::ViewCode::StatisticalNumbers ? m_numberChart : m_valueChart;
    if (chartView == m_valueChart) {
        if (chart.keepsLabelAngle)
            chart.bottomLabelAngle = m_valueChartLabelAngle;
        m_valueChartLabelAngle = chart.bottomLabelAngle;
    }
    m_charts->setCurrentWidget(chartView->parentWidget());
    m_shown = showChart(*chartView, std::move(chart), 1);
    return {};
}

} // namespace kw::app
