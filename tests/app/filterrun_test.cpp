#include "app/common/progresswindow.h"
#include "app/filtration/selectcolumn.h"
#include "app/odds/oddsdialog.h"
#include "app/tickets/playticketsdialog.h"
#include "core/filtration/filters/filteroptions.h"
#include "filtrationprogram.h"
#include "guitest.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>

using kw::Combination;
using kw::filtration::FilterOptions;
using kw::testing::child;
using kw::testing::Program;
using kw::testing::records;

namespace {

const QString kNothingToFilter =
    QStringLiteral("You haven't finished the first step. Please select numbers before you filter. ");
const QString kNotAResultFile =
    QStringLiteral("This file isn't a filter result file for the current game type.");
const QString kWrongGame = QStringLiteral("This file was saved for a game of numbers 1..42, and the current "
                                          "game draws from 1..49: open a file saved for this game.");
const QString kEmptiesTheResult =
    QStringLiteral("The filters keep none of the %1 combinations.\nEmpty the result?");

/// The options with one row switched on: its mnemonic, its text and, for Delete Past Num, its window.
FilterOptions withRow(const char* mnemonic, const std::string& text = {}, int window = 0)
{
    FilterOptions options;
    kw::filtration::FilterRowOptions& row = options[*kw::filtration::findFilterRow(mnemonic)];
    row.on = true;
    row.text = text;
    if (window > 0) {
        row.window = window;
    }
    return options;
}

int oddCount(const Combination& record)
{
    return static_cast<int>(std::count_if(record.begin(), record.end(), [](int n) { return n % 2 == 1; }));
}

QAction* action(const Program& p, const char* name)
{
    return child<QAction>(p.panel, QLatin1String(name));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// While it lives, no file of the process may grow past `bytes`: a write beyond fails as on a full
/// disk, whatever the user's rights.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
};

} // namespace

class FilterRunTest : public QObject {
    Q_OBJECT

private slots:
    void filterKeepsWhatTheRowsAllowAndPublishesIt();
    void filterWithoutAResultSaysSo();
    void filterTakesWhatTheFieldsShowAndAsksBeforeItEmptiesTheResult();
    void aFailedFilterKeepsThePreviousResult();
    void aResultOnShowThatCannotBePlayedIsToldWithoutItsWorkFile();
    void theOddsOfTheResultAreCountedInTheOddsDialog();
    void deletePastNumComparesTheNewestDraws();
    void saveAndOpenFilterResultRoundTrip();
    void openFilterResultOfAnotherGameKeepsTheResult();
    void openFilterResultTakesAFileOfRecords();
    void openFilterResultRefusesADamagedFileOfRecords_data();
    void openFilterResultRefusesADamagedFileOfRecords();
    void saveWithoutAResultSaysSo();
    void selectionFilesRoundTripAndRefuseAnotherGame();
    void theLastPageOfALargeResultFitsItsSerialsAndPlainPageNumber();
};

void FilterRunTest::filterKeepsWhatTheRowsAllowAndPublishesIt()
{
    Program p;
    p.choosePool(1, 10);
    QVERIFY(p.select());
    const std::vector<Combination> all = p.resultRecords();
    QCOMPARE(all.size(), std::size_t(210));

    auto* progress = child<kw::app::ProgressWindow>(p.window.get(), QStringLiteral("TfrmProcess"));
    QVERIFY(p.runJob([&] {
        p.panel->filter(withRow("SJSS", "2,3"));
        QCOMPARE(progress->caption(), QStringLiteral("Filtering..."));
        QVERIFY(!p.window->isEnabled());
    }));
    std::vector<Combination> expected;
    std::copy_if(all.begin(), all.end(), std::back_inserter(expected),
                 [](const Combination& r) { return oddCount(r) == 2 || oddCount(r) == 3; });
    QCOMPARE(p.resultRecords(), expected);
    QCOMPARE(p.text("labTotalS"), QString::number(expected.size()));
    QCOMPARE(p.text("labSPage"), QStringLiteral("1"));
    QCOMPARE(p.grid()->model()->rowCount(), int(expected.size()));
    QVERIFY(p.window->isEnabled());
    QVERIFY(!progress->isVisible());
    // The status bar says what the filter did.
    QCOMPARE(child<QLabel>(p.window.get(), QStringLiteral("statusMiddle"))->text(),
             QStringLiteral("Kept %1 of 210 combinations").arg(expected.size()));

    // An empty Sum list keeps nothing, once the user agreed; a further Filter >> has nothing to work on.
    QVERIFY(p.runJob([&] { p.panel->filter(withRow("SSum")); }));
    QCOMPARE(p.folder.messages(), QStringList{kEmptiesTheResult.arg(expected.size())});
    QCOMPARE(p.text("labTotalS"), QStringLiteral("0"));
    QCOMPARE(p.text("labSPage"), QStringLiteral("1"));
    p.folder.clearMessages();
    p.panel->filter(FilterOptions());
    QVERIFY(!p.panel->isBusy());
    QCOMPARE(p.folder.messages(), QStringList{kNothingToFilter});
}

