#include "cli/commands/checkcommand.h"

#include "cli/commandcontext.h"
#include "cli/userfiles.h"
#include "core/filtration/check/checkreport.h"
#include "core/filtration/filters/backtestreport.h"
#include "workspace/filtration/filterrun.h"
#include "workspace/filtration/ticketcheck.h"

namespace kw::cli {

namespace {

int runCheck(CommandContext& context, const Arguments& arguments)
{
    if (!arguments.has(QStringLiteral("--in"))) {
        throw UsageError(QStringLiteral("check needs --in FILE"));
    }
    workspace::CheckRequest request;
    request.game = context.game(arguments);
    request.from = arguments.dateValue(QStringLiteral("--from"));
    request.to = arguments.dateValue(QStringLiteral("--to"));
    request.tickets = workspace::ResultFile::named(arguments.value(QStringLiteral("--in")));
    context.warnOfDamagedDraws(request.game);
    const workspace::Task<filtration::TicketCheck> task =
        workspace::prepareCheck(context.workspace(), request).value();
    context.print(QByteArray::fromStdString(filtration::checkCsv(task.run().value())));
    return 0;
}

int runBacktest(CommandContext& context, const Arguments& arguments)
{
    if (!arguments.has(QStringLiteral("--filters"))) {
        throw UsageError(QStringLiteral("backtest needs --filters F.sfl"));
    }
    workspace::BacktestRequest request;
    request.game = context.game(arguments);
    request.options = filterOptionsOf(arguments.value(QStringLiteral("--filters")), request.game.shape());
    request.last = arguments.intValue(QStringLiteral("--last"), 100, 1, 100000);
    const workspace::Task<filtration::BacktestResult> task =
        workspace::prepareBacktest(context.workspace(), request).value();
    context.warnOfDamagedDraws(request.game);
    context.print(QByteArray::fromStdString(filtration::backtestCsv(task.run().value())));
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
