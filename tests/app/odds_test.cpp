// Tools > Odds: the tiers of one ticket of the current game, the odds of a set of tickets counted on a
// worker thread, and Save and Print of the table with its note.

#include "app/common/appcontext.h"
#include "app/mainwindow/mainwindow.h"
#include "app/odds/oddsdialog.h"
#include "app/output/printpreview.h"
#include "core/output/gridtext.h"
#include "guitest.h"
#include "markedtexts.h"
#include "workspace/operations/ticketbook.h"

#include <QAction>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

using kw::app::AppContext;
using kw::app::OddsDialog;
using kw::testing::child;
using kw::testing::GuiTestFolder;

namespace {

// Reads the display text of each cell in one row through the model, so the tests compare the words
// and formatted figures a user sees, not the numbers behind them.
QStringList rowTexts(const QTableView* grid, int row)
{
    QStringList texts;
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        texts << grid->model()->index(row, column).data().toString();
    }
    return texts;
}

} // namespace

// Qt Test runs each private slot as a test, with init() before it and cleanup() after it. Every
// test therefore starts from a fresh folder and context, and what one test saves or counts can't
// reach the next.
class OddsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void toolsOddsShowsEachTierOfLottoSixFortyNine();
    void theTableIsSavedAndPrintedWithItsNote();
    void aSetOfTicketsIsCountedOnAWorkerThread();
    void aFileThatHoldsNoTicketsOfTheGameIsRefused();
    void theOddsShowInTheUsersLanguageAndAreSavedInEnglish();

private:
    QString writeFile(const QString& name, const QByteArray& text) const;
    /// What Save writes, into a file chosen in the folder.
    QByteArray saveTable(OddsDialog& dialog) const;
    /// Counts the tickets of the file chosen with "Tickets from a File..." and waits for the count.
    void countFile(OddsDialog& dialog, const QString& file) const;

    std::unique_ptr<GuiTestFolder> m_folder;
    std::unique_ptr<AppContext> m_context;
};

void OddsTest::init()
{
    // The built-in database: Canadian Lotto 6/49, six of 49 and a bonus number, with a price and prizes.
    m_folder = std::make_unique<GuiTestFolder>();
    // The settings have to be on disk before the context is made on this folder, because the game
    // to load is chosen by CPType.
    m_folder->writeSettings("[ProgramState]\nCPType=CA649\n");
    m_context = std::make_unique<AppContext>(m_folder->path());
    m_context->workspace().loadCurrentGame();
    kw::tickets::PrizeTable prizes;
    // Money is held in hundredths: 300 shows as 3.00 and 25'000'050 as 250,000.50. match5 gets no
    // prize on purpose, so the table has a tier whose prize reads 0.00.
    prizes.price = 300;
    prizes.setPrize("match6", 500'000'000);
    prizes.setPrize("match5b", 25'000'050);
    prizes.setPrize("match4", 1'000);
    prizes.setPrize("match3", 500);
    // A QVERIFY that fails in init() makes Qt Test skip the test function, so no test compares
    // figures against a table without prizes.
    QVERIFY(kw::workspace::setTicketPrizes(m_context->workspace(), m_context->game(), prizes).ok());
}

void OddsTest::cleanup()
{
    // The hook set by the print test captures a local vector by reference. Clearing it here drops
    // it even when that test returns early on a failed check.
    kw::app::PrintPreview::setHook({});
    // The context was opened on the folder's path, so it goes first and the folder outlives it.
    m_context.reset();
    m_folder.reset();
}

QString OddsTest::writeFile(const QString& name, const QByteArray& text) const
{
    // Returns the full path, or an empty string when the file can't be opened. The QFile closes as
    // it leaves scope, which flushes the text before the caller uses the path.
    QFile file(m_folder->file(name));
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    file.write(text);
    return file.fileName();
}

QByteArray OddsTest::saveTable(OddsDialog& dialog) const
{
    const QString name = m_folder->file(QStringLiteral("odds.csv"));
    // The answer to the file dialog is set before the click, since the click handler asks for the
    // file while mouseClick() is still running.
    m_folder->chooseFiles({name});
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("cmdReportSave")), Qt::LeftButton);
    QFile saved(name);
    return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
}

void OddsTest::countFile(OddsDialog& dialog, const QString& file) const
{
    // The spy is connected before the click so that a count which ends early is still recorded.
    // wait() only notices signals emitted after it starts, hence the check of count() first.
    QSignalSpy ended(&dialog, &OddsDialog::countEnded);
    m_folder->chooseFiles({file});
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("oddsTicketsButton")), Qt::LeftButton);
    QVERIFY(ended.count() == 1 || ended.wait(20000));
}

