#include "app/common/appcontext.h"
#include "app/common/helpwindow.h"
#include "app/common/splashwindow.h"
#include "app/mainwindow/mainwindow.h"
#include "core/output/panel.h"
#include "data/drawstore.h"
#include "guitest.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

using kw::app::AppContext;
using kw::app::MainWindow;
using kw::testing::child;
using kw::testing::GuiTestFolder;

namespace {

kw::DrawList weeklyDraws()
{
    return kw::testing::weeklyDraws({1, 6, 12, 20, 31, 46});
}

void writeTestGame(const GuiTestFolder& folder)
{
    folder.writeDatabase({{kw::testing::makeGame(1, "TEST49", "Test Lotto 6/49", 49), weeklyDraws()},
                          {kw::testing::makeGame(2, "USMWL42", "US Lotto 6/42", 42), {}}});
    folder.writeSettings("[ProgramState]\nCPType=TEST49\n");
}

// Picks a date in a range list as the user would.
void pick(QComboBox* list, const QString& date)
{
    const int index = list->findText(date);
    QVERIFY2(index >= 0, qPrintable(date));
    list->setCurrentIndex(index);
    emit list->activated(index);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aNewFolderStartsOnAGameWithDrawsAndItsManual();
    void restoresAndWritesTheWindowState();
    void fillsTheRangeSelectorsAtStartUp();
    void toolbarButtonsSetPanelAndViewCodes_data();
    void toolbarButtonsSetPanelAndViewCodes();
    void filtrationKeepsTheViewCode();
    void printActionsFollowThePanel_data();
    void printActionsFollowThePanel();
    void fromLaterThanToResetsToAndRebuilds();
    void toEarlierThanFromResetsFrom();
    void reloadAfterDrawChangeTakesEveryDateAndRebuilds();
    void keepsItsMinimumSize();
    void aBrokenDatabaseIsReportedAndTheWindowComesUp();
    void helpAndWebOpenTheirAddresses();
    void aManualThatCannotBeLaidOutIsSaidToBeMissing();
    void closingDeletesTheWorkFiles();
    void splashFadesOutOnTheSeventyFifthTick();
};

void MainWindowTest::aNewFolderStartsOnAGameWithDrawsAndItsManual()
{
    // A Canadian's first start, in a folder that holds nothing yet: the built-in Canadian game.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::Canada));
    GuiTestFolder folder;
    {
        AppContext context(folder.path());
        MainWindow window(context);
        // A new folder's window takes most of its screen, centred, and never less than its minimum.
        const QRect available = window.screen()->availableGeometry();
        QCOMPARE(window.size(),
                 (available.size() * 0.9).expandedTo(QSize(800, 572)).boundedTo(available.size()));
        QVERIFY((window.geometry().center() - available.center()).manhattanLength() <= 2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(QString::fromStdString(context.game().shortName), QStringLiteral("CA649"));
        QCOMPARE(context.ballCount(), 49);
        QCOMPARE(child<QLabel>(&window, QStringLiteral("statusGame"))->text(), QStringLiteral("Lotto 6/49"));
        QVERIFY(child<QLabel>(&window, QStringLiteral("statusDate"))
                    ->text()
                    .endsWith(QLocale(QLocale::English).dayName(QDate::currentDate().dayOfWeek())));
        QCOMPARE(context.panelCode(), 1);
        QCOMPARE(kw::views::numberOf(context.viewCode()), 30);
        QCOMPARE(child<QComboBox>(&window, QStringLiteral("cboTo1"))->currentText(),
                 QStringLiteral("2024-11-02"));
        QVERIFY(child<QTableView>(&window, QStringLiteral("tsGD"))->model()->rowCount() > 0);
        QVERIFY(folder.messages().isEmpty());
        QVERIFY(QFile::exists(folder.file(QStringLiteral("data/db.sqlite"))));
        QSettings settings(folder.file(QStringLiteral("data/Drawbook.ini")), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("ProgramState/CPType")).toString(), QStringLiteral("CA649"));

        // The manual the program carries is laid into the folder when Help first opens it.
        window.actions().help->trigger();
        auto* help = child<kw::app::HelpWindow>(&window, QStringLiteral("TfrmHelp"));
        QVERIFY(QFile::exists(folder.file(QStringLiteral("help/index.html"))));
        QVERIFY(QFile::exists(folder.file(QStringLiteral("help/screens/base-1600x1000.png"))));
        QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Kestrelwing")));
        QVERIFY(!help->browser()->document()->isEmpty());
    }

    // Where the user's country has no game built in, the game with the newest draw.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    GuiTestFolder german;
    {
        AppContext context(german.path());
        MainWindow window(context);
        QCOMPARE(QString::fromStdString(context.game().shortName), QStringLiteral("AUSATLOTTO"));
    }
    QLocale::setDefault(before);
}

void MainWindowTest::restoresAndWritesTheWindowState()
{
    GuiTestFolder folder;
    folder.writeSettings(
        "[WindowsState]\nformTop=40\nformLeft=30\nformWidth=900\nformHeight=640\nformState=1\n");
    {
        AppContext context(folder.path());
        MainWindow window(context);
        QCOMPARE(window.size(), QSize(900, 640));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(1000, 700);
        window.close();
    }
    QSettings written(folder.file(QStringLiteral("data/Drawbook.ini")), QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("WindowsState/formWidth")).toInt(), 1000);
    QCOMPARE(written.value(QStringLiteral("WindowsState/formHeight")).toInt(), 700);
    QCOMPARE(written.value(QStringLiteral("WindowsState/formState")).toInt(), 1);

