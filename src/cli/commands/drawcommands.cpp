#include "cli/commands/drawcommands.h"

#include "cli/commandcontext.h"
#include "core/maintenance/drawcsv.h"
#include "workspace/operations/drawimport.h"

namespace kw::cli {

namespace {

int runDraws(CommandContext& context, const Arguments& arguments)
{
    const Game game = context.game(arguments);
    const DrawList draws = context.draws(game, arguments.dateValue(QStringLiteral("--from")),
                                         arguments.dateValue(QStringLiteral("--to")));
    context.print(QByteArray::fromStdString(maintenance::writeDrawCsv(draws, game.shape())));
    return 0;
}

int runImport(CommandContext& context, const Arguments& arguments)
{
    const QString path = arguments.positionals().front();
    const Game game = context.game(arguments);
    const QByteArray text = CommandContext::readFile(path);
    context.warnOfDamagedDraws(game);
    const Expected<maintenance::ImportCount> import =
        workspace::importDrawHistory(context.workspace(), game,
                                     std::string_view(text.constData(), std::size_t(text.size())))
            .value();
    if (!import) {
        throw Failure(QStringLiteral("%1: %2; nothing was imported")
                          .arg(path, QString::fromStdString(import.message())));
    }
    context.print(QStringLiteral("imported %1, skipped %2 already stored\n")
                      .arg(import->imported)
                      .arg(import->skipped)
                      .toUtf8());
    return 0;
}

} // namespace

Command drawsCommand()
{
    return {QStringLiteral("draws"),
            QStringLiteral("the draws of a date range as CSV, oldest first"),
            QStringLiteral("draws [--game SHORT] [--from yyyy-mm-dd] [--to yyyy-mm-dd]"),
            {{QStringLiteral("--game"), QStringLiteral("--from"), QStringLiteral("--to")}, {}, 0, 0},
            runDraws};
}

Command importCommand()
{
    return {QStringLiteral("import"),
            QStringLiteral("adds the draws of a CSV file (date,n1..n6,bonus1,bonus2, or the game's fields)"),
            QStringLiteral("import [--game SHORT] FILE.csv"),
            {{QStringLiteral("--game")}, {}, 1, 1},
            runImport};
}

} // namespace kw::cli
