/*
 * Tests the use cases around filter results: selecting combinations, filtering, saving, opening,
 * paging, checking tickets, measuring coverage, designing wheels and switching games. Most follow
 * one pattern: fill a request, let a prepare function accept or refuse it, then run the task and
 * compare the files it leaves. The work file of the result on show is the state they share, so
 * many tests first fill it with selectAll and compare its bytes before and after. Binary results
 * hold six bytes a record, text results one line a record.
 */
#include "core/filtration/combinations/resulttextfile.h"
#include "core/filtration/filters/filterrows.h"
#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/selection/generation.h"
#include "testdatabase.h"
#include "workspace/filtration/coverage.h"
#include "workspace/filtration/filterrun.h"
#include "workspace/filtration/resultfiles.h"
#include "workspace/filtration/selection.h"
#include "workspace/filtration/shownresult.h"
#include "workspace/filtration/ticketcheck.h"
#include "workspace/filtration/wheeldesign.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::Combination;
using kw::Expected;
using kw::testing::makeDraw;
using kw::testing::makeGame;
using kw::workspace::ResultFile;
using kw::workspace::Workspace;

namespace {

/// An application folder whose game of 49 numbers has three draws, the newest holding 1..5 and 8.
struct Folder {
    // Declared before the workspace because that is built from its path; members are destroyed in
    // reverse, so the folder is deleted last.
    QTemporaryDir dir;
    Workspace workspace{dir.path()};
    kw::Game game;

