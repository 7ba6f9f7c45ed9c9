/*
 * Lists, switches, adds and changes the games of the catalogue. Apart from loadedGame(), which
 * only asks the workspace, each operation opens a GameCatalog on the workspace's database and runs
 * inside attempt(), so a Failure thrown at any step becomes the result. The operations that write
 * or switch make their checks first, so a refused game leaves the catalogue and the current game
 * as they were.
 */
#include "workspace/operations/lotteryset.h"

#include "core/maintenance/catalogueentry.h"
#include "data/drawstore.h"
#include "data/gamecatalog.h"
#include "data/quotedtext.h"
#include "workspace/workspace.h"

#include <algorithm>

namespace kw::workspace {

Expected<Game> loadedGame(const Workspace& workspace)
{
    if (!workspace.hasCurrentGame()) {
        return Failure(WindowText(KW_TRANSLATE_NOOP("LotterySet", "No game is loaded.")));
    }
    return workspace.currentGame();
}

Expected<std::vector<Game>> catalogueGames(Workspace& workspace)
{
    return attempt([&] { return data::GameCatalog(workspace.database()).allGames(); });
}

Expected<std::vector<Game>> offeredGames(Workspace& workspace)
{
    return attempt([&] { return data::GameCatalog(workspace.database()).offeredGames(); });
}

Expected<Game> switchToGame(Workspace& workspace, const std::string& displayName)
{
    return attempt([&] {
        const QString name = QString::fromStdString(displayName);
        const auto game = data::GameCatalog(workspace.database()).findByDisplayName(name);
        if (!game) {
            throw Failure(WindowText(
                KW_TRANSLATE_NOOP("LotterySet", "The game %1 is no longer in the game catalogue of %2."),
                {data::quoted(name).toStdString(), workspace.paths().lotteryDatabase().toStdString()}));
        }
        // The date is not used: the read is a trial that throws when the draws cannot be read, and
        // so it must come before switchGame().
        data::DrawStore(workspace.database(), *game).newestDate();
        workspace.switchGame(*game);
        return *game;
    });
}

Expected<Game> addGame(Workspace& workspace, Game game)
{
    return attempt([&] {
        data::GameCatalog catalogue(workspace.database());
        maintenance::requireCatalogueEntry(game, catalogue.allGames());
        // Overrides whatever the caller set, since only games marked "OK" are offered.
        game.check = "OK";
        catalogue.add(game);
        // Read back so that the caller gets the game as stored, not the one passed in.
        return catalogue.findByShortName(QString::fromStdString(game.shortName)).value();
    });
}

Expected<Game> changeGame(Workspace& workspace, Game game)
{
    return attempt([&] {
        data::GameCatalog catalogue(workspace.database());
        std::vector<Game> others = catalogue.allGames();
        const auto stored = std::find_if(others.begin(), others.end(), [&](const Game& other) {
            return other.shortName == game.shortName;
        });
        if (stored == others.end()) {
            throw Failure(WindowText(
                KW_TRANSLATE_NOOP("LotterySet", "The game %1 is no longer in the game catalogue of %2."),
                {data::quoted(QString::fromStdString(game.shortName)).toStdString(),
                 workspace.paths().lotteryDatabase().toStdString()}));
        }
        // Copied before the erase, which invalidates `stored`; the game must leave `others`, or
        // its own short name would count as already in use.
        const Game before = *stored;
        others.erase(stored);
        maintenance::requireCatalogueEntry(game, others);
        if (before.shape() != game.shape()) {
            const data::DrawStore draws(workspace.database(), before);
            // Damaged rows count as draws here too: readers leave them out, so a table holding
            // nothing else has no newest date and would pass for empty.
            if (!draws.newestDate().isEmpty() || !draws.damagedDraws().empty()) {
                throw Failure(WindowText(
                    KW_TRANSLATE_NOOP("LotterySet",
                                      "%1 has draws, so it keeps its shape: a game that draws another "
                                      "shape is a new game, to be added beside it."),
                    {before.displayName}));
            }
        }
        // The id and the offered mark come from the stored game, so a caller cannot change them
        // through this call.
        game.id = before.id;
        game.check = before.check;
        catalogue.change(game);
        const Game changed = catalogue.findByShortName(QString::fromStdString(game.shortName)).value();
        // The workspace holds its own current game, so it is switched to the changed one;
        // otherwise it would go on with the old name or shape.
        if (workspace.hasCurrentGame() && workspace.currentGame().shortName == changed.shortName) {
            workspace.switchGame(changed);
        }
        return changed;
    });
}

} // namespace kw::workspace
