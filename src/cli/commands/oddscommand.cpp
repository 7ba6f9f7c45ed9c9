#include "cli/commands/oddscommand.h"

#include "cli/commandcontext.h"
#include "workspace/operations/odds.h"

namespace kw::cli {

namespace {

int runOdds(CommandContext& context, const Arguments& arguments)
{
    workspace::OddsRequest request;
    request.game = context.game(arguments);
    request.ticketFile = arguments.value(QStringLiteral("--in"));
    const odds::OddsTable odds = workspace::gameOdds(context.workspace(), request).value();
    context.print(QByteArray::fromStdString(odds::oddsCsv(odds)));
    return 0;
}

} // namespace

Command oddsCommand()
{
    return {QStringLiteral("odds"),
            QStringLiteral("what a ticket, or the set of tickets of a result, can win at each prize tier"),
            QStringLiteral("odds [--game SHORT] [--in FILE]"),
            {{QStringLiteral("--game"), QStringLiteral("--in")}, {}, 0, 0},
            runOdds};
}

} // namespace kw::cli
