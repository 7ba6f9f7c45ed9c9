/*
 * Drives the Filtration panel by clicks on games of five, six and seven numbers, with and without
 * a second drum. Most tests build a Program from programOfShapes, switch it to the game under
 * test, choose pools and wait for the job to end. They then compare captions and counts on the
 * panel with the records read back from the combination file. The last test opens its own window
 * on a built-in game, because it needs a draw history and follows the tickets into the report, My
 * Tickets and the odds.
 */
#include "app/odds/oddsdialog.h"
#include "app/output/viewtabledialog.h"
#include "filtrationprogram.h"
#include "workspace/operations/ticketbook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <set>

using kw::Game;
using kw::GameShape;
using kw::testing::child;
using kw::testing::makeGame;
using kw::testing::Program;

namespace {

/// The records of a result of k + s numbers each.
std::vector<std::vector<int>> recordsOf(const QByteArray& bytes, int size)
{
    std::vector<std::vector<int>> records;
    // Records lie back to back without separators, so size must be the full ticket length: 72
    // bytes at size 6 give 12 records. A shorter remainder at the end is dropped.
    for (qsizetype at = 0; at + size <= bytes.size(); at += size) {
        std::vector<int> record;
        for (int i = 0; i < size; ++i) {
            // The cast keeps a byte above 127 from turning negative where char is signed.
            record.push_back(static_cast<unsigned char>(bytes[at + i]));
        }
        records.push_back(record);
    }
    return records;
}

/// A Powerball of 5/69 + 1/26, a Lotto Max of 7/50 + a bonus and a six-number game of 50 beside the
/// Program's game of 49.
std::unique_ptr<Program> programOfShapes()
{
    // The empty DrawList is the history of the Program's own game. That game takes id 1, so the
    // ones added here start at 2.
    return std::make_unique<Program>(
        kw::DrawList{}, std::vector<kw::testing::GameFixture>{
                            {makeGame(2, "TESTPB", "Test Powerball", GameShape{5, 69, 0, 1, 26}), {}},
                            {makeGame(3, "TESTMAX", "Test Lotto Max", GameShape{7, 50, 1, 0, 0}), {}},
                            {makeGame(4, "TEST50", "Test Lotto 6/50", 50), {}},
                        });
}

/// Shows the pool of one drum: 0 the main numbers, 1 the second drum's.
void showDrum(const Program& p, int drum)
{
    p.find<QTabBar>(QStringLiteral("poolDrumTabs"))->setCurrentIndex(drum);
}

/// Powerball made current with the main pool from..to and the second pool of 3 and 17, joined as the
/// entry `mode` of secondDrumMode says.
void choosePowerballPools(const Program& p, int from, int to, int mode)
{
    p.switchTo("TESTPB");
    // The main pool has to be chosen before the tab changes, since choosePool presses the same
    // reset button, which empties whichever pool is on show.
    p.choosePool(from, to);
    showDrum(p, 1);
    // An untouched second pool counts as all 26 numbers; emptying it first leaves exactly 3 and 17
    // after the two clicks.
    p.click("cmdSRedReset");
    for (const int n : {3, 17}) {
        QTest::mouseClick(child<QWidget>(p.poolArea(), QStringLiteral("secondNumber%1").arg(n)),
                          Qt::LeftButton);
    }
    p.find<QComboBox>(QStringLiteral("secondDrumMode"))->setCurrentIndex(mode);
}

} // namespace

// Every test builds its own window and folder, so no pool, option or message carries over from one
// slot to the next.
class ShapeFiltrationTest : public QObject {
    Q_OBJECT

private slots:
    void aGameOfFiveAndASecondDrumShowsItsOwnPanel();
    // Qt Test pairs this slot with the next by the _data suffix and runs that test once per row.
    void eachSecondModePutsThePicksOntoTheTickets_data();
    void eachSecondModePutsThePicksOntoTheTickets();
    void theSecondDrumRowKeepsTheTicketsOfItsNumbers();
    void aFilterFileKeepsItsShapeAndAnotherShapeIsRefused();
    void aGameOfSevenMakesSevenNumberTickets();
    void theTicketsOfAGameWithASecondDrumAreCheckedCoveredPlayedAndCounted();
};

