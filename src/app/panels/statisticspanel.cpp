#include "app/panels/statisticspanel.h"

#include "app/panels/rangeselector.h"

#include <QChartView>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kw::app {

namespace {

QWidget* chartPanel(const QString& panelName, const QString& chartName, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(panelName);
    auto* chart = new QChartView(panel);
    chart->setObjectName(chartName);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart);
    return panel;
}

QWidget* swatch(const QString& name, const QString& caption, const QColor& colour, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* box = new QFrame(row);
    box->setObjectName(name);
    box->setFixedSize(24, 14);
    box->setAutoFillBackground(true);
    box->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    layout->addWidget(new QLabel(caption, row), 1);
    return row;
}

} // namespace

StatisticsPanel::StatisticsPanel(AppContext& context, QWidget* parent)
    : AnalysisPanel(context, views::ViewFamily::Statistical, parent), m_charts(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("panelGraphData"));
    m_charts->addWidget(chartPanel(QStringLiteral("PanelTJ1"), QStringLiteral("ChartTJ"), m_charts));
    m_charts->addWidget(chartPanel(QStringLiteral("PanelTJ2"), QStringLiteral("ChartTJS1"), m_charts));
    setViewArea(m_charts);

    optionColumn()->addWidget(makeRangeSelector(2, QStringLiteral("GroupBox3")));
    optionColumn()->addWidget(makeRadioGroup(QStringLiteral("GroupBox4"), QString()), 1);
    auto* legend = new QGroupBox(QStringLiteral(" Legend "), this);
    legend->setObjectName(QStringLiteral("GroupBox6"));
    auto* legendLayout = new QVBoxLayout(legend);
    legendLayout->addWidget(
        swatch(QStringLiteral("panelColor1"), QStringLiteral("Real Percent"), Qt::red, legend));
    legendLayout->addWidget(
        swatch(QStringLiteral("panelColor2"), QStringLiteral("Probability"), QColor(0, 128, 0), legend));
    optionColumn()->addWidget(legend);
}

void StatisticsPanel::build(int /*code*/) {}

} // namespace kw::app
