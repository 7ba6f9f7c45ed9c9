#include "cli/commands/wheelcommand.h"

#include "cli/commandcontext.h"
#include "cli/commands/universearguments.h"
#include "cli/userfiles.h"
#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/design/wheeldesigner.h"
#include "workspace/operations/wheeldesign.h"
#include "workspace/text.h"

#include <cmath>

namespace kw::cli {

namespace {

/// The time budget of a design, as the window's: on a machine of a few cores, long enough for a
/// filtered wheel of a 16-number pool to come out below the pool's table.
constexpr double kDefaultSeconds = 30;
/// The largest budget taken: a day.
constexpr double kMaxSeconds = 86'400;

double secondsOf(const Arguments& arguments)
{
    if (!arguments.has(QStringLiteral("--seconds"))) {
        return kDefaultSeconds;
    }
    bool ok = false;
    const double seconds = arguments.value(QStringLiteral("--seconds")).toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > kMaxSeconds) {
        throw UsageError(QStringLiteral("--seconds takes a number of seconds from 0 to 86400, not %1")
                             .arg(workspace::quoted(arguments.value(QStringLiteral("--seconds")))));
    }
    return seconds;
}

std::vector<Combination> ticketsOf(const QString& path, const QString& out)
{
    // A text file is read through a scratch combination file of our own; tickets of any game.
    const ScratchRecords scratch(out, "repair");
    const std::string records = recordsOfResult(path, kMaxBallCount, scratch);
    filtration::CombinationReader reader(records, 0);
    std::vector<Combination> tickets(reader.recordCount());
    tickets.resize(reader.read(tickets));
    return tickets;
}

int runWheel(CommandContext& context, const Arguments& arguments)
{
    if (!arguments.has(QStringLiteral("--guarantee")) || !arguments.has(QStringLiteral("--out"))) {
        throw UsageError(QStringLiteral("--guarantee and --out are required"));
    }
    filtration::WheelDesignParams params;
    params.guarantee = arguments.intValue(QStringLiteral("--guarantee"), 5, 3, 5);
    params.seconds = secondsOf(arguments);
    params.universe = universeOf(context, arguments);
    const QString out = arguments.value(QStringLiteral("--out"));
    if (arguments.has(QStringLiteral("--repair"))) {
        params.kept = ticketsOf(arguments.value(QStringLiteral("--repair")), out);
    }
    if (const std::optional<std::string> refusal = filtration::checkWheelDesign(params)) {
        throw Failure(QString::fromStdString(*refusal));
    }
    const filtration::WheelDesignResult result =
        workspace::designWheelInto(std::move(params), context.paths().wheelDatabase(), out);
    context.print(QStringLiteral("tickets %1\n").arg(result.tickets.size()).toUtf8());
    return 0;
}

} // namespace

Command wheelCommand()
{
    return {QStringLiteral("wheel"),
            QStringLiteral("designs a small wheel for the draws of a pool, with keys, filters or a repair"),
            QStringLiteral("wheel (--pool LIST | --pool-file F.sfs) --guarantee T [--keys LIST] "
                           "[--filters F.sfl [--game SHORT]] [--repair FILE] [--seconds S] --out FILE"),
            {{QStringLiteral("--pool"), QStringLiteral("--pool-file"), QStringLiteral("--guarantee"),
              QStringLiteral("--keys"), QStringLiteral("--filters"), QStringLiteral("--game"),
              QStringLiteral("--repair"), QStringLiteral("--seconds"), QStringLiteral("--out")},
             {},
             0,
             0},
            runWheel};
}

} // namespace kw::cli
