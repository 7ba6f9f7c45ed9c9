#include "app/panels/frequencypanel.h"

#include "app/panels/rangeselector.h"

#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace kw::app {

FrequencyPanel::FrequencyPanel(AppContext& context, QWidget* parent)
    : AnalysisPanel(context, views::ViewFamily::Frequency, parent), m_tsYL(new QTableView(this))
{
    setObjectName(QStringLiteral("panelMiss"));
    m_tsYL->setObjectName(QStringLiteral("tsYL"));
    setViewArea(m_tsYL);
    optionColumn()->addWidget(makeRadioTabs(QStringLiteral("pageYL"), QStringLiteral("pnYLRDO")), 1);
    optionColumn()->addWidget(makeRangeSelector(4, QStringLiteral("GroupBox14")));
}

void FrequencyPanel::build(int /*code*/) {}

} // namespace kw::app
