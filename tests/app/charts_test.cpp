// The Statistical and Trendline panels on the main window: which chart a view lands on, its
// title and legend, and what paging, zoom, the line boxes and the three tabs of views do.

#include "app/common/appcontext.h"
#include "app/mainwindow/mainwindow.h"
#include "app/panels/statisticspanel.h"
#include "app/panels/trendlinepanel.h"
#include "guitest.h"
#include "render/viewchart.h"

#include <QAction>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineSeries>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QValueAxis>
#include <memory>

using kw::app::AppContext;
using kw::app::MainWindow;
using kw::render::ViewChart;
using kw::testing::child;
using kw::testing::GuiTestFolder;

namespace {

constexpr int kDrawCount = 120;

// Daily draws from 2006-01-01 whose numbers change from draw to draw.
kw::DrawList dailyDraws()
{
    kw::DrawList draws;
    for (int i = 0; i < kDrawCount; ++i) {
        kw::Draw draw;
        draw.date = QDate(2006, 1, 1).addDays(i).toString(Qt::ISODate).toStdString();
        draw.numbers = {static_cast<std::uint8_t>(i % 7 + 1), 11, 20, 31, 40,
                        static_cast<std::uint8_t>(i % 9 + 41)};
        draws.push_back(draw);
    }
    return draws;
}

} // namespace

class ChartsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statisticalViewsChooseTheirChart();
    void statisticalTitleDoesNotAccumulate();
    void spanAndAcKeepTheLabelAngle();
    void statisticalRangeChangeRebuilds();
    void trendlineOpensOnTheNewestPage();
    void pagingStopsAtBothEnds();
    void zoomStepsThePageSizeWithinItsLimits();
    void zoomReadsNothingFromTheDatabase();
    void threeTabsActAsOneGroup();
    void lineBoxesServeOnlyTheirView();
    void legendFollowsTheView();
    void hoveringShowsTheLabelAndTheValue();
    void everyBarOfANarrowChartKeepsItsValue();
    void aFixedAxisReadsPlainAmounts();

private:
    template <typename T> T* find(const char* name) const { return child<T>(m_window.get(), name); }
    kw::app::TrendlinePanel* trendline() const { return find<kw::app::TrendlinePanel>("panelFuture"); }
    ViewChart* trendlineChart() const { return trendline()->chartOnShow(); }
    ViewChart* statisticalChart() const
    {
        return find<kw::app::StatisticsPanel>("panelGraphData")->chartOnShow();
    }
    /// Clicks the button as a user would, bringing its tab to the front first.
    void click(const char* name) const
    {
        auto* button = find<QAbstractButton>(name);
        for (QWidget* page = button; page && page->parentWidget(); page = page->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()))
                tabs->setCurrentWidget(page);
        }
        // Near the left edge: a radio button or check box takes clicks on its mark and caption only.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    void checkPagingButtons(bool previous, bool next) const;

    std::unique_ptr<GuiTestFolder> m_folder;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<MainWindow> m_window;
};

