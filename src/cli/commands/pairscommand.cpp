#include "cli/commands/pairscommand.h"

#include "cli/commandcontext.h"
#include "core/views/pairs/paircolumns.h"
#include "workspace/text.h"
#include "workspace/viewbuilder.h"

namespace kw::cli {

namespace {

views::Drum drumNamedBy(const QString& text)
{
    if (text.isEmpty() || text == QStringLiteral("main")) {
        return views::Drum::Main;
    }
    if (text == QStringLiteral("second")) {
        return views::Drum::Second;
    }
    throw UsageError(QStringLiteral("--drum is main or second, not %1").arg(workspace::quoted(text)));
}

int runPairs(CommandContext& context, const Arguments& arguments)
{
    if (!arguments.has(QStringLiteral("--out"))) {
        throw UsageError(QStringLiteral("pairs needs --out FILE"));
    }
    workspace::PairTableRequest request;
    request.from = arguments.dateValue(QStringLiteral("--from"));
    request.to = arguments.dateValue(QStringLiteral("--to"));
    request.size = arguments.intValue(QStringLiteral("--size"), 2, 2, 3);
    request.drum = drumNamedBy(arguments.value(QStringLiteral("--drum")));
    request.game = context.game(arguments);
    const GameShape shape = request.game.shape();
    const int largest = request.drum == views::Drum::Second ? shape.secondBallCount : shape.ballCount;
    request.with = arguments.intValue(QStringLiteral("--with"), 0, 1, std::max(1, largest));
    context.warnOfDamagedDraws(request.game);
    const std::vector<views::PairRow> rows = workspace::buildPairTable(context.workspace(), request).value();
    CommandContext::writeFile(arguments.value(QStringLiteral("--out")),
                              QByteArray::fromStdString(views::pairsCsv(rows)));
    return 0;
}

} // namespace

Command pairsCommand()
{
    return {
        QStringLiteral("pairs"),
        QStringLiteral("how often every pair (or triple) of numbers was drawn together in a date range"),
        QStringLiteral("pairs [--game SHORT] [--from yyyy-mm-dd] [--to yyyy-mm-dd] [--size 2|3] [--with X] "
                       "[--drum main|second] --out FILE"),
        {{QStringLiteral("--game"), QStringLiteral("--from"), QStringLiteral("--to"),
          QStringLiteral("--size"), QStringLiteral("--with"), QStringLiteral("--drum"),
          QStringLiteral("--out")},
         {},
         0,
         0},
        runPairs};
}

} // namespace kw::cli
