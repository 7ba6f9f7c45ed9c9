// The Frequency panel on the main window: its grid, the two tabs of views, the order menu and the
// order remembered across views, ranges and games.

#include "app/common/appcontext.h"
#include "app/mainwindow/mainwindow.h"
#include "app/panels/frequencypanel.h"
#include "app/views/pairheatmap.h"
#include "app/views/viewtablemodel.h"
#include "core/statistics/binomialtest.h"
#include "core/statistics/chancesentences.h"
#include "core/statistics/figuretext.h"
#include "core/views/pairs/heatscale.h"
#include "core/views/pairs/pairchance.h"
#include "core/views/viewcodes.h"
#include "guitest.h"
#include "workspace/operations/statistics.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <memory>

using kw::app::AppContext;
using kw::app::MainWindow;
using kw::testing::child;
using kw::testing::GuiTestFolder;

namespace {

// Many expected values below are worked out from 30, such as the 30 amounts of 49, the mid(43)
// tail and the chance figures, so a change here means recomputing them.
constexpr int kDraws = 30;

// Weekly draws from 2006-01-07 on; the k-th oldest holds k+1 .. k+5 and 49. So 49 is in every
// draw, 35..48 in none, and a number n up to 34 was last drawn 29 - min(n - 1, 29) draws ago.
kw::DrawList slidingDraws()
{
    kw::DrawList draws;
    // A number n is held by the draws k = n-5 .. n-1, cut to 0..29. So 05 to 30 come five times
    // each, while 01 and 34 at the two ends come once.
    for (int k = 0; k < kDraws; ++k) {
        kw::Draw draw;
        // Must give the same text as dateOfDraw(k), because the tests find a draw in the range
        // lists by that text.
        draw.date = QDate(2006, 1, 7).addDays(7 * k).toString(Qt::ISODate).toStdString();
        // The casts keep the braced list below free of a narrowing from int. The largest value is
        // 29 + 5 = 34, which stays clear of the fixed 49, so no draw holds a number twice.
        const auto first = static_cast<std::uint8_t>(k + 1);
        draw.numbers = {first,
                        static_cast<std::uint8_t>(first + 1),
                        static_cast<std::uint8_t>(first + 2),
                        static_cast<std::uint8_t>(first + 3),
                        static_cast<std::uint8_t>(first + 4),
                        49};
        draws.push_back(draw);
    }
    return draws;
}

// The ISO date of the k-th oldest draw, for k from 0 to kDraws - 1; a larger k gives a date no
// draw has, and pick() then fails.
QString dateOfDraw(int k)
{
    return QDate(2006, 1, 7).addDays(7 * k).toString(Qt::ISODate);
}

} // namespace

// Qt Test runs each private slot as a test of its own, with init() before it and cleanup() after
// it. Every test therefore starts from a new folder, context and window already showing the
// Frequency panel, and no order, range or filter leaks from one test into the next.
class FrequencyTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheNumbersTableOfTheWholeRange();
    void tabsActAsOneGroup();
    void rangeChangeRebuilds();
    void orderIsKeptAcrossViewsRangesAndGames();
    void orderingCarriesTheRedWithItsRow();
    void frequencyButtonKeepsTheTopRow();
    void pairsTabListsPairsTriplesAndCompanions();
    void aHeadingClickOrdersTheTable();
    void theNumbersTableSaysWhatChanceMakesOfEachNumber();
    void onlyTheNumbersBeyondChanceCanBeListed();
    void theHeatMapCanBeShadedByP();