    Folder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        kw::testing::writeLotteryDatabase(
            dir.filePath(QStringLiteral("data/db.sqlite")),
            {{makeGame(1, "TEST49", "Test Lotto", 49),
              {makeDraw("2024-01-03", {1, 2, 3, 4, 5, 6}), makeDraw("2024-01-06", {1, 2, 3, 4, 5, 7}),
               makeDraw("2024-01-10", {1, 2, 3, 4, 5, 8})}}});
        // The game can be looked up only now: the workspace is built before this body writes the
        // database.
        game = workspace.game(QStringLiteral("TEST49"));
    }

    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // A file that is missing or cannot be opened gives an empty array, the same as an empty file.
    // Where the difference matters, a test has to ask QFile::exists.
    QByteArray bytes(const QString& path) const
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    void write(const QString& path, const QByteArray& bytes) const
    {
        QFile out(path);
        // In a helper, a failed ASSERT returns from the helper only. The test is marked as failed
        // but goes on.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray shown() const { return bytes(workspace.paths().combinationFile()); }
    // Lists the top folder only, so the database and the work files under data do not show up.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    /// The records of a pool of 1..k in the result on show.
    void selectAll(int k)
    {
        kw::workspace::SelectionRequest request;
        request.game = game;
        request.pool = pool(k);
        // All six-number combinations of the pool are written, C(k, 6) of them: 7 for k = 7 and 28
        // for k = 8. The tests tell two results apart by these counts.
        const Expected<std::uint64_t> made =
            kw::workspace::prepareSelection(workspace, request).value().run();
        ASSERT_TRUE(made) << made.message();
    }
    static std::vector<int> pool(int k)
    {
        std::vector<int> numbers;
        for (int n = 1; n <= k; ++n) {
            numbers.push_back(n);
        }
        return numbers;
    }
};

QByteArray recordBytes(std::initializer_list<Combination> records)
{
    QByteArray bytes;
    for (const Combination& record : records) {
        // Takes the six numbers as raw bytes, one each, which is the record form of the .bin files
        // and of the work file.
        bytes.append(reinterpret_cast<const char*>(record.data()), 6);
    }
    return bytes;
}

kw::filtration::FilterOptions withRow(const char* mnemonic, const std::string& text, int window = 0)
{
    kw::filtration::FilterOptions options;
    // The lookup is dereferenced unchecked, so the mnemonic must be one that findFilterRow knows.
    kw::filtration::FilterRowOptions& row = options[*kw::filtration::findFilterRow(mnemonic)];
    row.on = true;
    row.text = text;
    // A window of 0 means that the row keeps its default.
    if (window > 0) {
        row.window = window;
    }
    return options;
}

TEST(FiltrationUseCases, ASelectionIntoANamedTextFileLeavesOnlyThatFile)
{
    Folder folder;
    kw::workspace::SelectionRequest request;
    request.game = folder.game;
    request.pool = Folder::pool(7);
    request.target = ResultFile::named(folder.file("seven.txt"));
    const Expected<std::uint64_t> made =
        kw::workspace::prepareSelection(folder.workspace, request).value().run();
    ASSERT_TRUE(made) << made.message();
    // Six of seven numbers leave one out, so there are 7 combinations.
    EXPECT_EQ(*made, 7u);
    const QByteArray text = folder.bytes(folder.file("seven.txt"));
    // Each line starts with a space and ends in CR LF; the records ascend, with the last number
    // changing fastest.
    EXPECT_TRUE(text.startsWith(" 01 02 03 04 05 06\r\n 01 02 03 04 05 07\r\n")) << text.constData();
    EXPECT_EQ(text.count("\r\n"), 7);
    // The target lies in the top folder, so a scratch file left beside it would be listed here.
    EXPECT_EQ(folder.files(), QStringList{QStringLiteral("seven.txt")}) << "a scratch file was left";
}

TEST(FiltrationUseCases, RefusedSelectionsTouchNothing)
{
    Folder folder;
    folder.selectAll(7);
    // Taken before the loop: no refusal may change these bytes, and each case is compared with the
    // same copy.
    const QByteArray before = folder.shown();
    struct Case {
        kw::filtration::SelectionMode mode;
        int poolSize;
        bool sampled;
        std::string_view message;
    } cases[] = {
        {kw::filtration::SelectionMode::All, 6, false, kw::filtration::kPoolTooSmallMessage},
        {kw::filtration::SelectionMode::Wheel, 34, false, kw::filtration::kWheelPoolMessage},
        // The result on show holds seven records, not the twenty asked for.
        {kw::filtration::SelectionMode::RandomDraws, 0, true, kw::filtration::kResultTooSmallMessage},
    };
    for (const Case& c : cases) {
        kw::workspace::SelectionRequest request;
        request.game = folder.game;
        request.mode = c.mode;
        // The random case has size 0 and so an empty pool, as it draws from an existing result
        // instead.
        request.pool = Folder::pool(c.poolSize);
        if (c.sampled) {
            request.sampled = ResultFile::shown();
        }
        // The request is refused while it is prepared, so run() is never reached.
        const auto task = kw::workspace::prepareSelection(folder.workspace, request);
        EXPECT_FALSE(task);
        EXPECT_EQ(task.message(), c.message);
        EXPECT_EQ(folder.shown(), before);
    }
}

TEST(FiltrationUseCases, RandomDrawsSampleTheResultOnShow)
{
    Folder folder;
    folder.selectAll(7);
    kw::workspace::SelectionRequest request;
    request.game = folder.game;
    request.mode = kw::filtration::SelectionMode::RandomDraws;
    // Seven draws from seven records must take each of them once, which makes the outcome of a
    // random choice predictable: only the order could differ.
    request.drawCount = 7;
    request.sampled = ResultFile::shown();
    // Copied before the run, because the sample is read from the result on show and written back
    // to it.
    const QByteArray all = folder.shown();
    const Expected<std::uint64_t> made =
        kw::workspace::prepareSelection(folder.workspace, request).value().run();
    ASSERT_TRUE(made) << made.message();
    EXPECT_EQ(folder.shown(), all) << "every record, in file order";
}

TEST(FiltrationUseCases, FilterReadsTheNewestDrawsAndWritesANamedFile)
{
    Folder folder;
    // Against the newest draw, 1 2 3 4 5 8, these records have six, five and no numbers in common.
    folder.write(folder.file("in.bin"),
                 recordBytes({{1, 2, 3, 4, 5, 8}, {1, 2, 3, 4, 5, 9}, {10, 11, 12, 13, 14, 15}}));
    kw::workspace::FilterRequest request;
    request.game = folder.game;
    // Five numbers or more in common with the newest draw: the first two records go.
    request.options = withRow("SHisR5", {}, 1);
    request.input = ResultFile::named(folder.file("in.bin"));
    request.target = ResultFile::named(folder.file("out.txt"));
    const Expected<kw::filtration::FilterResult> result =
        kw::workspace::prepareFilter(folder.workspace, request).value().run();
    ASSERT_TRUE(result) << result.message();
    EXPECT_EQ(result->read, 3u);
    EXPECT_EQ(result->kept, 1u);
    // A target named .txt is written as text although the input was binary.
    EXPECT_EQ(folder.bytes(folder.file("out.txt")), " 10 11 12 13 14 15\r\n");
}

TEST(FiltrationUseCases, FilterOptionsThatCannotRunAreRefusedBeforeAnythingIsTouched)
{
    Folder folder;
    folder.selectAll(7);
    const QByteArray before = folder.shown();
    const auto task =
        kw::workspace::prepareFilter(folder.workspace, {folder.game, withRow("SRedN", "01,02|x")});
    EXPECT_FALSE(task);
    EXPECT_EQ(task.message(), kw::filtration::kBadAdvNumbersMessage);
    EXPECT_EQ(folder.shown(), before);
}

TEST(FiltrationUseCases, AResultSavedAndOpenedAgainIsTheSame)
{
    Folder folder;
    folder.selectAll(8);
    const QByteArray made = folder.shown();
    const Expected<std::uint64_t> saved =
        kw::workspace::prepareSaveResult(folder.workspace, folder.game, folder.file("saved.txt"))
            .value()
            .run();
    ASSERT_TRUE(saved) << saved.message();
    EXPECT_EQ(*saved, 28u);

    // Replaces the 28 records on show by 7, so that the comparison below can succeed only if the
    // saved file was really opened.
    folder.selectAll(7);
    const Expected<std::uint64_t> opened =
        kw::workspace::prepareOpenResult(folder.workspace, folder.game, folder.file("saved.txt"))
            .value()
            .run();
    ASSERT_TRUE(opened) << opened.message();
    EXPECT_EQ(*opened, 28u);
    // The way from binary to text and back loses nothing, the order of the records included.
    EXPECT_EQ(folder.shown(), made);

    // Page 2 of pages of ten records.
    const Expected<kw::workspace::ResultPage> page =
        kw::workspace::readResultPage(folder.workspace, ResultFile::shown(), folder.game, 2, 10);
    ASSERT_TRUE(page) << page.message();
    // Pages count from 1 and record indexes from 0: page 2 of ten starts at (2 - 1) x 10 = 10. The
    // count of 28 is that of the whole result, not of the page.
    EXPECT_EQ(page->firstIndex, 10u);
    EXPECT_EQ(page->count, 28u);
    ASSERT_EQ(page->records.size(), 10u);
    // C(5, 3) = 10 combinations of 1..8 begin with 1 2 3 and fill the first page, so the eleventh
    // record is the first one without a 3.
    EXPECT_EQ(page->records.front(), kw::filtration::Record::of({1, 2, 4, 5, 6, 7}));
}

TEST(FiltrationUseCases, AFileOfAnotherGameIsRefusedAndTheResultOnShowStays)
{
    Folder folder;
    folder.selectAll(7);
    const QByteArray before = folder.shown();
    // The line is well formed, but 50 lies outside the game's 1..49.
    folder.write(folder.file("other.txt"), " 01 02 03 04 05 50\r\n");
    const Expected<std::uint64_t> opened =
        kw::workspace::prepareOpenResult(folder.workspace, folder.game, folder.file("other.txt"))
            .value()
            .run();
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.message(), "This file isn't a filter result file for the current game type.");
    EXPECT_EQ(folder.shown(), before);

