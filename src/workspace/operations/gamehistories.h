#pragma once

#include "core/model/expected.h"
#include "core/model/game.h"
#include "core/model/windowtext.h"

#include <optional>
#include <string>
#include <vector>

namespace kw::workspace {

class Workspace;

/// What the program says of a game without stored draws.
inline constexpr TextSource kNoDrawsYet =
    KW_TRANSLATE_NOOP("GameHistories", "No draws yet: import or update");

/// How much history a game has stored: what the Lottery Set shows beside each game.
struct GameHistory {
    Game game;
    int drawCount = 0;
    std::string newestDate; ///< "yyyy-mm-dd"; empty when no draw is stored
};

/// The games the Lottery Set offers, in `ID` order, each with its stored draws counted. A game whose
/// draws cannot be read counts none; switching to it says why.
Expected<std::vector<GameHistory>> offeredGameHistories(Workspace& workspace);

/// The game a first start opens on: of the offered six-number games of up to 60 numbers with draws
/// (as before the other shapes came), the one of `country` (the user's, as the system names it) with the
/// newest draw; when `country` has none, the one with the newest draw of all. The earlier game in `ID` order
/// wins a tie. Nothing when no offered game has draws.
std::optional<Game> firstStartGame(const std::vector<GameHistory>& histories, const std::string& country);

/// On a first start, when the settings file names no game yet (a new application folder), makes the
/// game firstStartGame() picks current and names it in the settings file. Nothing otherwise, or
/// when no offered game has draws. The workspace does this itself when its current game is first
/// asked for, with the user's country, so that every front end opens a new folder on the same game.
Expected<void> startOnAGameWithDraws(Workspace& workspace, const std::string& country);

/// The user's country as the system's locale names it ("Canada"): the country a first start looks
/// for.
std::string userCountry();

} // namespace kw::workspace
