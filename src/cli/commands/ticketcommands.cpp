#include "cli/commands/ticketcommands.h"

#include "cli/commandcontext.h"
#include "core/tickets/ticketreport.h"
#include "core/tickets/tierlists.h"
#include "core/tickets/typedtickets.h"
#include "workspace/operations/ticketbook.h"
#include "workspace/text.h"

#include <QFile>
#include <limits>

namespace kw::cli {

namespace {

/// The tickets of --in FILE or --numbers LIST.
workspace::TicketRequest ticketRequest(const Arguments& arguments, const Game& game)
{
    workspace::TicketRequest request;
    request.game = game;
    if (arguments.has(QStringLiteral("--in"))) {
        request.resultFile = arguments.value(QStringLiteral("--in"));
        if (!QFile::exists(request.resultFile)) {
            throw Failure(QStringLiteral("%1 does not exist").arg(request.resultFile));
        }
        request.source = tickets::TicketSource::ResultFile;
    } else {
        request.typed = tickets::parseTypedTickets(arguments.value(QStringLiteral("--numbers")).toStdString(),
                                                   game.shape())
                            .value();
    }
    return request;
}

int runAdd(CommandContext& context, const Arguments& arguments)
{
    if (!arguments.has(QStringLiteral("--draw"))) {
        throw UsageError(QStringLiteral("tickets add needs --draw yyyy-mm-dd"));
    }
    if (arguments.has(QStringLiteral("--in")) == arguments.has(QStringLiteral("--numbers"))) {
        throw UsageError(QStringLiteral("tickets add needs either --in FILE or --numbers LIST"));
    }
    const Game game = context.game(arguments);
    // The tickets are read before the draws are looked at, so that a bad file is named first.
    tickets::TicketSet set = workspace::requestedTickets(ticketRequest(arguments, game)).value();
    set.firstDate = arguments.dateValue(QStringLiteral("--draw")).toStdString();
    // A count below 1 is the book's to refuse, as the window's is.
    set.drawCount = arguments.intValue(QStringLiteral("--draws"), 1, std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max());
    context.warnOfDamagedDraws(game);
    const std::size_t recorded = workspace::recordTickets(context.workspace(), game, set).value();
    context.print(QStringLiteral("recorded %1 tickets\n").arg(recorded).toUtf8());
    return 0;
}

int runReport(CommandContext& context, const Arguments& arguments)
{
    const Game game = context.game(arguments);
    const QString from = arguments.dateValue(QStringLiteral("--from"));
    const QString to = arguments.dateValue(QStringLiteral("--to"));
    context.warnOfDamagedDraws(game);
    const tickets::TicketBook book = workspace::readTicketBook(context.workspace(), {game, from, to}).value();
    context.print(QByteArray::fromStdString(tickets::ticketReportCsv(book)));
    if (const tickets::TierList unpriced = book.unpricedTiersHit(); !unpriced.empty()) {
        CommandContext::warn(
            QStringLiteral("no prize is set for %1 of %2: what was won is at least the total")
                .arg(QString::fromStdString(tickets::tierList(unpriced)),
                     QString::fromStdString(game.shortName)));
    }
    return 0;
}

/// The amount of a price or prize as given; refused unless it is a non-negative amount.
tickets::Cents amountOf(const QString& what, const QString& text)
{
    const std::optional<tickets::Cents> amount = tickets::parseAmount(text.toStdString());
    if (!amount) {
        throw Failure(QStringLiteral("%1 takes a non-negative amount with at most two decimals, not %2")
                          .arg(what, workspace::quoted(text)));
    }
    return *amount;
}

/// The names of the tiers, joined by ", ": "match6, match5b, match5, match4, match3".
QString tierNames(const tickets::TierList& tiers)
{
    QStringList names;
    for (const tickets::PrizeTier& tier : tiers) {
        names << QString::fromStdString(tickets::prizeTierName(tier));
    }
    return names.join(QStringLiteral(", "));
}

/// The table at the list of --tiers; as it is without the option.
tickets::PrizeTable withChosenTiers(const tickets::PrizeTable& stored, const Arguments& arguments)
{
    if (!arguments.has(QStringLiteral("--tiers"))) {
        return stored;
    }
    const QString list = arguments.value(QStringLiteral("--tiers"));
    if (tickets::findTierList(list.toStdString()) == nullptr) {
        QStringList names;
        for (const tickets::NamedTierList& known : tickets::tierLists()) {
            names << workspace::qtext(known.name);
        }
        throw UsageError(QStringLiteral("--tiers takes one of %1, not %2")
                             .arg(names.join(QStringLiteral(", ")), workspace::quoted(list)));
    }
    return stored.withTierList(list.toStdString());
}

int runPrizes(CommandContext& context, const Arguments& arguments)
{
    const Game game = context.game(arguments);
    const tickets::PrizeTable stored = workspace::ticketPrizes(context.workspace(), game).value();
    tickets::PrizeTable prizes = withChosenTiers(stored, arguments);
    // "--set match6=1000000 match5=2500" sets as "--set match6=1000000 --set match5=2500" does.
    for (const QString& setting : arguments.values(QStringLiteral("--set")) + arguments.positionals()) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        const QString name = setting.left(equals);
        const std::optional<std::size_t> tier = prizes.tierNamed(name.toStdString());
        if (equals < 0 || (!tier && name != QLatin1String("cost"))) {
            throw UsageError(QStringLiteral("--set takes TIER=AMOUNT with a tier of %1, not %2")
                                 .arg(tierNames(prizes.tiers), workspace::quoted(setting)));
        }
        const tickets::Cents amount = amountOf(name, setting.mid(equals + 1));
        (tier ? prizes.prizes[*tier] : prizes.price) = amount;
    }
    if (arguments.has(QStringLiteral("--cost"))) {
        prizes.price = amountOf(QStringLiteral("--cost"), arguments.value(QStringLiteral("--cost")));
    }
    if (prizes != stored) {
        workspace::setTicketPrizes(context.workspace(), game, prizes).value();
    }
    QString text;
    for (std::size_t tier = 0; tier < prizes.tiers.size(); ++tier) {
        text += QStringLiteral("%1,%2\n").arg(
            QString::fromStdString(tickets::prizeTierName(prizes.tiers[tier])),
            QString::fromStdString(tickets::amountText(prizes.prizeOrZero(tier))));
    }
    text +=
        QStringLiteral("cost,%1\n").arg(QString::fromStdString(tickets::amountText(prizes.priceOrZero())));
    context.print(text.toUtf8());
    return 0;
}

} // namespace

