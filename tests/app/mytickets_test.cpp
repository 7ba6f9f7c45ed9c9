#include "app/common/appcontext.h"
#include "app/common/datefield.h"
#include "app/maintenance/drawmaintenance.h"
#include "app/mainwindow/mainwindow.h"
#include "app/tickets/addticketsdialog.h"
#include "app/tickets/drawstoplayfields.h"
#include "app/tickets/playticketsdialog.h"
#include "app/tickets/ticketswindow.h"
#include "core/tickets/ticketreport.h"
#include "filtrationprogram.h"
#include "guitest.h"
#include "markedtexts.h"
#include "render/viewchart.h"
#include "workspace/operations/odds.h"
#include "workspace/operations/ticketbook.h"

#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QXYSeries>

using kw::app::AddTicketsDialog;
using kw::app::AppContext;
using kw::app::TicketsWindow;
using kw::testing::child;
using kw::testing::GuiTestFolder;
using kw::testing::makeDraw;
using kw::testing::makeGame;

namespace {

kw::Draw withBonus(const char* date, kw::Combination numbers, int bonus)
{
    kw::Draw draw = makeDraw(date, numbers);
    draw.setBonus(0, bonus);
    return draw;
}

kw::tickets::TicketSet setOf(const char* firstDate, int drawCount,
                             const std::vector<kw::Combination>& tickets)
{
    kw::tickets::TicketSet set;
    set.firstDate = firstDate;
    set.drawCount = drawCount;
    for (const kw::Combination& ticket : tickets) {
        set.tickets.push_back({ticket});
    }
    return set;
}

/// A game of 49 numbers and a bonus number with three draws, and its ticket book open in the window.
struct TicketsProgram {
    GuiTestFolder folder;
    std::unique_ptr<AppContext> context;

    TicketsProgram()
    {
        folder.writeDatabase({{makeGame(1, "TEST49", "Test Lotto 6/49", 49, 1),
                               {withBonus("2024-01-03", {1, 2, 3, 4, 5, 6}, 7),
                                withBonus("2024-01-06", {10, 11, 12, 13, 14, 15}, 16),
                                withBonus("2024-01-10", {20, 21, 22, 23, 24, 25}, 26)}}});
        folder.writeSettings("[ProgramState]\nCPType=TEST49\n");
        context = std::make_unique<AppContext>(folder.path());
        context->workspace().loadCurrentGame();
    }

