/*
 * Checks the wheel, select and coverage commands on games of five and seven numbers against a slow
 * count made here without the program's own code. Each test builds a folder with three games, has
 * a command write tickets for the same ten numbers, reads the file back with linesOf, and compares
 * it with the full list of possible draws from drawsOf through uncoveredOf. A wheel keeps its
 * promise when uncoveredOf returns nothing. The number of tickets is not fixed anywhere, so a
 * better wheel passes as well.
 */
#include "clirunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using kw::testing::CliRun;
using kw::testing::readAll;
using kw::testing::runCli;
using kw::testing::writeFile;

namespace {

using Numbers = QList<int>;

/// An application folder with a game of five numbers of 1..35, one of seven of 1..50 and one of five
/// of 1..69 with a second drum of 1..26.
class ShapeFolder {
public:
    ShapeFolder()
    {
        add({"--short", "F35", "--name", "Test Five", "--n", "35", "--k", "5"});
        add({"--short", "S50", "--name", "Test Seven", "--n", "50", "--k", "7"});
        add({"--short", "PB", "--name", "Test Powerball", "--n", "69", "--k", "5", "--second", "1/26"});
    }

    CliRun run(const QStringList& arguments) const { return runCli(m_dir.path(), arguments); }
    QString file(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    QString write(const char* name, const QByteArray& content) const
    {
        return writeFile(m_dir, QLatin1String(name), content);
    }

private:
    // A void function, since ASSERT_EQ cannot return from the constructor that calls it.
    void add(const QStringList& options) const
    {
        const CliRun added = run(QStringList{"games", "add"} + options);
        ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    }

    QTemporaryDir m_dir;
};

/// The main numbers of each line of a result text (before a " + "), and the second drum's after it.
struct Line {
    Numbers main;
    // Empty for a game without a second drum.
    Numbers second;
};

// Reads the program's ticket text back into numbers, for instance " 02 05 07 11 14 + 03" into main
// 2 5 7 11 14 and second 3. An item that is no number becomes 0, which the comparisons in the
// tests then show as a wrong ticket.
QList<Line> linesOf(const QByteArray& text)
{
    QList<Line> lines;
    for (const QByteArray& row : text.split('\n')) {
        // The last line end leaves an empty piece after the split. Trimming also drops the CR of a
        // CR LF ending, so a bare CR counts as empty.
        if (row.trimmed().isEmpty()) {
            continue;
        }
        const QList<QByteArray> sides = row.split('+');
        Line line;
        // simplified() strips the leading space and the CR and joins runs of spaces; without it
        // the split would give empty items, read as 0.
        for (const QByteArray& item : sides[0].simplified().split(' ')) {
            line.main.push_back(item.toInt());
        }
        if (sides.size() > 1) {
            for (const QByteArray& item : sides[1].simplified().split(' ')) {
                line.second.push_back(item.toInt());
            }
        }
        lines.push_back(line);
    }
    return lines;
}

QList<Numbers> mainsOf(const QList<Line>& lines)
{
    QList<Numbers> mains;
    for (const Line& line : lines) {
        mains.push_back(line.main);
    }
    return mains;
}

// The form --pool takes: 2,5,7 and so on, without spaces.
QString listOf(const Numbers& numbers)
{
    QStringList items;
    for (const int n : numbers) {
        items.push_back(QString::number(n));
    }
    return items.join(',');
}

/// Every draw of k numbers of the pool holding every key, in ascending order.
QList<Numbers> drawsOf(const Numbers& pool, int k, const Numbers& keys = {})
{
    // Marks k places of the pool and steps through all arrangements of the marks. k must not
    // exceed the size of the pool, or the fill below runs past the end of the marks; the draws
    // come out ascending only if the pool is ascending.
    QList<Numbers> draws;
    std::vector<bool> chosen(static_cast<std::size_t>(pool.size()), false);
    // Marks packed at the front are the largest arrangement, so prev_permutation visits each
    // choice once and returns false after the last. Ten numbers give 252 draws of five or 120 of
    // seven, beginning with the first k of the pool.
    std::fill(chosen.begin(), chosen.begin() + k, true);
    do {
        Numbers draw;
        for (qsizetype i = 0; i < pool.size(); ++i) {
            if (chosen[static_cast<std::size_t>(i)]) {
                draw.push_back(pool[i]);
            }
        }
        // With no keys all_of is true, and every draw is taken.
        if (std::all_of(keys.begin(), keys.end(), [&](int key) { return draw.contains(key); })) {
            draws.push_back(draw);
        }
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
    return draws;
}

/// The draws that no ticket shares `match` numbers with, counted ticket by ticket.
QList<Numbers> uncoveredOf(const QList<Numbers>& draws, const QList<Numbers>& tickets, int match)
{
    // Keeps the order of the draws, which the comparison with the program's file of uncovered
    // draws relies on. With no tickets each draw is uncovered.
    QList<Numbers> uncovered;
    for (const Numbers& draw : draws) {
        const bool covered = std::any_of(tickets.begin(), tickets.end(), [&](const Numbers& ticket) {
            return std::count_if(draw.begin(), draw.end(), [&](int n) { return ticket.contains(n); }) >=
                   match;
        });
        if (!covered) {
            uncovered.push_back(draw);
        }
    }
    return uncovered;
}

// Ten numbers in ascending order and none above 35, so the same pool is valid in all three games
// and drawsOf lists its draws in order. Ten also lies within the 8-30 numbers a wheel accepts.
const Numbers kTen{2, 5, 7, 11, 14, 19, 20, 23, 30, 31};

} // namespace

TEST(CliShapeWheels, SelectTakesTheWheelsOfTheGamesNumbersAndEachKeepsItsPromise)
{
    const ShapeFolder folder;
    struct Case {
        const char* game;
        int k;
        const char* suffix;
        int guarantee;
    };
    // The name of a wheel is the numbers per ticket followed by the numbers promised: 54 promises
    // four of a draw of five, 76 six of a draw of seven.
    for (const Case& c : {Case{"F35", 5, "54", 4}, Case{"F35", 5, "53", 3}, Case{"S50", 7, "76", 6},
                          Case{"S50", 7, "75", 5}, Case{"S50", 7, "74", 4}}) {
        // Overwritten by each case, so it has to be read before the next select runs.
        const QString out = folder.file("wheel.txt");
        const CliRun run = folder.run({"select", "--game", c.game, "--pool", listOf(kTen), "--mode", "wheel",
                                       "--wheel", c.suffix, "--out", out});
        ASSERT_EQ(run.exitCode, 0) << c.suffix << ": " << run.err.toStdString();
        const QList<Numbers> tickets = mainsOf(linesOf(readAll(out)));
        ASSERT_FALSE(tickets.isEmpty()) << c.suffix;
        for (const Numbers& ticket : tickets) {
            EXPECT_EQ(ticket.size(), c.k) << c.suffix;
            EXPECT_TRUE(std::all_of(ticket.begin(), ticket.end(), [](int n) { return kTen.contains(n); }));
        }
        // The promise is tested on all 252 draws of five or 120 of seven: each must share at least
        // the guaranteed count with some ticket.
        EXPECT_TRUE(uncoveredOf(drawsOf(kTen, c.k), tickets, c.guarantee).isEmpty()) << c.suffix;
    }

    // The first wheel of the game's numbers without --wheel; another shape's wheel or pool refused.
    const CliRun first = folder.run({"select", "--game", "F35", "--pool", listOf(kTen), "--mode", "wheel",
                                     "--out", folder.file("first.txt")});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const CliRun named = folder.run({"select", "--game", "F35", "--pool", listOf(kTen), "--mode", "wheel",
                                     "--wheel", "54", "--out", folder.file("named.txt")});
    // Without --wheel the game of five gets 54, the first wheel its refusal message lists.
    EXPECT_EQ(readAll(folder.file("first.txt")), readAll(folder.file("named.txt")));
    const CliRun six = folder.run({"select", "--game", "F35", "--pool", listOf(kTen), "--mode", "wheel",
                                   "--wheel", "65", "--out", folder.file("six.txt")});
    EXPECT_EQ(six.exitCode, 2);
    EXPECT_TRUE(six.err.contains("--wheel takes 54 or 53: the \"4 In 5\" or \"3 In 5\" wheel\n"))
        << six.err.toStdString();
    const CliRun seven = folder.run({"select", "--game", "S50", "--pool", listOf(kTen), "--mode", "wheel",
                                     "--wheel", "54", "--out", folder.file("seven.txt")});
    EXPECT_EQ(seven.exitCode, 2);
    EXPECT_TRUE(
        seven.err.contains("--wheel takes 76, 75 or 74: the \"6 In 7\", \"5 In 7\" or \"4 In 7\" wheel\n"))
        << seven.err.toStdString();
    // --all puts 50 numbers into the pool. The wheel's name is right for the game, so this is a
    // failure with code 1, not a usage error with code 2.
    const CliRun large = folder.run({"select", "--game", "S50", "--all", "--mode", "wheel", "--wheel", "76",
                                     "--out", folder.file("large.txt")});
    EXPECT_EQ(large.exitCode, 1);
    EXPECT_TRUE(large.err.contains("Please select 8-30 numbers when using a wheel."))
        << large.err.toStdString();
}

TEST(CliShapeWheels, TheDesignerAndTheCoverageCountTheDrawsOfTheGamesNumbers)
{
    const ShapeFolder folder;
    for (const auto& [game, k, guarantee] : {std::tuple{"F35", 5, 4}, std::tuple{"S50", 7, 5}}) {
        const QString out = folder.file("designed.txt");
        CliRun run = folder.run({"wheel", "--game", game, "--pool", listOf(kTen), "--guarantee",
                                 QString::number(guarantee), "--seconds", "0", "--out", out});
        ASSERT_EQ(run.exitCode, 0) << game << ": " << run.err.toStdString();
        const QList<Numbers> tickets = mainsOf(linesOf(readAll(out)));
        // The printed count is compared with the lines of the file, not with a fixed number.
        EXPECT_EQ(run.out, "tickets " + QByteArray::number(tickets.size()) + "\n");
        EXPECT_TRUE(uncoveredOf(drawsOf(kTen, k), tickets, guarantee).isEmpty()) << game;

        // The coverage rows, k down to 3, against a direct count; the uncovered draws with a key.
        const QList<Numbers> draws = drawsOf(kTen, k);
        run = folder.run({"coverage", "--game", game, "--pool", listOf(kTen), "--in", out});
        ASSERT_EQ(run.exitCode, 0) << game << ": " << run.err.toStdString();
        QByteArray expected = "match,covered,draws,share\n";
        // A game of five has the rows 5, 4 and 3, one of seven the rows 7 to 3. Both the order and
        // the six decimals must match, as the whole text is compared.
        for (int match = k; match >= 3; --match) {
            const qsizetype covered = draws.size() - uncoveredOf(draws, tickets, match).size();
            expected += QByteArray::number(match) + ',' + QByteArray::number(covered) + ',' +
                        QByteArray::number(draws.size()) + ',' +
                        QByteArray::number(double(covered) / double(draws.size()), 'f', 6) + '\n';
        }
        EXPECT_EQ(run.out, expected) << game;

        const QString uncovered = folder.file("uncovered.txt");
        // The key 7 leaves the draws that contain it: C(9, 4) = 126 of five numbers, C(9, 6) = 84
        // of seven. The tickets stay the same, with or without a 7.
        run = folder.run({"coverage", "--game", game, "--pool", listOf(kTen), "--keys", "7", "--in", out,
                          "--uncovered", QString::number(k), "--out", uncovered});
        ASSERT_EQ(run.exitCode, 0) << game << ": " << run.err.toStdString();
        // A match of all k numbers is asked for, so the uncovered draws are those that are not
        // tickets themselves. List equality also compares order: the file must be ascending like
        // drawsOf.
        EXPECT_EQ(mainsOf(linesOf(readAll(uncovered))), uncoveredOf(drawsOf(kTen, k, {7}), tickets, k))
            << game;

        // A guarantee of all k numbers, or a match beyond them, is no choice.
        EXPECT_EQ(folder
                      .run({"wheel", "--game", game, "--pool", listOf(kTen), "--guarantee",
                            QString::number(k), "--out", folder.file("none.txt")})
                      .exitCode,
                  2);
        EXPECT_EQ(folder
                      .run({"coverage", "--game", game, "--pool", listOf(kTen), "--in", out, "--uncovered",
                            QString::number(k + 1), "--out", folder.file("none.txt")})
                      .exitCode,
                  2);
        EXPECT_FALSE(QFile::exists(folder.file("none.txt")));
    }
}

TEST(CliShapeWheels, FilterSettingsNarrowTheDrawsOfAGameOfSevenNumbers)
{
    const ShapeFolder folder;
    const QString filters = folder.write(
        "odd.sfl", "Falconridge\r\n50\r\n[Shape]\r\nMain=7\r\nBalls=50\r\nchkSJSS:True\r\ntxtSJSS:3,4\r\n");
    const auto oddThreeOrFour = [](const Numbers& draw) {
        const auto odd = std::count_if(draw.begin(), draw.end(), [](int n) { return n % 2 == 1; });
        return odd == 3 || odd == 4;
    };
    QList<Numbers> draws;
    // The pool has six odd and four even numbers. Three odd with four even give 20 draws, four odd
    // with three even 60, so 80 of the 120 remain.
    for (const Numbers& draw : drawsOf(kTen, 7)) {
        if (oddThreeOrFour(draw)) {
            draws.push_back(draw);
        }
    }
    const QString out = folder.file("filtered.txt");
    CliRun run = folder.run({"wheel", "--game", "S50", "--pool", listOf(kTen), "--guarantee", "6",
                             "--filters", filters, "--seconds", "0", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<Numbers> tickets = mainsOf(linesOf(readAll(out)));
    EXPECT_TRUE(uncoveredOf(draws, tickets, 6).isEmpty());
    // Shows that the filter narrowed the goal. A draw of six odd numbers and one even shares six
    // only with a ticket of at least five odd numbers, which no draw left by the filter has.
    EXPECT_FALSE(uncoveredOf(drawsOf(kTen, 7), tickets, 6).isEmpty()) << "the filter left draws out";

    run =
        folder.run({"coverage", "--game", "S50", "--pool", listOf(kTen), "--filters", filters, "--in", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray size = QByteArray::number(draws.size());
    // The total is the 80 filtered draws, not 120, and all are covered: 6,80,80,1.000000. The
    // leading line break ties the 6 to the start of a row.
    EXPECT_TRUE(run.out.contains("\n6," + size + ',' + size + ",1.000000\n")) << run.out.toStdString();
}

TEST(CliShapeWheels, ADesignedWheelOfASecondDrumGameTakesTheSecondDrumsPicksInTurn)
{
    const ShapeFolder folder;
    const QString out = folder.file("designed.txt");
    const CliRun run = folder.run({"wheel", "--game", "PB", "--pool", listOf(kTen), "--guarantee", "3",
                                   "--seconds", "0", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<Line> lines = linesOf(readAll(out));
    // At least two tickets are needed to see the second number move on from 1 to 2.
    ASSERT_GT(lines.size(), 1);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The first ticket gets 1, the 26th gets 26, and a 27th would start again at 1.
        EXPECT_EQ(lines[i].second, Numbers{static_cast<int>(i % 26) + 1});
    }
    EXPECT_TRUE(uncoveredOf(drawsOf(kTen, 5), mainsOf(lines), 3).isEmpty());
}