void ShapeFiltrationTest::aGameOfFiveAndASecondDrumShowsItsOwnPanel()
{
    const auto p = programOfShapes();
    QVERIFY(p->find<QTabBar>(QStringLiteral("poolDrumTabs"))->isHidden());
    QVERIFY(p->find<QCheckBox>(QStringLiteral("chkSSecond"))->isHidden());
    p->switchTo("TESTPB");
    // isVisibleTo asks only about the widgets up to the pool area, so the answer does not depend
    // on the area itself being on screen.
    QVERIFY(p->number(69)->isVisibleTo(p->poolArea()));
    QVERIFY(!p->find<QTabBar>(QStringLiteral("poolDrumTabs"))->isHidden());
    // The second pool is every number of its drum until the player chooses.
    p->clickNumber(3);
    showDrum(*p, 1);
    QCOMPARE(p->text("secondSelectedCount"), QStringLiteral("Selected Count: 26"));
    // The buttons run past the drum's size and the surplus ones are hidden, so 26 and 27 are the
    // two sides of the limit.
    QVERIFY(!child<QWidget>(p->poolArea(), QStringLiteral("secondNumber26"))->isHidden());
    QVERIFY(child<QWidget>(p->poolArea(), QStringLiteral("secondNumber27"))->isHidden());
    // None empties the pool on show; the main pool stays.
    p->click("cmdSRedReset");
    QCOMPARE(p->text("secondSelectedCount"), QStringLiteral("Selected Count: 0"));
    showDrum(*p, 0);
    QCOMPARE(p->text("labSRCount"), QStringLiteral("Selected Count: 1"));

    QCOMPARE(p->find<QCheckBox>(QStringLiteral("chkSHisR6"))->text(), QStringLiteral("Delete Past Num(=5)"));
    // The threshold follows the game: 2 for five numbers here, 4 for seven in
    // aGameOfSevenMakesSevenNumberTickets, three below the count in both.
    QCOMPARE(p->find<QCheckBox>(QStringLiteral("chkSHisR3"))->text(), QStringLiteral("Delete Past Num(>=2)"));
    QVERIFY(!p->find<QCheckBox>(QStringLiteral("chkSSecond"))->isHidden());
    auto* wheels = p->find<QComboBox>(QStringLiteral("cmbSXZJZ"));
    QCOMPARE(wheels->count(), 2);
    QCOMPARE(wheels->itemText(0), QStringLiteral("4 In 5"));
    QCOMPARE(p->find<QComboBox>(QStringLiteral("secondDrumMode"))->currentText(),
             QStringLiteral("Picks in turn"));

    // A six-number game again: its captions, its wheels, no second drum.
    p->switchTo("TEST49");
    QCOMPARE(p->find<QCheckBox>(QStringLiteral("chkSHisR6"))->text(), QStringLiteral("Delete Past Num(=6)"));
    // The pointer was fetched before the switch, so the same combo box must be refilled in place,
    // not replaced.
    QCOMPARE(wheels->itemText(0), QStringLiteral("5 In 6"));
    QCOMPARE(p->find<QSpinBox>(QStringLiteral("txtSRandom"))->minimum(), 7);
    QVERIFY(p->find<QCheckBox>(QStringLiteral("chkSSecond"))->isHidden());
    QVERIFY(p->find<QTabBar>(QStringLiteral("poolDrumTabs"))->isHidden());
}

void ShapeFiltrationTest::eachSecondModePutsThePicksOntoTheTickets_data()
{
    QTest::addColumn<int>("mode"); // the entry of secondDrumMode
    QTest::addColumn<int>("count");
    // Six numbers hold 6 combinations of five. Joining each with both picks makes 6 * 2 = 12
    // tickets; the other two modes give each combination one pick and stay at 6.
    QTest::newRow("every pick") << 0 << 12;
    QTest::newRow("in turn") << 1 << 6;
    QTest::newRow("a random pick") << 2 << 6;
}

