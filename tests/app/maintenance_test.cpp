#include "../feed/feedprocess.h"
#include "app/common/appcontext.h"
#include "app/common/datefield.h"
#include "app/maintenance/downloaddialog.h"
#include "app/maintenance/drawimport.h"
#include "app/maintenance/drawmaintenance.h"
#include "app/maintenance/lotterysetdialog.h"
#include "app/maintenance/numberentrydialog.h"
#include "app/maintenance/winningnumberdialog.h"
#include "app/mainwindow/mainwindow.h"
#include "data/drawstore.h"
#include "data/lotterydatabase.h"
#include "guitest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

using kw::app::AppContext;
using kw::app::DownloadDialog;
using kw::app::DrawMaintenance;
using kw::app::LotterySetDialog;
using kw::app::MainWindow;
using kw::app::WinningNumberDialog;
using kw::testing::child;
using kw::testing::GuiTestFolder;
using kw::testing::makeDraw;
using kw::testing::makeGame;

namespace {

kw::DrawList weeklyDraws()
{
    return kw::testing::weeklyDraws({1, 6, 12, 20, 31, 41});
}

kw::Game gameIn(const char* country, kw::Game game)
{
    game.country = country;
    return game;
}

kw::Draw withBonus(kw::Draw draw, int bonus1, int bonus2)
{
    draw.setBonus(0, bonus1);
    draw.setBonus(1, bonus2);
    return draw;
}

/// The catalogue most tests run on: two offered games of 49 and 42 numbers and one that is not offered.
std::vector<kw::testing::GameFixture> catalogue()
{
    return {{gameIn("United States", makeGame(1, "TEST49", "Test Lotto 6/49", 49)), weeklyDraws()},
            {gameIn("Canada", makeGame(2, "TEST42", "Test Lotto 6/42", 42)), weeklyDraws()},
            {gameIn("Canada", makeGame(3, "TEST46", "Test Lotto 6/46", 46)), weeklyDraws()},
            {gameIn("Canada", makeGame(4, "HIDDEN45", "Hidden Lotto 6/45", 45, 0, "")), weeklyDraws()}};
}

/// The main window on one game of a test folder.
struct Program {
    GuiTestFolder folder;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<MainWindow> window;

    explicit Program(const char* game = "TEST49",
                     const std::vector<kw::testing::GameFixture>& games = catalogue(),
                     const QByteArray& moreSettings = {})
    {
        folder.writeDatabase(games);
        folder.writeSettings("[ProgramState]\nCPType=" + QByteArray(game) + "\n" + moreSettings);
        start();
    }
    void start()
    {
        window.reset();
        context = std::make_unique<AppContext>(folder.path());
        window = std::make_unique<MainWindow>(*context);
        window->show();
        folder.clearMessages();
    }
    /// A download window as the menu entry opens it, with the window reloading when it closes after a
    /// change.
    std::unique_ptr<DownloadDialog> download() const
    {
        auto dialog = std::make_unique<DownloadDialog>(*context, window.get());
        QObject::connect(dialog.get(), &DownloadDialog::closedAfterChange, window.get(),
                         &MainWindow::reloadAfterDrawChange);
        return dialog;
    }
    DrawMaintenance* maintenance() const
    {
        return child<DrawMaintenance>(window.get(), QStringLiteral("drawMaintenance"));
    }
    QComboBox* list(const char* name) const { return child<QComboBox>(window.get(), QLatin1String(name)); }
    kw::data::DrawStore store() const
    {
        return kw::data::DrawStore(context->workspace().database(), context->game());
    }
    QString storedCPType() const
    {
        return QSettings(folder.file(QStringLiteral("data/Drawbook.ini")), QSettings::IniFormat)
            .value(QStringLiteral("ProgramState/CPType"))
            .toString();
    }
};

// Runs `act` on the modal dialog that the next call opens, once it is on screen.
void onModal(const std::function<void(QDialog*)>& act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(dialog);
    });
}

void click(const QObject* parent, const char* button)
{
    QTest::mouseClick(child<QPushButton>(parent, QLatin1String(button)), Qt::LeftButton);
}

// Clicks a row of the Lottery Set list as the user does.
void clickRow(QTreeWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(row)).center());
}

QStringList checkedRows(QTreeWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked) {
            names.append(list->topLevelItem(i)->text(1));
        }
    }
    return names;
}

QString feedExecutable()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../app/kestrelwing-feed");
}

/// An application folder for kestrelwing-feed to serve.
struct ServedFolder {
    QTemporaryDir dir;
    explicit ServedFolder(const std::vector<kw::testing::GameFixture>& games)
    {
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        kw::testing::writeLotteryDatabase(dir.filePath(QStringLiteral("data/db.sqlite")), games);
    }
};

} // namespace

