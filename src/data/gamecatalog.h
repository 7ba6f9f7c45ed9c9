#pragma once

#include "core/model/game.h"

#include <QString>
#include <optional>
#include <vector>

namespace kw::data {

class LotteryDatabase;

/// The `Game` table: which games the database holds and which of them are offered.
class GameCatalog {
public:
    explicit GameCatalog(const LotteryDatabase& database);

    /// Every game, in `ID` order.
    std::vector<Game> allGames() const;
    /// The games whose `check` is "OK", in `ID` order.
    std::vector<Game> offeredGames() const;

    std::optional<Game> findByShortName(const QString& shortName) const;
    /// The first game with this display name; several games with one name cannot be told apart.
    std::optional<Game> findByDisplayName(const QString& displayName) const;

    /// Adds the game, with the next `ID` and an empty draw table named by its short name, in one
    /// transaction: the catalogue first gains the columns of the shape that it lacks. Throws Failure,
    /// adding nothing, when a table of that name (in any letter case) exists or the database refuses.
    /// The game is not checked here: that is the caller's part (maintenance::requireCatalogueEntry).
    void add(Game game);
    /// Writes the game's name, country and shape over the row of its short name, in one transaction;
    /// with another shape than stored the game's draw table is made anew, empty, with the columns of the
    /// new shape. Not checked here either: the caller makes sure the game has no draws to lose.
    void change(const Game& game);

private:
    std::vector<Game> select(const QString& where, const QString& value) const;

    const LotteryDatabase& m_database;
};

} // namespace kw::data