    void record(const kw::tickets::TicketSet& set) const
    {
        QVERIFY(kw::workspace::recordTickets(context->workspace(), context->game(), set).ok());
    }
};

QString cell(const QTableView* grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

std::vector<double> balances(const QChartView* view)
{
    std::vector<double> values;
    for (const QPointF& point : static_cast<QXYSeries*>(view->chart()->series().front())->points()) {
        values.push_back(point.y());
    }
    return values;
}

} // namespace

class MyTicketsTest : public QObject {
    Q_OBJECT

private slots:
    void theBookShowsEachDrawPlayedWithTotalsAndTheRunningBalance();
    void ticketsAreAddedTypedOrFromAFileAndDeletedAfterAsking();
    void playTheseTicketsRecordsTheResultOnShow();
    void aFirstDrawWithoutADateIsAskedFor();
    void drawsThatArriveSayWhatTheTicketsWaitingForThemWon();
    void besideWhatWasWonStandsWhatTheSameTicketsWereExpectedToWin();
    void thePrizesEditorShowsTheTiersOfTheListChosenAndTheBookFollowsIt();
    void powerballTicketsAreTypedWithTheirPowerballAndBookedAtItsNineTiers();
    void theBookShowsInTheUsersLanguageAndItsReportIsSavedInEnglish();
};

void MyTicketsTest::theBookShowsEachDrawPlayedWithTotalsAndTheRunningBalance()
{
    TicketsProgram p;
    // Five and the bonus on 2024-01-03 and three on 2024-01-06; four on 2024-01-10 and one draw to come.
    p.record(setOf("2024-01-03", 2, {{1, 2, 3, 4, 5, 7}, {10, 11, 12, 40, 41, 42}}));
    p.record(setOf("2024-01-08", 2, {{20, 21, 22, 23, 30, 31}}));
    kw::tickets::PrizeTable prizes;
    prizes.price = 200;
    prizes.setPrize("match5b", 10000);
    prizes.setPrize("match4", 2000);
    QVERIFY(kw::workspace::setTicketPrizes(p.context->workspace(), p.context->game(), prizes).ok());

    TicketsWindow window(*p.context, QString(), 0, nullptr);
    window.show();
    const QSize room = window.screen()->availableGeometry().size();
    QVERIFY2(window.width() <= room.width() && window.height() <= room.height(),
             "the window fits its screen");
    auto* grid = child<QTableView>(&window, QStringLiteral("ticketBookGrid"));
    QCOMPARE(grid->model()->rowCount(), 4);
    QCOMPARE(cell(grid, 0, 0), QStringLiteral("2024-01-10")); // newest first
    QCOMPARE(cell(grid, 0, 4), QStringLiteral("4"));
    QCOMPARE(cell(grid, 0, 10), QStringLiteral("20.00"));
    QCOMPARE(cell(grid, 1, 4), QStringLiteral("3"));
    QCOMPARE(cell(grid, 2, 4), QStringLiteral("5+B"));
    QCOMPARE(cell(grid, 2, 6), QStringLiteral("1")); // the 5+B column
    QCOMPARE(cell(grid, 3, 0), QStringLiteral("Total"));
    QCOMPARE(cell(grid, 3, 2), QStringLiteral("5"));
    QCOMPARE(cell(grid, 3, 3), QStringLiteral("10.00"));
    QCOMPARE(cell(grid, 3, 10), QStringLiteral("120.00"));
    auto* chart = child<QChartView>(&window, QStringLiteral("balanceChart"));
    QCOMPARE(balances(chart), (std::vector<double>{96, 92, 110}));
    const QString summary = child<QLabel>(&window, QStringLiteral("ticketSummary"))->text();
    QVERIFY2(summary.startsWith(QStringLiteral("Spent 10.00, won 120.00, balance 110.00.")),
             qPrintable(summary));
    QVERIFY(summary.contains(QStringLiteral("No prize is set for matching 3 numbers, so the tickets won")));
    QVERIFY(summary.contains(QStringLiteral("1 plays wait")));
    QCOMPARE(child<QTableView>(&window, QStringLiteral("ticketSetsGrid"))->model()->rowCount(), 2);

    // Save Report writes the book as the command line's report.
    const QString report = p.folder.file(QStringLiteral("report.csv"));
    p.folder.chooseFiles({report});
    QTest::mouseClick(child<QPushButton>(&window, QStringLiteral("saveReportButton")), Qt::LeftButton);
    QFile saved(report);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray::fromStdString(kw::tickets::ticketReportCsv(window.book())));
    QVERIFY(saved.size() > 0);

    // A prize that is no amount is refused; a good one counts at once.
    auto* match3 = child<QLineEdit>(&window, QStringLiteral("match3PrizeEdit"));
    QCOMPARE(child<QLineEdit>(&window, QStringLiteral("ticketPriceEdit"))->text(), QStringLiteral("2.00"));
    QCOMPARE(match3->text(), QString());
    match3->setText(QStringLiteral("5."));
    QTest::mouseClick(child<QPushButton>(&window, QStringLiteral("savePrizesButton")), Qt::LeftButton);
    QCOMPARE(p.folder.messages().size(), 1);
    const kw::tickets::PrizeTable kept =
        *kw::workspace::ticketPrizes(p.context->workspace(), p.context->game());
    QVERIFY(!kept.hasPrize(*kept.tierNamed("match3")));
    match3->setText(QStringLiteral("5"));
    QTest::mouseClick(child<QPushButton>(&window, QStringLiteral("savePrizesButton")), Qt::LeftButton);
    QCOMPARE(cell(grid, 3, 10), QStringLiteral("125.00"));
    QCOMPARE(balances(chart), (std::vector<double>{96, 97, 115}));
}

