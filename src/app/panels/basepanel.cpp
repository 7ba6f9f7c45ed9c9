#include "app/panels/basepanel.h"

#include "app/common/appcontext.h"
#include "app/panels/rangeselector.h"
#include "app/views/gridlayout.h"
#include "app/views/viewtablemodel.h"

#include <QHeaderView>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace kw::app {

namespace {

constexpr int kHeadingHeight = 31;
constexpr int kRowHeight = 16;
constexpr int kRowBarWidth = 13;

} // namespace

BasePanel::BasePanel(AppContext& context, QWidget* parent)
    : AnalysisPanel(context, views::ViewFamily::Base, parent), m_grid(new QTableView(this)),
      m_model(new ViewTableModel(this)), m_intervalSpin(new QSpinBox(this))
{
    setObjectName(QStringLiteral("panelGridData"));
    m_grid->setObjectName(QStringLiteral("tsGD"));
    setUpViewGrid(*m_grid, kHeadingHeight, kRowHeight);
    m_grid->verticalHeader()->setFixedWidth(kRowBarWidth);
    m_model->setBaseFont(m_grid->font());
    m_grid->setModel(m_model);
    setViewArea(m_grid);

    RangeSelector* range = makeRangeSelector(1, QStringLiteral("GroupBox1"));
    m_intervalSpin->setObjectName(QStringLiteral("txtGDNext"));
    m_intervalSpin->setRange(1, 20);
    m_intervalSpin->setValue(1);
    range->addRow(tr("Interval:"), m_intervalSpin);
    optionColumn()->addWidget(range);
    optionColumn()->addWidget(makeRadioGroup(QStringLiteral("GroupBox2"), QString()), 1);
}

Expected<void> BasePanel::build(views::ViewCode view)
{
    workspace::ViewRequest request = viewRequest(view);
    request.interval = m_intervalSpin->value();
    Expected<views::ViewTable> table = builtTable(request);
    if (!table)
        return table.failure();
    m_model->setTable(std::move(*table));
    applyColumnLayout(*m_grid, m_model->table());
    showLastRow(*m_grid);
    return {};
}

} // namespace kw::app