void FilterRunTest::filterWithoutAResultSaysSo()
{
    Program p;
    p.panel->filter(withRow("SJSS", "2"));
    QVERIFY(!p.panel->isBusy());
    QCOMPARE(p.folder.messages(), QStringList{kNothingToFilter});
}

void FilterRunTest::filterTakesWhatTheFieldsShowAndAsksBeforeItEmptiesTheResult()
{
    Program p;
    p.choosePool(1, 10);
    QVERIFY(p.select());
    const std::vector<Combination> all = p.resultRecords();
    auto* odd = p.find<QLineEdit>(QStringLiteral("txtSJSS"));
    p.find<QCheckBox>(QStringLiteral("chkSJSS"))->setChecked(true);

    // A field it cannot read stops Filter >> at the field, without a word elsewhere.
    odd->setText(QStringLiteral("2-x"));
    p.click("cmdSCut");
    QVERIFY(!p.panel->isBusy());
    QVERIFY(p.folder.messages().isEmpty());
    QVERIFY(p.find<QLabel>(QStringLiteral("filterFieldProblem"))->isVisible());
    QCOMPARE(p.resultRecords(), all);

    // The range it shows in its tooltip, typed: the combinations with two or three odd numbers.
    odd->setText(QStringLiteral("2-3"));
    QVERIFY(!p.find<QLabel>(QStringLiteral("filterFieldProblem"))->isVisible());
    QVERIFY(p.runJob([&] { p.click("cmdSCut"); }));
    std::vector<Combination> expected;
    std::copy_if(all.begin(), all.end(), std::back_inserter(expected),
                 [](const Combination& r) { return oddCount(r) == 2 || oddCount(r) == 3; });
    QCOMPARE(p.resultRecords(), expected);
    QVERIFY(p.folder.messages().isEmpty());

    // Options that keep nothing ask first; Cancel leaves the result as it was.
    odd->setText(QStringLiteral("6"));
    p.folder.answerConfirmations(false);
    QVERIFY(p.runJob([&] { p.click("cmdSCut"); }));
    QCOMPARE(p.folder.messages(), QStringList{kEmptiesTheResult.arg(expected.size())});
    QCOMPARE(p.resultRecords(), expected);
    QCOMPARE(p.text("labTotalS"), QString::number(expected.size()));
    QCOMPARE(p.grid()->model()->rowCount(), int(expected.size()));
    QVERIFY(p.window->isEnabled());
    QVERIFY(!child<kw::app::ProgressWindow>(p.window.get(), QStringLiteral("TfrmProcess"))->isVisible());
    QVERIFY(child<QLabel>(p.window.get(), QStringLiteral("statusMiddle"))
                ->text()
                .startsWith(QStringLiteral("The result stays")));
    QVERIFY(!QFile::exists(p.context->paths().filterOutputFile()));

    // OK empties it.
    p.folder.clearMessages();
    p.folder.answerConfirmations(true);
    QVERIFY(p.runJob([&] { p.click("cmdSCut"); }));
    QCOMPARE(p.folder.messages().size(), 1);
    QCOMPARE(p.text("labTotalS"), QStringLiteral("0"));
    QVERIFY(p.resultRecords().empty());
}