    // A window saved on a screen that is gone comes back on this one, fitted to it.
    folder.writeSettings(
        "[WindowsState]\nformTop=40\nformLeft=30000\nformWidth=5000\nformHeight=4000\nformState=1\n");
    {
        AppContext context(folder.path());
        MainWindow window(context);
        const QRect available = window.screen()->availableGeometry();
        QVERIFY(available.contains(window.geometry()));
    }

    folder.writeSettings("[WindowsState]\nformState=3\n");
    AppContext context(folder.path());
    MainWindow window(context);
    QVERIFY(window.windowState() & Qt::WindowMaximized);
    window.show();
    window.close();
    QSettings maximised(folder.file(QStringLiteral("data/Drawbook.ini")), QSettings::IniFormat);
    QCOMPARE(maximised.value(QStringLiteral("WindowsState/formState")).toInt(), 3);
}

void MainWindowTest::fillsTheRangeSelectorsAtStartUp()
{
    GuiTestFolder folder;
    writeTestGame(folder);
    AppContext context(folder.path());
    MainWindow window(context);

    auto* from1 = child<QComboBox>(&window, QStringLiteral("cboFrom1"));
    QCOMPARE(from1->itemText(0), QStringLiteral("2005-01-02"));
    QCOMPARE(from1->currentText(), QStringLiteral("2005-12-25"));
    auto* from3 = child<QComboBox>(&window, QStringLiteral("cboFrom3"));
    QCOMPARE(from3->itemText(0), QStringLiteral("2003-01-05"));
    QCOMPARE(from3->currentText(), QStringLiteral("2005-12-25"));
    for (const char* to : {"cboTo1", "cboTo2", "cboTo3", "cboTo4"}) {
        QCOMPARE(child<QComboBox>(&window, QLatin1String(to))->currentText(), QStringLiteral("2007-06-24"));
    }
    QCOMPARE(child<QComboBox>(&window, QStringLiteral("cboFrom2"))->currentText(),
             QStringLiteral("2003-01-05"));
    QCOMPARE(child<QComboBox>(&window, QStringLiteral("cboFrom4"))->currentText(),
             QStringLiteral("2003-01-05"));
}

void MainWindowTest::toolbarButtonsSetPanelAndViewCodes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("panelCode");
    QTest::addColumn<int>("viewCode");
    QTest::newRow("statistics") << "SBtnGraphData"
                                << "panelGraphData" << 2 << 25;
    QTest::newRow("trendline") << "SBFutureData"
                               << "panelFuture" << 3 << 6;
    QTest::newRow("frequency") << "SBMissData"
                               << "panelMiss" << 4 << 43;
    QTest::newRow("advanced") << "SBAdData"
                              << "panelAd" << 6 << 63;
    QTest::newRow("base") << "SBtnGridData"
                          << "panelGridData" << 1 << 30;
}