void ShapeFiltrationTest::eachSecondModePutsThePicksOntoTheTickets()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    const auto p = programOfShapes();
    // The pool sits at the top end of the drum, so the highest number, 69, gets into tickets as
    // well.
    choosePowerballPools(*p, 64, 69, mode);
    QVERIFY(p->select());
    QVERIFY2(p->folder.messages().isEmpty(), qPrintable(p->folder.messages().join('\n')));

    // A ticket takes six bytes here: five main numbers, then the second drum's number.
    const std::vector<std::vector<int>> made = recordsOf(p->resultBytes(), 6);
    QCOMPARE(int(made.size()), count);
    std::set<std::vector<int>> mains;
    for (std::size_t i = 0; i < made.size(); ++i) {
        const std::vector<int>& record = made[i];
        // The set folds repeats together, so the 12 tickets of mode 0 and the 6 of the others must
        // both come down to 6 main combinations.
        mains.insert({record.begin(), record.begin() + 5});
        const int second = record[5];
        QVERIFY(second == 3 || second == 17);
        // Both ordered modes alternate 3 and 17, but for different reasons. In mode 0 records 2
        // and 3 are the second combination with each pick; in mode 1 they are the third and fourth
        // combinations with one pick each. A random pick is only held to being 3 or 17.
        if (mode == 0) {
            QCOMPARE(second, i % 2 == 0 ? 3 : 17); // the picks innermost
        } else if (mode == 1) {
            QCOMPARE(second, i % 2 == 0 ? 3 : 17); // combination i takes pick i mod 2
        }
    }
    QCOMPARE(mains.size(), std::size_t(6));
    // The last number is compared with itself, which leaves the five main numbers under test
    // whatever a random pick chose.
    QCOMPARE(made.front(), (std::vector<int>{64, 65, 66, 67, 68, made.front()[5]}));
    // The second number is padded to two digits, so a 3 reads "+ 03".
    QCOMPARE(p->cell(0, 1),
             QStringLiteral("  64 65 66 67 68 + %1").arg(made.front()[5], 2, 10, QLatin1Char('0')));
    if (mode == 0) {
        QCOMPARE(made[0][0], made[1][0]);
        QCOMPARE(made[1], (std::vector<int>{64, 65, 66, 67, 68, 17}));
    }
}

void ShapeFiltrationTest::theSecondDrumRowKeepsTheTicketsOfItsNumbers()
{
    const auto p = programOfShapes();
    // Mode 0 gives each of the 6 combinations one ticket with 3 and one with 17, so keeping 17
    // must halve the 12.
    choosePowerballPools(*p, 1, 6, 0);
    QVERIFY(p->select());
    QCOMPARE(p->panel->resultCount(), std::uint64_t(12));

    p->find<QCheckBox>(QStringLiteral("chkSSecond"))->setChecked(true);
    // A number outside 1..26 is said at the field, and nothing runs.
    p->find<QLineEdit>(QStringLiteral("txtSSecond"))->setText(QStringLiteral("27"));
    // A plain click is enough, as no job may start; the panel would already be busy when the click
    // returns.
    p->click("cmdSCut");
    QVERIFY(!p->panel->isBusy());
    QVERIFY(!p->find<QLabel>(QStringLiteral("filterFieldProblem"))->isHidden());
    p->find<QLineEdit>(QStringLiteral("txtSSecond"))->setText(QStringLiteral("17"));
    QVERIFY(p->runJob([&] { p->click("cmdSCut"); }));
    QCOMPARE(p->panel->resultCount(), std::uint64_t(6));
    for (const std::vector<int>& record : recordsOf(p->resultBytes(), 6)) {
        QCOMPARE(record[5], 17);
    }
}

