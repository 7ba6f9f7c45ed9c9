#include "cli/commands/coveragecommand.h"

#include "cli/commandcontext.h"
#include "cli/commands/universearguments.h"
#include "cli/userfiles.h"
#include "core/filtration/coverage/resultcoverage.h"
#include "workspace/operations/drawcoverage.h"

#include <QDir>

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
    const int match = arguments.intValue(QStringLiteral("--uncovered"), 3, 3, 6);
    const filtration::DrawUniverse universe = universeOf(context, arguments, filtration::checkCoveragePool);
    const QString in = arguments.value(QStringLiteral("--in"));
    // The records of a text file are read through a scratch combination file of our own in the
    // temporary folder, which every exit path removes, a stop by a signal too, and which the next run
    // removes when this one was killed outright.
    const ScratchRecords scratch(QDir::temp().filePath(QStringLiteral("kestrelwing-cli-coverage")), "in");
    const std::string records = recordsOfResult(in, kMaxBallCount, scratch);

    std::optional<workspace::DrawCoverage> measured;
    if (uncovered || narrowsUniverse(arguments)) {
        measured = workspace::measureDrawCoverage(universe, records, match,
                                                  arguments.value(QStringLiteral("--out")));
    }
    // Every draw inside the pool: the table as it has always been counted.
    const filtration::CoverageTable table =
        narrowsUniverse(arguments) ? measured->table : filtration::measureCoverage({universe.pool, records});
    context.print(QByteArray::fromStdString(filtration::coverageCsv(table)));
    return 0;
}

} // namespace

Command coverageCommand()
{
    return {QStringLiteral("coverage"),
            QStringLiteral("what a set of tickets guarantees when the six drawn numbers lie in the pool"),
            QStringLiteral("coverage (--pool LIST | --pool-file F.sfs) [--keys LIST] [--filters F.sfl "
                           "[--game SHORT]] --in FILE [--uncovered MATCH --out FILE]"),
            {{QStringLiteral("--pool"), QStringLiteral("--pool-file"), QStringLiteral("--keys"),
              QStringLiteral("--filters"), QStringLiteral("--game"), QStringLiteral("--in"),
              QStringLiteral("--uncovered"), QStringLiteral("--out")},
             {},
             0,
             0},
            runCoverage};
}

} // namespace kw::cli
