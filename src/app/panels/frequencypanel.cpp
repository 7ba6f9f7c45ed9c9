#include "app/panels/frequencypanel.h"

#include "app/common/appcontext.h"
#include "app/panels/rangeselector.h"
#include "app/panels/viewbuttons.h"
#include "app/views/centredtablemodel.h"
#include "app/views/gridlayout.h"
#include "app/views/pairheatmap.h"
#include "app/views/viewtexts.h"
#include "core/statistics/numberstatistics.h"
#include "core/views/frequency/frequencyorder.h"
#include "workspace/operations/numberchance.h"

#include <QCheckBox>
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

/// One entry of the grid's order menu: the frequency order it chooses.
struct OrderEntry {
    int order;
    const char* objectName;
    const char* caption;
};

// The listing order, then orders 1..4.
constexpr OrderEntry kOrderEntries[] = {
    {0, "M1", QT_TRANSLATE_NOOP("kw::app::FrequencyPanel", "Order Default(&D)")},
    {1, "popMnuYL1", QT_TRANSLATE_NOOP("kw::app::FrequencyPanel", "Order by Amount(&A)")},
    {2, "popMnuYL2", QT_TRANSLATE_NOOP("kw::app::FrequencyPanel", "Order by Probability(&P)")},
    {3, "popMnuYL3", QT_TRANSLATE_NOOP("kw::app::FrequencyPanel", "Order by Difference(&O)")},
    {4, "popMnuYL4", QT_TRANSLATE_NOOP("kw::app::FrequencyPanel", "Order by Now Miss(&N)")},
};

} // namespace

FrequencyPanel::FrequencyPanel(AppContext& context, QWidget* parent)
    : AnalysisPanel(context, views::ViewFamily::Frequency, parent), m_grid(new QTableView(this)),
      m_model(new CentredTableModel(this)), m_orderMenu(makeOrderMenu()), m_heatMap(new PairHeatMap(this)),
      m_companion(new QSpinBox(this)), m_note(new QLabel(this)),
      m_significantOnly(new QCheckBox(
          tr("Only the numbers whose adjusted p is below %1").arg(statistics::kSignificanceLevel), this)),
      m_heatByChance(new QCheckBox(tr("Shade by p"), this))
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
    setViewArea(makeViewArea());

    QTabWidget* tabs = makeRadioTabs(QStringLiteral("pageYL"), QStringLiteral("pnYLRDO"));
    if (QWidget* secondPage = radioTabPage(2)) {
        auto* note = new QLabel(tr("Note: Order by right button"), secondPage);
        note->setObjectName(QStringLiteral("labYLNote"));
        note->setWordWrap(true);
        secondPage->layout()->addWidget(note);
    }
    if (QWidget* pairsPage = radioTabPage(kPairsTab)) {
        tabs->setTabText(tabs->indexOf(pairsPage), tr("Pairs"));
        addHeatShadingChoice(*pairsPage);
        addCompanionChoice(*pairsPage);
    }
    optionColumn()->addWidget(tabs, 1);
    optionColumn()->addWidget(makeRangeSelector(4, QStringLiteral("GroupBox14")));
}

QWidget* FrequencyPanel::makeViewArea()
{
    m_note->setObjectName(QStringLiteral("frequencyNote"));
    m_note->setWordWrap(true);
    m_note->hide();
    m_significantOnly->setObjectName(QStringLiteral("significantNumbersOnly"));
    m_significantOnly->setToolTip(
        tr("Lists only the numbers drawn more or less often than chance alone explains"));
    m_significantOnly->hide();
    connect(m_significantOnly, &QCheckBox::toggled, this, [this] {
        if (context().viewCode() == views::ViewCode::FrequencyNumbers) {
            buildView(views::ViewCode::FrequencyNumbers);
        }
    });

    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_area, 1);
    layout->addWidget(m_note);
    layout->addWidget(m_significantOnly);
    return area;
}

QMenu* FrequencyPanel::makeOrderMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("popMnuYL"));
    for (const OrderEntry& entry : kOrderEntries) {
        QAction* item = menu->addAction(tr(entry.caption));
        item->setObjectName(QString::fromLatin1(entry.objectName));
        const int order = entry.order;
        connect(item, &QAction::triggered, this, [this, order] { chooseOrder(order); });
    }
    return menu;
}

