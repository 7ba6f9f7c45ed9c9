#include "app/common/appcontext.h"
#include "app/common/windowlanguage.h"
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
#include <QStackedWidget>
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

/// The first cell of a grid, of every seventh row, whose text its column is too narrow to show
/// whole; empty when every one shows whole.
QString cutCell(const QTableView& grid)
{
    const QAbstractItemModel* model = grid.model();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (grid.isColumnHidden(column)) {
            continue;
        }
        for (int row = 0; row < model->rowCount(); row += 7) {
            const QModelIndex cell = model->index(row, column);
            QFont font = grid.font();
            font.setBold(cell.data(Qt::FontRole).value<QFont>().bold());
            if (grid.columnWidth(column) < QFontMetrics(font).horizontalAdvance(cell.data().toString())) {
                return QStringLiteral("%1 column %2 row %3: %4")
                    .arg(grid.objectName())
                    .arg(column)
                    .arg(row)
                    .arg(cell.data().toString());
            }
        }
    }
    return {};
}

/// Shows the tab of the panel's option pages on which the button stands.
void showTabOf(QWidget* panel, const QWidget* button)
{
    for (QTabWidget* tabs : panel->findChildren<QTabWidget*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->widget(tab)->isAncestorOf(button)) {
                tabs->setCurrentIndex(tab);
            }
        }
    }
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyPanelFitsTheWindow_data();
    void everyPanelFitsTheWindow();
    void theAdvancedGridShowsEveryCellWhole();
    void everyViewOfAGameOfAnotherShapeFits_data();
    void everyViewOfAGameOfAnotherShapeFits();
};

void WindowFitTest::everyPanelFitsTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    QStringList languages{QString()};
    for (const kw::app::ShippedLanguage& shipped : kw::app::shippedLanguages()) {
        languages << shipped.code;
    }
    // Each size in English and in each language the window ships, as the build made its catalogues.
    for (const QString& language : languages) {
        const QString in = language.isEmpty() ? QStringLiteral("English") : language;
        QTest::newRow(qPrintable(QStringLiteral("smallest window, ") + in)) << QSize(800, 572) << language;
        QTest::newRow(qPrintable(QStringLiteral("large window, ") + in)) << QSize(1600, 1000) << language;
    }
}

void WindowFitTest::everyPanelFitsTheWindow()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);
    const kw::app::WindowLanguage inLanguage(language, {QStringLiteral(KW_BUILT_TRANSLATIONS)});
    QCOMPARE(inLanguage.language(), language);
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
    QVERIFY(!model->index(model->rowCount() - 1, 2).data().toString().isEmpty());
    const QString whole = cutCell(*grid);
    QVERIFY2(whole.isEmpty(), qPrintable(whole));
}

void WindowFitTest::everyViewOfAGameOfAnotherShapeFits_data()
{
    QTest::addColumn<QByteArray>("game");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("views");
    // The 69 views of every game, and the frequency table and Advanced view of a second drum of one.
    const std::pair<const char*, int> games[] = {
        {"USPOWERBALL", 71}, {"CALOTTOMAX", 69}, {"ITSUPERENALOTTO", 71}};
    for (const auto& [game, views] : games) {
        QTest::addRow("%s smallest window", game) << QByteArray(game) << QSize(800, 572) << views;
        QTest::addRow("%s large window", game) << QByteArray(game) << QSize(1600, 1000) << views;
    }
}

void WindowFitTest::everyViewOfAGameOfAnotherShapeFits()
{
    QFETCH(QByteArray, game);
    QFETCH(QSize, size);
    QFETCH(int, views);
    GuiTestFolder folder;
    folder.writeSettings("[ProgramState]\nCPType=" + game + "\n");
    AppContext context(folder.path());
    MainWindow window(context);
    window.show();
    window.resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(QByteArray::fromStdString(context.game().shortName), game);
    const kw::app::MainActions& a = window.actions();
    int built = 0;
    for (QAction* action : {a.baseAnalysis, a.advancedAnalysis, a.statisticalAnalysis, a.trendlineAnalysis,
                            a.frequencyAnalysis}) {
        action->trigger();
        QApplication::processEvents();
        QWidget* panels = child<QWidget>(&window, QStringLiteral("panels"));
        auto* stack = qobject_cast<QStackedWidget*>(panels);
        QWidget* panel = stack ? stack->currentWidget() : panels;
        for (QRadioButton* button : panel->findChildren<QRadioButton*>()) {
            if (button->isHidden()) {
                continue; // a view the game has not
            }
            showTabOf(panel, button);
            button->click();
            QApplication::processEvents();
            ++built;
            const QStringList cut = outside(window, panels);
            QVERIFY2(cut.isEmpty(), qPrintable(button->objectName() + QStringLiteral(": ") + cut.join(", ")));
            for (const QTableView* grid : panel->findChildren<QTableView*>()) {
                if (grid->isVisible() && grid->model()) {
                    const QString whole = cutCell(*grid);
                    QVERIFY2(whole.isEmpty(),
                             qPrintable(button->objectName() + QStringLiteral(": ") + whole));
                }
            }
        }
    }
    QVERIFY2(folder.messages().isEmpty(), qPrintable(folder.messages().join("\n")));
    // The second drum's views are the games' that draw one.
    QCOMPARE(child<QRadioButton>(&window, QStringLiteral("advancedSecondDrumChoice"))->isHidden(),
             game == "CALOTTOMAX");
    QCOMPARE(built, views);

    // The Filtration panel, each drum's pool and each tab of filters on show.
    a.filtration->trigger();
    QApplication::processEvents();
    QWidget* panels = child<QWidget>(&window, QStringLiteral("panels"));
    auto* filterTabs = child<QTabWidget>(&window, QStringLiteral("RzPageControl1"));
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
    const QString whole = cutCell(*child<QTableView>(&window, QStringLiteral("gdSResult")));
    QVERIFY2(whole.isEmpty(), qPrintable(whole));
}

QTEST_MAIN(WindowFitTest)
#include "windowfit_test.moc"
