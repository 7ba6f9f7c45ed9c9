#pragma once

#include "app/panels/analysispanel.h"

class QStackedWidget;

namespace kw::app {

/// The Statistical analysis panel `panelGraphData`: real against expected counts of one metric.
class StatisticsPanel : public AnalysisPanel {
    Q_OBJECT

public:
    StatisticsPanel(AppContext& context, QWidget* parent);

protected:
    void build(int code) override;

private:
    QStackedWidget* m_charts;
};

} // namespace kw::app