    // A named file is read whole: a damaged record anywhere refuses its page.
    folder.write(folder.file("damaged.bin"), recordBytes({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 50}}));
    // Page 1 of size 1 would need the first record only, which is sound; the damage is in the
    // second. The message counts records from 1.
    const Expected<kw::workspace::ResultPage> page = kw::workspace::readResultPage(
        folder.workspace, ResultFile::named(folder.file("damaged.bin")), folder.game, 1, 1);
    EXPECT_FALSE(page);
    EXPECT_NE(page.message().find("record 2"), std::string::npos) << page.message();
}

TEST(FiltrationUseCases, CheckMatchesTheTicketsOfANamedTextFile)
{
    Folder folder;
    // Against the newest draw, 1 2 3 4 5 8, the first ticket matches six numbers and the second
    // three.
    folder.write(folder.file("tickets.txt"), " 01 02 03 04 05 08\r\n 01 02 03 20 21 22\r\n");
    kw::workspace::CheckRequest request;
    request.game = folder.game;
    request.tickets = ResultFile::named(folder.file("tickets.txt"));
    const Expected<kw::filtration::TicketCheck> check =
        kw::workspace::prepareCheck(folder.workspace, request).value().run();
    ASSERT_TRUE(check) << check.message();
    // The request names no draws, and one is checked: the newest.
    ASSERT_EQ(check->draws.size(), 1u);
    EXPECT_EQ(check->draws[0].draw.date, "2024-01-10");
    EXPECT_EQ(check->total(6), 1u);
    // Totals count exact matches, so the ticket with six is not counted again among those with
    // three.
    EXPECT_EQ(check->total(3), 1u);
    EXPECT_EQ(kw::workspace::drawDates(folder.workspace, folder.game),
              (QStringList{"2024-01-03", "2024-01-06", "2024-01-10"}));
}

