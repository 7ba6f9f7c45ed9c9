#pragma once

#include "app/panels/analysispanel.h"

namespace kw::app {

/// The Trendline analysis panel `panelFuture`: a metric over the latest draws, page by page.
class TrendlinePanel : public AnalysisPanel {
    Q_OBJECT

public:
    TrendlinePanel(AppContext& context, QWidget* parent);

protected:
    void build(int code) override;
};

} // namespace kw::app
