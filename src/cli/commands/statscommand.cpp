/*
 * Runs the `stats` command: the dates, the drum and the game are gathered into one request, the
 * statistics are computed from it, and the result is printed as CSV.
 */
#include "cli/commands/statscommand.h"

#include "cli/commandcontext.h"
#include "workspace/operations/statistics.h"
#include "workspace/text.h"

namespace kw::cli {

namespace {

workspace::Drum drumOf(const Arguments& arguments)
{
    // Without the option the main drum is taken. The match is exact, so "Main" is refused with a
    // UsageError rather than falling back to a default.
    const QString drum = arguments.value(QStringLiteral("--drum"), QStringLiteral("main"));
    if (drum == QLatin1String("main")) {
        return workspace::Drum::Main;
    }
    if (drum == QLatin1String("second")) {
        return workspace::Drum::Second;
    }
    throw UsageError(QStringLiteral("--drum takes main or second, not %1").arg(workspace::quoted(drum)));
}

int runStats(CommandContext& context, const Arguments& arguments)
{
    workspace::DrumStatisticsRequest request;
    request.from = arguments.dateValue(QStringLiteral("--from"));
    request.to = arguments.dateValue(QStringLiteral("--to"));
    request.drum = drumOf(arguments);
    request.game = context.game(arguments);
    // Comes after the options were read, so a wrong --drum ends the command before this warning or
    // any statistics.
    context.warnOfDamagedDraws(request.game);
    const statistics::NumberStatistics figures =
        workspace::drumStatistics(context.workspace(), request).value();
    context.print(QByteArray::fromStdString(statistics::statisticsCsv(figures)));
    return 0;
}

} // namespace

Command statsCommand()
{
    return {QStringLiteral("stats"),
            QStringLiteral("whether each number's count over a date range is more than chance"),
            QStringLiteral("stats [--game SHORT] [--from yyyy-mm-dd] [--to yyyy-mm-dd] [--drum main|second]"),
            {{QStringLiteral("--game"), QStringLiteral("--from"), QStringLiteral("--to"),
              QStringLiteral("--drum")},
             {},
             0,
             0},
            runStats};
}

} // namespace kw::cli
