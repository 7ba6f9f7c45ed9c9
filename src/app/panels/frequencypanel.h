#pragma once

#include "app/panels/analysispanel.h"

class QTableView;

namespace kw::app {

/// The Frequency analysis panel `panelMiss`: counts, shares and miss figures of numbers and values.
class FrequencyPanel : public AnalysisPanel {
    Q_OBJECT

public:
    FrequencyPanel(AppContext& context, QWidget* parent);

    QTableView* grid() const { return m_tsYL; }

protected:
    void build(int code) override;

private:
    QTableView* m_tsYL;
};

} // namespace kw::app
