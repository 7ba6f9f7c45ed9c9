#include "app/panels/advancedpanel.h"

#include "app/common/appcontext.h"
#include "app/panels/rangeselector.h"
#include "app/views/gridlayout.h"
#include "app/views/viewtablemodel.h"

#include <QTableView>
#include <QVBoxLayout>

namespace kw::app {

namespace {

constexpr int kHeadingHeight = 26;
constexpr int kRowHeight = 16;

} // namespace

AdvancedPanel::AdvancedPanel(AppContext& context, QWidget* parent)
    : AnalysisPanel(context, views::ViewFamily::Advanced, parent), m_grid(new QTableView(this)),
      m_model(new ViewTableModel(this))
{
    setObjectName(QStringLiteral("panelAd"));
    m_grid->setObjectName(QStringLiteral("tsADGD"));
    setUpViewGrid(*m_grid, kHeadingHeight, kRowHeight);
    m_model->setBaseFont(m_grid->font());
    m_grid->setModel(m_model);
    setViewArea(m_grid);
    optionColumn()->addWidget(makeRangeSelector(3, QStringLiteral("GroupBox8")));
    optionColumn()->addWidget(makeRadioGroup(QStringLiteral("GroupBox11"), tr(" Options ")), 1);
}

Expected<void> AdvancedPanel::build(views::ViewCode view)
{
    Expected<views::ViewTable> table = builtTable(viewRequest(view));
    if (!table)
        return table.failure();
    m_model->setTable(std::move(*table));
    applyColumnLayout(*m_grid, m_model->table());
    showLastRow(*m_grid);
    return {};
}

} // namespace kw::app
