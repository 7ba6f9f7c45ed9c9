#include "clirunner.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::readAll;
using kw::testing::runCli;
using kw::testing::writeFile;

namespace {

using Numbers = QList<int>;

/// The numbers of each line of a result text file.
QList<Numbers> linesOf(const QByteArray& text)
{
    QList<Numbers> lines;
    for (const QByteArray& line : text.split('\n')) {
        if (line.trimmed().isEmpty()) {
            continue;
        }
        Numbers numbers;
        for (const QByteArray& item : line.trimmed().split(' ')) {
            numbers.push_back(item.toInt());
        }
        lines.push_back(numbers);
    }
    return lines;
}

QByteArray textOf(const QList<Numbers>& lines)
{
    QByteArray text;
    for (const Numbers& numbers : lines) {
        for (const int n : numbers) {
            text += ' ' + QByteArray::number(n).rightJustified(2, '0');
        }
        text += "\r\n";
    }
    return text;
}

QString listOf(const Numbers& numbers)
{
    QStringList items;
    for (const int n : numbers) {
        items.push_back(QString::number(n));
    }
    return items.join(',');
}

int shared(const Numbers& a, const Numbers& b)
{
    return static_cast<int>(std::count_if(a.begin(), a.end(), [&](int n) { return b.contains(n); }));
}

/// Every six-number draw of the pool that `counts` keeps, in ascending order.
QList<Numbers> drawsOf(const Numbers& pool, const std::function<bool(const Numbers&)>& counts = {})
{
    QList<Numbers> draws;
    const auto k = static_cast<int>(pool.size());
    std::array<int, 6> at{0, 1, 2, 3, 4, 5};
    for (;;) {
        Numbers draw;
        for (const int i : at) {
            draw.push_back(pool[i]);
        }
        if (!counts || counts(draw)) {
            draws.push_back(draw);
        }
        int e = 5;
        while (e >= 0 && at[static_cast<std::size_t>(e)] == k - 6 + e) {
            --e;
        }
        if (e < 0) {
            return draws;
        }
        ++at[static_cast<std::size_t>(e)];
        for (int f = e + 1; f < 6; ++f) {
            at[static_cast<std::size_t>(f)] = at[static_cast<std::size_t>(f - 1)] + 1;
        }
    }
}

/// The draws that no ticket shares `match` numbers with.
QList<Numbers> uncoveredOf(const QList<Numbers>& draws, const QList<Numbers>& tickets, int match)
{
    QList<Numbers> uncovered;
    for (const Numbers& draw : draws) {
        if (std::none_of(tickets.begin(), tickets.end(),
                         [&](const Numbers& ticket) { return shared(draw, ticket) >= match; })) {
            uncovered.push_back(draw);
        }
    }
    return uncovered;
}

int oddCount(const Numbers& draw)
{
    return static_cast<int>(std::count_if(draw.begin(), draw.end(), [](int n) { return n % 2 == 1; }));
}

const Numbers kTwelve{2, 5, 7, 11, 14, 19, 20, 23, 30, 31, 38, 44};
const QByteArray kOddTwoToFour = "Falconridge\r\n49\r\nchkSJSS:True\r\ntxtSJSS:2,3,4\r\n";

CliRun wheel(const QTemporaryDir& dir, const QStringList& options)
{
    return runCli(dir.path(), QStringList{"wheel", "--seconds", "0"} + options);
}

} // namespace

TEST(CliWheel, AWheelOfEveryDrawInsideThePoolIsNoLargerThanItsTable)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("wheel.txt");
    CliRun run = wheel(dir, {"--pool", listOf(kTwelve), "--guarantee", "5", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<Numbers> tickets = linesOf(readAll(out));
    EXPECT_EQ(run.out, QByteArray("tickets ") + QByteArray::number(tickets.size()) + '\n');
    EXPECT_LE(tickets.size(), 38) << "the 5-if-6 table of twelve numbers";
    EXPECT_TRUE(uncoveredOf(drawsOf(kTwelve), tickets, 5).isEmpty());

    // As 6-byte records, and with the smaller guarantees.
    for (const QString& guarantee : QStringList{"5", "4", "3"}) {
        const QString records = dir.filePath("wheel" + guarantee + ".bin");
        run = wheel(dir, {"--pool", listOf(kTwelve), "--guarantee", guarantee, "--out", records});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(QFile(records).size(), 6 * run.out.mid(8).trimmed().toInt()) << guarantee.toStdString();
        run = runCli(dir.path(), {"coverage", "--pool", listOf(kTwelve), "--in", records});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(guarantee.toLatin1() + ",924,924,1.000000\n")) << run.out.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4) << "a scratch file was left behind";
}

