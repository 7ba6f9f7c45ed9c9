#include "app/common/appcontext.h"
#include "app/mainwindow/mainwindow.h"
#include "app/panels/filtrationpanel.h"
#include "guitest.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QChartView>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using kw::app::AppContext;
using kw::app::MainWindow;
using kw::testing::child;
using kw::testing::GuiTestFolder;

namespace {

/// Whether a widget is drawn inside the content of a scroll area (a grid's cells, a list's items,
/// the rows of a scrolled panel): such a widget may lie beyond what shows.
bool insideScrolledContent(const QWidget* widget)
{
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up)) {
            if (area->viewport()->isAncestorOf(widget) || area->viewport() == widget) {
                return true;
            }
        }
    }
    return false;
}

/// The visible widgets of a panel that do not lie wholly inside the window's central area.
QStringList outside(const MainWindow& window, const QWidget* panel)
{
    const QRect area(window.centralWidget()->mapTo(&window, QPoint(0, 0)), window.centralWidget()->size());
    QStringList found;
    for (const QWidget* widget : panel->findChildren<QWidget*>()) {
        if (!widget->isVisible() || insideScrolledContent(widget) || widget->isWindow()) {
            continue;
        }
        const QRect placed(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        if (!area.contains(placed)) {
            found << QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                                   QLatin1String(widget->metaObject()->className()));
        }
    }
    return found;
}

QRect placed(const QWidget* widget, const QWidget* in)
{
    return {widget->mapTo(in, QPoint(0, 0)), widget->size()};
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyPanelFitsTheWindow_data();
    void everyPanelFitsTheWindow();
    void theAdvancedGridShowsEveryCellWhole();
    void theFiltrationPanelOfAGameOfAnotherShapeFits_data();
    void theFiltrationPanelOfAGameOfAnotherShapeFits();
};

void WindowFitTest::everyPanelFitsTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest window") << QSize(800, 572);
    QTest::newRow("large window") << QSize(1600, 1000);
}

void WindowFitTest::everyPanelFitsTheWindow()
{
    QFETCH(QSize, size);
    GuiTestFolder folder;
    folder.writeSettings("[ProgramState]\nCPType=CA649\n");
    AppContext context(folder.path());
    MainWindow window(context);
    window.show();
    window.resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const kw::app::MainActions& a = window.actions();
    for (QAction* panel : {a.baseAnalysis, a.advancedAnalysis, a.statisticalAnalysis, a.trendlineAnalysis,
                           a.frequencyAnalysis, a.filtration}) {
        panel->trigger();
        QApplication::processEvents();
        QWidget* shown = child<QWidget>(&window, QStringLiteral("panels"));
        const QStringList cut = outside(window, shown);
        QVERIFY2(cut.isEmpty(), qPrintable(panel->objectName() + QStringLiteral(": ") + cut.join(", ")));
    }

    // The Pairs tab of the Frequency panel, its heat map and the choice of its shading, fits too.
    a.frequencyAnalysis->trigger();
    child<QRadioButton>(&window, QStringLiteral("pairsChoice"))->click();
    child<QTabWidget>(&window, QStringLiteral("pageYL"))->setCurrentIndex(2);
    QApplication::processEvents();
    QVERIFY(child<QWidget>(&window, QStringLiteral("heatMapByChance"))->isVisible());
    const QStringList pairsCut = outside(window, child<QWidget>(&window, QStringLiteral("panels")));
    QVERIFY2(pairsCut.isEmpty(), qPrintable(QStringLiteral("Pairs: ") + pairsCut.join(", ")));
    child<QRadioButton>(&window, QStringLiteral("rdoYLRed"))->click();

    // The Filtration columns stand side by side without overlapping; nothing needs scrolling.
    a.filtration->trigger();
    QApplication::processEvents();
    const QRect select = placed(child<QWidget>(&window, QStringLiteral("pnS1")), &window);
    const QRect filter = placed(child<QWidget>(&window, QStringLiteral("pnS2")), &window);
    const QRect result = placed(child<QWidget>(&window, QStringLiteral("pnS3")), &window);
    QVERIFY(!select.intersects(filter) && !filter.intersects(result));
    const auto* scroll = child<QWidget>(&window, QStringLiteral("panelSelect"))
                             ->findChild<QAbstractScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(scroll);
    QVERIFY2(!scroll->horizontalScrollBar()->isVisible() && !scroll->verticalScrollBar()->isVisible(),
             "the Filtration panel scrolls");
    // The result grid grows with the window.
    if (size.height() >= 1000) {
        QVERIFY(child<QTableView>(&window, QStringLiteral("gdSResult"))->height() > 600);
    }

    // The trendline's buttons stand clear of its chart, title and all.
    a.trendlineAnalysis->trigger();
    QApplication::processEvents();
    const QRect chart = placed(child<QChartView>(&window, QStringLiteral("ChartZS")), &window);
    for (const char* name : {"cmdZoomIn", "cmdZoomOut", "labZSPC", "SBPagePrevious", "SBPageNext"}) {
        QVERIFY2(!placed(child<QWidget>(&window, QLatin1String(name)), &window).intersects(chart), name);
    }
}

