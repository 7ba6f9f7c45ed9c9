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

private:
    std::vector<Game> select(const QString& where, const QString& value) const;

    const LotteryDatabase& m_database;
};

} // namespace kw::data