class MaintenanceTest : public QObject {
    Q_OBJECT

private slots:
    void menuEntriesAreAlive();
    void lotterySetChecksOneGameAtATime();
    void switchingGamesLaysOutThePoolAndIsKeptForTheNextStart();
    void lotterySetWithoutACheckedRowOrWithAMissingTableChangesNothing();
    void damagedDrawsAreLeftOutWithOneWarningPerGame();
    void choosingACountryBringsItsFirstGameIntoView();
    void editorChecksEntries_data();
    void editorChecksEntries();
    void aGameWithABonusBallTakesItsDrawWithTheBonusOnly();
    void entryFieldsTakeDigitsAndCommasOnly();
    void editChangesTheNumbersAndDeleteAsksFirst();
    void editAndDeleteOnAnEmptyGridDoNothing();
    void closingTheEditorReloadsOnlyAfterAChange();
    void downloadAddsTheNewerDrawsAndReloadsOnClose();
    void aDownloadWithoutNewDrawsStillReloads();
    void noFeedReplyEndsAtTheTimeLimit();
    void aBadLineStopsTheDownloadAndKeepsTheDrawsBefore();
    void cancelWhileWaitingWritesNothing();
    void importAddsAGoodFileAndRefusesABadOne();
};

void MaintenanceTest::menuEntriesAreAlive()
{
    Program p;
    const auto& a = p.window->actions();
    for (QAction* action : {a.lotterySet, a.winningNumber, a.importDraws, a.download}) {
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    }
    QVERIFY(child<QToolButton>(p.window.get(), QStringLiteral("SBCPSelect"))->isEnabled());
    QMenu* lottery = p.window->menuBar()->actions().front()->menu();
    QVERIFY(lottery->actions().contains(a.importDraws));
    QCOMPARE(a.importDraws->text(), QStringLiteral("Import Draws (&I)..."));
    QCOMPARE(lottery->actions().indexOf(a.importDraws), lottery->actions().indexOf(a.winningNumber) + 1);

    // The toolbar button opens the dialog; Cancel leaves everything as it was.
    onModal([](QDialog* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("TfrmSelect"));
        click(dialog, "cmdCancel");
    });
    QTest::mouseClick(child<QToolButton>(p.window.get(), QStringLiteral("SBCPSelect")), Qt::LeftButton);
    QCOMPARE(p.context->game().shortName, std::string("TEST49"));
}

void MaintenanceTest::lotterySetChecksOneGameAtATime()
{
    Program p;
    LotterySetDialog* dialog = p.maintenance()->lotterySetDialog();
    dialog->show();
    auto* list = child<QTreeWidget>(dialog, QStringLiteral("List1"));
    QCOMPARE(list->topLevelItemCount(), 3); // the offered games only
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Canada"));
    QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("42"));
    // Each game with how much history it has.
    QCOMPARE(list->headerItem()->text(3), QStringLiteral("Draws"));
    QCOMPARE(list->topLevelItem(1)->text(3), QLocale().toString(int(weeklyDraws().size())));
    QCOMPARE(list->headerItem()->text(4), QStringLiteral("Newest Draw"));
    QCOMPARE(list->topLevelItem(1)->text(4), QStringLiteral("2007-06-24"));
    QCOMPARE(checkedRows(list), QStringList{QStringLiteral("Test Lotto 6/49")});
    auto* name = child<QLabel>(dialog, QStringLiteral("labName"));
    QCOMPARE(name->text(), QStringLiteral("Test Lotto 6/49"));
    auto* countries = child<QComboBox>(dialog, QStringLiteral("cmbCountry"));
    QCOMPARE(countries->currentText(), QStringLiteral("United States"));
    // Every country and name is whole.
    QVERIFY(list->columnWidth(0) >= list->fontMetrics().horizontalAdvance(QStringLiteral("United States")));

    clickRow(list, 1);
    QCOMPARE(checkedRows(list), QStringList{QStringLiteral("Test Lotto 6/42")});
    QCOMPARE(name->text(), QStringLiteral("Test Lotto 6/42"));
    QCOMPARE(countries->currentText(), QStringLiteral("Canada")); // the country follows the game
    QCOMPARE(list->currentItem(), list->topLevelItem(1));
    QTest::mouseClick(list->viewport(), Qt::RightButton, {},
                      list->visualItemRect(list->topLevelItem(2)).center());
    QCOMPARE(checkedRows(list), QStringList{QStringLiteral("Test Lotto 6/46")});
    // Below the last row: nothing changes.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 3));
    QCOMPARE(checkedRows(list), QStringList{QStringLiteral("Test Lotto 6/46")});
    // Without a mouse: the arrow keys move, the space bar checks.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(checkedRows(list), QStringList{QStringLiteral("Test Lotto 6/46")});
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(checkedRows(list), QStringList{QStringLiteral("Test Lotto 6/42")});

    // Showing the dialog again starts from the current game.
    dialog->reject();
    dialog->show();
    QCOMPARE(checkedRows(list), QStringList{QStringLiteral("Test Lotto 6/49")});
    dialog->reject();

    // A list of one row.
    Program single("ONLY", {{makeGame(1, "ONLY", "Only Lotto", 40), {}}});
    LotterySetDialog* one = single.maintenance()->lotterySetDialog();
    one->show();
    auto* oneList = child<QTreeWidget>(one, QStringLiteral("List1"));
    QCOMPARE(oneList->topLevelItem(0)->text(3), QStringLiteral("0"));
    QCOMPARE(oneList->topLevelItem(0)->text(4), QStringLiteral("no draws yet: import or update"));
    oneList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    clickRow(oneList, 0);
    QCOMPARE(checkedRows(oneList), QStringList{QStringLiteral("Only Lotto")});
    one->reject();
}