void FrequencyPanel::addCompanionChoice(QWidget& pairsPage)
{
    m_companion->setObjectName(QStringLiteral("companionNumber"));
    m_companion->setRange(1, 60);
    m_companion->setToolTip(tr("The number whose companions are listed"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 0, 0);
    row->addWidget(new QLabel(tr("of"), &pairsPage));
    row->addWidget(m_companion);
    row->addStretch(1);
    auto* page = static_cast<QVBoxLayout*>(pairsPage.layout());
    page->insertLayout(page->indexOf(radioButton(views::ViewCode::Companions)) + 1, row);
    connect(m_companion, &QSpinBox::valueChanged, this, [this] {
        if (context().viewCode() == views::ViewCode::Companions) {
            buildView(views::ViewCode::Companions);
        }
    });
}

void FrequencyPanel::addHeatShadingChoice(QWidget& pairsPage)
{
    m_heatByChance->setParent(&pairsPage);
    m_heatByChance->setObjectName(QStringLiteral("heatMapByChance"));
    m_heatByChance->setToolTip(
        tr("Deeper colours for pairs further from chance (by their p) rather than for larger differences"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 0, 0);
    row->addWidget(m_heatByChance);
    auto* page = static_cast<QVBoxLayout*>(pairsPage.layout());
    page->insertLayout(page->indexOf(radioButton(views::ViewCode::Pairs)) + 1, row);
    connect(m_heatByChance, &QCheckBox::toggled, this, [this](bool byChance) {
        m_heatMap->setShading(byChance ? PairHeatMap::Shading::Chance : PairHeatMap::Shading::Difference);
    });
}

Expected<views::ViewTable> FrequencyPanel::tableOf(const workspace::ViewRequest& request)
{
    if (request.view == views::ViewCode::FrequencyNumbers) {
        return workspace::numberChanceTable(context().workspace(), {request, m_significantOnly->isChecked()});
    }
    return builtTable(request);
}

Expected<void> FrequencyPanel::build(views::ViewCode view)
{
    m_companion->setMaximum(std::max(1, context().ballCount()));
    workspace::ViewRequest request = viewRequest(view);
    request.frequencyOrder = context().frequencyOrder();
    request.companionOf = m_companion->value();
    Expected<views::ViewTable> table = tableOf(request);
    if (!table)
        return table.failure();
    m_note->setText(shownNote(*table));
    m_note->setVisible(!table->note().empty());
    m_significantOnly->setVisible(view == views::ViewCode::FrequencyNumbers);
    m_model->setTable(std::move(*table));
    applyColumnLayout(*m_grid, m_model->table());
    m_grid->horizontalHeader()->setSortIndicatorShown(false);
    m_sortedColumn = -1;
    m_grid->scrollToTop();

    // The pairs of the main numbers, or of a second drum of two, stand beside their heat map.
    const bool secondDrum = view == views::ViewCode::SecondDrumPairs;
    const bool heatMap =
        (view == views::ViewCode::Pairs || secondDrum) && context().workspace().hasCurrentGame();
    if (heatMap) {
        const views::Drum drum = secondDrum ? views::Drum::Second : views::Drum::Main;
        const Expected<std::vector<views::PairRow>> pairs = workspace::buildPairTable(
            context().workspace(), {request.game, request.from, request.to, 2, 0, drum});
        if (!pairs)
            return pairs.failure();
        const GameShape shape = request.game.shape();
        m_heatMap->setPairs(*pairs, secondDrum ? shape.second() : shape.main());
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
    return {};
}

void FrequencyPanel::sortByHeading(int column)
{
    m_sortAscending = column == m_sortedColumn ? !m_sortAscending : false;
    m_sortedColumn = column;
    const Qt::SortOrder order = m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_model->sort(column, order);
    QHeaderView* headings = m_grid->horizontalHeader();
    headings->setSortIndicatorShown(true);
    headings->setSortIndicator(column, order);
}

void FrequencyPanel::chooseOrder(int order)
{
    context().setFrequencyOrder(order);
    if (order == 0) {
        if (views::familyOf(context().viewCode()) == views::ViewFamily::Frequency)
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