void MyTicketsTest::ticketsAreAddedTypedOrFromAFileAndDeletedAfterAsking()
{
    TicketsProgram p;
    kw::app::MainWindow main(*p.context);
    main.show();
    p.folder.clearMessages();
    // Tools > My Tickets opens the book of the current game.
    TicketsWindow* window = nullptr;
    QTimer::singleShot(0, [&] { window = child<TicketsWindow>(&main, QStringLiteral("myTicketsWindow")); });
    QTimer::singleShot(0, [&] {
        QVERIFY(window && window->isVisible());
        // Typed: the editor's keys only, a ticket at a time.
        QTimer::singleShot(0, [&] {
            auto* dialog = child<AddTicketsDialog>(window, QStringLiteral("addTicketsDialog"));
            QVERIFY(!child<QRadioButton>(dialog, QStringLiteral("shownResultChoice"))->isEnabled());
            QVERIFY(child<QRadioButton>(dialog, QStringLiteral("typedChoice"))->isChecked());
            auto* numbers = child<QLineEdit>(dialog, QStringLiteral("ticketNumbersEdit"));
            QTest::keyClicks(numbers, QStringLiteral("7,5,x4,3,2,1"));
            QCOMPARE(numbers->text(), QStringLiteral("7,5,4,3,2,1"));
            QTest::keyClick(numbers, Qt::Key_Return);
            QVERIFY(dialog->isVisible()); // Return adds the ticket, it does not close the dialog
            QCOMPARE(child<QListWidget>(dialog, QStringLiteral("typedTicketsList"))->item(0)->text(),
                     QStringLiteral("01 02 03 04 05 07"));
            child<kw::app::DateField>(dialog, QStringLiteral("firstDrawDate"))->setDate(QDate(2024, 1, 3));
            child<QSpinBox>(dialog, QStringLiteral("drawCountBox"))->setValue(2);
            dialog->accept();
        });
        QTest::mouseClick(child<QPushButton>(window, QStringLiteral("addTicketsButton")), Qt::LeftButton);
        QCOMPARE(window->book().sets.size(), std::size_t(1));
        QCOMPARE(window->book().draws.size(), std::size_t(2));

        // From a file: a bad line refuses it whole, a good file is read on the worker thread.
        const auto fromFile = [&](const QString& name, const QByteArray& lines) {
            QFile file(p.folder.file(name));
            file.open(QIODevice::WriteOnly);
            file.write(lines);
            file.close();
            p.folder.chooseFiles({file.fileName()});
            QTimer::singleShot(0, [&] {
                auto* dialog = child<AddTicketsDialog>(window, QStringLiteral("addTicketsDialog"));
                QTest::mouseClick(child<QRadioButton>(dialog, QStringLiteral("resultFileChoice")),
                                  Qt::LeftButton);
                QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("browseButton")), Qt::LeftButton);
                child<kw::app::DateField>(dialog, QStringLiteral("firstDrawDate"))
                    ->setDate(QDate(2024, 1, 6));
                dialog->accept();
            });
            QSignalSpy ended(window, &TicketsWindow::requestEnded);
            QTest::mouseClick(child<QPushButton>(window, QStringLiteral("addTicketsButton")), Qt::LeftButton);
            QVERIFY(ended.wait(10000));
        };
        fromFile(QStringLiteral("bad.txt"), " 10 11 12 13 14 15\r\n 10 11 12 13 14 50\r\n");
        QCOMPARE(p.folder.messages().size(), 1);
        QVERIFY(p.folder.messages().front().contains(QStringLiteral("line 2")));
        QCOMPARE(window->book().sets.size(), std::size_t(1));
        fromFile(QStringLiteral("good.txt"), " 10 11 12 13 14 15\r\n 10 11 12 13 14 16\r\n");
        QCOMPARE(window->book().sets.size(), std::size_t(2));
        QCOMPARE(window->book().draws.size(), std::size_t(2));
        QCOMPARE(window->book().total().tickets, std::uint64_t(4));

        // Delete: only once it is confirmed.
        auto* sets = child<QTableView>(window, QStringLiteral("ticketSetsGrid"));
        sets->selectRow(0);
        p.folder.answerConfirmations(false);
        QTest::mouseClick(child<QPushButton>(window, QStringLiteral("deleteTicketsButton")), Qt::LeftButton);
        QCOMPARE(window->book().sets.size(), std::size_t(2));
        p.folder.answerConfirmations(true);
        QTest::mouseClick(child<QPushButton>(window, QStringLiteral("deleteTicketsButton")), Qt::LeftButton);
        QCOMPARE(window->book().sets.size(), std::size_t(1));
        QCOMPARE(window->book().sets.front().source, std::string("good.txt"));
        window->reject();
    });
    main.actions().myTickets->trigger();
    QVERIFY(window);
}