TEST(FiltrationUseCases, CoverageRefusesASmallPoolFirstAndCountsNarrowedUniversesDrawByDraw)
{
    Folder folder;
    folder.selectAll(7);
    kw::workspace::CoverageRequest request;
    // Two things are wrong at once, a pool below six numbers and a key outside it; the message has
    // to be the one about the pool.
    request.universe.pool = Folder::pool(5);
    request.universe.keys = {9}; // not in the pool either
    const auto refused = kw::workspace::prepareCoverage(folder.workspace, request);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message(), "Please select at least 6 numbers for the wheel coverage.");

    // Every draw of 1..8 against the 7 tickets of 1..7: the plain count and the one with a key agree.
    request.universe.pool = Folder::pool(8);
    request.universe.keys = {};
    const Expected<kw::workspace::CoverageMeasure> plain =
        kw::workspace::prepareCoverage(folder.workspace, request).value().run();
    ASSERT_TRUE(plain) << plain.message();
    // C(8, 6) = 28 draws are possible. Only those without an 8 equal a ticket in all six numbers,
    // which makes 7 for the entry of six matches.
    EXPECT_EQ(plain->table.draws, 28u);
    EXPECT_EQ(plain->table.covered[0], 7u);

    request.universe.keys = {8};
    request.uncoveredFile = folder.file("uncovered.txt");
    // Asks for the draws that no ticket matches in all six numbers.
    request.match = 6;
    const Expected<kw::workspace::CoverageMeasure> keyed =
        kw::workspace::prepareCoverage(folder.workspace, request).value().run();
    ASSERT_TRUE(keyed) << keyed.message();
    // With 8 fixed, the other five come from seven numbers: C(7, 5) = 21. This is also 28 less the
    // 7 draws without an 8.
    EXPECT_EQ(keyed->table.draws, 21u) << "the draws of 1..8 holding 8";
    // No ticket on show holds an 8, so none can match such a draw in six numbers. All 21 count as
    // uncovered and go to the file.
    EXPECT_EQ(keyed->table.covered[0], 0u);
    EXPECT_EQ(keyed->uncovered, 21u);
    EXPECT_EQ(folder.bytes(request.uncoveredFile).count("\r\n"), 21);
}

TEST(FiltrationUseCases, AWheelRepairKeepsTheTicketsOfTheNamedFileFirst)
{
    Folder folder;
    folder.write(folder.file("kept.bin"), recordBytes({{1, 2, 3, 4, 5, 6}}));
    kw::workspace::WheelDesignRequest request;
    request.universe.pool = Folder::pool(8);
    request.guarantee = 5;
    request.seconds = 0;
    request.repaired = ResultFile::named(folder.file("kept.bin"));
    request.target = ResultFile::named(folder.file("wheel.bin"));
    const Expected<kw::filtration::WheelDesignResult> result =
        kw::workspace::prepareWheelDesign(folder.workspace, request).value().run();
    ASSERT_TRUE(result) << result.message();
    ASSERT_FALSE(result->tickets.empty());
    EXPECT_EQ(result->tickets.front(), (Combination{1, 2, 3, 4, 5, 6}));
    // The number of tickets is left open, since the design may find different ones; only the
    // file's size has to agree with the result, at six bytes a ticket.
    EXPECT_EQ(folder.bytes(folder.file("wheel.bin")).size(), qsizetype(6 * result->tickets.size()));

    request.guarantee = 6;
    // The same request passed with a guarantee of 5, so the changed value alone causes the
    // refusal.
    const auto refused = kw::workspace::prepareWheelDesign(folder.workspace, request);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message(), "The guarantee must be 3, 4 or 5 of the six drawn numbers.");
}