void ChartsTest::init()
{
    m_folder = std::make_unique<GuiTestFolder>();
    m_folder->writeDatabase({{kw::testing::makeGame(1, "TEST49", "Test Lotto 6/49", 49), dailyDraws()}});
    m_folder->writeSettings("[ProgramState]\nCPType=TEST49\n");
    m_context = std::make_unique<AppContext>(m_folder->path());
    m_window = std::make_unique<MainWindow>(*m_context);
    m_window->resize(1024, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void ChartsTest::cleanup()
{
    QVERIFY2(m_folder->messages().isEmpty(), qPrintable(m_folder->messages().join('\n')));
    m_window.reset();
    m_context.reset();
    m_folder.reset();
}

void ChartsTest::checkPagingButtons(bool previous, bool next) const
{
    QCOMPARE(find<QToolButton>("SBPagePrevious")->isEnabled(), previous);
    QCOMPARE(find<QToolButton>("SBPageNext")->isEnabled(), next);
}

void ChartsTest::statisticalViewsChooseTheirChart()
{
    m_window->actions().statisticalAnalysis->trigger();
    QCOMPARE(m_context->panelCode(), 2);
    QCOMPARE(kw::views::numberOf(m_context->viewCode()), 25);
    auto* charts = find<QWidget>("PanelTJ2")->parentWidget();
    auto* stack = qobject_cast<QStackedWidget*>(charts);
    QVERIFY(stack);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("PanelTJ2"));
    QCOMPARE(find<QChartView>("ChartTJS1")->chart(), statisticalChart());
    QCOMPARE(statisticalChart()->spec().series.at(1).points.size(), std::size_t(49));
    QVERIFY(find<QFrame>("panelColor2")->styleSheet().contains("#0000ff"));

    click("rdoTJJiOu");
    QCOMPARE(kw::views::numberOf(m_context->viewCode()), 22);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("PanelTJ1"));
    QCOMPARE(find<QChartView>("ChartTJ")->chart(), statisticalChart());
    QVERIFY(find<QFrame>("panelColor1")->styleSheet().contains("#ff0000"));
    QVERIFY(find<QFrame>("panelColor2")->styleSheet().contains("#008000"));
    // The bottom axis shows the value labels at the values, on the fixed range.
    auto* bottom = qobject_cast<QCategoryAxis*>(statisticalChart()->axes(Qt::Horizontal).front());
    QVERIFY(bottom);
    QCOMPARE(bottom->min(), -1.0);
    QCOMPARE(bottom->max(), 7.0);
    QCOMPARE(bottom->categoriesLabels().front(), QStringLiteral("0O / 6E"));
    QCOMPARE(bottom->labelsAngle(), -90);
}

void ChartsTest::statisticalTitleDoesNotAccumulate()
{
    m_window->actions().statisticalAnalysis->trigger();
    click("rdoTJAC");
    const QString title =
        QStringLiteral("Test Lotto 6/49 - AC Value Statistic Graph (2006-01-01~2006-04-30)");
    QCOMPARE(statisticalChart()->title(), title);
    click("rdoTJAC");
    m_window->actions().statisticalAnalysis->trigger();
    QCOMPARE(statisticalChart()->title(), title);
}

void ChartsTest::spanAndAcKeepTheLabelAngle()
{
    const auto angle = [this] {
        return qobject_cast<QCategoryAxis*>(statisticalChart()->axes(Qt::Horizontal).front())->labelsAngle();
    };
    m_window->actions().statisticalAnalysis->trigger();
    click("rdoTJAC");
    QCOMPARE(angle(), 0);
    click("rdoTJJiOu");
    QCOMPARE(angle(), -90);
    click("rdoTJAC");
    QCOMPARE(angle(), -90);
    click("rdoTJKuaDu");
    QCOMPARE(angle(), -90);
}

void ChartsTest::statisticalRangeChangeRebuilds()
{
    m_window->actions().statisticalAnalysis->trigger();
    click("rdoTJKuaDu");
    auto* from = find<QComboBox>("cboFrom2");
    auto* to = find<QComboBox>("cboTo2");
    from->setCurrentIndex(from->findText("2006-03-01"));
    emit from->activated(from->currentIndex());
    QCOMPARE(statisticalChart()->title(),
             QStringLiteral("Test Lotto 6/49 - Max Span Statistic Graph (2006-03-01~2006-04-30)"));
    // A To before From puts From back at the first date; the same view is built again.
    to->setCurrentIndex(to->findText("2006-02-01"));
    emit to->activated(to->currentIndex());
    QCOMPARE(from->currentText(), QStringLiteral("2006-01-01"));
    QCOMPARE(kw::views::numberOf(m_context->viewCode()), 23);
    QCOMPARE(statisticalChart()->title(),
             QStringLiteral("Test Lotto 6/49 - Max Span Statistic Graph (2006-01-01~2006-02-01)"));
    double counted = 0;
    for (const auto& point : statisticalChart()->spec().series.at(1).points)
        counted += point.y;
    QCOMPARE(counted, 32.0);
}