private:
    // Looked up anew on each call, so the helpers below hold no pointer that could outlive the
    // window of one test.
    QTableView* grid() const { return child<QTableView>(m_window.get(), QStringLiteral("tsYL")); }
    // The displayed text, rounded as the user sees it. In listing order the number n stands in row
    // n - 1; after an order is chosen a row says nothing about its number, so tests then read
    // column 0 as well.
    QString cell(int row, int column) const { return grid()->model()->index(row, column).data().toString(); }
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            texts << cell(row, column);
        return texts;
    }
    QRadioButton* radio(const char* name) const
    {
        return child<QRadioButton>(m_window.get(), QLatin1String(name));
    }
    // Triggers the menu's action directly, so the menu need not be open.
    void chooseOrder(const char* item) const
    {
        child<QAction>(m_window.get(), QLatin1String(item))->trigger();
    }
    void pick(const char* listName, const QString& date) const;
    void showFrequency() const
    {
        QTest::mouseClick(child<QToolButton>(m_window.get(), QStringLiteral("SBMissData")), Qt::LeftButton);
    }
    // Equal neighbours pass, since many rows share a value. Works for every view that keeps the
    // now miss in column 8.
    void checkNowMissDescending() const;

    // Declared in the order of dependence: the context is built on the folder's path and the
    // window on the context. Members are destroyed in reverse, so the order holds even without
    // cleanup().
    std::unique_ptr<GuiTestFolder> m_folder;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<MainWindow> m_window;
};

void FrequencyTest::init()
{
    m_folder = std::make_unique<GuiTestFolder>();
    // Two games, so that a test can switch. The second has a single draw with three odd and three
    // even numbers, which makes its odd/even table easy to foresee.
    m_folder->writeDatabase({{kw::testing::makeGame(1, "TEST49", "Test Lotto 6/49", 49), slidingDraws()},
                             {kw::testing::makeGame(2, "TEST42", "Test Lotto 6/42", 42),
                              {kw::testing::makeDraw("2006-01-07", {1, 2, 3, 4, 5, 6})}}});
    // Has to be in the folder before the context is built from it. The tests count on TEST49 being
    // the game in use at the start.
    m_folder->writeSettings("[WindowsState]\nformWidth=900\nformHeight=600\n[ProgramState]\nCPType=TEST49\n");
    m_context = std::make_unique<AppContext>(m_folder->path());
    m_window = std::make_unique<MainWindow>(*m_context);
    m_window->show();
    // The tests click with the mouse and ask isVisible(), which needs a window that is really on
    // screen. If this fails, Qt Test skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    showFrequency();
}

void FrequencyTest::cleanup()
{
    // A message gathered by the folder during the test fails it here, even if all its own checks
    // passed. This has to be read before the folder is reset.
    QVERIFY2(m_folder->messages().isEmpty(), qPrintable(m_folder->messages().join('\n')));
    // The window refers to the context, and the context was built on the folder, so they go in
    // this order.
    m_window.reset();
    m_context.reset();
    m_folder.reset();
}

void FrequencyTest::pick(const char* listName, const QString& date) const
{
    // Acts as a user would: finds the entry by its text, selects it and announces the choice. The
    // list must already hold the date.
    auto* list = child<QComboBox>(m_window.get(), QLatin1String(listName));
    const int index = list->findText(date);
    // A failed check leaves only this helper. The test is marked as failed, but its remaining
    // lines still run.
    QVERIFY2(index >= 0, qPrintable(date));
    list->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so it is sent by hand.
    emit list->activated(index);
}

void FrequencyTest::checkNowMissDescending() const
{
    const QStringList nowMiss = column(8);
    // Without this an empty table would pass, as the loop below would compare nothing.
    QVERIFY(!nowMiss.isEmpty());
    for (int row = 1; row < nowMiss.size(); ++row)
        QVERIFY2(nowMiss[row - 1].toInt() >= nowMiss[row].toInt(), qPrintable(nowMiss.join(' ')));
}