void OddsTest::toolsOddsShowsEachTierOfLottoSixFortyNine()
{
    kw::app::MainWindow window(*m_context);
    window.show();
    m_folder->clearMessages();
    QAction* odds = child<QAction>(&window, QStringLiteral("odds"));
    QCOMPARE(odds->text(), QStringLiteral("Odds..."));
    bool seen = false;
    // trigger() doesn't return until the dialog is closed, so the checks are queued to run in the
    // dialog's own event loop. The flag is set after the last check, and a failed one returns from
    // the lambda early, leaving it false.
    QTimer::singleShot(0, [&] {
        auto* dialog = child<OddsDialog>(&window, QStringLiteral("oddsDialog"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Odds: Lotto 6/49"));
        auto* grid = child<QTableView>(dialog, QStringLiteral("tsReport"));
        // Five prize tiers, then the row for any prize and the row for the return.
        QCOMPARE(grid->model()->rowCount(), 7);
        // Ways count the six numbers and the bonus together: 13,983,816 draws times 43 bonus
        // numbers. The jackpot takes one draw with any of the 43 bonuses, so 43 ways give 1 in
        // 13,983,816, and 5,000,000.00 divided by that is 0.3576.
        QCOMPARE(rowTexts(grid, 0),
                 (QStringList{"6 numbers", "43", "7.151e-08", "13,983,816.00", "5,000,000.00", "0.3576"}));
        // 6 choices of the missed number times 43 for the drawn one, with the bonus fixed as the
        // missed number: 258. Without the bonus, 42 others remain, which gives the next row's 258
        // x 42 = 10,836.
        QCOMPARE(rowTexts(grid, 1), (QStringList{"5 numbers + bonus", "258", "4.291e-07", "2,330,636.00",
                                                 "250,000.50", "0.1073"}));
        QCOMPARE(rowTexts(grid, 2).mid(0, 5),
                 (QStringList{"5 numbers", "10,836", "1.802e-05", "55,491.33", "0.00"}));
        QCOMPARE(rowTexts(grid, 4).mid(0, 4), (QStringList{"3 numbers", "10,613,260", "0.01765", "56.66"}));
        QCOMPARE(rowTexts(grid, 5),
                 (QStringList{"Any prize", "11,206,832", "0.01864", "53.66", "", "0.5628"}));
        // The expected values of the tiers add up to 0.5628; divided by the price of 3.00 that is
        // 0.1876.
        QCOMPARE(rowTexts(grid, 6), (QStringList{"Return per unit staked", "", "", "", "", "0.1876"}));
        QCOMPARE(
            child<QLabel>(dialog, QStringLiteral("reportNote"))->text(),
            QStringLiteral("One ticket of Lotto 6/49 on one draw. The ticket costs 3.00 and wins 0.5628 on "
                           "average. A tier without a prize counts 0."));
        QVERIFY(!child<QProgressBar>(dialog, QStringLiteral("oddsProgress"))->isVisible());
        QVERIFY(!child<QPushButton>(dialog, QStringLiteral("oddsStopButton"))->isVisible());
        seen = true;
        // Closing the dialog ends its event loop and lets trigger() return.
        dialog->reject();
    });
    odds->trigger();
    QVERIFY(seen);
    QVERIFY2(m_folder->messages().isEmpty(), qPrintable(m_folder->messages().join('\n')));
}

void OddsTest::theTableIsSavedAndPrintedWithItsNote()
{
    OddsDialog dialog(*m_context, nullptr);
    const QByteArray bytes = saveTable(dialog);
    QCOMPARE(bytes, QByteArray::fromStdString(kw::output::gridText(dialog.table())));
    QVERIFY(bytes.startsWith("\"Tier\",\"Ways\",\"Probability\",\"1 in\",\"Prize\",\"Expected value\",\r\n"
                             "\"6 numbers\",\"43\","));
    // The note follows the table after an empty line, as a quoted cell of its own with the same
    // trailing comma as the other rows.
    QVERIFY(bytes.endsWith("\r\n\r\n\"" + QByteArray::fromStdString(dialog.table().note()) + "\",\r\n"));

    std::vector<std::string> printed;
    // The hook receives the laid out document in place of a preview window, so the test can gather
    // every text of every page.
    kw::app::PrintPreview::setHook(
        [&](QPrinter&, const kw::output::ReportDocument& document, const kw::app::PrintPreview::Paint&) {
            for (const auto& page : document.pages) {
                for (const auto& text : page.texts) {
                    printed.push_back(text.text);
                }
            }
        });
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("cmdReportPrint")), Qt::LeftButton);
    for (const std::string& text :
         {std::string("Odds: Lotto 6/49"), std::string("13,983,816.00"), dialog.table().note()}) {
        QVERIFY2(std::find(printed.begin(), printed.end(), text) != printed.end(), text.c_str());
    }
}