Command ticketsAddCommand()
{
    return {QStringLiteral("tickets add"),
            QStringLiteral("records tickets played for the first K draws on or after a date"),
            QStringLiteral(
                "tickets add [--game SHORT] --draw yyyy-mm-dd [--draws K] (--in FILE | --numbers LIST)"),
            {{QStringLiteral("--game"), QStringLiteral("--draw"), QStringLiteral("--draws"),
              QStringLiteral("--in"), QStringLiteral("--numbers")},
             {},
             0,
             0},
            runAdd};
}

Command ticketsReportCommand()
{
    return {QStringLiteral("tickets report"),
            QStringLiteral("what the recorded tickets won, draw by draw, at every prize tier"),
            QStringLiteral("tickets report [--game SHORT] [--from yyyy-mm-dd] [--to yyyy-mm-dd]"),
            {{QStringLiteral("--game"), QStringLiteral("--from"), QStringLiteral("--to")}, {}, 0, 0},
            runReport};
}

Command ticketsPrizesCommand()
{
    return {QStringLiteral("tickets prizes"),
            QStringLiteral("shows or sets the game's ticket price and fixed prizes"),
            QStringLiteral(
                "tickets prizes [--game SHORT] [--tiers LIST] [--set TIER=AMOUNT ...] [--cost AMOUNT]"),
            {{QStringLiteral("--game"), QStringLiteral("--tiers"), QStringLiteral("--set"),
              QStringLiteral("--cost")},
             {},
             0,
             16},
            runPrizes};
}

} // namespace kw::cli