void MaintenanceTest::switchingGamesLaysOutThePoolAndIsKeptForTheNextStart()
{
    Program p;
    QWidget* pool = child<QWidget>(p.window.get(), QStringLiteral("pnSPool"));
    QTest::mouseClick(child<QWidget>(pool, QStringLiteral("pnSRed7")), Qt::LeftButton);
    QCOMPARE(child<QLabel>(p.window.get(), QStringLiteral("labSRCount"))->text(),
             QStringLiteral("Selected Count: 1"));
    p.list("cboFrom1")->setCurrentIndex(0);
    const int rowsBefore = child<QTableView>(p.window.get(), QStringLiteral("tsGD"))->model()->rowCount();

    LotterySetDialog* dialog = p.maintenance()->lotterySetDialog();
    dialog->show();
    auto* list = child<QTreeWidget>(dialog, QStringLiteral("List1"));
    clickRow(list, 1);
    click(dialog, "cmdOK");
    QVERIFY(!dialog->isVisible());

    QCOMPARE(p.context->game().shortName, std::string("TEST42"));
    QCOMPARE(p.context->ballCount(), 42);
    QCOMPARE(child<QLabel>(p.window.get(), QStringLiteral("statusGame"))->text(),
             QStringLiteral("Test Lotto 6/42"));
    QCOMPARE(p.storedCPType(), QStringLiteral("TEST42"));
    for (int n = 1; n <= 60; ++n) {
        QCOMPARE(child<QWidget>(pool, QStringLiteral("pnSRed%1").arg(n))->isVisibleTo(pool), n <= 42);
    }
    auto* count = child<QLabel>(p.window.get(), QStringLiteral("labSRCount"));
    QCOMPARE(count->y(), 192);
    QCOMPARE(count->text(), QStringLiteral("Selected Count: 0"));
    // The game-switch defaults: pair 3 stops before 2005, pair 1 at the last draw on or before 2006-01-01.
    QCOMPARE(p.list("cboFrom3")->currentText(), QStringLiteral("2004-12-26"));
    QCOMPARE(p.list("cboFrom1")->currentText(), QStringLiteral("2006-01-01"));
    QCOMPARE(p.list("cboTo1")->currentText(), QStringLiteral("2007-06-24"));
    // The base view was rebuilt from the new From date.
    QVERIFY(child<QTableView>(p.window.get(), QStringLiteral("tsGD"))->model()->rowCount() < rowsBefore);
    QVERIFY(p.folder.messages().isEmpty());

    p.start();
    QCOMPARE(p.context->game().shortName, std::string("TEST42"));
}

void MaintenanceTest::lotterySetWithoutACheckedRowOrWithAMissingTableChangesNothing()
{
    // The current game is not offered, so no row starts checked.
    Program p("HIDDEN45");
    LotterySetDialog* dialog = p.maintenance()->lotterySetDialog();
    dialog->show();
    auto* list = child<QTreeWidget>(dialog, QStringLiteral("List1"));
    QVERIFY(checkedRows(list).isEmpty());
    click(dialog, "cmdOK");
    QVERIFY(dialog->isVisible());
    QCOMPARE(p.context->game().shortName, std::string("HIDDEN45"));

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dropper"));
        db.setDatabaseName(p.folder.file(QStringLiteral("data/db.sqlite")));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("DROP TABLE TEST42")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("dropper"));
    clickRow(list, 1);
    click(dialog, "cmdOK");
    QCOMPARE(p.folder.messages().size(), 1);
    QVERIFY(p.folder.messages().front().contains(QStringLiteral("TEST42")));
    QVERIFY(dialog->isVisible());
    QCOMPARE(p.context->game().shortName, std::string("HIDDEN45"));
    QCOMPARE(p.storedCPType(), QStringLiteral("HIDDEN45"));
    dialog->reject();
}