void FilterRunTest::aFailedFilterKeepsThePreviousResult()
{
    Program p;
    p.writeResult(records(450));
    p.panel->publishResult(450);
    p.click("cmdSNxtPage");
    const QByteArray before = p.resultBytes();
    // The new result cannot be written beside the old one: no file may grow past a byte.
    {
        const FileSizeLimit limit(1);
        QVERIFY(p.runJob([&] { p.panel->filter(withRow("SJSS", "2,3")); }));
    }
    QCOMPARE(p.folder.messages().size(), 1);
    // The message names no work file of the program, which the user never chose.
    QVERIFY2(p.folder.messages().front().startsWith(QStringLiteral("Cannot write the result on show: ")),
             qPrintable(p.folder.messages().front()));
    QVERIFY(!p.folder.messages().front().contains(QStringLiteral("zhtemp")));
    QCOMPARE(p.resultBytes(), before);
    QCOMPARE(p.text("labTotalS"), QStringLiteral("450"));
    QCOMPARE(p.cell(0, 0), QStringLiteral("201"));
}

void FilterRunTest::aResultOnShowThatCannotBePlayedIsToldWithoutItsWorkFile()
{
    Program p({kw::testing::makeDraw("2024-01-03", {1, 2, 3, 4, 5, 6})});
    // A result that is no result of the game: Play These Tickets refuses it in words the user knows.
    p.writeResult({{1, 2, 3, 4, 5, 50}});
    p.panel->publishResult(1);
    QTimer::singleShot(0, [&] {
        child<kw::app::PlayTicketsDialog>(p.window.get(), QStringLiteral("playTicketsDialog"))->accept();
    });
    QVERIFY(p.runJob([&] { action(p, "playTicketsAction")->trigger(); }));
    QCOMPARE(p.folder.messages(),
             QStringList{QStringLiteral("The result on show: record 1 is not six distinct "
                                        "ascending numbers in 1..49; no ticket was recorded.")});
}

void FilterRunTest::theOddsOfTheResultAreCountedInTheOddsDialog()
{
    Program p({kw::testing::makeDraw("2024-01-03", {1, 2, 3, 4, 5, 6})});
    p.choosePool(1, 7);
    QVERIFY(p.select());
    action(p, "oddsOfTicketsAction")->trigger();
    auto* dialog = child<kw::app::OddsDialog>(p.window.get(), QStringLiteral("oddsDialog"));
    QVERIFY(dialog->isVisible());
    QSignalSpy ended(dialog, &kw::app::OddsDialog::countEnded);
    QVERIFY(ended.count() == 1 || ended.wait(20000));
    // The seven tickets of a pool of seven, played together: each holds the jackpot of one draw.
    QVERIFY2(dialog->table().note().starts_with("The 7 tickets of the Filtration result played together"),
             dialog->table().note().c_str());
    QCOMPARE(dialog->table().cell(0, 1).text, std::string("7"));
    dialog->close();
}

void FilterRunTest::deletePastNumComparesTheNewestDraws()
{
    using kw::testing::makeDraw;
    Program p({makeDraw("2024-01-03", {1, 2, 3, 20, 21, 22}), makeDraw("2024-01-06", {4, 5, 6, 30, 31, 32}),
               makeDraw("2024-01-10", {7, 8, 9, 40, 41, 42})});
    p.choosePool(1, 9);
    QVERIFY(p.select());
    // The two newest draws hold 4..9: a record with three of 4, 5, 6 or of 7, 8, 9 goes; 1, 2, 3 stay.
    QVERIFY(p.runJob([&] { p.panel->filter(withRow("SHisR3", {}, 2)); }));
    for (const Combination& r : p.resultRecords()) {
        const auto has = [&r](int n) { return std::find(r.begin(), r.end(), n) != r.end(); };
        QVERIFY(!(has(4) && has(5) && has(6)));
        QVERIFY(!(has(7) && has(8) && has(9)));
    }
    // C(9, 6) less the 20 with 4, 5, 6 and the 20 with 7, 8, 9, one of them holding both.
    QCOMPARE(p.text("labTotalS"), QString::number(84 - 20 - 20 + 1));
}

