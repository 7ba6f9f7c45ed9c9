#pragma once

#include "core/model/failure.h"
#include "core/model/game.h"
#include "core/tickets/prizetable.h"
#include "core/tickets/ticketset.h"

#include <QString>
#include <QVariantList>
#include <vector>

class QSqlQuery;

namespace kw::data {

class LotteryDatabase;

/// The ticket book of one game in the lottery database: the sets of tickets the user played, and the
/// game's list of prize tiers, ticket price and fixed prizes. Its tables stand beside the draw tables
/// and are made the first time something is recorded; until then the book reads as empty, and no
/// other table is ever changed. The tickets of a six-number game without a second drum are kept as
/// they always were; a table for those of games of other shapes, and one for the lists of tiers that
/// players chose, are made only once a game needs them. Which draws a set played is not stored: the
/// core works it out from the set's date and draw count whenever the book is read.
///
/// Rows are checked as they are read: a set with no real date, a draw count below 1 or an unknown
/// source, and a ticket that is no ticket of the game, are left out; so is a list of tiers that is
/// none or does not fit the game.
class TicketStore {
public:
    /// Throws Failure when the game cannot be played (requirePlayable).
    TicketStore(const LotteryDatabase& database, Game game);

    /// The game's sets in the order they were recorded, with their tickets. Throws Failure.
    std::vector<tickets::TicketSet> sets() const;
    /// Records the set and its tickets in one transaction and returns its number. The set is taken as
    /// it is: the caller checks it (tickets::checkTicketSet). Throws Failure.
    long long addSet(const tickets::TicketSet& set);
    /// Deletes the game's set of this number and its tickets. Throws Failure.
    void removeSet(long long id);

    /// The game's tiers, price and prizes (tickets::gamePrizeTable): at the list chosen for it or its
    /// own, with the amounts set, or the operator's fixed ones while none are. Throws Failure.
    tickets::PrizeTable prizes() const;
    /// Replaces the game's list of tiers, price and prizes with these. The list is taken as it is: the
    /// caller checks that it fits the game (tickets::tierListFits). Throws Failure.
    void setPrizes(const tickets::PrizeTable& prizes);

private:
    /// Whether the three tables made together stand.
    bool hasTables() const;
    bool hasTable(const QString& name) const;
    void createTables();
    /// Prepares the statement with the values bound in order and runs it. Throws Failure.
    QSqlQuery run(const QString& statement, const QVariantList& values, const QString& what) const;

    const LotteryDatabase& m_database;
    Game m_game;
};

} // namespace kw::data