void MaintenanceTest::damagedDrawsAreLeftOutWithOneWarningPerGame()
{
    Program p;
    const int soundRows = child<QTableView>(p.window.get(), QStringLiteral("tsGD"))->model()->rowCount();
    const QString database = p.folder.file(QStringLiteral("data/db.sqlite"));
    kw::testing::execSql(database,
                         QStringLiteral("INSERT INTO TEST49 VALUES ('2007-06-27', 1, 2, 3, 4, 5, 99)"));
    kw::testing::execSql(database,
                         QStringLiteral("INSERT INTO TEST42 VALUES ('2007-06-27', 6, 5, 4, 3, 2, 1)"));
    kw::testing::execSql(database,
                         QStringLiteral("UPDATE Game SET BallCount = 99 WHERE ShortName = 'TEST46'"));

    // The start warns once, and the status bar keeps the note.
    p.window.reset();
    p.context = std::make_unique<AppContext>(p.folder.path());
    p.window = std::make_unique<MainWindow>(*p.context);
    p.window->show();
    QCOMPARE(p.folder.messages().size(), 1);
    QVERIFY(p.folder.messages().front().startsWith(
        QStringLiteral("TEST49: 1 stored draw is damaged and left out: 2007-06-27 (main number 99")));
    auto* status = child<QLabel>(p.window.get(), QStringLiteral("statusMiddle"));
    QCOMPARE(status->text(), QStringLiteral("1 damaged draw left out"));
    QCOMPARE(child<QTableView>(p.window.get(), QStringLiteral("tsGD"))->model()->rowCount(), soundRows);
    QCOMPARE(p.list("cboTo1")->currentText(), QStringLiteral("2007-06-24"));

    // Each game switch warns about the new game.
    LotterySetDialog* dialog = p.maintenance()->lotterySetDialog();
    dialog->show();
    auto* list = child<QTreeWidget>(dialog, QStringLiteral("List1"));
    clickRow(list, 1);
    click(dialog, "cmdOK");
    QCOMPARE(p.context->game().shortName, std::string("TEST42"));
    QCOMPARE(p.folder.messages().size(), 2);
    QVERIFY(p.folder.messages().back().contains(QStringLiteral("TEST42: 1 stored draw is damaged")));

    // A game no pick-six game can be is refused and the game on show stays.
    dialog->show();
    clickRow(list, 2);
    click(dialog, "cmdOK");
    QVERIFY(dialog->isVisible());
    QCOMPARE(p.folder.messages().size(), 3);
    QVERIFY(p.folder.messages().back().contains(QStringLiteral("BallCount 99 is outside 6..90")));
    QCOMPARE(p.context->game().shortName, std::string("TEST42"));
    QCOMPARE(p.storedCPType(), QStringLiteral("TEST42"));
    dialog->reject();
}

void MaintenanceTest::choosingACountryBringsItsFirstGameIntoView()
{
    Program p;
    LotterySetDialog* dialog = p.maintenance()->lotterySetDialog();
    dialog->show();
    auto* list = child<QTreeWidget>(dialog, QStringLiteral("List1"));
    auto* countries = child<QComboBox>(dialog, QStringLiteral("cmbCountry"));
    QCOMPARE(countries->count(), 25);
    QCOMPARE(countries->currentText(), QStringLiteral("United States"));
    QCOMPARE(countries->itemText(23), QStringLiteral("TurKey"));
    QVERIFY(countries->itemText(24).isEmpty());

    countries->setCurrentIndex(countries->findText(QStringLiteral("Canada")));
    QCOMPARE(list->currentItem(), list->topLevelItem(1));
    QCOMPARE(checkedRows(list),
             QStringList{QStringLiteral("Test Lotto 6/49")}); // brought into view, not checked
    for (const QString& none : {QStringLiteral("China"), QString()}) {
        countries->setCurrentIndex(countries->findText(none));
        QCOMPARE(list->currentItem(), list->topLevelItem(1));
    }
    dialog->reject();
}

void MaintenanceTest::editorChecksEntries_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("message");
    const QDate fresh(2008, 1, 6);
    const QDate stored(2007, 6, 24);
    const QString wrong = QStringLiteral("You entered an incorrect draw.");
    QTest::newRow("fits N = 46") << "TEST46"
                                 << "01,06,12,20,31,46" << fresh << "The draw of 2008-01-06 was added.";
    QTest::newRow("above N = 45") << "HIDDEN45"
                                  << "01,06,12,20,31,46" << fresh << wrong;
    QTest::newRow("not ascending") << "TEST46"
                                   << "06,01,12,20,31,46" << fresh << wrong;
    QTest::newRow("repeated") << "TEST46"
                              << "01,06,06,20,31,46" << fresh << wrong;
    QTest::newRow("ball 00") << "TEST46"
                             << "00,06,12,20,31,46" << fresh << wrong;
    QTest::newRow("no leading zeros") << "TEST46"
                                      << "1,6,12,20,31,46" << fresh << "Please enter the draws correctly.";
    QTest::newRow("empty") << "TEST46" << QString() << fresh << "Please enter the number.";
    QTest::newRow("date stored") << "TEST46"
                                 << "06,01,12,20,31,46" << stored
                                 << "The date that you want to add has existed.";
    QTest::newRow("no real date") << "TEST46"
                                  << "01,06,12,20,31,46" << QDate() << "Please enter the date as yyyy-mm-dd.";
}