void FilterRunTest::saveAndOpenFilterResultRoundTrip()
{
    Program p;
    const std::vector<Combination> made = records(450);
    p.writeResult(made);
    p.panel->publishResult(450);
    const QString saved = p.folder.file(QStringLiteral("tickets"));
    p.folder.chooseFiles({saved});
    QVERIFY(p.runJob([&] { p.click("cmdSSave"); }));
    QCOMPARE(p.folder.fileDialogTitles(), QStringList{QStringLiteral("Save Filter Result")});
    const QByteArray text = fileBytes(saved + QStringLiteral(".txt"));
    QCOMPARE(text.count('\n'), 450);
    QVERIFY(child<QLabel>(p.window.get(), QStringLiteral("statusMiddle"))
                ->text()
                .startsWith(QStringLiteral("Saved ")));
    QVERIFY(text.startsWith(" 01 42 43 44 45 46\r\n 01 42 43 44 45 47\r\n"));

    // Saving again over the file asks first; Cancel writes nothing.
    p.folder.chooseFiles({saved + QStringLiteral(".txt")});
    p.folder.answerConfirmations(false);
    p.click("cmdSSave");
    QVERIFY(!p.panel->isBusy());
    QCOMPARE(p.folder.messages(), QStringList{QStringLiteral(
                                      "A file already exists there. \nDo you really want to replace it?  ")});
    p.folder.answerConfirmations(true);

    p.writeResult(records(3));
    p.panel->publishResult(3);
    p.folder.chooseFiles({saved + QStringLiteral(".txt")});
    p.folder.clearMessages();
    QVERIFY(p.runJob([&] { action(p, "pMnuS3Open")->trigger(); }));
    QCOMPARE(p.folder.messages(),
             QStringList{QStringLiteral("This operation will replace the result in the grid.\n"
                                        "Do you really want to continue?")});
    QCOMPARE(p.resultRecords(), made);
    QCOMPARE(p.text("labTotalS"), QStringLiteral("450"));
    QCOMPARE(p.text("labSPage"), QStringLiteral("3"));
    QCOMPARE(p.cell(0, 1), QStringLiteral("  01 42 43 44 45 46"));
}

void FilterRunTest::openFilterResultOfAnotherGameKeepsTheResult()
{
    Program p;
    p.writeResult(records(201));
    p.panel->publishResult(201);
    const QByteArray before = p.resultBytes();
    const QString file = p.folder.file(QStringLiteral("other.txt"));
    writeFile(file, " 01 02 03 04 05 06\r\n1 2 3 4 5 6\r\n");
    p.folder.chooseFiles({file});
    QVERIFY(p.runJob([&] { action(p, "pMnuS3Open")->trigger(); }));
    QCOMPARE(p.folder.messages().last(), kNotAResultFile);
    QCOMPARE(p.resultBytes(), before);
    QCOMPARE(p.text("labTotalS"), QStringLiteral("201"));
    QCOMPARE(p.grid()->model()->rowCount(), 200);

    // Cancelling the confirmation opens nothing.
    p.folder.answerConfirmations(false);
    p.folder.chooseFiles({file});
    action(p, "pMnuS3Open")->trigger();
    QVERIFY(!p.panel->isBusy());
    QVERIFY(p.folder.fileDialogTitles().size() == 1);
}

void FilterRunTest::openFilterResultTakesAFileOfRecords()
{
    Program p;
    p.writeResult(records(3));
    p.panel->publishResult(3);
    const std::vector<Combination> made = records(450);
    const QString file = p.folder.file(QStringLiteral("tickets.bin"));
    writeFile(file, kw::testing::recordBytes(made));
    p.folder.chooseFiles({file});
    QVERIFY(p.runJob([&] { action(p, "pMnuS3Open")->trigger(); }));
    QCOMPARE(p.resultRecords(), made);
    QCOMPARE(p.text("labTotalS"), QStringLiteral("450"));
    QCOMPARE(p.cell(0, 1), QStringLiteral("  01 42 43 44 45 46"));
}

