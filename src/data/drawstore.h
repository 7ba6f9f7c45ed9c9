#pragma once

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/importcount.h"
#include "core/model/draw.h"
#include "core/model/failure.h"
#include "core/model/game.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <optional>
#include <string>
#include <vector>

class QSqlQuery;

namespace kw::data {

class LotteryDatabase;

enum class DrawOrder { NewestFirst, OldestFirst };

/// The draw table of one game: reading ranges of draws and adding, changing and deleting draws.
/// The table is named by the game's `ShortName`, which must be a plain identifier.
///
/// The table holds the columns of the game's shape: `Red1`..`Redk`, `Blue1`..`Blueb` and, with a second
/// drum, `Second1`..`Seconds`. Every reader checks each row it reads (a real date, k distinct ascending
/// main numbers in 1..N, bonus numbers in 1..N, the second drum's numbers distinct and ascending in 1..M)
/// and leaves out a row that fails, so that a row damaged or written by
/// another program never reaches a view, a filter or the feed; damagedDraws() tells which rows those
/// are, for the one warning the front ends give.
class DrawStore {
public:
    /// Throws Failure when the game cannot be played (requirePlayable).
    DrawStore(const LotteryDatabase& database, Game game);

    const Game& game() const { return m_game; }
    const LotteryDatabase& database() const { return m_database; }

    DrawList all(DrawOrder order) const;
    /// The newest `count` draws, newest first.
    DrawList latest(int count) const;
    /// The draws dated from..to, both ends included (dates compare as text).
    DrawList range(const QString& from, const QString& to, DrawOrder order) const;
    /// The draws dated after `date`, oldest first.
    DrawList newerThan(const QString& date) const;
    std::vector<std::string> datesNewestFirst() const;
    /// The date of the newest draw; empty when the table holds none.
    QString newestDate() const;
    /// The draw of `date` and `round` (1 for the first, or only, draw of the date).
    std::optional<Draw> find(const QString& date, int round = 1) const;
    /// The stored rows that the readers leave out, oldest first.
    std::vector<maintenance::DamagedDraw> damagedDraws() const;

    /// Whether the table keeps a round beside the date. A table starts to when the second draw of a
    /// date is stored; until then it keeps the columns it was created with.
    bool keepsRounds() const;

    /// Throws Failure for a draw that does not fit the game's shape, as for any the database refuses.
    void insert(const Draw& draw);
    /// Changes the k main numbers of the draw of `date` and `round`; its other numbers stay.
    void updateNumbers(const QString& date, int round, const MainNumbers& numbers);
    /// Changes every number of the draw of `date` and `round` (main, bonus and second drum) to those
    /// of `draw`, whose date and round play no part. Throws Failure for numbers that do not fit the shape.
    void updateDraw(const QString& date, int round, const Draw& draw);
    void remove(const QString& date, int round);
    /// Adds the draws in one transaction, leaving out those whose date and round are already stored.
    maintenance::ImportCount importDraws(const DrawList& draws);
    /// Adds the draws in their order, in one transaction. When one of them cannot be added, the draws
    /// before it are kept and Failure is thrown.
    void appendDraws(const DrawList& draws);

    /// Creates the draw table of a game, with the columns its shape asks for.
    static void createTable(QSqlDatabase db, const Game& game);

private:
    struct Rows {
        DrawList draws;
        std::vector<maintenance::DamagedDraw> damaged;
    };

    QString table() const;
    QString orderBy(DrawOrder order) const;
    /// Makes the table keep rounds, unless it does: copyIntoTableWithRounds in one transaction.
    void keepRounds();
    /// Copies the table into one keyed by date and round (a column `Round`, 1 for the draws stored).
    void copyIntoTableWithRounds();
    /// Runs "<statement> WHERE <the draw of date and round>" with `values` bound before the date.
    void changeDraw(const QString& statement, const QVariantList& values, const QString& date, int round,
                    const QString& what);
    /// The rows of "SELECT <columns> FROM <table> <tail>", sorted into draws and damaged rows; at
    /// most `limit` draws when it is given.
    Rows read(const QString& tail, const QStringList& values, std::optional<std::size_t> limit = {}) const;
    DrawList select(const QString& tail, const QStringList& values) const;
    void exec(QSqlQuery& query, const QString& what) const;

    const LotteryDatabase& m_database;
    Game m_game;
    mutable std::optional<bool> m_keepsRounds;
};

/// Throws Failure, naming the game, when no game can have its shape (a `BallCount` outside 6..90, a
/// `BounCount` outside 0..3 ...: maintenance::gameProblem).
void requirePlayable(const Game& game);

} // namespace kw::data