void FrequencyTest::showsTheNumbersTableOfTheWholeRange()
{
    // init() has clicked the Frequency button, so these are the panel and the view which that
    // click opens.
    QCOMPARE(m_context->panelCode(), 4);
    QCOMPARE(kw::views::numberOf(m_context->viewCode()), 43);
    QVERIFY(radio("rdoYLRed")->isChecked());
    QTableView* tsYL = grid();
    QCOMPARE(tsYL->model()->rowCount(), 49);
    QCOMPARE(tsYL->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Numbers"));
    QCOMPARE(tsYL->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("AverageMiss"));
    QCOMPARE(tsYL->columnWidth(0), 74);
    QCOMPARE(tsYL->columnWidth(8), 57);
    // 49 is in every draw; 48 in none.
    const QStringList always{"49", "30", "100.00%", "12.24%", "87.76%", "0.0", "0", "0", "0"};
    // For a number not drawn in the range, the average and the last miss have no value and show a
    // dash, while the now miss is the full length of the range, 30. The difference is the rate
    // less the chance: 0 - 6/49 = -12.24%.
    const QStringList never{"48", "0", "0.00%", "12.24%", "-12.24%", "-", "30", "-", "30"};
    for (int c = 0; c < 9; ++c) {
        QCOMPARE(cell(48, c), always[c]);
        QCOMPARE(cell(47, c), never[c]);
    }
    const QModelIndex negative = tsYL->model()->index(47, 4);
    QCOMPARE(negative.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(tsYL->model()->index(48, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(negative.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::Alignment(Qt::AlignCenter));
    // rowAt(0) is the row at the upper edge of the viewport, so the table opens unscrolled.
    QCOMPARE(tsYL->rowAt(0), 0);
}

void FrequencyTest::tabsActAsOneGroup()
{
    QTest::mouseClick(radio("rdoYLHW"), Qt::LeftButton);
    QCOMPARE(kw::views::numberOf(m_context->viewCode()), 60);
    // Qt by itself makes radio buttons exclusive only among those with the same parent. Buttons on
    // different pages need the panel to clear the others, which is what these checks guard.
    QVERIFY(!radio("rdoYLRed")->isChecked());
    QCOMPARE(grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Sum Units"));
    QCOMPARE(grid()->model()->rowCount(), 10);
    radio("rdoYLAC")->click();
    QCOMPARE(kw::views::numberOf(m_context->viewCode()), 45);
    QVERIFY(!radio("rdoYLHW")->isChecked());
    QVERIFY(radio("rdoYLAC")->isChecked());

    const auto* note = child<QLabel>(m_window.get(), QStringLiteral("labYLNote"));
    QCOMPARE(note->text(), QStringLiteral("Note: Order by right button"));
    QCOMPARE(note->parentWidget()->objectName(), QStringLiteral("pnYLRDO2"));
}

void FrequencyTest::rangeChangeRebuilds()
{
    // The ten newest draws, k = 20..29: 49 in each of them, 20 (drawn in k = 15..19) in none.
    pick("cboFrom4", dateOfDraw(20));
    // The range changes under the view; the view itself stays the numbers table.
    QCOMPARE(kw::views::numberOf(m_context->viewCode()), 43);
    QCOMPARE(cell(48, 1), QStringLiteral("10"));
    QCOMPARE(cell(19, 1), QStringLiteral("0"));
    // 20 is absent from the range, so its now miss is the ten draws of the range and not the
    // ten-odd counted over the whole history.
    QCOMPARE(cell(19, 8), QStringLiteral("10"));
    // To before From: From goes back to the oldest draw; the draws k = 0..15 remain.
    pick("cboTo4", dateOfDraw(15));
    // From still stood at k = 20 when k = 15 was picked as To, so the range would have been upside
    // down.
    QCOMPARE(child<QComboBox>(m_window.get(), QStringLiteral("cboFrom4"))->currentText(), dateOfDraw(0));
    QCOMPARE(cell(48, 1), QStringLiteral("16"));
    QCOMPARE(cell(19, 1), QStringLiteral("1"));
}

void FrequencyTest::orderIsKeptAcrossViewsRangesAndGames()
{
    auto* menu = child<QMenu>(m_window.get(), QStringLiteral("popMnuYL"));
    QStringList captions;
    for (const QAction* item : menu->actions())
        captions << item->objectName() + '=' + item->text();
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE(captions, (QStringList{"M1=Order Default(&D)", "popMnuYL1=Order by Amount(&A)",
                                    "popMnuYL2=Order by Probability(&P)", "popMnuYL3=Order by Difference(&O)",
                                    "popMnuYL4=Order by Now Miss(&N)"}));
    // The signal is sent directly in place of a right click. The menu must open without blocking,
    // since the next line has to run while it is still shown.
    emit grid()->customContextMenuRequested(QPoint(20, 40));
    QVERIFY(menu->isVisible());
    // An open popup takes the mouse and keyboard, so it is closed before the test goes on.
    menu->hide();

    chooseOrder("popMnuYL4");
    QCOMPARE(m_context->frequencyOrder(), 4);
    // Never drawn first, in listing order; then 01 (29 draws ago), 02 ...; the numbers of the
    // newest draw last, in listing order.
    QCOMPARE(column(0).mid(0, 16), (QStringList{"35", "36", "37", "38", "39", "40", "41", "42", "43", "44",
                                                "45", "46", "47", "48", "01", "02"}));
    // These six rows, 43 to 48, share a now miss of 0. Their order shows that the sort is stable:
    // ties keep the listing order.
    QCOMPARE(column(0).mid(43), (QStringList{"30", "31", "32", "33", "34", "49"}));

    radio("rdoYLJiOu")->click();
    QCOMPARE(kw::views::numberOf(m_context->viewCode()), 49);
    checkNowMissDescending();

    pick("cboFrom4", dateOfDraw(20));
    // Five numbers in a row plus 49 give either three or four odd ones, so only 3O/3E and 4O/2E
    // occur in this history. The other five rows miss all ten draws of the range and lead the
    // table.
    QCOMPARE(cell(0, 8), QStringLiteral("10"));
    checkNowMissDescending();

    // A game switch: the new game's draws, the same order.
    m_context->workspace().switchGame(m_context->workspace().game(QStringLiteral("TEST42")));
    // The range lists are filled for the new game before the view is rebuilt, because they still
    // hold the dates of the old one.
    m_window->fillRangeSelectors(kw::views::RangeFillVariant::GameSwitch);
    m_window->refreshCurrentView();
    QCOMPARE(m_context->frequencyOrder(), 4);
    QCOMPARE(grid()->model()->rowCount(), 7);
    checkNowMissDescending();
    // The only draw of this game, 1 to 6, is 3O/3E. That row has a now miss of 0 and comes last,
    // below six rows with 1.
    QCOMPARE(cell(6, 0), QStringLiteral("3O/3E"));

    chooseOrder("M1");
    QCOMPARE(m_context->frequencyOrder(), 0);
    QCOMPARE(column(0), (QStringList{"0O/6E", "1O/5E", "2O/4E", "3O/3E", "4O/2E", "5O/1E", "6O/0E"}));
}

void FrequencyTest::orderingCarriesTheRedWithItsRow()
{
    chooseOrder("popMnuYL3");
    QCOMPARE(m_context->frequencyOrder(), 3);
    // The order runs from the largest difference down: 49 leads with 87.76%.
    QCOMPARE(cell(0, 0), QStringLiteral("49"));
    for (int row = 0; row < grid()->model()->rowCount(); ++row) {
        const QModelIndex difference = grid()->model()->index(row, 4);
        // The colour is checked against the sign in the same cell, so a colour left behind at the
        // old row shows up. For example, four times in 30 draws is 13.33%, above 12.24% and black;
        // three times is 10.00%, below it and red.
        const QColor expected = difference.data().toString().startsWith('-') ? Qt::red : Qt::black;
        QCOMPARE(difference.data(Qt::ForegroundRole).value<QColor>(), expected);
    }
    QCOMPARE(cell(48, 1), QStringLiteral("0"));
}

void FrequencyTest::frequencyButtonKeepsTheTopRow()
{
    QTableView* tsYL = grid();
    tsYL->scrollTo(tsYL->model()->index(10, 0), QAbstractItemView::PositionAtTop);
    QCOMPARE(tsYL->rowAt(0), 10);
    // The view is already shown, so this second click must not throw the user back to the top.
    showFrequency();
    QCOMPARE(tsYL->rowAt(0), 10);
    // Another view rebuilds from the top.
    radio("rdoYLZDM")->click();
    QCOMPARE(tsYL->rowAt(0), 0);
}

void FrequencyTest::pairsTabListsPairsTriplesAndCompanions()
{
    auto* tabs = child<QTabWidget>(m_window.get(), QStringLiteral("pageYL"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Pairs"));
    auto* panel = child<kw::app::FrequencyPanel>(m_window.get(), QStringLiteral("panelMiss"));
    QVERIFY(!panel->heatMap()->isVisible());

    radio("pairsChoice")->click();
    QCOMPARE(m_context->viewCode(), kw::views::ViewCode::Pairs);
    QVERIFY(!radio("rdoYLRed")->isChecked());
    // One row for each unordered pair: 1176.
    QCOMPARE(grid()->model()->rowCount(), 49 * 48 / 2);
    QCOMPARE(grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Pair"));
    // 01-02 came together once, in the oldest draw, against 30 x C(47,4) / C(49,6) by chance.
    QCOMPARE(column(0).front(), QStringLiteral("01-02"));
    QCOMPARE(cell(0, 1), QStringLiteral("1"));
    QCOMPARE(cell(0, 2), QStringLiteral("0.3827"));

    // The heat map: 49 and each of 5..29 came together five times, the most above chance: full red;
    // 01-02 a little above: pale red, both ways round; 40-41 never: pale blue; the diagonal grey.
    kw::app::PairHeatMap* heat = panel->heatMap();
    QVERIFY(heat->isVisible());
    // The scale is the largest distance from chance, 5 - 0.3827 = 4.6173. Neighbouring numbers
    // meet at most four times, so it is set by the pairs with 49.
    QCOMPARE(heat->scale(), 5 - 30.0 * 178365 / 13983816);
    QCOMPARE(heat->colourOf(5, 49), QColor(255, 0, 0));
    const kw::views::Rgb pale = kw::views::heatColour(1 - 30.0 * 178365 / 13983816, heat->scale());
    QCOMPARE(heat->colourOf(1, 2), QColor(pale.red, pale.green, pale.blue));
    QCOMPARE(heat->colourOf(2, 1), heat->colourOf(1, 2));
    // Drawn 0 times against 0.3827, the square lies below chance by about a twelfth of the scale.
    // Blue stays full and red falls only a little.
    QVERIFY(heat->colourOf(40, 41).blue() == 255 && heat->colourOf(40, 41).red() < 255);
    QCOMPARE(heat->colourOf(7, 7), QColor(200, 200, 200));
    // Asked as 2, 1 but named 01-02: the tip puts the smaller number first.
    QCOMPARE(heat->toolTipOf(2, 1),
             QStringLiteral("01-02: drawn 1 times, 0.3827 expected, difference 0.6173"));
    QVERIFY(!heat->pairAt(QPoint(0, 0)).has_value()); // the corner holds labels, no square

    // Behind each number its value, unrounded, by which a heading click orders the rows: the pairs
    // drawn five times first, in their listing order.
    const int rawValue = kw::app::ViewTableModel::RawValueRole;
    // The cell shows 0.3827; the role gives the figure before rounding, so ordering does not
    // depend on the displayed text.
    QCOMPARE(grid()->model()->index(0, 2).data(rawValue).toDouble(), 30.0 * 178365 / 13983816);
    QCOMPARE(grid()->model()->index(0, 0).data(rawValue).toString(), QStringLiteral("01-02"));
    QHeaderView* headings = grid()->horizontalHeader();
    // A header is a scroll area and takes its mouse events on its viewport. The point lies a few
    // pixels inside section 3, the difference.
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, {},
                      QPoint(headings->sectionViewportPosition(3) + 5, headings->height() / 2));
    QCOMPARE(cell(0, 0), QStringLiteral("05-49"));
    QCOMPARE(cell(0, 1), QStringLiteral("5"));

    radio("triplesChoice")->click();
    // Triples without regard to order: 18424 rows.
    QCOMPARE(grid()->model()->rowCount(), 49 * 48 * 47 / 6);
    QCOMPARE(column(0).front(), QStringLiteral("01-02-03"));
    QVERIFY(!heat->isVisible());

    // The companions of the number in the spin box, rebuilt as it changes.
    auto* number = panel->companionNumber();
    number->setValue(49);
    radio("companionsChoice")->click();
    // Each of the other 48 numbers paired with the chosen one.
    QCOMPARE(grid()->model()->rowCount(), 48);
    QCOMPARE(cell(0, 0), QStringLiteral("01-49"));
    QCOMPARE(cell(4, 1), QStringLiteral("5"));
    number->setValue(2);
    // The smaller number stands first in each row, so 2 appears second in the first row and first
    // from the next row on.
    QCOMPARE(cell(0, 0), QStringLiteral("01-02"));
    QCOMPARE(cell(1, 0), QStringLiteral("02-03"));
    // The spin box ends at the highest number of the game.
    QCOMPARE(number->maximum(), 49);
}

void FrequencyTest::aHeadingClickOrdersTheTable()
{
    QHeaderView* headings = grid()->horizontalHeader();
    // Asks for the section's position at each click, so it stays right if the columns move or
    // change width between clicks.
    const auto clickHeading = [headings](int section) {
        QTest::mouseClick(headings->viewport(), Qt::LeftButton, {},
                          QPoint(headings->sectionViewportPosition(section) + 5, headings->height() / 2));
    };
    // Amount, largest first: 49 in every draw, then the numbers drawn five times.
    clickHeading(1);
    QCOMPARE(cell(0, 0), QStringLiteral("49"));
    QCOMPARE(cell(1, 1), QStringLiteral("5"));
    QCOMPARE(headings->sortIndicatorSection(), 1);
    QCOMPARE(headings->sortIndicatorOrder(), Qt::DescendingOrder);
    // Again: smallest first, the numbers never drawn in their listing order.
    clickHeading(1);
    QCOMPARE(cell(0, 0), QStringLiteral("35"));
    QCOMPARE(cell(0, 1), QStringLiteral("0"));
    QCOMPARE(headings->sortIndicatorOrder(), Qt::AscendingOrder);
    // A new view starts in its listing order.
    radio("rdoYLRed")->click();
    // The button was already checked. It still emits clicked() in that case, though not toggled(),
    // so choosing the current view again is enough to drop the order.
    QCOMPARE(cell(0, 0), QStringLiteral("01"));
    QVERIFY(!headings->isSortIndicatorShown());
}

void FrequencyTest::theNumbersTableSaysWhatChanceMakesOfEachNumber()
{
    // The same figures are computed here without the panel. The range is left at its defaults,
    // which matches a table over the whole history.
    const auto figures = kw::workspace::drumStatistics(m_context->workspace(), {m_context->game(), {}, {}});
    QVERIFY(figures.ok());
    QCOMPARE(grid()->model()->columnCount(), 12);
    QCOMPARE(grid()->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("z"));
    QCOMPARE(grid()->model()->headerData(10, Qt::Horizontal).toString(), QStringLiteral("p"));
    QCOMPARE(grid()->model()->headerData(11, Qt::Horizontal).toString(), QStringLiteral("Adjusted p"));
    const int rawValue = kw::app::ViewTableModel::RawValueRole;
    for (int row = 0; row < 49; ++row) {
        // The figures are in number order like the listing, so row and index agree until an order
        // is chosen. The comparison with column 0 would reveal a shift.
        const kw::statistics::NumberFigures& number = figures->numbers[std::size_t(row)];
        QCOMPARE(cell(row, 0).toInt(), number.number);
        QCOMPARE(grid()->model()->index(row, 9).data(rawValue).toDouble(), number.z);
        // p is compared as the text shown, with three significant digits; z and the adjusted p are
        // compared unrounded.
        QCOMPARE(cell(row, 10), QString::fromStdString(kw::statistics::significantText(number.p, 3)));
        QCOMPARE(grid()->model()->index(row, 11).data(rawValue).toDouble(), number.pHolm);
    }
    // 49, in each of the 30 draws against 30 x 6/49 by chance, is beyond chance even adjusted: in bold.
    QVERIFY(figures->numbers[48].pHolm < 1e-6);
    QVERIFY(grid()->model()->index(48, 11).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!grid()->model()->index(0, 11).data(Qt::FontRole).value<QFont>().bold());
    // 48 was never drawn, so its z is negative and takes the same red as a negative difference.
    QCOMPARE(grid()->model()->index(47, 9).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    // Under the table, the chi-square in words: these counts are far from even.
    auto* panel = child<kw::app::FrequencyPanel>(m_window.get(), QStringLiteral("panelMiss"));
    const QString note = QString::fromStdString(kw::statistics::evennessSentence(*figures).english());
    // The fixed beginning is checked on its own, because comparing the label with the same
    // function's result would not notice a wrong sentence.
    QVERIFY2(
        note.startsWith(QStringLiteral("Over 30 draws the counts are less even than chance usually makes "
                                       "them: chi-square ")),
        qPrintable(note));
    QVERIFY(panel->noteLine()->isVisible());
    QCOMPARE(panel->noteLine()->text(), note);
    QCOMPARE(child<QLabel>(m_window.get(), QStringLiteral("frequencyNote")), panel->noteLine());

    // The figures move with their rows, whatever the order.
    chooseOrder("popMnuYL1");
    QCOMPARE(cell(0, 0), QStringLiteral("49"));
    // Row 0 now holds 49, whose figures stay at index 48. Reading the index by row would give
    // those of 01.
    QCOMPARE(grid()->model()->index(0, 11).data(rawValue).toDouble(), figures->numbers[48].pHolm);
    QCOMPARE(panel->noteLine()->text(), note);

    // The other views have neither the columns nor the line.
    radio("rdoYLJiOu")->click();
    QCOMPARE(grid()->model()->columnCount(), 9);
    QVERIFY(!panel->noteLine()->isVisible());
    QVERIFY(!panel->significantOnlyBox()->isVisible());
    radio("rdoYLRed")->click();
    QCOMPARE(grid()->model()->columnCount(), 12);
    QVERIFY(panel->noteLine()->isVisible() && panel->significantOnlyBox()->isVisible());
}

void FrequencyTest::onlyTheNumbersBeyondChanceCanBeListed()
{
    auto* panel = child<kw::app::FrequencyPanel>(m_window.get(), QStringLiteral("panelMiss"));
    QCheckBox* only = child<QCheckBox>(m_window.get(), QStringLiteral("significantNumbersOnly"));
    QCOMPARE(only, panel->significantOnlyBox());
    QCOMPARE(only->text(), QStringLiteral("Only the numbers whose adjusted p is below 0.05"));
    QVERIFY(!only->isChecked());
    // The click goes to the left end, where the box is drawn, as a click on empty space right of
    // the text would not toggle it.
    QTest::mouseClick(only, Qt::LeftButton, {}, QPoint(6, only->height() / 2));
    QVERIFY(only->isChecked());
    QCOMPARE(column(0), QStringList{QStringLiteral("49")});
    QVERIFY2(panel->noteLine()->text().endsWith(
                 QStringLiteral(" 1 of the 49 numbers has an adjusted p below 0.05.")),
             qPrintable(panel->noteLine()->text()));

    // The filter stays for the ranges looked at: the ten newest draws hold 49 too.
    pick("cboFrom4", dateOfDraw(20));
    // 49 in ten of ten draws is far beyond chance. The numbers 25 to 30 come five times in these
    // ten, with an exact binomial p of about 0.004, but adjusted for 48 remaining tests that is
    // about 0.2 and they stay out.
    QCOMPARE(column(0), QStringList{QStringLiteral("49")});
    QCOMPARE(cell(0, 1), QStringLiteral("10"));
    // The three newest: 49 three times is not enough to lie beyond chance over 49 numbers.
    pick("cboFrom4", dateOfDraw(27));
    // Three hits in three draws have p = (6/49)^3, about 0.0018. Holm's adjustment multiplies the
    // smallest p by the 49 tests, giving about 0.09, which is above 0.05. The table is then empty,
    // but the note remains.
    QCOMPARE(grid()->model()->rowCount(), 0);
    QVERIFY(panel->noteLine()->text().endsWith(
        QStringLiteral(" None of the 49 numbers has an adjusted p below 0.05.")));

    only->click();
    // The range is still the three newest draws; only the filter is gone, and with it the sentence
    // it added to the note.
    QCOMPARE(grid()->model()->rowCount(), 49);
    QVERIFY(!panel->noteLine()->text().contains(QStringLiteral("adjusted p")));
}

void FrequencyTest::theHeatMapCanBeShadedByP()
{
    radio("pairsChoice")->click();
    auto* panel = child<kw::app::FrequencyPanel>(m_window.get(), QStringLiteral("panelMiss"));
    kw::app::PairHeatMap* heat = panel->heatMap();
    QCheckBox* byChance = child<QCheckBox>(m_window.get(), QStringLiteral("heatMapByChance"));
    QCOMPARE(byChance->parentWidget()->objectName(), QStringLiteral("pnYLRDO3"));
    QVERIFY(!byChance->isChecked());
    QCOMPARE(heat->shading(), kw::app::PairHeatMap::Shading::Difference);
    QVERIFY(!panel->noteLine()->isVisible());
    // Kept to prove further down that the shading really changes the colour.
    const QColor byDifference = heat->colourOf(1, 2);

    QTest::mouseClick(byChance, Qt::LeftButton, {}, QPoint(6, byChance->height() / 2));
    QCOMPARE(heat->shading(), kw::app::PairHeatMap::Shading::Chance);
    // 5 and 49 together in five of the 30 draws, each holding them with the chance 5/392.
    const double chance = 178365.0 / 13983816.0;
    // The arguments are hits, draws and the chance in one draw. A p below kFullShadeP gets the
    // full shade, hence pure red here.
    const double p549 = kw::statistics::binomialTestP(5, 30, chance);
    QVERIFY(p549 < kw::views::kFullShadeP);
    QCOMPARE(heat->colourOf(5, 49), QColor(255, 0, 0));
    // The sign of the difference picks red or blue and p picks the depth, so both are passed.
    const kw::views::Rgb pale =
        kw::views::chanceHeatColour(1 - 30 * chance, kw::statistics::binomialTestP(1, 30, chance));
    QCOMPARE(heat->colourOf(1, 2), QColor(pale.red, pale.green, pale.blue));
    QVERIFY(heat->colourOf(1, 2) != byDifference);
    // No meeting in 30 draws has a probability of about 0.68, more than any other count, so p is 1
    // and no shade is left. By difference the same square was pale blue.
    QCOMPARE(heat->colourOf(40, 41), QColor(Qt::white)); // never together, as chance gives it most often
    QCOMPARE(heat->toolTipOf(2, 1),
             QStringLiteral("01-02: drawn 1 times, 0.3827 expected, difference 0.6173, p = %1")
                 .arg(QString::fromStdString(
                     kw::statistics::significantText(kw::statistics::binomialTestP(1, 30, chance), 3))));

    // The choice stays across a rebuild of the table, and the difference comes back when it is cleared.
    // Over the ten newest draws 21-49 came together once, 2.6 times as often as chance gives.
    pick("cboFrom4", dateOfDraw(20));
    // Picking a range rebuilds the table and the map, and the checkbox must still rule the shading
    // afterwards.
    QCOMPARE(heat->shading(), kw::app::PairHeatMap::Shading::Chance);
    const double p2149 = kw::statistics::binomialTestP(1, 10, chance);
    const kw::views::Rgb once = kw::views::chanceHeatColour(1 - 10 * chance, p2149);
    QCOMPARE(heat->colourOf(21, 49), QColor(once.red, once.green, once.blue));
    byChance->click();
    // The scale is read from the map after the rebuild, because the one worked out for 30 draws
    // need not hold for ten.
    const kw::views::Rgb difference = kw::views::heatColour(1 - 10 * chance, heat->scale());
    QCOMPARE(heat->colourOf(21, 49), QColor(difference.red, difference.green, difference.blue));
    // The tip names p only while the map is shaded by it.
    QVERIFY(!heat->toolTipOf(21, 49).contains(QStringLiteral("p =")));
}

// Supplies main() with an application object and runs the tests. The .moc file is included because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(FrequencyTest)
#include "frequency_test.moc"
