#include "cli/commands/coveragecommand.h"

#include "cli/commandcontext.h"
#include "cli/commands/universearguments.h"
#include "core/filtration/design/universecoverage.h"
#include "workspace/filtration/coverage.h"

namespace kw::cli {

namespace {

int runCoverage(CommandContext& context, const Arguments& arguments)
{
    if (!arguments.has(QStringLiteral("--in"))) {
        throw UsageError(QStringLiteral("--in FILE is required"));
    }
    const bool uncovered = arguments.has(QStringLiteral("--uncovered"));
    if (uncovered != arguments.has(QStringLiteral("--out"))) {
        throw UsageError(QStringLiteral("--uncovered MATCH and --out FILE go together"));
    }
    workspace::CoverageRequest request;
    request.universe = universeOf(context, arguments);
    request.match =
        arguments.intValue(QStringLiteral("--uncovered"), 3, filtration::UniverseCoverage::kSmallestMatch,
                           request.universe.game.mainCount);
    request.tickets = workspace::ResultFile::named(arguments.value(QStringLiteral("--in")));
    request.uncoveredFile = arguments.value(QStringLiteral("--out"));
    const workspace::Task<workspace::CoverageMeasure> task =
        workspace::prepareCoverage(context.workspace(), request).value();
    warnAboutDamagedPastDraws(context, request.universe);
    context.print(QByteArray::fromStdString(filtration::coverageCsv(task.run().value().table)));
    return 0;
}

} // namespace

Command coverageCommand()
{
    return {QStringLiteral("coverage"),
            QStringLiteral("what a set of tickets guarantees when the drawn main numbers lie in the pool"),
            QStringLiteral("coverage (--pool LIST | --pool-file F.sfs) [--game SHORT] [--keys LIST] "
                           "[--filters F.sfl] --in FILE [--uncovered MATCH --out FILE]"),
            {{QStringLiteral("--pool"), QStringLiteral("--pool-file"), QStringLiteral("--keys"),
              QStringLiteral("--filters"), QStringLiteral("--game"), QStringLiteral("--in"),
              QStringLiteral("--uncovered"), QStringLiteral("--out")},
             {},
             0,
             0},
            runCoverage};
}

} // namespace kw::cli