TEST(FiltrationUseCases, AGameSwitchSetsTheResultAsideUntilItsGameComesBack)
{
    using namespace kw::workspace;
    Folder f;
    kw::Game other = makeGame(2, "TEST59", "Other Lotto", 59);
    f.selectAll(7);
    const QByteArray of49 = f.shown();
    ASSERT_TRUE(setResultAside(f.workspace, f.game));
    // Setting aside takes the result off show instead of copying it.
    EXPECT_TRUE(f.shown().isEmpty());
    // A game without a result set aside has none on show.
    const Expected<std::optional<std::uint64_t>> none = takeBackResult(f.workspace, other);
    // Having nothing to take back is a success with an empty optional; the Expected itself fails
    // only on an error.
    ASSERT_TRUE(none) << none.message();
    EXPECT_FALSE(none->has_value());
    // An empty shown() could also mean an empty file, so the absence is checked by name.
    EXPECT_FALSE(QFile::exists(f.workspace.paths().combinationFile()));

    const Expected<std::optional<std::uint64_t>> back = takeBackResult(f.workspace, f.game);
    ASSERT_TRUE(back) << back.message();
    // The count is that of the records taken back, the 7 made before the switch.
    EXPECT_EQ(back->value_or(0), 7u);
    EXPECT_EQ(f.shown(), of49);
    // Taken back, it is set aside no more; nothing set aside outlives removeResultsSetAside.
    EXPECT_FALSE(takeBackResult(f.workspace, f.game)->has_value());
    f.selectAll(8);
    // The result is now set aside for the other game, which shows that the removal is not tied to
    // one game.
    ASSERT_TRUE(setResultAside(f.workspace, other));
    removeResultsSetAside(f.workspace);
    // The pattern covers the work file on show as well as those set aside, so no result of either
    // kind may remain.
    EXPECT_TRUE(
        QDir(f.workspace.paths().dataDir()).entryList({QStringLiteral("zhtemp*")}, QDir::Files).isEmpty());
}

TEST(FiltrationUseCases, APendingResultReplacesTheResultOnShowOnlyWhenShown)
{
    using namespace kw::workspace;
    Folder f;
    f.selectAll(8);
    const QByteArray all = f.shown();
    FilterRequest request{f.game, {}};
    // The row counts odd numbers. The pool 1..8 has just four, so no record can hold six of them
    // and nothing is kept.
    request.options[*kw::filtration::findFilterRow("SJSS")] = {true, false, "6", 0};
    request.target = pendingResult(f.workspace);
    const Expected<kw::filtration::FilterResult> none = prepareFilter(f.workspace, request).value().run();
    ASSERT_TRUE(none) << none.message();
    EXPECT_EQ(none->kept, 0u);
    // The filter read the result on show but wrote to the pending one, so even a run that keeps
    // nothing leaves the 28 records in place.
    EXPECT_EQ(f.shown(), all);
    dropPendingResult(f.workspace);
    EXPECT_EQ(f.shown(), all);
    // After the drop there is no pending result to show, which the call reports as false.
    EXPECT_FALSE(showPendingResult(f.workspace));

    request.options[*kw::filtration::findFilterRow("SJSS")].text = "3";
    // The request still has the pending result as its target, so this run makes it anew.
    ASSERT_TRUE(prepareFilter(f.workspace, request).value().run());
    ASSERT_TRUE(showPendingResult(f.workspace));
    EXPECT_EQ(f.shown().size(), 6 * 16); // three of 1, 3, 5, 7 and three of 2, 4, 6, 8: C(4, 3) x C(4, 3)
}

TEST(FiltrationUseCases, MessagesCallTheWorkFilesTheResultOnShow)
{
    using kw::workspace::toldWithoutWorkFiles;
    Folder f;
    const std::string data = f.workspace.paths().dataDir().toStdString();
    // At the start of a message the path turns into a capitalised phrase, within a sentence into a
    // lower-case one.
    EXPECT_EQ(toldWithoutWorkFiles(f.workspace, data + "/zhtemp.tmp: record 1 is not six distinct ascending "
                                                       "numbers in 1..49"),
              QStringLiteral("The result on show: record 1 is not six distinct ascending numbers in 1..49"));
    // The whole name of a part file is replaced, its suffixes included, so that no remnant such as
    // .kw12x3.part stays in the text.
    EXPECT_EQ(
        toldWithoutWorkFiles(f.workspace, "Cannot write " + data + "/zhtemp2.tmp.kw12x3.part: No space"),
        QStringLiteral("Cannot write the result on show: No space"));
    // A file the user named is named.
    EXPECT_EQ(toldWithoutWorkFiles(f.workspace, "/home/me/zhtemp.tmp: record 1"),
              QStringLiteral("/home/me/zhtemp.tmp: record 1"));
}