void ChartsTest::trendlineOpensOnTheNewestPage()
{
    m_window->actions().trendlineAnalysis->trigger();
    QCOMPARE(m_context->panelCode(), 3);
    QCOMPARE(kw::views::numberOf(m_context->viewCode()), 6);
    QCOMPARE(find<QChartView>("ChartZS")->chart(), trendlineChart());
    QCOMPARE(trendlineChart()->title(), QStringLiteral("Test Lotto 6/49 - Numbers Trendline"));
    // 120 draws at 50 a page: the newest 100 on two pages, the second on show.
    QCOMPARE(trendlineChart()->spec().pageCount, 2);
    QCOMPARE(trendlineChart()->page(), 2);
    QCOMPARE(trendlineChart()->spec().series.size(), std::size_t(6));
    checkPagingButtons(true, false);
    QCOMPARE(find<QLabel>("labZSPC")->text(), QStringLiteral("50/Page"));
    auto* bottom = qobject_cast<QCategoryAxis*>(trendlineChart()->axes(Qt::Horizontal).front());
    QVERIFY(bottom);
    QCOMPARE(bottom->min(), -49.5);
    QCOMPARE(bottom->max(), 0.5);
    QCOMPARE(bottom->categoriesLabels().back(), QStringLiteral("2006-04-30"));
}

void ChartsTest::pagingStopsAtBothEnds()
{
    m_window->actions().trendlineAnalysis->trigger();
    click("SBPagePrevious");
    QCOMPARE(trendlineChart()->page(), 1);
    checkPagingButtons(false, true);
    auto* bottom = qobject_cast<QCategoryAxis*>(trendlineChart()->axes(Qt::Horizontal).front());
    QCOMPARE(bottom->min(), -99.5);
    click("SBPageNext");
    QCOMPARE(trendlineChart()->page(), 2);
    checkPagingButtons(true, false);
}

void ChartsTest::zoomStepsThePageSizeWithinItsLimits()
{
    m_window->actions().trendlineAnalysis->trigger();
    auto* wider = find<QToolButton>("cmdZoomIn");
    auto* narrower = find<QToolButton>("cmdZoomOut");
    QVERIFY(wider->isEnabled());
    QVERIFY(narrower->isEnabled());
    click("cmdZoomIn");
    QCOMPARE(find<QLabel>("labZSPC")->text(), QStringLiteral("55/Page"));
    QCOMPARE(m_context->trendlinePageSize(), 55);
    QCOMPARE(trendlineChart()->spec().series.at(0).points.size(), std::size_t(110));
    for (int press = 1; press < 10; ++press)
        click("cmdZoomIn");
    QCOMPARE(find<QLabel>("labZSPC")->text(), QStringLiteral("100/Page"));
    QVERIFY(!wider->isEnabled());
    QVERIFY(narrower->isEnabled());
    // One page of 100: nowhere to page to.
    QCOMPARE(trendlineChart()->spec().pageCount, 1);
    checkPagingButtons(false, false);

    for (int press = 0; press < 16; ++press)
        click("cmdZoomOut");
    QCOMPARE(find<QLabel>("labZSPC")->text(), QStringLiteral("20/Page"));
    QVERIFY(!narrower->isEnabled());
    QVERIFY(wider->isEnabled());
    QCOMPARE(trendlineChart()->spec().pageCount, 6);
    QCOMPARE(trendlineChart()->page(), 6);
    checkPagingButtons(true, false);

    // The page size outlives the view.
    click("rdoZSSum");
    QCOMPARE(trendlineChart()->spec().pointsPerPage, 20);
}

void ChartsTest::zoomReadsNothingFromTheDatabase()
{
    m_window->actions().trendlineAnalysis->trigger();
    QSqlQuery wipe(m_context->workspace().database().connection());
    QVERIFY(wipe.exec(QStringLiteral("DELETE FROM \"TEST49\"")));
    click("cmdZoomOut");
    QCOMPARE(trendlineChart()->spec().pageCount, 2);
    QCOMPARE(trendlineChart()->spec().series.at(0).points.size(), std::size_t(90));
    click("chkZSR6");
    QCOMPARE(trendlineChart()->spec().series.size(), std::size_t(5));
    // A view button reads the draws again.
    click("rdoZSSum");
    QCOMPARE(trendlineChart()->spec().pageCount, 0);
    checkPagingButtons(false, false);
}