void MaintenanceTest::editorChecksEntries()
{
    QFETCH(QString, game);
    QFETCH(QString, entry);
    QFETCH(QDate, date);
    QFETCH(QString, message);
    Program p(game.toLatin1().constData());
    const std::size_t before = p.store().all(kw::data::DrawOrder::OldestFirst).size();
    WinningNumberDialog* editor = p.maintenance()->winningNumberDialog();
    editor->show();
    QCOMPARE(child<QLabel>(editor, QStringLiteral("labTotal"))->text(), QString::number(before));

    bool stayedOpen = false;
    onModal([&](QDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Add New"));
        QCOMPARE(child<kw::app::DateField>(dialog, QStringLiteral("timDate"))->date(), QDate::currentDate());
        // Typed digit by digit over what is there, as a user types it; the field takes what is typed.
        QLineEdit* typed = child<kw::app::DateField>(dialog, QStringLiteral("timDate"))->edit();
        typed->selectAll();
        QTest::keyClicks(typed, date.isValid() ? date.toString(QStringLiteral("yyyyMMdd"))
                                               : QStringLiteral("20080231"));
        child<QLineEdit>(dialog, QStringLiteral("txtNumber"))->setText(entry);
        click(dialog, "cmdOK");
        stayedOpen = dialog->isVisible();
        dialog->reject();
    });
    click(editor, "cmdAdd");
    QCOMPARE(p.folder.messages(), QStringList{message});
    const bool added = message.endsWith(QStringLiteral("was added."));
    QCOMPARE(stayedOpen, !added);
    QCOMPARE(p.store().all(kw::data::DrawOrder::OldestFirst).size(), before + (added ? 1 : 0));
    if (added) {
        auto* grid = child<QTableView>(editor, QStringLiteral("tsGD"));
        const int last = grid->model()->rowCount() - 1;
        QCOMPARE(grid->model()->index(last, 0).data().toString(), QStringLiteral("2008-01-06"));
        QCOMPARE(grid->model()->index(last, 1).data().toString(), QStringLiteral("01,06,12,20,31,46"));
        QCOMPARE(grid->currentIndex().row(), last);
    }
    editor->reject();
}

void MaintenanceTest::aGameWithABonusBallTakesItsDrawWithTheBonusOnly()
{
    Program p("BONUS49", {{makeGame(1, "BONUS49", "Bonus Lotto 6/49", 49, 1),
                           {withBonus(makeDraw("2024-01-03", {1, 2, 3, 4, 5, 6}), 7, 0)}}});
    WinningNumberDialog* editor = p.maintenance()->winningNumberDialog();
    editor->show();
    // The grid shows the bonus number whole.
    auto* grid = child<QTableView>(editor, QStringLiteral("tsGD"));
    const QString shown = grid->model()->index(0, 1).data().toString();
    QCOMPARE(shown, QStringLiteral("01,02,03,04,05,06 + 07"));
    QVERIFY(grid->columnWidth(1) >= grid->fontMetrics().horizontalAdvance(shown));

    QStringList hints;
    onModal([&](QDialog* dialog) {
        auto* bonus = child<QLineEdit>(dialog, QStringLiteral("addBonus1"));
        QVERIFY(bonus->isVisibleTo(dialog));
        QVERIFY(!child<QLineEdit>(dialog, QStringLiteral("addBonus2"))->isVisibleTo(dialog));
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            hints << label->text();
        }
        child<kw::app::DateField>(dialog, QStringLiteral("timDate"))->setDate(QDate(2024, 1, 6));
        child<QLineEdit>(dialog, QStringLiteral("txtNumber"))->setText(QStringLiteral("01,06,12,20,31,46"));
        bonus->clear();
        click(dialog, "cmdOK");
        QVERIFY(dialog->isVisible()); // refused without its bonus number
        bonus->setText(QStringLiteral("12"));
        click(dialog, "cmdOK");
        QVERIFY(dialog->isVisible()); // one of the six
        bonus->setText(QStringLiteral("50"));
        click(dialog, "cmdOK");
        QVERIFY(dialog->isVisible()); // beyond N
        bonus->setText(QStringLiteral("09"));
        click(dialog, "cmdOK");
        QVERIFY(!dialog->isVisible());
    });
    click(editor, "cmdAdd");
    QVERIFY(hints.contains(QStringLiteral("Please input the drawings in the format as follows: "
                                          "01,06,12,20,31,46, and the bonus number as 07")));
    const QString wrongBonus =
        QStringLiteral("A bonus number is one of 01 to 49 that is not among the six numbers.");
    QCOMPARE(p.folder.messages(),
             (QStringList{QStringLiteral("Please enter the bonus number of the draw."), wrongBonus,
                          wrongBonus, QStringLiteral("The draw of 2024-01-06 was added.")}));
    using Kind = kw::app::MessageBoxes::Kind;
    QCOMPARE(p.folder.messageKinds(),
             (QList<Kind>{Kind::Warning, Kind::Warning, Kind::Warning, Kind::Information}));
    QCOMPARE(p.store().find(QStringLiteral("2024-01-06"))->bonusAt(0), 9);

    // Changing a draw changes its bonus number too.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    onModal([&](QDialog* dialog) {
        child<QLineEdit>(dialog, QStringLiteral("txtNumberEdit"))
            ->setText(QStringLiteral("02,03,05,07,11,13"));
        child<QLineEdit>(dialog, QStringLiteral("changeBonus1"))->setText(QStringLiteral("17"));
        click(dialog, "cmdOKEdit");
        QVERIFY(!dialog->isVisible());
    });
    click(editor, "cmdEdit");
    const auto changed = p.store().find(QStringLiteral("2024-01-03"));
    QCOMPARE(changed->numbers, (kw::MainNumbers{2, 3, 5, 7, 11, 13}));
    QCOMPARE(changed->bonusAt(0), 17);
    editor->reject();
}

