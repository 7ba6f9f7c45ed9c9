#include "app/panels/frequencypanel.h"

#include "app/common/appcontext.h"
#include "app/panels/rangeselector.h"
#include "app/views/centredtablemodel.h"
#include "app/views/gridlayout.h"
#include "app/views/pairheatmap.h"
#include "core/views/frequency/frequencyorder.h"
#include "core/views/frequency/frequencyview.h"
#include "core/views/pairs/pairview.h"
#include "core/views/viewcodes.h"
#include "workspace/text.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace kw::app {

namespace {

constexpr int kHeadingHeight = 26;
constexpr int kRowHeight = 16;

} // namespace

FrequencyPanel::FrequencyPanel(AppContext& context, QWidget* parent)
    : AnalysisPanel(context, views::ViewFamily::Frequency, parent), m_grid(new QTableView(this)),
      m_model(new CentredTableModel(this)), m_orderMenu(makeOrderMenu()), m_heatMap(new PairHeatMap(this)),
      m_companion(new QSpinBox(this))
{
    setObjectName(QStringLiteral("panelMiss"));
    m_grid->setObjectName(QStringLiteral("tsYL"));
    setUpViewGrid(*m_grid, kHeadingHeight, kRowHeight);
    m_model->setBaseFont(m_grid->font());
    m_grid->setModel(m_model);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_orderMenu->popup(m_grid->viewport()->mapToGlobal(at)); });
    // A click on a heading orders the table by that column, a second click the other way round.
    m_grid->horizontalHeader()->setSectionsClickable(true);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &FrequencyPanel::sortByHeading);

    // The pair table's heat map stands beside it; the other tables take the whole width.
    m_area = new QSplitter(Qt::Horizontal, this);
    m_area->setObjectName(QStringLiteral("frequencyArea"));
    m_area->setChildrenCollapsible(false);
    m_area->addWidget(m_grid);
    m_area->addWidget(m_heatMap);
    m_area->setStretchFactor(1, 1);
    m_heatMap->hide();
    setViewArea(m_area);

    QTabWidget* tabs = makeRadioTabs(QStringLiteral("pageYL"), QStringLiteral("pnYLRDO"));
    if (QWidget* secondPage = radioTabPage(2)) {
        auto* note = new QLabel(QStringLiteral("Note: Order by right button"), secondPage);
        note->setObjectName(QStringLiteral("labYLNote"));
        note->setWordWrap(true);
        secondPage->layout()->addWidget(note);
    }
    if (QWidget* pairsPage = radioTabPage(views::kPairsTab)) {
        tabs->setTabText(tabs->indexOf(pairsPage), QStringLiteral("Pairs"));
        addCompanionChoice(*pairsPage);
    }
    optionColumn()->addWidget(tabs, 1);
    optionColumn()->addWidget(makeRangeSelector(4, QStringLiteral("GroupBox14")));
}

QMenu* FrequencyPanel::makeOrderMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("popMnuYL"));
    for (const views::FrequencyOrderInfo& entry : views::frequencyOrders()) {
        QAction* item = menu->addAction(workspace::qtext(entry.caption));
        item->setObjectName(workspace::qtext(entry.actionName));
        const int order = entry.order;
        connect(item, &QAction::triggered, this, [this, order] { chooseOrder(order); });
    }
    return menu;
}

void FrequencyPanel::addCompanionChoice(QWidget& pairsPage)
{
    m_companion->setObjectName(QStringLiteral("companionNumber"));
    m_companion->setRange(1, 60);
    m_companion->setToolTip(QStringLiteral("The number whose companions are listed"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("of"), &pairsPage));
    row->addWidget(m_companion);
    row->addStretch(1);
    auto* page = static_cast<QVBoxLayout*>(pairsPage.layout());
    page->insertLayout(page->indexOf(radioButton(views::kCompanionsView)) + 1, row);
    connect(m_companion, &QSpinBox::valueChanged, this, [this] {
        if (context().viewCode() == views::kCompanionsView) {
            buildView(views::kCompanionsView);
        }
    });
}

void FrequencyPanel::build(int code)
{
    m_companion->setMaximum(std::max(1, context().ballCount()));
    workspace::ViewRequest request = viewRequest(code);
    request.frequencyOrder = context().frequencyOrder();
    request.companionOf = m_companion->value();
    m_model->setTable(std::get<views::ViewTable>(builtView(request)));
    applyColumnLayout(*m_grid, m_model->table());
    m_grid->horizontalHeader()->setSortIndicatorShown(false);
    m_sortedColumn = -1;
    m_grid->scrollToTop();

    const bool heatMap = code == views::kPairsView && context().workspace().hasCurrentGame();
    if (heatMap) {
        workspace::PairTableRequest pairs{request.game, request.from, request.to, 2, 0};
        m_heatMap->setPairs(workspace::buildPairTable(context().workspace(), pairs), context().ballCount());
    }
    if (heatMap && !m_heatMap->isVisible()) {
        // The table keeps the width of its columns and the heat map takes the rest ...
        int tableWidth = m_grid->verticalHeader()->width() + m_grid->verticalScrollBar()->sizeHint().width() +
                         2 * m_grid->frameWidth();
        for (int column = 0; column < m_model->columnCount(); ++column) {
            tableWidth += m_grid->columnWidth(column);
        }
        // On a narrow window the heat map keeps close to half the room, the table scrolling sideways.
        tableWidth = std::min(tableWidth, m_area->width() * 55 / 100);
        m_heatMap->show();
        m_area->setSizes({tableWidth, std::max(1, m_area->width() - tableWidth)});
    }
    m_heatMap->setVisible(heatMap);
}

void FrequencyPanel::sortByHeading(int column)
{
    m_sortAscending = column == m_sortedColumn ? !m_sortAscending : false;
    m_sortedColumn = column;
    views::ViewTable table = m_model->table();
    views::sortByColumn(table, column, m_sortAscending);
    m_model->setTable(std::move(table));
    QHeaderView* headings = m_grid->horizontalHeader();
    headings->setSortIndicatorShown(true);
    headings->setSortIndicator(column, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void FrequencyPanel::chooseOrder(int order)
{
    context().setFrequencyOrder(order);
    if (order == 0) {
        if (views::isFrequencyViewCode(context().viewCode()))
            buildView(context().viewCode());
        return;
    }
    // The rows change in place; the grid stays where the user scrolled it.
    const int topRow = m_grid->rowAt(0);
    views::ViewTable table = m_model->table();
    views::sortFrequencyTable(table, order);
    m_model->setTable(std::move(table));
    if (topRow > 0)
        m_grid->scrollTo(m_model->index(topRow, 0), QAbstractItemView::PositionAtTop);
}

} // namespace kw::app
