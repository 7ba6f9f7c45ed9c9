#include "cli/commands/updatecommand.h"

#include "cli/commandcontext.h"
#include "core/maintenance/official/officialformat.h"
#include "core/model/failure.h"
#include "workspace/operations/officialupdate.h"
#include "workspace/text.h"

namespace kw::cli {

namespace {

std::optional<maintenance::OfficialFormat> formatOption(const Arguments& arguments)
{
    if (!arguments.has(QStringLiteral("--format"))) {
        return std::nullopt;
    }
    const QString name = arguments.value(QStringLiteral("--format"));
    const auto format = maintenance::officialFormatNamed(name.toStdString());
    if (!format) {
        throw UsageError(QStringLiteral("--format must be one of %1, not %2")
                             .arg(workspace::qtext(maintenance::officialFormatNames()), name));
    }
    return format;
}

// A walk of a service that ended early stored what it read: the warning says what is left.
void warnIfLeftUnfinished(const workspace::OfficialUpdate& update, const QString& game = {})
{
    if (update.end != data::WalkEnd::Complete) {
        CommandContext::warn(game + QString::fromStdString(update.summary().english()));
    }
}

// Each game is updated on its own: one game's failure leaves the others' draws stored, and the one
// error line names every game that failed.
int runUpdateAll(CommandContext& context)
{
    const std::vector<workspace::GameUpdate> updates =
        workspace::updateFromSources(context.workspace(), workspace::UpdateRequest{}).value();
    QStringList failures;
    for (const workspace::GameUpdate& update : updates) {
        const QString shortName = QString::fromStdString(update.shortName);
        if (update.game) {
            context.warnOfDamagedDraws(*update.game);
        }
        if (update.outcome) {
            context.print(
                QStringLiteral("%1: added %2\n").arg(shortName).arg(update.outcome->added).toUtf8());
            warnIfLeftUnfinished(*update.outcome, shortName + QStringLiteral(": "));
        } else {
            failures << QStringLiteral("%1: %2").arg(shortName,
                                                     QString::fromStdString(update.outcome.message()));
        }
    }
    if (!failures.isEmpty()) {
        throw Failure(failures.join(QStringLiteral("; ")));
    }
    return 0;
}

// One game's results: a saved file, or the game's source with what the options change.
workspace::OfficialUpdate updateGame(CommandContext& context, const Arguments& arguments)
{
    const std::optional<maintenance::OfficialFormat> format = formatOption(arguments);
    const Game game = context.game(arguments);
    context.warnOfDamagedDraws(game);
    if (arguments.has(QStringLiteral("--file"))) {
        return workspace::importOfficialFileAt(context.workspace(), game,
                                               arguments.value(QStringLiteral("--file")), format)
            .value()
            .value();
    }
    const std::vector<workspace::GameUpdate> updates =
        workspace::updateFromSources(context.workspace(),
                                     {game, arguments.value(QStringLiteral("--source-url")), format})
            .value();
    if (updates.empty()) {
        throw Failure(QStringLiteral("%1 has no source of official results; give --source-url and --format")
                          .arg(QString::fromStdString(game.shortName)));
    }
    return updates.front().outcome.value();
}

int runUpdate(CommandContext& context, const Arguments& arguments)
{
    if (arguments.has(QStringLiteral("--all"))) {
        for (const char* option : {"--game", "--file", "--source-url", "--format"}) {
            if (arguments.has(QString::fromLatin1(option))) {
                throw UsageError(QStringLiteral("--all takes each game's own source; it cannot go with %1")
                                     .arg(QString::fromLatin1(option)));
            }
        }
        return runUpdateAll(context);
    }
    if (arguments.has(QStringLiteral("--file")) && arguments.has(QStringLiteral("--source-url"))) {
        throw UsageError(QStringLiteral("--file and --source-url cannot go together"));
    }
    const workspace::OfficialUpdate update = updateGame(context, arguments);
    context.print(QStringLiteral("added %1\n").arg(update.added).toUtf8());
    warnIfLeftUnfinished(update);
    return 0;
}

} // namespace

Command updateCommand()
{
    return {
        QStringLiteral("update"),
        QStringLiteral("adds the draws of the lottery operator's own results file or service"),
        QStringLiteral("update [--game SHORT | --all] [--file FILE] [--source-url URL] [--format FORMAT]"),
        {{QStringLiteral("--game"), QStringLiteral("--file"), QStringLiteral("--source-url"),
          QStringLiteral("--format")},
         {QStringLiteral("--all")},
         0,
         0},
        runUpdate};
}

} // namespace kw::cli