void ChartsTest::threeTabsActAsOneGroup()
{
    m_window->actions().trendlineAnalysis->trigger();
    auto* numbers = find<QRadioButton>("rdoZSNumber");
    auto* odd = find<QRadioButton>("rdoZSJiOu");
    auto* remainder3 = find<QRadioButton>("rdoZSC3H");
    QVERIFY(numbers->isChecked());
    click("rdoZSJiOu");
    QVERIFY(odd->isChecked());
    QVERIFY(!numbers->isChecked());
    QCOMPARE(kw::views::numberOf(m_context->viewCode()), 1);
    click("rdoZSC3H");
    QVERIFY(remainder3->isChecked());
    QVERIFY(!odd->isChecked());
    QVERIFY(!numbers->isChecked());
    QCOMPARE(kw::views::numberOf(m_context->viewCode()), 8);
    QCOMPARE(trendlineChart()->title(), QStringLiteral("Test Lotto 6/49 - Sum of Remainder[3] Trendline"));

    // The toolbar button comes back to the one checked view.
    m_window->actions().baseAnalysis->trigger();
    m_window->actions().trendlineAnalysis->trigger();
    QCOMPARE(kw::views::numberOf(m_context->viewCode()), 8);
}

void ChartsTest::lineBoxesServeOnlyTheirView()
{
    m_window->actions().trendlineAnalysis->trigger();
    QVERIFY(find<QCheckBox>("chkZSR1")->isEnabled());
    QVERIFY(!find<QCheckBox>("chkZS0Lu")->isEnabled());
    QVERIFY(!find<QCheckBox>("chkZSDZXD")->isEnabled());
    for (const char* box : {"chkZSR2", "chkZSR3", "chkZSR4", "chkZSR5"})
        click(box);
    const auto& series = trendlineChart()->spec().series;
    QCOMPARE(series.size(), std::size_t(2));
    QCOMPARE(series[0].name, std::string("Min. Number"));
    QCOMPARE(series[1].points.front().colour, (kw::views::Rgb{128, 0, 255}));
    QCOMPARE(trendlineChart()->page(), 2);

    click("rdoZSD012");
    QVERIFY(!find<QCheckBox>("chkZSR1")->isEnabled());
    QVERIFY(find<QCheckBox>("chkZS0Lu")->isEnabled());
    QVERIFY(find<QCheckBox>("chkZS2Lu")->isEnabled());
    QCOMPARE(trendlineChart()->spec().series.size(), std::size_t(3));
    // The boxes keep their state between views.
    click("rdoZSNumber");
    QVERIFY(!find<QCheckBox>("chkZSR2")->isChecked());
    QCOMPARE(trendlineChart()->spec().series.size(), std::size_t(2));
}

void ChartsTest::legendFollowsTheView()
{
    m_window->actions().trendlineAnalysis->trigger();
    click("rdoZSDZXShu");
    QCOMPARE(find<QLabel>("labZSS1")->text(), QStringLiteral("Red: Large Count"));
    QCOMPARE(find<QLabel>("labZSS3")->text(), QStringLiteral("Blue: Middle Count"));
    QCOMPARE(find<QLabel>("labZSS5")->text(), QStringLiteral("Green: Small Count"));
    QVERIFY(find<QLabel>("labZSS5")->isVisible());
    QVERIFY(!find<QLabel>("labZSS2")->isVisible());

    click("rdoZSLHShu");
    QCOMPARE(find<QLabel>("labZSS3")->text(), QStringLiteral("Green: Serial Num Group"));
    QVERIFY(!find<QLabel>("labZSS5")->isVisible());

    click("rdoZSSum");
    QCOMPARE(find<QLabel>("labZSS1")->text(), QStringLiteral("Sum"));
    QVERIFY(find<QLabel>("labZSS1")->isVisible());
    QVERIFY(!find<QLabel>("labZSS3")->isVisible());
}