void MyTicketsTest::playTheseTicketsRecordsTheResultOnShow()
{
    kw::testing::Program p(
        {makeDraw("2024-01-03", {1, 2, 3, 4, 5, 6}), makeDraw("2024-01-06", {1, 2, 3, 10, 11, 12})});
    p.writeResult({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 10, 11, 13}});
    p.panel->publishResult(3);
    const auto play = [&](const QDate& date) {
        QTimer::singleShot(0, [&, date] {
            auto* dialog =
                child<kw::app::PlayTicketsDialog>(p.window.get(), QStringLiteral("playTicketsDialog"));
            child<kw::app::DateField>(dialog, QStringLiteral("firstDrawDate"))->setDate(date);
            child<QSpinBox>(dialog, QStringLiteral("drawCountBox"))->setValue(2);
            dialog->accept();
        });
        return p.runJob([&] { child<QAction>(p.panel, QStringLiteral("playTicketsAction"))->trigger(); });
    };
    QVERIFY(play(QDate(2023, 12, 30))); // before the first draw: refused
    QCOMPARE(p.folder.messages().size(), 1);
    QVERIFY(p.window->isEnabled());
    QVERIFY(play(QDate(2024, 1, 3)));
    const kw::tickets::TicketBook book =
        kw::workspace::readTicketBook(p.context->workspace(), {p.context->game(), {}, {}}).value();
    QCOMPARE(book.sets.size(), std::size_t(1));
    QCOMPARE(book.sets[0].tickets, std::size_t(3));
    QCOMPARE(book.sets[0].drawCount, 2);
    QCOMPARE(book.sets[0].source, std::string("Filtration result"));
    QCOMPARE(book.total().hitsOf(*book.prizes.tierNamed("match6")), std::uint64_t(1));
}

void MyTicketsTest::aFirstDrawWithoutADateIsAskedFor()
{
    kw::testing::GuiTestFolder folder;
    kw::app::DrawsToPlayFields fields(nullptr);
    fields.setFirstDate(QDate());
    QVERIFY(!fields.checkFirstDate());
    QCOMPARE(folder.messages(),
             QStringList{QStringLiteral("Please enter the date of the first draw as yyyy-mm-dd.")});
    QCOMPARE(folder.messageKinds(), QList<kw::app::MessageBoxes::Kind>{kw::app::MessageBoxes::Kind::Warning});
    fields.setFirstDate(QDate(2024, 1, 3));
    QVERIFY(fields.checkFirstDate());
    QCOMPARE(folder.messages().size(), 1);
}