void FilterRunTest::openFilterResultRefusesADamagedFileOfRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fault");
    const QByteArray good = kw::testing::recordBytes(records(2));
    QTest::newRow("thirteen bytes") << good + '\x01'
                                    << QStringLiteral(
                                           "its size of 13 bytes is not a whole number of 6-byte records");
    QTest::newRow("bytes that are no numbers")
        << good + QByteArray("\xff\x00\xc8\x03\x03\x01", 6)
        << QStringLiteral("record 3 is not six distinct ascending numbers in 1..49");
    QTest::newRow("a number above the game")
        << kw::testing::recordBytes({{1, 2, 3, 4, 5, 50}}) + good
        << QStringLiteral("record 1 is not six distinct ascending numbers in 1..49");
}

void FilterRunTest::openFilterResultRefusesADamagedFileOfRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fault);
    Program p;
    p.writeResult(records(201));
    p.panel->publishResult(201);
    const QByteArray before = p.resultBytes();
    const QString file = p.folder.file(QStringLiteral("bad.bin"));
    writeFile(file, bytes);
    p.folder.chooseFiles({file});
    QVERIFY(p.runJob([&] { action(p, "pMnuS3Open")->trigger(); }));
    QCOMPARE(p.folder.messages().last(), file + QStringLiteral(": ") + fault);
    QCOMPARE(p.resultBytes(), before);
    QCOMPARE(p.text("labTotalS"), QStringLiteral("201"));
    QCOMPARE(p.grid()->model()->rowCount(), 200);
    QCOMPARE(p.cell(0, 1), QStringLiteral("  01 42 43 44 45 46"));
}

void FilterRunTest::saveWithoutAResultSaysSo()
{
    Program p;
    p.click("cmdSSave");
    QCOMPARE(p.folder.messages(),
             QStringList{QStringLiteral("The result is empty: make combinations with Select >> first.")});
    QVERIFY(p.folder.fileDialogTitles().isEmpty());
}

void FilterRunTest::selectionFilesRoundTripAndRefuseAnotherGame()
{
    Program p;
    for (const int n : {3, 7, 11, 19, 25, 30}) {
        p.clickNumber(n);
    }
    const QString saved = p.folder.file(QStringLiteral("pool"));
    p.folder.chooseFiles({saved});
    action(p, "pMnuS1SaveFlt")->trigger();
    QCOMPARE(fileBytes(saved + QStringLiteral(".sfs")),
             QByteArray("Kestrelwing\r\n49\r\nR:030711192530\r\n"));

    action(p, "pMnuS1Clear")->trigger();
    QCOMPARE(p.text("labSRCount"), QStringLiteral("Selected Count: 0"));
    p.clickNumber(40);
    p.folder.chooseFiles({saved + QStringLiteral(".sfs")});
    action(p, "pMnuS1OpenFlt")->trigger();
    QCOMPARE(p.panel->selectColumn()->pool(), (std::vector<int>{3, 7, 11, 19, 25, 30}));
    QCOMPARE(p.text("labSRCount"), QStringLiteral("Selected Count: 6"));
    QCOMPARE(p.folder.fileDialogTitles(),
             (QStringList{QStringLiteral("Save Selection"), QStringLiteral("Open Selection")}));

    const QString other = p.folder.file(QStringLiteral("other.sfs"));
    writeFile(other, "Kestrelwing\r\n42\r\nR:0102\r\n");
    p.folder.chooseFiles({other});
    action(p, "pMnuS1OpenFlt")->trigger();
    QCOMPARE(p.folder.messages().last(), kWrongGame);
    QVERIFY(p.panel->selectColumn()->pool().empty());
}

void FilterRunTest::theLastPageOfALargeResultFitsItsSerialsAndPlainPageNumber()
{
    Program p;
    p.writeResult(records(250000));
    p.panel->publishResult(250000);
    auto* edit = p.find<QLineEdit>(QStringLiteral("txtSCurrentPage"));
    edit->setText(QStringLiteral("1250"));
    p.click("cmdSGotoPage");
    QCOMPARE(edit->text(), QStringLiteral("1250"));
    QCOMPARE(p.text("labSPage"), QStringLiteral("1250"));
    QCOMPARE(p.cell(199, 0), QStringLiteral("250000"));
    const int needed = p.grid()->fontMetrics().horizontalAdvance(QStringLiteral("250000"));
    QVERIFY(p.grid()->columnWidth(0) > needed);
}

QTEST_MAIN(FilterRunTest)
#include "filterrun_test.moc"