void MaintenanceTest::entryFieldsTakeDigitsAndCommasOnly()
{
    Program p;
    WinningNumberDialog* editor = p.maintenance()->winningNumberDialog();
    for (const char* name : {"txtNumber", "txtNumberEdit"}) {
        auto* field = child<QLineEdit>(editor->entryDialog(), QLatin1String(name));
        field->clear();
        QTest::keyClicks(field, QStringLiteral("a0 1,x-06"));
        QCOMPARE(field->text(), QStringLiteral("01,06"));
        QTest::keyClicks(field, QStringLiteral(",12,20,31,46,07"));
        QCOMPARE(field->text(), QStringLiteral("01,06,12,20,31,46"));
    }
}

void MaintenanceTest::editChangesTheNumbersAndDeleteAsksFirst()
{
    Program p;
    WinningNumberDialog* editor = p.maintenance()->winningNumberDialog();
    editor->show();
    auto* grid = child<QTableView>(editor, QStringLiteral("tsGD"));
    const int last = grid->model()->rowCount() - 1;

    onModal([&](QDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Number"));
        auto* date = child<kw::app::DateField>(dialog, QStringLiteral("timDateEdit"));
        QCOMPARE(date->date(), QDate(2007, 6, 24));
        QVERIFY(!date->isEnabled());
        auto* numbers = child<QLineEdit>(dialog, QStringLiteral("txtNumberEdit"));
        numbers->clear();
        click(dialog, "cmdOKEdit");
        QVERIFY(dialog->isVisible());
        numbers->setText(QStringLiteral("02,03,05,07,11,13"));
        click(dialog, "cmdOKEdit");
        QVERIFY(!dialog->isVisible());
    });
    click(editor, "cmdEdit");
    QCOMPARE(p.folder.messages(), (QStringList{QStringLiteral("Please enter the draws."),
                                               QStringLiteral("The draw of 2007-06-24 was changed.")}));
    QCOMPARE(p.store().find(QStringLiteral("2007-06-24"))->numbers, (kw::Combination{2, 3, 5, 7, 11, 13}));
    QCOMPARE(grid->model()->index(last, 1).data().toString(), QStringLiteral("02,03,05,07,11,13"));

    p.folder.clearMessages();
    p.folder.answerConfirmations(false);
    click(editor, "cmdDelete");
    QCOMPARE(p.folder.messages(), QStringList{QStringLiteral("Do you really want to delete this number?")});
    QVERIFY(p.store().find(QStringLiteral("2007-06-24")).has_value());
    p.folder.answerConfirmations(true);
    click(editor, "cmdDelete");
    QVERIFY(!p.store().find(QStringLiteral("2007-06-24")).has_value());
    QCOMPARE(child<QLabel>(editor, QStringLiteral("labTotal"))->text(), QString::number(last));
    QCOMPARE(grid->model()->index(grid->currentIndex().row(), 0).data().toString(),
             QStringLiteral("2007-06-17"));
    editor->reject();
}

void MaintenanceTest::editAndDeleteOnAnEmptyGridDoNothing()
{
    Program p("EMPTY", {{makeGame(1, "EMPTY", "Empty Lotto", 49), {}}});
    WinningNumberDialog* editor = p.maintenance()->winningNumberDialog();
    editor->show();
    QCOMPARE(child<QLabel>(editor, QStringLiteral("labCPType"))->text(), QStringLiteral("Empty Lotto"));
    QCOMPARE(child<QLabel>(editor, QStringLiteral("labTotal"))->text(), QStringLiteral("0"));
    click(editor, "cmdEdit");
    click(editor, "cmdDelete");
    QVERIFY(!editor->entryDialog()->isVisible());
    QVERIFY(p.folder.messages().isEmpty());
    QVERIFY(!editor->changed());
    editor->reject();
}