void MainWindowTest::toolbarButtonsSetPanelAndViewCodes()
{
    QFETCH(QString, button);
    QFETCH(QString, panel);
    QFETCH(int, panelCode);
    QFETCH(int, viewCode);
    GuiTestFolder folder;
    writeTestGame(folder);
    AppContext context(folder.path());
    MainWindow window(context);
    window.show();

    QTest::mouseClick(child<QToolButton>(&window, button), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>(&window, QStringLiteral("panels"))->currentWidget()->objectName(), panel);
    QCOMPARE(context.panelCode(), panelCode);
    QCOMPARE(kw::views::numberOf(context.viewCode()), viewCode);

    // Another radio button of the family: the toolbar takes whichever is selected.
    if (panelCode == 1) {
        child<QRadioButton>(&window, QStringLiteral("rdoGD012"))->click();
        QCOMPARE(kw::views::numberOf(context.viewCode()), 42);
        QTest::mouseClick(child<QToolButton>(&window, QStringLiteral("SBMissData")), Qt::LeftButton);
        QTest::mouseClick(child<QToolButton>(&window, button), Qt::LeftButton);
        QCOMPARE(kw::views::numberOf(context.viewCode()), 42);
    }
}

void MainWindowTest::filtrationKeepsTheViewCode()
{
    GuiTestFolder folder;
    AppContext context(folder.path());
    MainWindow window(context);
    window.show();
    QTest::mouseClick(child<QToolButton>(&window, QStringLiteral("SBMissData")), Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>(&window, QStringLiteral("SBSelect")), Qt::LeftButton);
    QCOMPARE(context.panelCode(), 5);
    QCOMPARE(kw::views::numberOf(context.viewCode()), 43);
    QCOMPARE(child<QStackedWidget>(&window, QStringLiteral("panels"))->currentWidget()->objectName(),
             QStringLiteral("panelSelect"));
}

void MainWindowTest::printActionsFollowThePanel_data()
{
    QTest::addColumn<int>("panelCode");
    QTest::addColumn<bool>("printAll");
    QTest::addColumn<bool>("printCurrentView");
    QTest::newRow("base") << 1 << true << true;
    QTest::newRow("statistical") << 2 << false << true;
    QTest::newRow("trendline") << 3 << false << true;
    QTest::newRow("frequency") << 4 << true << true;
    QTest::newRow("filtration") << 5 << true << false;
    QTest::newRow("advanced") << 6 << true << true;
}

void MainWindowTest::printActionsFollowThePanel()
{
    QFETCH(int, panelCode);
    QFETCH(bool, printAll);
    QFETCH(bool, printCurrentView);
    const kw::output::PrintEntries states = kw::output::printEntriesOf(*kw::output::panelWithCode(panelCode));
    QCOMPARE(states.printAll, printAll);
    QCOMPARE(states.printCurrentView, printCurrentView);
}

void MainWindowTest::fromLaterThanToResetsToAndRebuilds()
{
    GuiTestFolder folder;
    writeTestGame(folder);
    AppContext context(folder.path());
    MainWindow window(context);
    window.show();
    auto* from1 = child<QComboBox>(&window, QStringLiteral("cboFrom1"));
    auto* to1 = child<QComboBox>(&window, QStringLiteral("cboTo1"));
    pick(to1, QStringLiteral("2006-06-25"));

    // The Base pair redoes the Base button's steps, even with another panel in front.
    QTest::mouseClick(child<QToolButton>(&window, QStringLiteral("SBSelect")), Qt::LeftButton);
    pick(from1, QStringLiteral("2007-01-07"));
    QCOMPARE(to1->currentText(), QStringLiteral("2007-06-24"));
    QCOMPARE(from1->currentText(), QStringLiteral("2007-01-07"));
    QCOMPARE(context.panelCode(), 1);
    QCOMPARE(kw::views::numberOf(context.viewCode()), 30);

    // The Advanced pair does the same for its panel.
    pick(child<QComboBox>(&window, QStringLiteral("cboTo3")), QStringLiteral("2004-01-04"));
    pick(child<QComboBox>(&window, QStringLiteral("cboFrom3")), QStringLiteral("2005-01-02"));
    QCOMPARE(child<QComboBox>(&window, QStringLiteral("cboTo3"))->currentText(),
             QStringLiteral("2007-06-24"));
    QCOMPARE(context.panelCode(), 6);
    QCOMPARE(kw::views::numberOf(context.viewCode()), 63);
}

