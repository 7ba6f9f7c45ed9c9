#include "cli/commands/filtercommand.h"

#include "cli/commandcontext.h"
#include "cli/userfiles.h"
#include "core/filtration/combinations/resulttextfile.h"
#include "core/filtration/filters/filterengine.h"
#include "workspace/operations/pastdraws.h"
#include "workspace/operations/resultfiles.h"

namespace kw::cli {

namespace {

int runFilter(CommandContext& context, const Arguments& arguments)
{
    for (const char* required : {"--filters", "--in", "--out"}) {
        if (!arguments.has(QLatin1String(required))) {
            throw UsageError(QStringLiteral("--filters, --in and --out are required"));
        }
    }
    const Game game = context.game(arguments);
    filtration::FilterParams params;
    params.ballCount = game.ballCount;
    params.settings = filtration::settingsFromControls(
        filterControlsOf(arguments.value(QStringLiteral("--filters")), game.ballCount));
    if (const std::optional<std::string> refusal = filtration::checkFilterSettings(params.settings)) {
        throw Failure(QString::fromStdString(*refusal));
    }
    if (params.settings.pastDrawsNeeded() > 0) {
        context.drawStore(game); // the warning about damaged draws, once
        workspace::addPastDraws(context.workspace(), game, params);
    }
    const QString in = arguments.value(QStringLiteral("--in"));
    const QString out = arguments.value(QStringLiteral("--out"));
    const ScratchRecords textIn(out, "in");
    const ScratchRecords textOut(out);
    params.input = recordsOfResult(in, game.ballCount, textIn);
    params.target = workspace::isTextResult(out) ? textOut.path() : out.toStdString();

    const filtration::FilterResult result = filtration::filterCombinations(params);
    if (result.status != filtration::FilterStatus::Done) {
        throw Failure(QString::fromStdString(result.message));
    }
    if (workspace::isTextResult(out)) {
        filtration::ResultTextFile::write(params.target, out.toStdString());
    }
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