void ChartsTest::hoveringShowsTheLabelAndTheValue()
{
    m_window->actions().statisticalAnalysis->trigger();
    click("rdoTJJiOu");
    // The real bars stand right of the expected ones; the series order is expected bars, real bars, marks.
    auto* real = qobject_cast<QAreaSeries*>(statisticalChart()->series().at(1));
    QVERIFY(real);
    const auto& counted = statisticalChart()->spec().series.at(1).points.at(3);
    emit real->hovered(QPointF(3.2, 1), true);
    QCOMPARE(QToolTip::text(), QStringLiteral("3O / 3E\nReal: %1").arg(counted.y));
    emit real->hovered(QPointF(3.2, 1), false);
    QTRY_VERIFY(!QToolTip::isVisible());

    m_window->actions().trendlineAnalysis->trigger();
    click("rdoZSSum");
    auto* sum = qobject_cast<QLineSeries*>(trendlineChart()->series().at(0));
    QVERIFY(sum);
    // Near the newest draw, 01 11 20 31 40 43.
    emit sum->hovered(QPointF(-0.2, 100), true);
    QCOMPARE(QToolTip::text(), QStringLiteral("2006-04-30\nSum: 146"));
}

namespace {

// Bars of 1..count as the Numbers view draws them, with values to write over them.
kw::views::ChartSpec numberBars(int count)
{
    kw::views::ChartSpec spec;
    spec.bottomAxis = kw::views::AxisRange{0, double(count + 1)};
    kw::views::ChartSeries real;
    real.kind = kw::views::SeriesKind::Bar;
    real.barWidthPercent = 60;
    real.marks = true;
    for (int n = 1; n <= count; ++n)
        real.points.push_back({double(n), double(100 + (n * 37) % 90), std::to_string(n), {200, 0, 0}});
    spec.series.push_back(real);
    return spec;
}

// The chart shown at `width` pixels wide, laid out as the window lays it out.
QStringList marksAt(QChartView& view, int width)
{
    view.resize(width, 420);
    view.show();
    QCoreApplication::processEvents();
    return static_cast<ViewChart*>(view.chart())->valueMarks();
}

} // namespace

void ChartsTest::everyBarOfANarrowChartKeepsItsValue()
{
    // 59 bars on the narrowest chart the window shows: marks side by side would run into one another,
    // so every value is written upwards over its bar, the tallest too.
    const kw::views::ChartSpec spec = numberBars(59);
    QChartView view(new ViewChart(spec));
    QStringList expected;
    for (const auto& point : spec.series.front().points)
        expected << QString::number(point.y);
    QCOMPARE(marksAt(view, 620), expected);
    QVERIFY(static_cast<ViewChart*>(view.chart())->valueMarksUpright());
    // Wide enough, they stand side by side as ever.
    QCOMPARE(marksAt(view, 2400), expected);
    QVERIFY(!static_cast<ViewChart*>(view.chart())->valueMarksUpright());

    // A few bars keep their marks side by side at any width the window has.
    QChartView few(new ViewChart(numberBars(7)));
    QCOMPARE(marksAt(few, 620).size(), 7);
    QVERIFY(!static_cast<ViewChart*>(few.chart())->valueMarksUpright());
}

void ChartsTest::aFixedAxisReadsPlainAmounts()
{
    // A balance that stays at 0: the axis reads -1 .. 1 in halves, its 0 written as 0.
    kw::views::ChartSpec spec;
    spec.leftAxis = kw::views::AxisRange{-1, 1};
    kw::views::ChartSeries flat;
    for (int i = 0; i < 5; ++i)
        flat.points.push_back({double(i), 0, "2024-01-0" + std::to_string(i + 1), {0, 0, 160}});
    spec.series.push_back(flat);
    ViewChart chart(spec);
    auto* left = qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).front());
    QVERIFY(left);
    QCOMPARE(left->tickInterval(), 0.5);
    QVERIFY(!left->truncateLabels());
}

QTEST_MAIN(ChartsTest)
#include "charts_test.moc"