void ShapeFiltrationTest::aFilterFileKeepsItsShapeAndAnotherShapeIsRefused()
{
    const auto p = programOfShapes();
    const QString powerballFile = p->folder.file(QStringLiteral("powerball.sfl"));
    const QString lottoMaxFile = p->folder.file(QStringLiteral("lottomax.sfl"));
    auto* operations = p->find<QMenu>(QStringLiteral("pMnuS2"));
    // The file is handed over before the trigger, because the dialog hook answers from that list
    // at once and no dialog waits for input.
    const auto run = [&](const char* action, const QString& file) {
        p->folder.chooseFiles({file});
        child<QAction>(operations, QLatin1String(action))->trigger();
    };

    p->switchTo("TESTPB");
    p->find<QCheckBox>(QStringLiteral("chkSSecond"))->setChecked(true);
    p->find<QLineEdit>(QStringLiteral("txtSSecond"))->setText(QStringLiteral("3,17"));
    p->find<QCheckBox>(QStringLiteral("chkSJSS"))->setChecked(true);
    p->find<QLineEdit>(QStringLiteral("txtSJSS"))->setText(QStringLiteral("2,3"));
    run("pMnuS2SaveFlt", powerballFile);
    QFile saved(powerballFile);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // The file is read without text translation, so the CRLF line ends are compared as they are on
    // disk.
    QVERIFY(text.contains("\r\n[Shape]\r\nMain=5\r\nBalls=69\r\nSecond=1/26\r\n"));
    QVERIFY(text.contains("chkSSecond:True\r\ntxtSSecond:3,17\r\n"));

    // Clearing in between makes sure the values checked below come from the file and not from what
    // was still on the panel.
    run("pMnuS2Clear", QString());
    QVERIFY(!p->find<QCheckBox>(QStringLiteral("chkSSecond"))->isChecked());
    run("pMnuS2OpenFlt", powerballFile);
    QVERIFY(p->folder.messages().isEmpty());
    QVERIFY(p->find<QCheckBox>(QStringLiteral("chkSSecond"))->isChecked());
    QCOMPARE(p->find<QLineEdit>(QStringLiteral("txtSSecond"))->text(), QStringLiteral("3,17"));
    QCOMPARE(p->find<QLineEdit>(QStringLiteral("txtSJSS"))->text(), QStringLiteral("2,3"));

    // A file of seven numbers of 50 in a game of six of 50: refused, the options left reset.
    p->switchTo("TESTMAX");
    run("pMnuS2SaveFlt", lottoMaxFile);
    p->switchTo("TEST50");
    // An option is switched on first so that the reset after the refusal can be seen. The two
    // games both have 50 balls and differ in the count of numbers drawn.
    p->find<QCheckBox>(QStringLiteral("chkSJSS"))->setChecked(true);
    run("pMnuS2OpenFlt", lottoMaxFile);
    QCOMPARE(p->folder.messages(), QStringList{QStringLiteral(
                                       "This filter file is for a game of 7/50; the current game is 6/50.")});
    QVERIFY(!p->find<QCheckBox>(QStringLiteral("chkSJSS"))->isChecked());
}

