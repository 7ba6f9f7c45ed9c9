#pragma once

#include "app/panels/analysispanel.h"

class QChartView;
class QFrame;
class QStackedWidget;

namespace kw::render {
class ViewChart;
}

namespace kw::app {

/// The Statistical analysis panel `panelGraphData`: real against expected counts of one metric over
/// the draws of a date range, on `ChartTJ`, or on `ChartTJS1` for the numbers.
class StatisticsPanel : public AnalysisPanel {
    Q_OBJECT

public:
    StatisticsPanel(AppContext& context, QWidget* parent);

    /// The chart of the view built last; null before the first build.
    render::ViewChart* chartOnShow() const { return m_shown; }
    const render::ViewChart* shownChart() const override { return m_shown; }

protected:
    Expected<void> build(views::ViewCode view) override;

private:
    QStackedWidget* m_charts;
    QChartView* m_valueChart;
    QChartView* m_numberChart;
    QFrame* m_realSwatch;
    QFrame* m_expectedSwatch;
    render::ViewChart* m_shown = nullptr;
    int m_valueChartLabelAngle = 0; ///< of the bottom labels of ChartTJ, which some views keep
};

} // namespace kw::app
