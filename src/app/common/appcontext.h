#pragma once

#include "core/model/game.h"
#include "data/apppaths.h"
#include "data/drawstore.h"
#include "data/lotterydatabase.h"
#include "data/settings.h"

#include <QString>
#include <memory>
#include <optional>

namespace kw::app {

/// What the whole program shares while it runs: the application folder, the settings file, the
/// lottery database, the current game and the codes of the panel and view on show.
class AppContext {
public:
    explicit AppContext(const QString& appFolder);

    const data::AppPaths& paths() const { return m_paths; }
    data::Settings& settings() { return m_settings; }

    /// Opens the lottery database, creating it from the built-in seed when missing. Throws DataError.
    void openDatabase();
    bool hasDatabase() const;
    data::LotteryDatabase& database();

    /// Makes the game with this short name current. Throws DataError when the catalogue has no such game.
    void loadGameByShortName(const QString& shortName);
    /// Makes the first game with this display name current. Throws DataError when there is none.
    void loadGameByDisplayName(const QString& displayName);
    bool hasGame() const { return m_game.has_value(); }
    /// The current game; an empty game (N = 0) when none could be loaded.
    const Game& game() const;
    int ballCount() const { return game().ballCount; }
    /// The draw table of the current game. Throws DataError when no game is loaded.
    data::DrawStore drawStore() const;
    /// The current game's draws dated from..to, both included; none when no game is loaded.
    DrawList drawsInRange(const QString& from, const QString& to, data::DrawOrder order) const;
    /// The current game's newest `count` draws, newest first; none when no game is loaded.
    DrawList latestDraws(int count) const;

    int viewCode() const { return m_viewCode; }
    void setViewCode(int code) { m_viewCode = code; }
    int panelCode() const { return m_panelCode; }
    void setPanelCode(int code) { m_panelCode = code; }
    int trendlinePageSize() const { return m_trendlinePageSize; }
    void setTrendlinePageSize(int size) { m_trendlinePageSize = size; }
    int frequencyOrder() const { return m_frequencyOrder; }
    void setFrequencyOrder(int order) { m_frequencyOrder = order; }

private:
    data::AppPaths m_paths;
    data::Settings m_settings;
    std::unique_ptr<data::LotteryDatabase> m_database;
    std::optional<Game> m_game;
    int m_viewCode = 30;
    int m_panelCode = 1;
    int m_trendlinePageSize = 50;
    int m_frequencyOrder = 0;
};

} // namespace kw::app
