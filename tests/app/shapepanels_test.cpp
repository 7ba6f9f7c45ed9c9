// The analysis panels on the built-in games of other shapes than six numbers: the second drum's
// views where a game draws one, saved and printed as the others; a line of the Numbers trendline
// per number; and what a switch to a game of another shape does to them.

#include "app/common/appcontext.h"
#include "app/mainwindow/mainwindow.h"
#include "app/output/gridreports.h"
#include "app/output/printpreview.h"
#include "app/panels/trendlinepanel.h"
#include "app/views/pairheatmap.h"
#include "core/output/gridtext.h"
#include "core/views/viewcodes.h"
#include "guitest.h"
#include "render/viewchart.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPrinter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using kw::app::AppContext;
using kw::app::MainWindow;
using kw::testing::child;
using kw::testing::GuiTestFolder;
using kw::views::ViewCode;

class ShapePanelsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void theSecondDrumsViewsAreSavedAndPrintedAsTheOthers();
    void aGameWithoutASecondDrumFallsBackToTheFamilysFirstView();
    void theSecondDrumsPairsStandBesideTheirHeatMap();
    void theTrendlineDrawsALinePerNumberOfTheGame();

private:
    /// The window on the seed's game with this short name.
    void open(const QByteArray& game);
    /// Makes the game current and rebuilds the view on show, as the Lottery Set does.
    void switchTo(const char* game);
    template <typename T> T* find(const char* name) const
    {
        return child<T>(m_window.get(), QLatin1String(name));
    }
    void showTab(const char* tabs, const char* page) const
    {
        find<QTabWidget>(tabs)->setCurrentWidget(find<QWidget>(page));
    }
    QString cell(const char* grid, int row, int column) const
    {
        return find<QTableView>(grid)->model()->index(row, column).data().toString();
    }
    std::size_t trendlineSeries() const
    {
        return find<kw::app::TrendlinePanel>("panelFuture")->chartOnShow()->spec().series.size();
    }

    std::unique_ptr<GuiTestFolder> m_folder;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<MainWindow> m_window;
};

void ShapePanelsTest::open(const QByteArray& game)
{
    m_folder = std::make_unique<GuiTestFolder>();
    m_folder->writeSettings("[ProgramState]\nCPType=" + game + "\n");
    m_context = std::make_unique<AppContext>(m_folder->path());
    m_window = std::make_unique<MainWindow>(*m_context);
    m_window->show();
    m_window->resize(1000, 700);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(QByteArray::fromStdString(m_context->game().shortName), game);
}

void ShapePanelsTest::switchTo(const char* game)
{
    m_context->workspace().switchGame(m_context->workspace().game(QLatin1String(game)));
    m_window->reloadAfterGameSwitch();
}

void ShapePanelsTest::cleanup()
{
    if (m_folder) {
        QVERIFY2(m_folder->messages().isEmpty(), qPrintable(m_folder->messages().join('\n')));
    }
    m_window.reset();
    m_context.reset();
    m_folder.reset();
    kw::app::PrintPreview::setHook({});
}

void ShapePanelsTest::theSecondDrumsViewsAreSavedAndPrintedAsTheOthers()
{
    open("USPOWERBALL");
    QTemporaryDir out;
    std::vector<kw::output::ReportDocument> printed;
    kw::app::PrintPreview::setHook([&](QPrinter& printer, const kw::output::ReportDocument& document,
                                       const kw::app::PrintPreview::Paint& paint) {
        printed.push_back(document);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.filePath(QStringLiteral("printed.pdf")));
        paint(printer);
    });

    // Advanced: a column for each of the 26 numbers of the second drum; the draw's own in column 2.
    m_window->actions().advancedAnalysis->trigger();
    find<QRadioButton>("advancedSecondDrumChoice")->click();
    QCOMPARE(m_context->viewCode(), ViewCode::AdvancedSecondDrum);
    auto* advanced = find<QTableView>("tsADGD");
    int shown = 0;
    for (int column = 0; column < advanced->model()->columnCount(); ++column) {
        shown += advanced->isColumnHidden(column) ? 0 : 1;
    }
    QCOMPARE(shown, 2 + 26);
    const int newest = advanced->model()->rowCount() - 1;
    const int drawn = cell("tsADGD", newest, 1).toInt();
    QVERIFY(drawn >= 1 && drawn <= 26);
    QCOMPARE(cell("tsADGD", newest, 1 + drawn), QString::number(drawn));

    const QString saved = out.filePath(QStringLiteral("second.csv"));
    m_folder->chooseFiles({saved});
    m_window->actions().save->trigger();
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray::fromStdString(kw::output::gridText(kw::app::GridReports::tableOf(*advanced))));
    m_window->actions().printAll->trigger();
    QCOMPARE(printed.size(), std::size_t(1));
    QVERIFY(printed.front().pages.size() > 1);

    // Frequency: one row per number of the second drum, each drawn in one draw of 26 by chance.
    m_window->actions().frequencyAnalysis->trigger();
    showTab("pageYL", "pnYLRDO2");
    find<QRadioButton>("frequencySecondDrumChoice")->click();
    auto* frequency = find<QTableView>("tsYL");
    QCOMPARE(frequency->model()->rowCount(), 26);
    QCOMPARE(frequency->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("2nd Drum"));
    QCOMPARE(cell("tsYL", 25, 0), QStringLiteral("26"));
    QCOMPARE(cell("tsYL", 0, 3), QStringLiteral("3.85%"));
    m_window->actions().printCurrentView->trigger();
    QCOMPARE(printed.size(), std::size_t(2));
    // One number of the second drum has no pairs.
    QVERIFY(find<QRadioButton>("secondDrumPairsChoice")->isHidden());
}

