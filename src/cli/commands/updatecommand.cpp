#include "cli/commands/updatecommand.h"

#include "cli/commandcontext.h"
#include "core/model/failure.h"
#include "data/officialsources.h"
#include "workspace/operations/officialupdate.h"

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
        throw UsageError(
            QStringLiteral("--format must be one of bclc, uk, caixa, tatts, lottopl, texas, dhlottery, "
                           "not %1")
                .arg(name));
    }
    return format;
}

/// Where one game's results come from: a saved file, or the game's source with what the options change.
struct UpdateRequest {
    QString file;
    QString url;
    std::optional<maintenance::OfficialFormat> format;
};

workspace::OfficialUpdate updateGame(CommandContext& context, const Game& game, const UpdateRequest& request)
{
    context.drawStore(game); // the warning about damaged draws, once
    if (!request.file.isEmpty()) {
        return workspace::importOfficialFile(context.workspace(), game,
                                             CommandContext::readFile(request.file), request.format);
    }
    const auto source = workspace::sourceOf(context.workspace(), game, request.url, request.format);
    if (!source) {
        throw Failure(QStringLiteral("%1 has no source of official results; give --source-url and --format")
                          .arg(QString::fromStdString(game.shortName)));
    }
    return workspace::updateFromSource(context.workspace(), game, *source);
}

// Each game is updated on its own: one game's failure leaves the others' draws stored, and the one
// error line names every game that failed.
int runUpdateAll(CommandContext& context)
{
    QStringList failures;
    for (const QString& shortName : data::gamesWithSources(context.settings())) {
        if (!context.workspace().findGame(shortName)) {
            continue;
        }
        QString failure;
        try {
            const workspace::OfficialUpdate update = updateGame(context, context.gameNamed(shortName), {});
            if (update.ok()) {
                context.print(QStringLiteral("%1: added %2\n").arg(shortName).arg(update.added).toUtf8());
                continue;
            }
            failure = QString::fromStdString(update.error);
        } catch (const Failure& error) {
            failure = QString::fromStdString(error.message());
        }
        failures << QStringLiteral("%1: %2").arg(shortName, failure);
    }
    if (!failures.isEmpty()) {
        throw Failure(failures.join(QStringLiteral("; ")));
    }
    return 0;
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
    const UpdateRequest request{arguments.value(QStringLiteral("--file")),
                                arguments.value(QStringLiteral("--source-url")), formatOption(arguments)};
    const workspace::OfficialUpdate update = updateGame(context, context.game(arguments), request);
    if (!update.ok()) {
        throw Failure(QString::fromStdString(update.error));
    }
    context.print(QStringLiteral("added %1\n").arg(update.added).toUtf8());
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