void MaintenanceTest::closingTheEditorReloadsOnlyAfterAChange()
{
    Program p;
    WinningNumberDialog* editor = p.maintenance()->winningNumberDialog();
    p.list("cboFrom1")->setCurrentIndex(0); // as the user left it
    editor->show();
    click(editor, "cmdCancel");
    QCOMPARE(p.list("cboFrom1")->currentIndex(), 0);

    editor->show();
    onModal([](QDialog* dialog) {
        child<kw::app::DateField>(dialog, QStringLiteral("timDate"))->setDate(QDate(2007, 7, 1));
        child<QLineEdit>(dialog, QStringLiteral("txtNumber"))->setText(QStringLiteral("02,03,05,07,11,13"));
        click(dialog, "cmdOK");
    });
    click(editor, "cmdAdd");
    QCOMPARE(p.list("cboTo1")->currentText(), QStringLiteral("2007-06-24")); // not before the editor closes
    click(editor, "cmdCancel");
    QVERIFY(!editor->isVisible());
    QCOMPARE(p.list("cboTo1")->currentText(), QStringLiteral("2007-07-01"));
    QCOMPARE(p.list("cboFrom1")->currentText(), QStringLiteral("2005-12-25"));
    QCOMPARE(p.list("cboFrom1")->itemText(0), QStringLiteral("2003-01-05"));
}

void MaintenanceTest::downloadAddsTheNewerDrawsAndReloadsOnClose()
{
    const kw::Game game = makeGame(1, "TWOBONUS", "Two Bonus Lotto", 45, 2);
    ServedFolder served({{game,
                          {withBonus(makeDraw("2008-05-10", {1, 2, 3, 4, 5, 6}), 7, 8),
                           withBonus(makeDraw("2008-05-14", {3, 15, 22, 31, 40, 44}), 7, 12),
                           withBonus(makeDraw("2008-05-17", {4, 5, 6, 7, 8, 9}), 1, 2)}}});
    const kw::testing::FeedProcess feed(feedExecutable(), served.dir.path());
    QVERIFY(!feed.baseUrl().isEmpty());
    Program p("TWOBONUS", {{game, {withBonus(makeDraw("2008-05-10", {1, 2, 3, 4, 5, 6}), 7, 8)}}},
              "[Download]\nBaseUrl=" + feed.baseUrl().toUtf8() + "\n");

    auto dialog = p.download();
    dialog->show();
    auto* status = child<QLabel>(dialog.get(), QStringLiteral("labStatus"));
    QCOMPARE(status->text(), QStringLiteral("Data download"));
    QCOMPARE(child<QComboBox>(dialog.get(), QStringLiteral("cmbDownHost"))->currentText(),
             QStringLiteral("Host1"));
    click(dialog.get(), "cmdOK");
    QCOMPARE(status->text(), QStringLiteral("Downloading ..."));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Added 2 draws: the database is up to date."),
                              15000);
    QCOMPARE(child<QLabel>(dialog.get(), QStringLiteral("labBCount"))->text(), QStringLiteral("2"));
    QVERIFY(p.folder.messages().isEmpty());
    const auto added = p.store().find(QStringLiteral("2008-05-14"));
    QVERIFY(added.has_value());
    QCOMPARE(added->numbers, (kw::Combination{3, 15, 22, 31, 40, 44}));
    QCOMPARE(added->bonus, (kw::BonusNumbers{7, 12}));
    QCOMPARE(p.store().all(kw::data::DrawOrder::OldestFirst).size(), 3u);

    QCOMPARE(p.list("cboTo2")->currentText(), QStringLiteral("2008-05-10"));
    click(dialog.get(), "cmdCancel");
    QCOMPARE(p.list("cboTo2")->currentText(), QStringLiteral("2008-05-17"));
}

void MaintenanceTest::aDownloadWithoutNewDrawsStillReloads()
{
    const kw::Game game = makeGame(1, "TEST49", "Test Lotto 6/49", 49);
    ServedFolder served({{game, weeklyDraws()}});
    const kw::testing::FeedProcess feed(feedExecutable(), served.dir.path());
    Program p("TEST49", catalogue(), "[Download]\nBaseUrl=" + feed.baseUrl().toUtf8() + "\n");
    p.list("cboFrom1")->setCurrentIndex(0);

    const auto dialog = p.download();
    dialog->show();
    click(dialog.get(), "cmdOK");
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(dialog.get(), QStringLiteral("labStatus"))->text(),
                              QStringLiteral("No new draws: the database is up to date."), 15000);
    QVERIFY(dialog->drawsChanged());
    dialog->reject();
    QCOMPARE(p.list("cboFrom1")->itemText(0), QStringLiteral("2003-01-05")); // the after-change lists
    QCOMPARE(p.list("cboFrom1")->currentText(), QStringLiteral("2005-12-25"));
}