void MainWindowTest::toEarlierThanFromResetsFrom()
{
    GuiTestFolder folder;
    writeTestGame(folder);
    AppContext context(folder.path());
    MainWindow window(context);
    window.show();
    pick(child<QComboBox>(&window, QStringLiteral("cboTo1")), QStringLiteral("2005-06-26"));
    QCOMPARE(child<QComboBox>(&window, QStringLiteral("cboFrom1"))->currentText(),
             QStringLiteral("2005-01-02"));
    QCOMPARE(child<QComboBox>(&window, QStringLiteral("cboTo1"))->currentText(),
             QStringLiteral("2005-06-26"));

    // The Statistical pair only rebuilds the current view: the panel in front stays.
    QTest::mouseClick(child<QToolButton>(&window, QStringLiteral("SBSelect")), Qt::LeftButton);
    pick(child<QComboBox>(&window, QStringLiteral("cboFrom2")), QStringLiteral("2006-01-01"));
    pick(child<QComboBox>(&window, QStringLiteral("cboTo2")), QStringLiteral("2005-01-02"));
    QCOMPARE(child<QComboBox>(&window, QStringLiteral("cboFrom2"))->currentText(),
             QStringLiteral("2003-01-05"));
    QCOMPARE(context.panelCode(), 5);
}

void MainWindowTest::reloadAfterDrawChangeTakesEveryDateAndRebuilds()
{
    GuiTestFolder folder;
    writeTestGame(folder);
    AppContext context(folder.path());
    MainWindow window(context);
    window.show();
    auto* grid = child<QTableView>(&window, QStringLiteral("tsGD"));
    const int rowsBefore = grid->model()->rowCount();

    kw::Draw added;
    added.date = "2007-07-01";
    added.numbers = {2, 3, 5, 7, 11, 13};
    kw::data::DrawStore(context.workspace().database(), context.game()).insert(added);
    window.reloadAfterDrawChange();

    auto* from1 = child<QComboBox>(&window, QStringLiteral("cboFrom1"));
    QCOMPARE(from1->itemText(0), QStringLiteral("2003-01-05")); // every date, not only those from 2005 on
    QCOMPARE(from1->currentText(), QStringLiteral("2005-12-25"));
    QCOMPARE(child<QComboBox>(&window, QStringLiteral("cboTo1"))->currentText(),
             QStringLiteral("2007-07-01"));
    QCOMPARE(grid->model()->rowCount(), rowsBefore + 1);
}

void MainWindowTest::keepsItsMinimumSize()
{
    GuiTestFolder folder;
    AppContext context(folder.path());
    MainWindow window(context);
    window.show();
    window.resize(640, 480);
    QCOMPARE(window.size(), QSize(800, 572));
    window.resize(900, 500);
    QCOMPARE(window.size(), QSize(900, 572));
}

