#include "cli/commands/coveragecommand.h"

#include "cli/commandcontext.h"
#include "cli/commands/poolarguments.h"
#include "cli/userfiles.h"
#include "core/filtration/coverage/resultcoverage.h"
#include "core/model/combination.h"

#include <QTemporaryDir>

namespace kw::cli {

namespace {

int runCoverage(CommandContext& context, const Arguments& arguments)
{
    const bool list = arguments.has(QStringLiteral("--pool"));
    const bool file = arguments.has(QStringLiteral("--pool-file"));
    if (list == file) {
        throw UsageError(QStringLiteral("give one of --pool and --pool-file"));
    }
    if (!arguments.has(QStringLiteral("--in"))) {
        throw UsageError(QStringLiteral("--in FILE is required"));
    }
    filtration::CoverageParams params;
    // A pool or result of any game: every number of 1..60 may be in them.
    params.pool = list ? poolFromList(arguments.value(QStringLiteral("--pool")), kMaxBallCount)
                       : poolFromFile(arguments.value(QStringLiteral("--pool-file")), 0);
    if (const std::optional<std::string> refusal = filtration::checkCoveragePool(params.pool)) {
        throw CommandError(QString::fromStdString(*refusal));
    }
    const QString in = arguments.value(QStringLiteral("--in"));
    // The records of a text file are read through a scratch combination file of our own.
    const QTemporaryDir scratchFolder;
    const ScratchRecords scratch(scratchFolder.filePath(QStringLiteral("in")));
    params.combinations = recordsOfResult(in, kMaxBallCount, scratch);
    context.print(QByteArray::fromStdString(filtration::coverageCsv(filtration::measureCoverage(params))));
    return 0;
}

} // namespace

Command coverageCommand()
{
    return {QStringLiteral("coverage"),
            QStringLiteral("what a set of tickets guarantees when the six drawn numbers lie in the pool"),
            QStringLiteral("coverage (--pool LIST | --pool-file F.sfs) --in FILE"),
            {{QStringLiteral("--pool"), QStringLiteral("--pool-file"), QStringLiteral("--in")}, {}, 0, 0},
            runCoverage};
}

} // namespace kw::cli
