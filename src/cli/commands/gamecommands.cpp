#include "cli/commands/gamecommands.h"

#include "cli/arguments.h"
#include "cli/commandcontext.h"
#include "cli/csvfield.h"
#include "workspace/operations/lotteryset.h"

namespace kw::cli {

namespace {

int runGames(CommandContext& context, const Arguments& /*arguments*/)
{
    QByteArray out =
        "ID,ShortName,CPName,BallCount,BounCount,Country,check,MainCount,SameDrumCount,SecondDrum\n";
    const std::vector<Game> games = workspace::catalogueGames(context.workspace()).value();
    for (const Game& game : games) {
        const GameShape shape = game.shape();
        const QByteArray second = shape.hasSecondDrum() ? QByteArray::number(shape.secondCount) + '/' +
                                                              QByteArray::number(shape.secondBallCount)
                                                        : QByteArray();
        out += QByteArray::number(game.id) + ',' + csvField(game.shortName) + ',' +
               csvField(game.displayName) + ',' + QByteArray::number(game.ballCount) + ',' +
               QByteArray::number(game.bonusCount) + ',' + csvField(game.country) + ',' +
               csvField(game.check) + ',' + QByteArray::number(shape.mainCount) + ',' +
               QByteArray::number(shape.bonusCount) + ',' + second + '\n';
    }
    context.print(out);
    return 0;
}

/// A whole number, of any size: the shape's checks say what is wrong with one out of range.
int wholeNumber(const Arguments& arguments, const QString& option, int defaultValue)
{
    if (!arguments.has(option)) {
        return defaultValue;
    }
    bool ok = false;
    const int number = arguments.value(option).toInt(&ok);
    if (!ok) {
        throw UsageError(QStringLiteral("%1 takes a whole number").arg(option));
    }
    return number;
}

int runGamesAdd(CommandContext& context, const Arguments& arguments)
{
    Game game;
    game.shortName = arguments.value(QStringLiteral("--short")).toStdString();
    game.displayName = arguments.value(QStringLiteral("--name")).toStdString();
    game.country = arguments.value(QStringLiteral("--country")).toStdString();
    for (const char* required : {"--short", "--name", "--n"}) {
        if (!arguments.has(QLatin1String(required))) {
            throw UsageError(QStringLiteral("%1 is required").arg(QLatin1String(required)));
        }
    }
    game.ballCount = wholeNumber(arguments, QStringLiteral("--n"), 0);
    game.mainCount = wholeNumber(arguments, QStringLiteral("--k"), 6);
    game.bonusCount = wholeNumber(arguments, QStringLiteral("--bonus"), 0);
    if (arguments.has(QStringLiteral("--second"))) {
        const QStringList parts = arguments.value(QStringLiteral("--second")).split(QLatin1Char('/'));
        bool countOk = false;
        bool ballsOk = false;
        if (parts.size() == 2) {
            game.secondCount = parts[0].toInt(&countOk);
            game.secondBallCount = parts[1].toInt(&ballsOk);
        }
        if (!countOk || !ballsOk) {
            throw UsageError(QStringLiteral("--second takes S/M: the count of the second drum's numbers and "
                                            "its ball count, as 1/26"));
        }
    }
    const Game added = workspace::addGame(context.workspace(), game).value();
    context.print("added " + QByteArray::fromStdString(added.shortName) + '\n');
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

Command gamesAddCommand()
{
    return {
        QStringLiteral("games add"),
        QStringLiteral("adds a game of any shape, with an empty draw table"),
        QStringLiteral("games add --short SHORT --name NAME --n N [--k K] [--bonus B] [--second S/M] "
                       "[--country COUNTRY]"),
        {{QStringLiteral("--short"), QStringLiteral("--name"), QStringLiteral("--n"), QStringLiteral("--k"),
          QStringLiteral("--bonus"), QStringLiteral("--second"), QStringLiteral("--country")},
         {},
         0,
         0},
        runGamesAdd};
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