void MainWindowTest::aBrokenDatabaseIsReportedAndTheWindowComesUp()
{
    GuiTestFolder folder;
    QFile junk(folder.file(QStringLiteral("data/db.sqlite")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();

    AppContext context(folder.path());
    MainWindow window(context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(folder.messages().size(), 1);
    QVERIFY(folder.messages().front().contains(folder.file(QStringLiteral("data/db.sqlite"))));
    QVERIFY(!context.workspace().hasCurrentGame());
    // Every panel still works, on nothing.
    QTest::mouseClick(child<QToolButton>(&window, QStringLiteral("SBAdData")), Qt::LeftButton);
    QCOMPARE(context.panelCode(), 6);
    QCOMPARE(folder.messages().size(), 1);
}

void MainWindowTest::helpAndWebOpenTheirAddresses()
{
    GuiTestFolder folder;
    folder.writeSettings("[About]\nWeb=https://example.org/kestrelwing\n");
    QDir().mkpath(folder.file(QStringLiteral("help")));
    for (const auto& [name, html] :
         {std::pair{"help/index.html", "<h1>Contents</h1><a href=\"filtration.html\">Filtration</a>"},
          std::pair{"help/filtration.html", "<h1>Filtration</h1>"}}) {
        QFile page(folder.file(QLatin1String(name)));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(html);
    }
    AppContext context(folder.path());
    MainWindow window(context);

    // The manual opens inside the program, browser or not, and its links are followed there.
    folder.haveBrowser(false);
    window.actions().help->trigger();
    auto* help = child<kw::app::HelpWindow>(&window, QStringLiteral("TfrmHelp"));
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Kestrelwing Help"));
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Contents")));
    help->browser()->setSource(QUrl(QStringLiteral("filtration.html")));
    QVERIFY(help->browser()->toPlainText().startsWith(QStringLiteral("Filtration")));
    QCOMPARE(window.actions().help->shortcut(), QKeySequence(QKeySequence::HelpContents));
    QVERIFY(folder.openedUrls().isEmpty());

    // Without a browser Our Web says so; with one it opens the address.
    window.actions().web->trigger();
    QCOMPARE(folder.messages().size(), 1);
    QVERIFY(folder.messages().front().contains(QStringLiteral("https://example.org/kestrelwing")));
    folder.haveBrowser(true);
    window.actions().web->trigger();
    QCOMPARE(folder.openedUrls().size(), 2);
    QCOMPARE(folder.openedUrls().at(1), QUrl(QStringLiteral("https://example.org/kestrelwing")));
    QCOMPARE(folder.messages().size(), 1);
    QVERIFY(window.actions().save->isEnabled());
}

void MainWindowTest::aManualThatCannotBeLaidOutIsSaidToBeMissing()
{
    GuiTestFolder folder;
    writeTestGame(folder);
    // A file where the help folder should be: no page can be written there.
    QFile blocker(folder.file(QStringLiteral("help")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppContext context(folder.path());
    MainWindow window(context);
    window.actions().help->trigger();
    const QString shown =
        child<kw::app::HelpWindow>(&window, QStringLiteral("TfrmHelp"))->browser()->toPlainText();
    QVERIFY2(shown.startsWith(QStringLiteral("The manual is missing")), qPrintable(shown));
    QVERIFY(shown.contains(QDir::toNativeSeparators(folder.file(QStringLiteral("help")))));
    QVERIFY(shown.contains(QStringLiteral("cannot be created")));
}

void MainWindowTest::closingDeletesTheWorkFiles()
{
    GuiTestFolder folder;
    const QStringList workFiles = {folder.file(QStringLiteral("data/zhtemp.tmp")),
                                   folder.file(QStringLiteral("data/zhtemp2.tmp")),
                                   folder.file(QStringLiteral("data/tteemmpp.tmp"))};
    for (const QString& path : workFiles) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("123456");
    }
    {
        AppContext context(folder.path());
        MainWindow window(context);
        window.show();
        window.close();
    }
    QVERIFY(!QFile::exists(workFiles[0]));
    QVERIFY(!QFile::exists(workFiles[1]));
    QVERIFY(QFile::exists(workFiles[2])); // the working copy of "In Results" stays
}

void MainWindowTest::splashFadesOutOnTheSeventyFifthTick()
{
    kw::app::SplashFade fade;
    for (int tick = 1; tick <= 75; ++tick) {
        const bool last = fade.tick();
        QCOMPARE(last, tick == 75);
        if (tick <= 15) {
            QCOMPARE(fade.opacity(), 255);
        }
    }
    QCOMPARE(fade.opacity(), 15);
}

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
