#include "cli/commands/checkcommand.h"

#include "cli/commandcontext.h"
#include "cli/userfiles.h"
#include "core/filtration/check/checkreport.h"
#include "core/filtration/filters/backtestreport.h"
#include "workspace/operations/checkdraws.h"
#include "workspace/operations/pastdraws.h"

namespace kw::cli {

namespace {

int runCheck(CommandContext& context, const Arguments& arguments)
{
    if (!arguments.has(QStringLiteral("--in"))) {
        throw UsageError(QStringLiteral("check needs --in FILE"));
    }
    const Game game = context.game(arguments);
    const QString from = arguments.dateValue(QStringLiteral("--from"));
    const QString to = arguments.dateValue(QStringLiteral("--to"));
    context.drawStore(game); // the warning about damaged draws, once
    const DrawList draws = workspace::checkDraws(context.workspace(), game, from, to);
    const QString in = arguments.value(QStringLiteral("--in"));
    const ScratchRecords scratch(in, "check");
    const filtration::TicketCheck check =
        filtration::checkTickets(recordsOfResult(in, game.ballCount, scratch), game.ballCount, draws);
    context.print(QByteArray::fromStdString(filtration::checkCsv(check)));
    return 0;
}

int runBacktest(CommandContext& context, const Arguments& arguments)
{
    if (!arguments.has(QStringLiteral("--filters"))) {
        throw UsageError(QStringLiteral("backtest needs --filters F.sfl"));
    }
    const Game game = context.game(arguments);
    filtration::BacktestParams params;
    params.ballCount = game.ballCount;
    params.settings = filtration::settingsFromControls(
        filterControlsOf(arguments.value(QStringLiteral("--filters")), game.ballCount));
    if (const std::optional<std::string> refusal = filtration::checkFilterSettings(params.settings)) {
        throw Failure(QString::fromStdString(*refusal));
    }
    params.last = arguments.intValue(QStringLiteral("--last"), 100, 1, 100000);
    context.drawStore(game); // the warning about damaged draws, once
    workspace::addBacktestDraws(context.workspace(), game, params);
    context.print(QByteArray::fromStdString(filtration::backtestCsv(filtration::backtest(params))));
    return 0;
}

} // namespace

Command checkCommand()
{
    return {
        QStringLiteral("check"),
        QStringLiteral("matches every ticket of a result against each draw of a range (default: the newest)"),
        QStringLiteral("check [--game SHORT] --in FILE [--from yyyy-mm-dd] [--to yyyy-mm-dd]"),
        {{QStringLiteral("--game"), QStringLiteral("--in"), QStringLiteral("--from"), QStringLiteral("--to")},
         {},
         0,
         0},
        runCheck};
}

Command backtestCommand()
{
    return {QStringLiteral("backtest"),
            QStringLiteral(
                "runs the settings of a filter file on each of the last K draws and on all combinations"),
            QStringLiteral("backtest [--game SHORT] --filters F.sfl [--last K]"),
            {{QStringLiteral("--game"), QStringLiteral("--filters"), QStringLiteral("--last")}, {}, 0, 0},
            runBacktest};
}

} // namespace kw::cli