void MyTicketsTest::drawsThatArriveSayWhatTheTicketsWaitingForThemWon()
{
    TicketsProgram p;
    kw::app::MainWindow main(*p.context);
    main.show();
    p.record(setOf("2024-01-12", 1, {{30, 31, 32, 33, 34, 35}, {30, 31, 32, 40, 41, 42}}));
    auto* status = child<QLabel>(&main, QStringLiteral("statusMiddle"));
    const auto importDraw = [&](const QByteArray& row) {
        const QString path = p.folder.file(QStringLiteral("draw.csv"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n" + row + "\n");
        file.close();
        child<kw::app::DrawMaintenance>(&main, QStringLiteral("drawMaintenance"))->importDrawFile(path);
        return status->text();
    };
    QCOMPARE(
        importDraw("2024-01-13,30,31,32,33,44,45,40,"),
        QStringLiteral("Imported 1 draw; My Tickets: 2 tickets on 2024-01-13 won 0.00 (best: 4 numbers)"));
    QCOMPARE(importDraw("2024-01-17,30,31,32,33,34,35,40,"), QStringLiteral("Imported 1 draw"));
}

void MyTicketsTest::besideWhatWasWonStandsWhatTheSameTicketsWereExpectedToWin()
{
    TicketsProgram p;
    // Three tickets on 2024-01-03 (one of them five and the bonus) and two on 2024-01-10 (one with four).
    p.record(
        setOf("2024-01-03", 1, {{1, 2, 3, 4, 5, 7}, {10, 11, 12, 40, 41, 42}, {30, 31, 32, 33, 34, 35}}));
    p.record(setOf("2024-01-10", 1, {{20, 21, 22, 23, 30, 31}, {40, 41, 42, 43, 44, 45}}));
    kw::tickets::PrizeTable prizes;
    prizes.price = 200;
    prizes.setPrize("match6", 1'000'000'000);
    prizes.setPrize("match5b", 10000);
    prizes.setPrize("match4", 2000);
    QVERIFY(kw::workspace::setTicketPrizes(p.context->workspace(), p.context->game(), prizes).ok());
    // Of the 13,983,816 draws of six numbers, one gives a ticket all six, six give it five and the
    // bonus (its sixth number), 13,545 four: on average it wins 10,000,000 + 100 x 6 + 20 x 13,545 in
    // 13,983,816.
    const double perTicket = (10'000'000.0 + 100 * 6.0 + 20 * 13'545.0) / 13'983'816.0;
    QCOMPARE(*kw::workspace::expectedWinnings(p.context->game(), prizes), perTicket);

    TicketsWindow window(*p.context, QString(), 0, nullptr);
    auto* grid = child<QTableView>(&window, QStringLiteral("ticketBookGrid"));
    QCOMPARE(grid->model()->columnCount(), 12);
    QCOMPARE(grid->model()->headerData(10, Qt::Horizontal).toString(), QStringLiteral("Won"));
    QCOMPARE(grid->model()->headerData(11, Qt::Horizontal).toString(), QStringLiteral("Expected"));
    QCOMPARE(cell(grid, 0, 0), QStringLiteral("2024-01-10"));
    QCOMPARE(cell(grid, 0, 10), QStringLiteral("20.00"));
    QCOMPARE(cell(grid, 0, 11), QString::number(2 * perTicket, 'f', 2));
    QCOMPARE(cell(grid, 1, 10), QStringLiteral("100.00"));
    QCOMPARE(cell(grid, 1, 11), QString::number(3 * perTicket, 'f', 2));
    QCOMPARE(cell(grid, 2, 0), QStringLiteral("Total"));
    QCOMPARE(cell(grid, 2, 11), QString::number(5 * perTicket, 'f', 2));
    const QString summary = child<QLabel>(&window, QStringLiteral("ticketSummary"))->text();
    QCOMPARE(summary,
             QStringLiteral("Spent 10.00, won 120.00, balance 110.00. The same tickets were expected to "
                            "win %1 in all (%2 a draw): the %3 more that they won was luck.")
                 .arg(QString::number(5 * perTicket, 'f', 2), QString::number(2.5 * perTicket, 'f', 2),
                      QString::number(120 - 5 * perTicket, 'f', 2)));

    // A prize of a ticket that came nowhere near it: what was won falls short of what was expected.
    prizes.setPrize("match6", 1'000'000'000'000);
    QVERIFY(kw::workspace::setTicketPrizes(p.context->workspace(), p.context->game(), prizes).ok());
    window.refresh();
    QVERIFY2(child<QLabel>(&window, QStringLiteral("ticketSummary"))
                 ->text()
                 .contains(QStringLiteral(" less that they won was luck.")),
             qPrintable(child<QLabel>(&window, QStringLiteral("ticketSummary"))->text()));
    // The saved report keeps its columns.
    QVERIFY(!QString::fromStdString(kw::tickets::ticketReportCsv(window.book()))
                 .contains(QStringLiteral("xpected")));
}

void MyTicketsTest::thePrizesEditorShowsTheTiersOfTheListChosenAndTheBookFollowsIt()
{
    TicketsProgram p;
    // Five and the bonus, and two numbers with the bonus, on 2024-01-03 (01 02 03 04 05 06, bonus 07).
    p.record(setOf("2024-01-03", 1, {{1, 2, 3, 4, 5, 7}, {1, 2, 7, 40, 41, 42}}));
    TicketsWindow window(*p.context, QString(), 0, nullptr);
    auto* lists = child<QComboBox>(&window, QStringLiteral("tierListBox"));
    // The lists a game of six numbers and a bonus number can be paid at, its own (today's five) chosen.
    QStringList offered;
    for (int i = 0; i < lists->count(); ++i) {
        offered << lists->itemData(i).toString();
    }
    QCOMPARE(offered,
             (QStringList{QStringLiteral("lotto649"), QStringLiteral("uklotto"), QStringLiteral("megasena"),
                          QStringLiteral("lottotexas"), QStringLiteral("pick-six")}));
    QCOMPARE(lists->currentData().toString(), QStringLiteral("pick-six"));

    // Another list: a field for each of its tiers, the amount typed kept on the same matches.
    child<QLineEdit>(&window, QStringLiteral("match5bPrizeEdit"))->setText(QStringLiteral("100"));
    lists->setCurrentIndex(lists->findData(QStringLiteral("lotto649")));
    QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("match5bPrizeEdit")) == nullptr);
    QCOMPARE(child<QLineEdit>(&window, QStringLiteral("m5bPrizeEdit"))->text(), QStringLiteral("100"));
    child<QLineEdit>(&window, QStringLiteral("m2bPrizeEdit"))->setText(QStringLiteral("5"));
    QTest::mouseClick(child<QPushButton>(&window, QStringLiteral("savePrizesButton")), Qt::LeftButton);

    const kw::tickets::PrizeTable kept =
        *kw::workspace::ticketPrizes(p.context->workspace(), p.context->game());
    QCOMPARE(kept.tierList, std::string("lotto649"));
    QCOMPARE(kept.storedPrizes(), (std::vector<kw::tickets::StoredPrize>{{"m5b", 10000}, {"m2b", 500}}));
    // The book is scored at the list saved: a column for each tier, two numbers and the bonus among them.
    auto* grid = child<QTableView>(&window, QStringLiteral("ticketBookGrid"));
    QStringList headings;
    for (int column = 5; column < 12; ++column) {
        headings << grid->model()->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(headings, (QStringList{QStringLiteral("6"), QStringLiteral("5+B"), QStringLiteral("5"),
                                    QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2+B"),
                                    QStringLiteral("2")}));
    QCOMPARE(cell(grid, 0, 10), QStringLiteral("1")); // 2+B
    QCOMPARE(cell(grid, 0, 12), QStringLiteral("105.00"));
}

void MyTicketsTest::powerballTicketsAreTypedWithTheirPowerballAndBookedAtItsNineTiers()
{
    GuiTestFolder folder;
    kw::Game powerball = makeGame(1, "USPOWERBALL", "Powerball", 69);
    powerball.mainCount = 5;
    powerball.secondCount = 1;
    powerball.secondBallCount = 26;
    folder.writeDatabase(
        {{powerball,
          {{"2026-08-03", {8, 30, 41, 48, 54}, {}, {4}}, {"2026-08-05", {14, 20, 59, 60, 61}, {}, {25}}}}});
    folder.writeSettings("[ProgramState]\nCPType=USPOWERBALL\n");
    AppContext context(folder.path());
    context.workspace().loadCurrentGame();

    // Typed: the five numbers, a plus and the Powerball.
    AddTicketsDialog dialog(context.game(), QString(), 0, QDate(2026, 8, 3), nullptr);
    auto* numbers = child<QLineEdit>(&dialog, QStringLiteral("ticketNumbersEdit"));
    QTest::keyClicks(numbers, QStringLiteral("60,1,14,20,59+4"));
    QTest::keyClick(numbers, Qt::Key_Return);
    QTest::keyClicks(numbers, QStringLiteral("1,2,3,5,6+25"));
    QTest::keyClick(numbers, Qt::Key_Return);
    auto* typed = child<QListWidget>(&dialog, QStringLiteral("typedTicketsList"));
    QCOMPARE(typed->count(), 2);
    QCOMPARE(typed->item(0)->text(), QStringLiteral("01 14 20 59 60 + 04"));
    QTest::keyClicks(numbers, QStringLiteral("1,2,3,4,5"));
    QTest::keyClick(numbers, Qt::Key_Return); // no Powerball: refused, and said why
    QCOMPARE(typed->count(), 2);
    QVERIFY(folder.messages().back().contains(QStringLiteral("+ one number in 1..26")));
    kw::workspace::TicketRequest request = dialog.request();
    request.drawCount = 2;
    QVERIFY(kw::workspace::recordTickets(context.workspace(), context.game(),
                                         kw::workspace::requestedTickets(request).value())
                .ok());

    TicketsWindow window(context, QString(), 0, nullptr);
    auto* grid = child<QTableView>(&window, QStringLiteral("ticketBookGrid"));
    QStringList headings;
    for (int column = 4; column < grid->model()->columnCount(); ++column) {
        headings << grid->model()->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(headings,
             (QStringList{QStringLiteral("Best"), QStringLiteral("5+1"), QStringLiteral("5+0"),
                          QStringLiteral("4+1"), QStringLiteral("4+0"), QStringLiteral("3+1"),
                          QStringLiteral("3+0"), QStringLiteral("2+1"), QStringLiteral("1+1"),
                          QStringLiteral("0+1"), QStringLiteral("Won"), QStringLiteral("Expected")}));
    QCOMPARE(cell(grid, 0, 1), QStringLiteral("14 20 59 60 61 + 25"));
    QCOMPARE(cell(grid, 0, 4), QStringLiteral("4+0"));
    QCOMPARE(cell(grid, 2, 14),
             QStringLiteral("108.00")); // the fixed prizes: 100 for four, 4 each for the ball
    // The prizes editor offers Powerball's list and today's five, and shows the operator's fixed prizes.
    auto* lists = child<QComboBox>(&window, QStringLiteral("tierListBox"));
    QCOMPARE(lists->count(), 2);
    QCOMPARE(lists->currentData().toString(), QStringLiteral("powerball"));
    QCOMPARE(child<QLineEdit>(&window, QStringLiteral("m5s0PrizeEdit"))->text(),
             QStringLiteral("1000000.00"));
    QCOMPARE(child<QLineEdit>(&window, QStringLiteral("ticketPriceEdit"))->text(), QStringLiteral("2.00"));
}

QTEST_MAIN(MyTicketsTest)
void MyTicketsTest::theBookShowsInTheUsersLanguageAndItsReportIsSavedInEnglish()
{
    TicketsProgram p;
    p.record(setOf("2024-01-03", 1, {{1, 2, 3, 4, 5, 7}}));
    p.record(setOf("2024-01-06", 1, {{10, 11, 12, 13, 14, 15}}));
    const kw::testing::MarkingInstalled marking;
    TicketsWindow window(*p.context, QString(), 0, nullptr);
    auto* grid = child<QTableView>(&window, QStringLiteral("ticketBookGrid"));
    const auto heading = [grid](int column) {
        return grid->model()->headerData(column, Qt::Horizontal).toString();
    };
    QCOMPARE(heading(0), QStringLiteral("§Date¶"));
    QVERIFY2(heading(6).contains(QStringLiteral("§5+B¶")), qPrintable(heading(6)));
    QCOMPARE(cell(grid, 0, 0), QStringLiteral("2024-01-06"));
    QCOMPARE(cell(grid, 0, 1), QStringLiteral("10 11 12 13 14 15"));
    QCOMPARE(cell(grid, 0, 4), QStringLiteral("6"));
    QCOMPARE(cell(grid, 1, 4), QStringLiteral("§5+B¶"));
    QCOMPARE(cell(grid, 2, 0), QStringLiteral("§Total¶"));
    auto* sets = child<QTableView>(&window, QStringLiteral("ticketSetsGrid"));
    QCOMPARE(cell(sets, 0, 3), QStringLiteral("§typed¶"));
    QCOMPARE(child<QChartView>(&window, QStringLiteral("balanceChart"))->chart()->title(),
             QStringLiteral("§Balance of My Tickets: Test Lotto 6/49¶"));
    auto* prizeEdit = child<QWidget>(&window, QStringLiteral("match5bPrizeEdit"));
    auto* form = prizeEdit->parentWidget()->findChild<QFormLayout*>();
    QCOMPARE(static_cast<QLabel*>(form->labelForField(prizeEdit))->text(),
             QStringLiteral("§§§5 numbers¶ + bonus¶:¶"));
    const QString summary = child<QLabel>(&window, QStringLiteral("ticketSummary"))->text();
    // The tiers named in the summary are joined in the user's language too.
    QVERIFY2(summary.endsWith(QStringLiteral("§ No prize is set for matching §§6 numbers¶ or §§5 numbers¶ + "
                                             "bonus¶¶, so the tickets won at least that much.¶")),
             qPrintable(summary));

    const QString report = p.folder.file(QStringLiteral("report.csv"));
    p.folder.chooseFiles({report});
    QTest::mouseClick(child<QPushButton>(&window, QStringLiteral("saveReportButton")), Qt::LeftButton);
    QFile saved(report);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QCOMPARE(bytes, QByteArray::fromStdString(kw::tickets::ticketReportCsv(window.book())));
    QVERIFY(bytes.startsWith("date,numbers,tickets,cost,"));
    QVERIFY(!bytes.contains("\xc2\xa7")); // no mark of a translation
}

#include "mytickets_test.moc"
