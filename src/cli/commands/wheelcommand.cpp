#include "cli/commands/wheelcommand.h"

#include "cli/commandcontext.h"
#include "cli/commands/universearguments.h"
#include "core/filtration/design/wheeldesigner.h"
#include "workspace/filtration/wheeldesign.h"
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

int runWheel(CommandContext& context, const Arguments& arguments)
{
    if (!arguments.has(QStringLiteral("--guarantee")) || !arguments.has(QStringLiteral("--out"))) {
        throw UsageError(QStringLiteral("--guarantee and --out are required"));
    }
    workspace::WheelDesignRequest request;
    request.universe = universeOf(context, arguments);
    request.guarantee = arguments.intValue(QStringLiteral("--guarantee"), 5, filtration::kSmallestGuarantee,
                                           request.universe.game.mainCount - 1);
    request.seconds = secondsOf(arguments);
    if (arguments.has(QStringLiteral("--repair"))) {
        request.repaired = workspace::ResultFile::named(arguments.value(QStringLiteral("--repair")));
    }
    request.target = workspace::ResultFile::named(arguments.value(QStringLiteral("--out")));
    const workspace::Task<filtration::WheelDesignResult> task =
        workspace::prepareWheelDesign(context.workspace(), request).value();
    warnAboutDamagedPastDraws(context, request.universe);
    const filtration::WheelDesignResult result = task.run().value();
    context.print(QStringLiteral("tickets %1\n").arg(result.tickets.size()).toUtf8());
    return 0;
}

} // namespace

Command wheelCommand()
{
    return {
        QStringLiteral("wheel"),
        QStringLiteral("designs a small wheel for the draws of a pool, with keys, filters or a repair"),
        QStringLiteral("wheel (--pool LIST | --pool-file F.sfs) [--game SHORT] --guarantee T [--keys LIST] "
                       "[--filters F.sfl] [--repair FILE] [--seconds S] --out FILE"),
        {{QStringLiteral("--pool"), QStringLiteral("--pool-file"), QStringLiteral("--guarantee"),
          QStringLiteral("--keys"), QStringLiteral("--filters"), QStringLiteral("--game"),
          QStringLiteral("--repair"), QStringLiteral("--seconds"), QStringLiteral("--out")},
         {},
         0,
         0},
        runWheel};
}

} // namespace kw::cli
