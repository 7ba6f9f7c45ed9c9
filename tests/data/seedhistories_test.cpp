/*
 * Builds the seed database in a temporary folder and compares its games with the history files in
 * the source tree. For each game the catalogue entry is checked first, then the number of draws
 * and the end dates, then each draw against the CSV row at the same index. That pairing needs both
 * sides oldest first.
 */
#include "data/drawstore.h"
#include "data/gamecatalog.h"
#include "data/lotterydatabase.h"
#include "data/seeddatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using kw::GameShape;
using kw::data::DrawOrder;
using kw::data::DrawStore;
using kw::data::GameCatalog;
using kw::data::LotteryDatabase;

namespace {

/// A built-in game of a shape beyond pick-six, as its history file lays its columns out: the main
/// numbers, then the bonus numbers of the same drum, then the second drum's in drawn order.
struct History {
    // Serves twice: as the key for the catalogue and as the name of the CSV file.
    const char* shortName;
    const char* name;
    GameShape shape;
    std::size_t draws;
    // Dates of the oldest and the newest draw, both included in the count.
    const char* first;
    const char* last;
};

const History kHistories[] = {
    {"USPOWERBALL", "Powerball", {5, 69, 0, 1, 26}, 1390, "2015-10-07", "2026-08-05"},
    {"USMEGAMILLIONS", "Mega Millions", {5, 70, 0, 1, 24}, 140, "2025-04-08", "2026-08-07"},
    {"USMEGAMILLIONS17", "Mega Millions (2017-2025)", {5, 70, 0, 1, 25}, 776, "2017-10-31", "2025-04-04"},
    {"EUROMILLIONS", "EuroMillions", {5, 50, 0, 2, 12}, 1007, "2016-09-27", "2026-05-19"},
    {"CALOTTOMAX", "Lotto Max", {7, 50, 1, 0, 0}, 708, "2019-05-14", "2026-02-20"},
    {"ITSUPERENALOTTO", "SuperEnalotto", {6, 90, 1, 1, 90}, 2855, "2009-01-02", "2026-05-23"},
};

/// The rows of a history file after its header, each split at its commas.
std::vector<QStringList> rowsOf(const QString& path)
{
    QFile file(path);
    // An EXPECT, since an ASSERT can't be used in a function that returns a value; a file that
    // fails to open yields no rows and fails the size check of the caller.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<QStringList> rows;
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Starts at 1 to pass over the header.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The newline at the end of the file leaves an empty last piece, which is no row. Trimming
        // also takes off a carriage return.
        if (!lines[i].trimmed().isEmpty()) {
            rows.push_back(QString::fromLatin1(lines[i].trimmed()).split(QLatin1Char(',')));
        }
    }
    return rows;
}

// The columns from `from` up to `from + count` must exist, so the caller checks the width of the
// row first. Text that is no number becomes 0; a count of 0 gives an empty list.
std::vector<int> numbersOf(const QStringList& row, qsizetype from, int count)
{
    std::vector<int> numbers;
    for (qsizetype i = from; i < from + count; ++i) {
        numbers.push_back(row.at(i).toInt());
    }
    return numbers;
}

// Brings the number lists of a draw to the type numbersOf returns, so that the two can be compared
// directly.
template <class List> std::vector<int> asInts(const List& list)
{
    return std::vector<int>(list.begin(), list.end());
}

} // namespace

TEST(SeedHistories, EachNewGameHoldsTheDrawsOfItsHistoryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db.sqlite"));
    kw::data::createSeedDatabase(path);
    LotteryDatabase database(path);
    database.open();
    const GameCatalog catalogue(database);
    for (const History& history : kHistories) {
        const auto game = catalogue.findByShortName(QLatin1String(history.shortName));
        ASSERT_TRUE(game.has_value()) << history.shortName;
        EXPECT_EQ(game->displayName, history.name);
        EXPECT_EQ(game->shape(), history.shape) << history.shortName;
        EXPECT_EQ(game->check, "OK");

        const kw::DrawList draws = DrawStore(database, *game).all(DrawOrder::OldestFirst);
        const std::vector<QStringList> rows = rowsOf(
            QStringLiteral(KW_SOURCE_DIR "/data/seed/draws/%1.csv").arg(QLatin1String(history.shortName)));
        // The counts are asserted, not just expected: front() and back() need at least one draw,
        // and the loop indexes both lists with one counter.
        ASSERT_EQ(draws.size(), history.draws) << history.shortName;
        ASSERT_EQ(rows.size(), draws.size()) << history.shortName;
        EXPECT_EQ(draws.front().date, history.first);
        EXPECT_EQ(draws.back().date, history.last);
        const GameShape& shape = history.shape;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QStringList& row = rows[i];
            // The date plus the numbers: EuroMillions has 1 + 5 + 0 + 2 = 8 columns, SuperEnalotto
            // 1 + 6 + 1 + 1 = 9.
            ASSERT_EQ(row.size(), 1 + shape.mainCount + shape.bonusCount + shape.secondCount)
                << history.shortName;
            EXPECT_EQ(draws[i].date, row.at(0).toStdString());
            EXPECT_EQ(asInts(draws[i].numbers), numbersOf(row, 1, shape.mainCount)) << draws[i].date;
            EXPECT_EQ(asInts(draws[i].bonus), numbersOf(row, 1 + shape.mainCount, shape.bonusCount))
                << draws[i].date;
            // The second drum's numbers are a set, kept ascending.
            std::vector<int> second =
                numbersOf(row, 1 + shape.mainCount + shape.bonusCount, shape.secondCount);
            // A file row ending in 9,3 must match a stored 3, 9.
            std::sort(second.begin(), second.end());
            EXPECT_EQ(asInts(draws[i].second), second) << draws[i].date;
        }
    }
}