void ShapePanelsTest::aGameWithoutASecondDrumFallsBackToTheFamilysFirstView()
{
    open("ITSUPERENALOTTO");
    m_window->actions().advancedAnalysis->trigger();
    find<QRadioButton>("advancedSecondDrumChoice")->click();
    QCOMPARE(m_context->viewCode(), ViewCode::AdvancedSecondDrum);

    switchTo("CALOTTOMAX");
    QCOMPARE(m_context->viewCode(), ViewCode::AdvancedNumbers);
    QVERIFY(find<QRadioButton>("rdoADRed")->isChecked());
    QVERIFY(find<QRadioButton>("advancedSecondDrumChoice")->isHidden());
    // Seven numbers of 50: a column for each of them.
    QCOMPARE(find<QTableView>("tsADGD")->model()->headerData(51, Qt::Horizontal).toString(),
             QStringLiteral("50"));
    QVERIFY(cell("tsADGD", 0, 1).split(' ').size() == 7);

    // Back to a game with a second drum: its button shows again.
    switchTo("USPOWERBALL");
    QVERIFY(!find<QRadioButton>("advancedSecondDrumChoice")->isHidden());
    QCOMPARE(m_context->viewCode(), ViewCode::AdvancedNumbers);
}

void ShapePanelsTest::theSecondDrumsPairsStandBesideTheirHeatMap()
{
    open("EUROMILLIONS");
    m_window->actions().frequencyAnalysis->trigger();
    showTab("pageYL", "pnYLRDO3");
    auto* starPairs = find<QRadioButton>("secondDrumPairsChoice");
    QVERIFY(!starPairs->isHidden());
    starPairs->click();
    QCOMPARE(find<QTableView>("tsYL")->model()->rowCount(), 66);
    QCOMPARE(cell("tsYL", 65, 0), QStringLiteral("11-12"));
    auto* heatMap = m_window->findChild<kw::app::PairHeatMap*>();
    QVERIFY(heatMap && heatMap->isVisible());
    QVERIFY(!heatMap->toolTipOf(11, 12).isEmpty());
    QVERIFY(heatMap->toolTipOf(12, 13).isEmpty());

    // The main numbers' pairs: five of 50.
    find<QRadioButton>("pairsChoice")->click();
    QCOMPARE(find<QTableView>("tsYL")->model()->rowCount(), 50 * 49 / 2);
    QVERIFY(!heatMap->toolTipOf(49, 50).isEmpty());
}

void ShapePanelsTest::theTrendlineDrawsALinePerNumberOfTheGame()
{
    open("CALOTTOMAX");
    m_window->actions().trendlineAnalysis->trigger();
    QCOMPARE(m_context->viewCode(), ViewCode::TrendlineNumbers);
    QCOMPARE(trendlineSeries(), std::size_t(7));
    auto* middle = find<QCheckBox>("chkZSR4");
    auto* largest = find<QCheckBox>("chkZSR7");
    QCOMPARE(middle->text(), QStringLiteral("Middle Number"));
    QCOMPARE(largest->text(), QStringLiteral("Max. Number"));
    QVERIFY(largest->isVisible() && largest->isEnabled());
    middle->click();
    QCOMPARE(trendlineSeries(), std::size_t(6));

    // Six numbers: six lines, the fourth the third largest; the seventh box is gone.
    switchTo("CA649");
    QVERIFY(largest->isHidden());
    QCOMPARE(middle->text(), QStringLiteral("3rd Max. Number"));
    QCOMPARE(trendlineSeries(), std::size_t(5));
    middle->click();
    QCOMPARE(trendlineSeries(), std::size_t(6));

    // Five numbers: the third is the middle one.
    switchTo("USPOWERBALL");
    QCOMPARE(find<QCheckBox>("chkZSR3")->text(), QStringLiteral("Middle Number"));
    QVERIFY(find<QCheckBox>("chkZSR6")->isHidden());
    QCOMPARE(trendlineSeries(), std::size_t(5));
}

QTEST_MAIN(ShapePanelsTest)
#include "shapepanels_test.moc"