void WindowFitTest::theAdvancedGridShowsEveryCellWhole()
{
    GuiTestFolder folder;
    folder.writeSettings("[ProgramState]\nCPType=CA649\n");
    AppContext context(folder.path());
    MainWindow window(context);
    window.show();
    window.resize(800, 572);
    window.actions().advancedAnalysis->trigger();
    // Max. Span over the whole history: counts of four digits.
    child<QRadioButton>(&window, QStringLiteral("rdoADKuaDu"))->click();
    auto* grid = child<QTableView>(&window, QStringLiteral("tsADGD"));
    const QAbstractItemModel* model = grid->model();
    QVERIFY(model->rowCount() > 1000);
    int widest = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (grid->isColumnHidden(column)) {
            continue;
        }
        for (int row = 0; row < model->rowCount(); row += 7) {
            const QModelIndex cell = model->index(row, column);
            QFont font = grid->font();
            font.setBold(cell.data(Qt::FontRole).value<QFont>().bold());
            const int needed = QFontMetrics(font).horizontalAdvance(cell.data().toString());
            widest = std::max(widest, needed);
            QVERIFY2(
                grid->columnWidth(column) >= needed,
                qPrintable(
                    QStringLiteral("column %1 row %2: %3").arg(column).arg(row).arg(cell.data().toString())));
        }
    }
    QVERIFY(widest > 0);
}

void WindowFitTest::theFiltrationPanelOfAGameOfAnotherShapeFits_data()
{
    QTest::addColumn<QByteArray>("game");
    QTest::addColumn<QSize>("size");
    for (const char* game : {"USPOWERBALL", "CALOTTOMAX", "ITSUPERENALOTTO"}) {
        QTest::addRow("%s smallest window", game) << QByteArray(game) << QSize(800, 572);
        QTest::addRow("%s large window", game) << QByteArray(game) << QSize(1600, 1000);
    }
}

void WindowFitTest::theFiltrationPanelOfAGameOfAnotherShapeFits()
{
    QFETCH(QByteArray, game);
    QFETCH(QSize, size);
    GuiTestFolder folder;
    folder.writeSettings("[ProgramState]\nCPType=" + game + "\n");
    AppContext context(folder.path());
    MainWindow window(context);
    window.show();
    window.resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(QByteArray::fromStdString(context.game().shortName), game);
    window.actions().filtration->trigger();
    QApplication::processEvents();
    QWidget* panels = child<QWidget>(&window, QStringLiteral("panels"));
    auto* filterTabs = child<QTabWidget>(&window, QStringLiteral("RzPageControl1"));
    // Each drum's pool on show in turn, and each tab of filters.
    auto* drums = child<QTabBar>(&window, QStringLiteral("poolDrumTabs"));
    for (int drum = 0; drum < (drums->isVisible() ? 2 : 1); ++drum) {
        drums->setCurrentIndex(drum);
        for (int tab = 0; tab < filterTabs->count(); ++tab) {
            filterTabs->setCurrentIndex(tab);
            QApplication::processEvents();
            const QStringList cut = outside(window, panels);
            QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("drum %1, Filter%2: ").arg(drum).arg(tab + 1) +
                                               cut.join(", ")));
        }
    }
    const QRect select = placed(child<QWidget>(&window, QStringLiteral("pnS1")), &window);
    const QRect filter = placed(child<QWidget>(&window, QStringLiteral("pnS2")), &window);
    const QRect result = placed(child<QWidget>(&window, QStringLiteral("pnS3")), &window);
    QVERIFY(!select.intersects(filter) && !filter.intersects(result));
    const auto* scroll = child<QWidget>(&window, QStringLiteral("panelSelect"))
                             ->findChild<QAbstractScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY2(!scroll->horizontalScrollBar()->isVisible() && !scroll->verticalScrollBar()->isVisible(),
             "the Filtration panel scrolls");
    // The result's lines show whole: the largest numbers of the game on both drums.
    drums->setCurrentIndex(0);
    auto* panel = child<kw::app::FiltrationPanel>(&window, QStringLiteral("panelSelect"));
    const int balls = context.game().ballCount;
    for (int n = balls - context.game().mainCount; n <= balls; ++n) {
        QTest::mouseClick(child<QWidget>(panel, QStringLiteral("pnSRed%1").arg(n)), Qt::LeftButton);
    }
    QSignalSpy ended(panel, &kw::app::FiltrationPanel::jobEnded);
    QTest::mouseClick(child<QWidget>(panel, QStringLiteral("cmdSelect")), Qt::LeftButton);
    QVERIFY(ended.wait(20000));
    const auto* grid = child<QTableView>(&window, QStringLiteral("gdSResult"));
    const QString line = grid->model()->index(0, 1).data().toString();
    QVERIFY2(grid->columnWidth(1) >= grid->fontMetrics().horizontalAdvance(line), qPrintable(line));
}

QTEST_MAIN(WindowFitTest)
#include "windowfit_test.moc"
