#include "cli/commands/gamecommands.h"

#include "cli/commandcontext.h"
#include "cli/csvfield.h"
#include "workspace/operations/lotteryset.h"

namespace kw::cli {

namespace {

int runGames(CommandContext& context, const Arguments& /*arguments*/)
{
    QByteArray out = "ID,ShortName,CPName,BallCount,BounCount,Country,check\n";
    const std::vector<Game> games = workspace::catalogueGames(context.workspace()).value();
    for (const Game& game : games) {
        out += QByteArray::number(game.id) + ',' + csvField(game.shortName) + ',' +
               csvField(game.displayName) + ',' + QByteArray::number(game.ballCount) + ',' +
               QByteArray::number(game.bonusCount) + ',' + csvField(game.country) + ',' +
               csvField(game.check) + '\n';
    }
    context.print(out);
    return 0;
}

int runCurrent(CommandContext& context, const Arguments& arguments)
{
    QString shortName = context.workspace().currentShortName();
    if (!arguments.positionals().isEmpty()) {
        shortName = arguments.positionals().front();
        context.workspace().switchGame(context.gameNamed(shortName));
    }
    context.print(shortName.toUtf8() + '\n');
    return 0;
}

} // namespace

Command gamesCommand()
{
    return {QStringLiteral("games"),
            QStringLiteral("lists the game catalogue"),
            QStringLiteral("games"),
            {},
            runGames};
}

Command currentCommand()
{
    return {QStringLiteral("current"),
            QStringLiteral("prints the current game, or switches to SHORT"),
            QStringLiteral("current [SHORT]"),
            {{}, {}, 0, 1},
            runCurrent};
}

} // namespace kw::cli