TEST(CliWheel, KeyNumbersAreInEveryTicketAndTheDrawsWithThemAreCovered)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("keys.txt");
    const CliRun run =
        wheel(dir, {"--pool", listOf(kTwelve), "--guarantee", "4", "--keys", "19,7", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<Numbers> tickets = linesOf(readAll(out));
    ASSERT_FALSE(tickets.isEmpty());
    for (const Numbers& ticket : tickets) {
        EXPECT_TRUE(ticket.contains(7) && ticket.contains(19)) << listOf(ticket).toStdString();
    }
    const auto withKeys = [](const Numbers& draw) { return draw.contains(7) && draw.contains(19); };
    EXPECT_TRUE(uncoveredOf(drawsOf(kTwelve, withKeys), tickets, 4).isEmpty());
    // Far fewer tickets than a wheel of every draw: the keys do half of the work.
    EXPECT_LT(tickets.size(), 6);

    // Coverage over the same draws: C(10,4) of them, all matched in four numbers.
    const QString uncovered = dir.filePath("uncovered.txt");
    const CliRun coverage = runCli(dir.path(), {"coverage", "--pool", listOf(kTwelve), "--keys", "7,19",
                                                "--in", out, "--uncovered", "4", "--out", uncovered});
    ASSERT_EQ(coverage.exitCode, 0) << coverage.err.toStdString();
    EXPECT_TRUE(coverage.out.contains("\n4,210,210,1.000000\n")) << coverage.out.toStdString();
    EXPECT_TRUE(QFile::exists(uncovered));
    EXPECT_TRUE(readAll(uncovered).isEmpty());
}

TEST(CliWheel, FilteredDrawsAreThoseTheFilterKeepsWithTheNewestDrawsForDeletePastNum)
{
    QTemporaryDir dir;
    // The newest draw of the game, and four numbers beside it.
    const CliRun draws = runCli(dir.path(), {"draws", "--game", "CA649"});
    ASSERT_EQ(draws.exitCode, 0) << draws.err.toStdString();
    const QList<QByteArray> rows = draws.out.trimmed().split('\n');
    Numbers newest;
    for (int e = 1; e <= 6; ++e) {
        newest.push_back(rows.back().split(',')[e].toInt());
    }
    Numbers pool = newest;
    for (int n = 1; pool.size() < 10; ++n) {
        if (!pool.contains(n)) {
            pool.push_back(n);
        }
    }
    std::sort(pool.begin(), pool.end());
    // The newest five draws, as Delete Past Num's window of 5 sees them.
    QList<Numbers> recent;
    for (qsizetype i = rows.size() - 5; i < rows.size(); ++i) {
        Numbers draw;
        for (int e = 1; e <= 6; ++e) {
            draw.push_back(rows[i].split(',')[e].toInt());
        }
        recent.push_back(draw);
    }
    const auto kept = [&](const Numbers& draw) { return !recent.contains(draw); };
    const QList<Numbers> universe = drawsOf(pool, kept);
    ASSERT_LT(universe.size(), 210);

    const QString filters =
        writeFile(dir, "past.sfl", "Falconridge\r\n49\r\nchkSHisR6:True\r\ncmbSHisR6:0\r\n");
    const QString out = dir.filePath("wheel.txt");
    // With a budget for the search, which runs on every core.
    CliRun run = runCli(dir.path(), {"wheel", "--pool", listOf(pool), "--guarantee", "5", "--filters",
                                     filters, "--game", "CA649", "--seconds", "0.2", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<Numbers> tickets = linesOf(readAll(out));
    EXPECT_TRUE(uncoveredOf(universe, tickets, 5).isEmpty());

    run = runCli(dir.path(),
                 {"coverage", "--pool", listOf(pool), "--filters", filters, "--game", "CA649", "--in", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray size = QByteArray::number(universe.size());
    EXPECT_TRUE(run.out.contains("\n5," + size + ',' + size + ",1.000000\n")) << run.out.toStdString();
}

TEST(CliWheel, ARepairKeepsTheGivenTicketsFirstAndAddsNoMoreThanTheCutTook)
{
    QTemporaryDir dir;
    const QString table = dir.filePath("table.txt");
    CliRun run = runCli(
        dir.path(), {"select", "--n", "49", "--pool", listOf(kTwelve), "--mode", "wheel", "--out", table});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<Numbers> full = linesOf(readAll(table));
    ASSERT_EQ(full.size(), 38);
    QList<Numbers> cut;
    for (qsizetype i = 0; i < full.size(); ++i) {
        if (i % 4 != 1) {
            cut.push_back(full[i]);
        }
    }
    const QString given = writeFile(dir, "cut.txt", textOf(cut));
    const QString out = dir.filePath("repaired.txt");
    run = wheel(dir, {"--pool", listOf(kTwelve), "--guarantee", "5", "--repair", given, "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<Numbers> repaired = linesOf(readAll(out));
    ASSERT_GE(repaired.size(), cut.size());
    EXPECT_EQ(repaired.mid(0, cut.size()), cut);
    EXPECT_LE(repaired.size(), full.size());
    EXPECT_TRUE(uncoveredOf(drawsOf(kTwelve), repaired, 5).isEmpty());
}

TEST(CliCoverage, TheUncoveredDrawsAreThoseOfADirectCount)
{
    QTemporaryDir dir;
    const Numbers pool{1, 4, 9, 10, 16, 21, 25, 33, 40, 41};
    // Tickets partly outside the pool.
    const QList<Numbers> tickets{{1, 4, 9, 10, 16, 21}, {9, 16, 25, 33, 40, 45}, {2, 3, 4, 21, 41, 49}};
    const QString in = writeFile(dir, "tickets.txt", textOf(tickets));
    const QString filters = writeFile(dir, "odd.sfl", kOddTwoToFour);
    const auto oddTwoToFour = [](const Numbers& draw) { return oddCount(draw) >= 2 && oddCount(draw) <= 4; };
    struct Case {
        QStringList options;
        QList<Numbers> draws;
    };
    const QList<Case> cases{
        {{}, drawsOf(pool)},
        {{"--keys", "16"}, drawsOf(pool, [](const Numbers& draw) { return draw.contains(16); })},
        {{"--filters", filters, "--game", "CA649"}, drawsOf(pool, oddTwoToFour)},
    };
    for (const Case& c : cases) {
        for (const int match : {6, 5, 4, 3}) {
            const QString out = dir.filePath("uncovered.txt");
            const CliRun run =
                runCli(dir.path(), QStringList{"coverage", "--pool", listOf(pool), "--in", in} + c.options +
                                       QStringList{"--uncovered", QString::number(match), "--out", out});
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
            const QList<Numbers> expected = uncoveredOf(c.draws, tickets, match);
            EXPECT_EQ(linesOf(readAll(out)), expected)
                << c.options.join(' ').toStdString() << " match " << match;
            const QByteArray row = QByteArray::number(match) + ',' +
                                   QByteArray::number(c.draws.size() - expected.size()) + ',' +
                                   QByteArray::number(c.draws.size()) + ',';
            EXPECT_TRUE(run.out.contains('\n' + row)) << run.out.toStdString();
        }
    }
}

TEST(CliWheel, RefusalsAndWrongUsage)
{
    QTemporaryDir dir;
    const QString pool = listOf(kTwelve);
    const QString out = dir.filePath("out.txt");
    const QString odd = writeFile(dir, "odd.sfl", kOddTwoToFour);
    const QString none = writeFile(dir, "none.sfl", "Falconridge\r\n49\r\nchkSJSS:True\r\ntxtSJSS:7\r\n");
    QStringList wide;
    for (int n = 1; n <= 34; ++n) {
        wide.push_back(QString::number(n));
    }
    const QList<std::pair<QStringList, int>> runs{
        {{"wheel", "--pool", pool, "--out", out}, 2},
        {{"wheel", "--pool", pool, "--guarantee", "5"}, 2},
        {{"wheel", "--pool", pool, "--guarantee", "6", "--out", out}, 2},
        {{"wheel", "--pool", pool, "--guarantee", "2", "--out", out}, 2},
        {{"wheel", "--pool", pool, "--guarantee", "4", "--keys", "2,5,7,11", "--out", out}, 2},
        {{"wheel", "--pool", pool, "--guarantee", "4", "--keys", "2,x", "--out", out}, 2},
        {{"wheel", "--pool", pool, "--guarantee", "6", "--game", "CA649", "--out", out}, 2},
        {{"wheel", "--pool", pool, "--guarantee", "4", "--seconds", "-1", "--out", out}, 2},
        {{"wheel", "--pool", pool, "--guarantee", "4", "--seconds", "soon", "--out", out}, 2},
        {{"wheel", "--guarantee", "4", "--out", out}, 2},
        {{"wheel", "--pool", pool, "--pool-file", odd, "--guarantee", "4", "--out", out}, 2},
        {{"wheel", "--pool", pool, "--guarantee", "4", "--keys", "3", "--out", out}, 1},
        {{"wheel", "--pool", wide.join(','), "--guarantee", "4", "--out", out}, 1},
        {{"wheel", "--pool", pool, "--guarantee", "4", "--repair", dir.filePath("missing.txt"), "--out", out},
         1},
        {{"wheel", "--pool", pool, "--guarantee", "4", "--filters", dir.filePath("missing.sfl"), "--game",
          "CA649", "--out", out},
         1},
        {{"wheel", "--pool", pool, "--guarantee", "4", "--filters", none, "--game", "CA649", "--out", out},
         1},
        {{"coverage", "--pool", pool, "--in", odd, "--uncovered", "4"}, 2},
        {{"coverage", "--pool", pool, "--in", odd, "--out", out}, 2},
        {{"coverage", "--pool", pool, "--in", odd, "--uncovered", "2", "--out", out}, 2},
    };
    for (const auto& [arguments, exitCode] : runs) {
        const CliRun run = runCli(dir.path(), arguments);
        EXPECT_EQ(run.exitCode, exitCode)
            << arguments.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        if (exitCode == 1) {
            EXPECT_TRUE(run.err.startsWith("kestrelwing-cli: ") && run.err.count('\n') == 1)
                << run.err.toStdString();
        }
        EXPECT_FALSE(QFile::exists(out)) << arguments.join(' ').toStdString();
    }
    const CliRun help = runCli(dir.path(), {"wheel", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--guarantee T")) << help.out.toStdString();
}
