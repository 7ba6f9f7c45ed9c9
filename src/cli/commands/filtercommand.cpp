#include "cli/commands/filtercommand.h"

#include "cli/commandcontext.h"
#include "cli/userfiles.h"
#include "workspace/filtration/filterrun.h"

namespace kw::cli {

namespace {

int runFilter(CommandContext& context, const Arguments& arguments)
{
    for (const char* required : {"--filters", "--in", "--out"}) {
        if (!arguments.has(QLatin1String(required))) {
            throw UsageError(QStringLiteral("--filters, --in and --out are required"));
        }
    }
    workspace::FilterRequest request;
    request.game = context.game(arguments);
    request.options = filterOptionsOf(arguments.value(QStringLiteral("--filters")), request.game.shape());
    request.input = workspace::ResultFile::named(arguments.value(QStringLiteral("--in")));
    request.target = workspace::ResultFile::named(arguments.value(QStringLiteral("--out")));
    const workspace::Task<filtration::FilterResult> task =
        workspace::prepareFilter(context.workspace(), request).value();
    if (request.options.pastDrawsNeeded() > 0) {
        context.warnOfDamagedDraws(request.game);
    }
    const filtration::FilterResult result = task.run().value();
    context.print(QStringLiteral("kept %1 of %2\n").arg(result.kept).arg(result.read).toUtf8());
    return 0;
}

} // namespace

Command filterCommand()
{
    return {QStringLiteral("filter"),
            QStringLiteral("runs the filter settings of a filter file over a result file, as Filter >> does"),
            QStringLiteral("filter [--game SHORT] --filters F.sfl --in FILE --out FILE"),
            {{QStringLiteral("--game"), QStringLiteral("--filters"), QStringLiteral("--in"),
              QStringLiteral("--out")},
             {},
             0,
             0},
            runFilter};
}

} // namespace kw::cli