void MaintenanceTest::noFeedReplyEndsAtTheTimeLimit()
{
    ServedFolder served(catalogue());
    const kw::testing::FeedProcess feed(feedExecutable(), served.dir.path());
    // Below that address the service has no feed: every page lacks the marker.
    Program p("TEST49", catalogue(), "[Download]\nBaseUrl=" + feed.baseUrl().toUtf8() + "elsewhere/\n");
    p.list("cboFrom1")->setCurrentIndex(0);

    const auto dialog = p.download();
    dialog->setTickInterval(100);
    dialog->show();
    click(dialog.get(), "cmdOK");
    QTRY_COMPARE_WITH_TIMEOUT(p.folder.messages(),
                              QStringList{QStringLiteral("Can't connect to the host. Please try later.")},
                              15000);
    QCOMPARE(child<QLabel>(dialog.get(), QStringLiteral("labStatus"))->text(), QStringLiteral("Download"));
    QVERIFY(!dialog->drawsChanged());
    dialog->reject();
    QCOMPARE(p.list("cboFrom1")->currentIndex(), 0);
}

void MaintenanceTest::aBadLineStopsTheDownloadAndKeepsTheDrawsBefore()
{
    // The service's game has more numbers than the program's: its draw with 47 is no draw here.
    ServedFolder served(
        {{makeGame(1, "TEST45", "Test Lotto", 49),
          {makeDraw("2008-05-03", {1, 2, 3, 4, 5, 6}), makeDraw("2008-05-10", {1, 2, 3, 4, 5, 7}),
           makeDraw("2008-05-14", {1, 2, 3, 4, 5, 47}), makeDraw("2008-05-17", {1, 2, 3, 4, 5, 8})}}});
    const kw::testing::FeedProcess feed(feedExecutable(), served.dir.path());
    Program p("TEST45",
              {{makeGame(1, "TEST45", "Test Lotto", 45), {makeDraw("2008-05-03", {1, 2, 3, 4, 5, 6})}}},
              "[Download]\nBaseUrl=" + feed.baseUrl().toUtf8() + "\n");

    const auto dialog = p.download();
    dialog->show();
    click(dialog.get(), "cmdOK");
    QTRY_COMPARE_WITH_TIMEOUT(p.folder.messages().size(), 1, 15000);
    const QString message = p.folder.messages().front();
    QVERIFY2(message.contains(QStringLiteral("line 4")) && message.contains(QStringLiteral("1..45")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("The draw before it was added.")), qPrintable(message));
    QCOMPARE(p.store().newestDate(), QStringLiteral("2008-05-10"));
    QCOMPARE(child<QLabel>(dialog.get(), QStringLiteral("labStatus"))->text(), QStringLiteral("Download"));
    dialog->reject();
    QCOMPARE(p.list("cboTo2")->currentText(), QStringLiteral("2008-05-10"));
}

void MaintenanceTest::cancelWhileWaitingWritesNothing()
{
    QString gone;
    {
        ServedFolder served(catalogue());
        const kw::testing::FeedProcess feed(feedExecutable(), served.dir.path());
        gone = feed.baseUrl(); // nothing answers there once the service has ended
    }
    Program p("TEST49", catalogue(), "[Download]\nBaseUrl=" + gone.toUtf8() + "\n");
    const auto dialog = p.download();
    dialog->show();
    click(dialog.get(), "cmdOK");
    QTest::qWait(300);
    click(dialog.get(), "cmdCancel");
    QVERIFY(!dialog->isVisible());
    QVERIFY(!dialog->isDownloading());
    QTest::qWait(300);
    QVERIFY(p.folder.messages().isEmpty());
}

void MaintenanceTest::importAddsAGoodFileAndRefusesABadOne()
{
    Program p("TEST42");
    const auto write = [&p](const char* name, const QByteArray& rows) {
        const QString path = p.folder.file(QLatin1String(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n" + rows);
        return path;
    };
    p.maintenance()->importDrawFile(
        write("bad.csv", "2008-01-06,1,2,3,4,5,6,,\n2008-01-13,1,2,3,4,5,43,,\n"));
    QCOMPARE(p.folder.messages().size(), 1);
    QVERIFY2(p.folder.messages().front().contains(QStringLiteral("line 3")),
             qPrintable(p.folder.messages().front()));
    QCOMPARE(p.store().newestDate(), QStringLiteral("2007-06-24"));

    p.folder.clearMessages();
    p.maintenance()->importDrawFile(write("good.csv", "2007-06-24,1,2,3,4,5,6,,\n2008-01-06,1,2,3,4,5,6,,\n"
                                                      "2008-01-13,7,8,9,10,11,12,,\n"));
    QCOMPARE(
        p.folder.messages(),
        QStringList{QStringLiteral("Imported 2 draws into Test Lotto 6/42; skipped 1 draw already stored.")});
    QCOMPARE(p.store().newestDate(), QStringLiteral("2008-01-13"));
    QCOMPARE(p.list("cboTo1")->currentText(), QStringLiteral("2008-01-13"));
    QCOMPARE(child<QLabel>(p.window.get(), QStringLiteral("statusMiddle"))->text(),
             QStringLiteral("Imported 2 draws"));
}

QTEST_MAIN(MaintenanceTest)
#include "maintenance_test.moc"
