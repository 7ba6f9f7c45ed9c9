#include "workspace/operations/gamehistories.h"

#include "data/drawstore.h"
#include "data/gamecatalog.h"
#include "workspace/workspace.h"

#include <QLocale>

namespace kw::workspace {

namespace {

// The settings key that names the current game: a new folder's settings file has none.
const QString kSettingsSection = QStringLiteral("ProgramState");
const QString kCurrentGameKey = QStringLiteral("CPType");

GameHistory historyOf(Workspace& workspace, const Game& game)
{
    GameHistory history{game, 0, {}};
    try {
        const data::DrawStore store(workspace.database(), game);
        history.drawCount = int(store.all(data::DrawOrder::OldestFirst).size());
        history.newestDate = store.newestDate().toStdString();
    } catch (const Failure&) {
        // A table that cannot be read holds no draws the program can show.
        history.drawCount = 0;
        history.newestDate.clear();
    }
    return history;
}

const GameHistory* newest(const std::vector<const GameHistory*>& candidates)
{
    const GameHistory* found = nullptr;
    for (const GameHistory* history : candidates) {
        if (!found || history->newestDate > found->newestDate) {
            found = history;
        }
    }
    return found;
}

} // namespace

Expected<std::vector<GameHistory>> offeredGameHistories(Workspace& workspace)
{
    return attempt([&] {
        std::vector<GameHistory> histories;
        for (const Game& game : data::GameCatalog(workspace.database()).offeredGames()) {
            histories.push_back(historyOf(workspace, game));
        }
        return histories;
    });
}

std::optional<Game> firstStartGame(const std::vector<GameHistory>& histories, const std::string& country)
{
    std::vector<const GameHistory*> withDraws;
    std::vector<const GameHistory*> ofCountry;
    for (const GameHistory& history : histories) {
        // A first start opens on a six-number game of up to 60 numbers, as it did before the games of
        // other shapes came: a new folder shows what it always showed.
        if (history.drawCount > 0 && history.game.shape().isPickSix()) {
            withDraws.push_back(&history);
            if (!country.empty() && history.game.country == country) {
                ofCountry.push_back(&history);
            }
        }
    }
    const GameHistory* chosen = newest(ofCountry.empty() ? withDraws : ofCountry);
    return chosen ? std::optional<Game>(chosen->game) : std::nullopt;
}

Expected<void> startOnAGameWithDraws(Workspace& workspace, const std::string& country)
{
    return attempt([&] {
        if (workspace.settings().keys(kSettingsSection).contains(kCurrentGameKey)) {
            return;
        }
        const Expected<std::vector<GameHistory>> histories = offeredGameHistories(workspace);
        if (const std::optional<Game> game = firstStartGame(histories.value(), country)) {
            workspace.switchGame(*game);
        }
    });
}

std::string userCountry()
{
    return QLocale::territoryToString(QLocale().territory()).toStdString();
}

} // namespace kw::workspace