/// A game of five numbers of 1..69 and one of a second drum of 1..26, made for the use cases, which
/// read no draw of it here.
kw::Game powerball()
{
    kw::Game game = makeGame(2, "PB", "Powerball", 69);
    // Five main numbers and one of the second drum again make six, so a ticket takes six bytes, as
    // in a game of one drum.
    game.mainCount = 5;
    game.secondCount = 1;
    game.secondBallCount = 26;
    return game;
}

TEST(FiltrationUseCases, ASecondDrumGameSelectsFiltersSavesAndOpensItsTickets)
{
    Folder folder;
    const kw::Game game = powerball();
    kw::workspace::SelectionRequest selection;
    selection.game = game;
    selection.pool = Folder::pool(7);
    selection.secondPool = std::vector<int>{3, 17};
    selection.secondMode = kw::filtration::SecondDrumMode::Every;
    const Expected<std::uint64_t> made =
        kw::workspace::prepareSelection(folder.workspace, selection).value().run();
    ASSERT_TRUE(made) << made.message();
    // C(7, 5) = 21 main combinations times the two second numbers 3 and 17 make 42.
    EXPECT_EQ(*made, 42u) << "C(7, 5) combinations, each with both picks";
    EXPECT_EQ(folder.shown().size(), 42 * 6);

    const Expected<kw::workspace::ResultPage> page =
        kw::workspace::readResultPage(folder.workspace, ResultFile::shown(), game, 1, 200);
    ASSERT_TRUE(page) << page.message();
    ASSERT_EQ(page->records.size(), 42u);
    // The second number changes fastest: record 0 is 1 2 3 4 5 with 3, and record 1 the same five
    // with 17.
    EXPECT_EQ(page->records[1], (kw::filtration::Record{{1, 2, 3, 4, 5}, {17}}));

    // The Second Drum row keeps the tickets whose Powerball is listed; the rows read the main numbers.
    kw::filtration::FilterOptions options = withRow("SJSS", "3");
    options.secondDrum = {.on = true, .text = "17"};
    // Neither an input nor a target is named, so the filter reads the result on show and replaces
    // it; the save below writes the filtered tickets.
    const Expected<kw::filtration::FilterResult> filtered =
        kw::workspace::prepareFilter(folder.workspace, {game, options}).value().run();
    ASSERT_TRUE(filtered) << filtered.message();
    EXPECT_EQ(filtered->read, 42u);
    // Three of the odd 1, 3, 5, 7 and two of the even 2, 4, 6 give C(4, 3) x C(3, 2) = 12, each
    // with the one listed second number.
    EXPECT_EQ(filtered->kept, 12u) << "the combinations of 1..7 with three odd numbers";

    const Expected<std::uint64_t> saved =
        kw::workspace::prepareSaveResult(folder.workspace, game, folder.file("tickets.txt")).value().run();
    ASSERT_TRUE(saved) << saved.message();
    const QByteArray text = folder.bytes(folder.file("tickets.txt"));
    // 1 2 3 4 5 has three odd numbers only if 17 is not counted. 1 2 3 4 6 has two and is dropped,
    // so 1 2 3 4 7 comes next.
    EXPECT_TRUE(text.startsWith(" 01 02 03 04 05 + 17\r\n 01 02 03 04 07 + 17\r\n")) << text.constData();
    EXPECT_EQ(text.count("\r\n"), 12);

    const Expected<std::uint64_t> opened =
        kw::workspace::prepareOpenResult(folder.workspace, game, folder.file("tickets.txt")).value().run();
    ASSERT_TRUE(opened) << opened.message();
    EXPECT_EQ(*opened, 12u);

    // A six-number result is no result of this game.
    folder.write(folder.file("six.txt"), " 01 02 03 04 05 06\r\n");
    const Expected<std::uint64_t> refused =
        kw::workspace::prepareOpenResult(folder.workspace, game, folder.file("six.txt")).value().run();
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message(), kw::filtration::kNotResultFileMessage);
}

} // namespace