void OddsTest::aSetOfTicketsIsCountedOnAWorkerThread()
{
    OddsDialog dialog(*m_context, nullptr);
    dialog.show();
    // Two tickets that share five numbers: each tier's ways twice one ticket's; a jackpot of either.
    const QString file =
        writeFile(QStringLiteral("picks.txt"), " 01 02 03 04 05 06\r\n 01 02 03 04 05 07\r\n");
    countFile(dialog, file);
    QVERIFY2(m_folder->messages().isEmpty(), qPrintable(m_folder->messages().join('\n')));
    auto* grid = child<QTableView>(&dialog, QStringLiteral("tsReport"));
    // The jackpot ways double to 86 because one draw can't match both tickets in full, and
    // 13,983,816 / 2 is 6,991,908.
    QCOMPARE(rowTexts(grid, 0).mid(0, 4), (QStringList{"6 numbers", "86", "1.43e-07", "6,991,908.00"}));
    QCOMPARE(rowTexts(grid, 1).mid(0, 2), (QStringList{"5 numbers + bonus", "516"}));
    QCOMPARE(dialog.table().cell(6, 5).text, "0.1876"); // the return of each ticket, for the two
    QVERIFY(
        dialog.table().note().starts_with("The 2 tickets of picks.txt played together on one draw of Lotto "
                                          "6/49: "));
    // Twice the unrounded 0.56276 is 1.1255; doubling the displayed 0.5628 would give 1.1256.
    QVERIFY(dialog.table().note().find(" The tickets cost 6.00 and win 1.1255 on average.") !=
            std::string::npos);
    QVERIFY(!dialog.isBusy());
    QVERIFY(child<QPushButton>(&dialog, QStringLiteral("cmdReportSave"))->isEnabled());
    QVERIFY(!child<QProgressBar>(&dialog, QStringLiteral("oddsProgress"))->isVisible());

    // The Filtration result's tickets come the same way, named as the caller names them.
    QSignalSpy ended(&dialog, &OddsDialog::countEnded);
    // The call returns while the count is still running, so the busy state and the disabled Save
    // can be checked before wait() lets the event loop deliver the end.
    dialog.countTickets(file, QStringLiteral("the Filtration result"));
    QVERIFY(dialog.isBusy());
    QVERIFY(!child<QPushButton>(&dialog, QStringLiteral("cmdReportSave"))->isEnabled());
    QVERIFY(ended.wait(20000));
    QVERIFY(dialog.table().note().starts_with("The 2 tickets of the Filtration result played together"));
}

void OddsTest::aFileThatHoldsNoTicketsOfTheGameIsRefused()
{
    OddsDialog dialog(*m_context, nullptr);
    const std::string before = kw::output::gridText(dialog.table());
    // 50 is outside the game's 1 to 49, so the only line is refused. The table must stay exactly
    // as it was before the attempt.
    countFile(dialog, writeFile(QStringLiteral("bad.txt"), " 01 02 03 04 05 50\r\n"));
    QCOMPARE(m_folder->messages().size(), 1);
    QVERIFY2(m_folder->messages().front().contains(QStringLiteral("line 1")),
             qPrintable(m_folder->messages().front()));
    QCOMPARE(kw::output::gridText(dialog.table()), before);
    QVERIFY(!dialog.isBusy());
}

// The macro needs only the class declaration, so the test defined below it runs as well.
QTEST_MAIN(OddsTest)
void OddsTest::theOddsShowInTheUsersLanguageAndAreSavedInEnglish()
{
    // Marks each translated phrase with § and ¶ while this object lives. It comes before the
    // dialog, whose title and texts are built in the constructor.
    const kw::testing::MarkingInstalled marking;
    OddsDialog dialog(*m_context, nullptr);
    auto* grid = child<QTableView>(&dialog, QStringLiteral("tsReport"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("§Odds: Lotto 6/49¶"));
    QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("§1 in¶"));
    // A tier's words are put together in the user's language, phrase by phrase; the figures stand.
    QCOMPARE(rowTexts(grid, 1).mid(0, 4),
             (QStringList{"§§5 numbers¶ + bonus¶", "258", "4.291e-07", "2,330,636.00"}));
    QCOMPARE(rowTexts(grid, 5).front(), QStringLiteral("§Any prize¶"));
    QCOMPARE(
        child<QLabel>(&dialog, QStringLiteral("reportNote"))->text(),
        QStringLiteral("§One ticket of Lotto 6/49 on one draw.¶ §The ticket costs 3.00 and wins 0.5628 on "
                       "average.¶ §A tier without a prize counts 0.¶"));

    // The same dialog that shows marked texts must save plain English, without a single mark in
    // the header, the tiers or the note.
    const QByteArray bytes = saveTable(dialog);
    QVERIFY(bytes.startsWith("\"Tier\",\"Ways\",\"Probability\",\"1 in\",\"Prize\",\"Expected value\",\r\n"
                             "\"6 numbers\",\"43\","));
    QVERIFY(bytes.contains("\"5 numbers + bonus\""));
    QVERIFY(bytes.endsWith("\"One ticket of Lotto 6/49 on one draw. The ticket costs 3.00 and wins 0.5628 on "
                           "average. A tier without a prize counts 0.\",\r\n"));
}

#include "odds_test.moc"
