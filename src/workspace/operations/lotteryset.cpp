#include "workspace/operations/lotteryset.h"

#include "core/maintenance/catalogueentry.h"
#include "data/drawstore.h"
#include "data/gamecatalog.h"
#include "data/quotedtext.h"
#include "workspace/workspace.h"

namespace kw::workspace {

Expected<Game> loadedGame(const Workspace& workspace)
{
    if (!workspace.hasCurrentGame()) {
        return Failure("No game is loaded.");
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
            throw Failure(QStringLiteral("The game %1 is no longer in the game catalogue of %2.")
                              .arg(data::quoted(name), workspace.paths().lotteryDatabase()));
        }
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
        game.check = "OK";
        catalogue.add(game);
        return catalogue.findByShortName(QString::fromStdString(game.shortName)).value();
    });
}

} // namespace kw::workspace