void ShapeFiltrationTest::aGameOfSevenMakesSevenNumberTickets()
{
    const auto p = programOfShapes();
    p->switchTo("TESTMAX");
    QVERIFY(p->find<QTabBar>(QStringLiteral("poolDrumTabs"))->isHidden());
    QCOMPARE(p->find<QCheckBox>(QStringLiteral("chkSHisR3"))->text(), QStringLiteral("Delete Past Num(>=4)"));
    QCOMPARE(p->find<QComboBox>(QStringLiteral("cmbSXZJZ"))->itemText(2), QStringLiteral("4 In 7"));
    // A golden group counts up to seven of a combination's numbers.
    QCOMPARE(p->find<QSpinBox>(QStringLiteral("txtSBC2"))->maximum(), 7);
    // A pool needs k + 1 numbers.
    p->choosePool(1, 7);
    p->click("cmdSelect");
    QCOMPARE(p->folder.messages(),
             QStringList{QStringLiteral("The count of selected numbers shouldn't be less than 8. ")});
    // With 50 added the pool has eight numbers and so 8 combinations of seven, each leaving one
    // out. They come in ascending order: the first leaves out 50, the last leaves out 1.
    p->clickNumber(50);
    QVERIFY(p->select());
    const std::vector<std::vector<int>> made = recordsOf(p->resultBytes(), 7);
    QCOMPARE(made.size(), std::size_t(8));
    QCOMPARE(made.front(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(made.back(), (std::vector<int>{2, 3, 4, 5, 6, 7, 50}));
    // A line of seven shows its numbers alone.
    QCOMPARE(p->cell(0, 1), QStringLiteral("01 02 03 04 05 06 07"));
    // Odd Count takes 0..7 in a game of seven.
    p->find<QCheckBox>(QStringLiteral("chkSJSS"))->setChecked(true);
    p->find<QLineEdit>(QStringLiteral("txtSJSS"))->setText(QStringLiteral("4,7"));
    // The refusal of the small pool is still in the list and would fail the check for messages
    // after the cut.
    p->folder.clearMessages();
    QVERIFY(p->runJob([&] { p->click("cmdSCut"); }));
    QVERIFY2(p->folder.messages().isEmpty(), qPrintable(p->folder.messages().join('\n')));
    // The four combinations that leave out an even number hold four odd ones; the others three.
    QCOMPARE(p->panel->resultCount(), std::uint64_t(4));
}

void ShapeFiltrationTest::theTicketsOfAGameWithASecondDrumAreCheckedCoveredPlayedAndCounted()
{
    // The built-in Powerball, with its history.
    kw::testing::GuiTestFolder folder;
    // The settings must be on disk before the AppContext is built, since it opens on the game
    // named there.
    folder.writeSettings("[ProgramState]\nCPType=USPOWERBALL\n");
    kw::app::AppContext context(folder.path());
    kw::app::MainWindow window(context);
    window.show();
    window.actions().filtration->trigger();
    auto* panel = child<kw::app::FiltrationPanel>(&window, QStringLiteral("panelSelect"));
    folder.clearMessages();
    const auto runJob = [panel](const std::function<void()>& start) {
        // The spy is set up before the start, so a job that ends quickly is not missed.
        QSignalSpy ended(panel, &kw::app::FiltrationPanel::jobEnded);
        start();
        return panel->isBusy() && ended.wait(20000);
    };
    for (int n = 1; n <= 7; ++n) {
        QTest::mouseClick(child<QWidget>(panel, QStringLiteral("pnSRed%1").arg(n)), Qt::LeftButton);
    }
    QVERIFY(runJob(
        [&] { QTest::mouseClick(child<QWidget>(panel, QStringLiteral("cmdSelect")), Qt::LeftButton); }));
    // Seven numbers hold 21 combinations of five. The second pool is left untouched, and the count
    // shows one second number per combination, not all 26, which would make 546.
    QCOMPARE(panel->resultCount(), std::uint64_t(21));

    // The accept is queued before the click because the dialog holds the click up; the timer fires
    // while it is open, and the job has started by the time the click returns.
    QTimer::singleShot(0, [&] { child<QDialog>(&window, QStringLiteral("TfrmCheck"))->accept(); });
    QVERIFY(runJob(
        [&] { QTest::mouseClick(child<QWidget>(panel, QStringLiteral("cmdSCheck")), Qt::LeftButton); }));
    auto* report = child<kw::app::ViewTableDialog>(&window, QStringLiteral("TfrmReport"));
    QVERIFY(report->table().rowCount() > 0);
    report->close();
    QVERIFY(runJob([&] { child<QAction>(panel, QStringLiteral("pMnuS3Coverage"))->trigger(); }));
    QVERIFY2(folder.messages().isEmpty(), qPrintable(folder.messages().join('\n')));
    // Played for the draws to come, the tickets go into My Tickets.
    QTimer::singleShot(0, [&] { child<QDialog>(&window, QStringLiteral("playTicketsDialog"))->accept(); });
    QVERIFY(runJob([&] { child<QAction>(panel, QStringLiteral("playTicketsAction"))->trigger(); }));
    QVERIFY2(folder.messages().isEmpty(), qPrintable(folder.messages().join('\n')));
    const kw::tickets::TicketBook book =
        kw::workspace::readTicketBook(context.workspace(), {context.game(), {}, {}}).value();
    // Playing the result once adds one set that holds all 21 tickets.
    QCOMPARE(book.sets.size(), std::size_t(1));
    QCOMPARE(book.sets.front().tickets, std::size_t(21));
    child<QAction>(panel, QStringLiteral("oddsOfTicketsAction"))->trigger();
    auto* odds = child<kw::app::OddsDialog>(&window, QStringLiteral("oddsDialog"));
    // The dialog exists only after the trigger, so the count has to end in a later turn of the
    // event loop for this spy to catch it.
    QSignalSpy counted(odds, &kw::app::OddsDialog::countEnded);
    QVERIFY(counted.wait(20000));
    QVERIFY2(folder.messages().isEmpty(), qPrintable(folder.messages().join('\n')));
    // The tiers of a game of five numbers and a second drum, with the 21 tickets counted together.
    QVERIFY(odds->table().rowCount() > 5);
}

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// below.
QTEST_MAIN(ShapeFiltrationTest)
#include "shapefiltration_test.moc"
