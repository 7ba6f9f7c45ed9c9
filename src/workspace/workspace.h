#pragma once

#include "core/model/failure.h"
#include "core/model/game.h"
#include "data/apppaths.h"
#include "data/drawstore.h"
#include "data/lotterydatabase.h"
#include "data/settings.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace kw::workspace {

/// What every front end works on: the application folder, its settings file and its lottery database
/// (each opened on first use; a missing database is created from the built-in seed), and the current
/// game. The desktop program, kestrelwing-cli and kestrelwing-feed each hold one.
class Workspace {
public:
    /// A read-only workspace (the feed's) opens its database read-only and never creates it.
    enum class Access { ReadWrite, ReadOnly };

    explicit Workspace(const QString& appFolder, Access access = Access::ReadWrite);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    const data::AppPaths& paths() const { return m_paths; }
    /// The settings file, opened (and its data folder made) on first use.
    data::Settings& settings();

    /// The lottery database, opened on first use. Throws Failure when it cannot be opened, or when
    /// a read-only workspace has none.
    data::LotteryDatabase& database();
    /// Opens the database again (after it was replaced or closed). Throws Failure.
    void reopenDatabase();
    bool isDatabaseOpen() const;

    /// The catalogue's game with this short name, as it stands (not checked); nothing when there is none.
    std::optional<Game> findGame(const QString& shortName);
    /// The game with this short name. Throws Failure when the catalogue has none or when it cannot
    /// be played (a shape no game can have: a ball count outside 6..90, a bonus count outside 0..3 ...).
    Game game(const QString& shortName);
    /// The first game with this display name, checked as game() checks. Throws Failure.
    Game gameByDisplayName(const QString& displayName);

    /// Makes the game of the settings file current (in a new folder, the one currentShortName()
    /// names first). Throws Failure; no game is current then.
    void loadCurrentGame();
    /// Makes the game current and names it in the settings file, which is written first: a game the
    /// next start would not open never becomes the one on show. Throws Failure.
    void switchGame(const Game& game);
    bool hasCurrentGame() const { return m_game.has_value(); }
    /// The current game; an empty game (N = 0) when none could be loaded.
    const Game& currentGame() const;
    /// The short name of the game the settings file names as current, as it stands (not checked). A
    /// new folder's settings file names none: the first time it is asked, a workspace that writes names
    /// the game a first start opens on (startOnAGameWithDraws for the user's country), so that the
    /// window and the command line open a new folder on the same game. Where that cannot be written,
    /// the settings file's default stands.
    QString currentShortName();

    /// The game's draws dated from..to, both included; an empty bound leaves that end open.
    DrawList draws(const Game& game, const QString& from, const QString& to,
                   data::DrawOrder order = data::DrawOrder::OldestFirst);
    /// The game's newest `count` draws, newest first.
    DrawList latestDraws(const Game& game, int count);

private:
    /// Names the first start's game in a new folder's settings file, once a run.
    void nameTheFirstGame();

    data::AppPaths m_paths;
    Access m_access;
    bool m_firstGameAsked = false;
    std::unique_ptr<data::Settings> m_settings;
    std::unique_ptr<data::LotteryDatabase> m_database;
    std::optional<Game> m_game;
};

/// Throws Failure when the game cannot be played: a shape the program does not take.
using data::requirePlayable;

} // namespace kw::workspace
