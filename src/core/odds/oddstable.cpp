/*
 * Turns the number of draws that reach each prize tier into chances and expected winnings, and
 * writes the result as CSV. A tier's figures are added up over the tickets, but the total of a set
 * is counted by drawsWinningAny, because one draw can make several tickets win and must count
 * once. The shape is checked before anything is counted.
 */
#include "core/odds/oddstable.h"

#include "core/odds/tierways.h"
#include "core/statistics/figuretext.h"
#include "core/text/decimaltext.h"

namespace kw::odds {

namespace {

constexpr double kCentsPerUnit = 100;

double share(DrawCount ways, DrawCount all)
{
    return static_cast<double>(ways) / static_cast<double>(all);
}

std::string rowText(const OddsRow& row, bool withPrize)
{
    const std::optional<double> oneIn = row.oneIn();
    return row.name + ',' + countText(row.ways) + ',' + statistics::significantText(row.probability) + ',' +
           (oneIn ? fixedText(*oneIn, 2) : std::string()) + ',' +
           (withPrize ? tickets::amountText(row.prize) : std::string()) + ',' + fixedText(row.expected, 4) +
           '\n';
}

} // namespace

std::optional<double> OddsRow::oneIn() const
{
    if (ways == 0) {
        return std::nullopt;
    }
    return 1 / probability;
}

OddsTable computeOdds(const OddsParams& params)
{
    requireCountableShape(params.shape);
    const DrawCount all = params.shape.allDraws();
    // An empty list stands for any one ticket, so the ways are then multiplied by 1.
    const std::size_t tickets = std::max<std::size_t>(1, params.tickets.size());
    const std::vector<DrawCount> ways = waysPerTier(params.shape, params.tiers);
    OddsTable table;
    table.tickets = tickets;
    table.price = params.price;
    table.total.name = "total";
    for (std::size_t i = 0; i < params.tiers.size(); ++i) {
        OddsRow row;
        row.name = tickets::prizeTierName(params.tiers[i]);
        row.ways = ways[i] * tickets;
        row.probability = share(row.ways, all);
        // The prizes may be fewer than the tiers; a tier past their end counts 0, like one without
        // a prize.
        row.prize = i < params.prizes.size() ? params.prizes[i].value_or(0) : 0;
        row.expected = row.probability * static_cast<double>(row.prize) / kCentsPerUnit;
        // These are one ticket's ways; for a list of tickets the sum is replaced below.
        table.total.ways += ways[i];
        // Averages add up even when tickets win on the same draw, so this sum holds for a set too.
        table.total.expected += row.expected;
        table.tiers.push_back(row);
    }
    if (!params.tickets.empty()) {
        table.total.ways =
            drawsWinningAny(params.shape, params.tiers, params.tickets, params.progress, params.threads);
    }
    table.total.probability = share(table.total.ways, all);
    if (params.price.value_or(0) > 0) {
        // With a price of 200 cents, 10 tickets cost 20 units; expected winnings of 5 units then
        // return 0.25.
        table.expectedReturn =
            table.total.expected / (static_cast<double>(*params.price) / kCentsPerUnit * tickets);
    }
    return table;
}

std::string oddsCsv(const OddsTable& table)
{
    std::string text = "tier,ways,probability,one_in,prize,expected\n";
    for (const OddsRow& row : table.tiers) {
        text += rowText(row, true);
    }
    text += rowText(table.total, false);
    // The five commas put the return in the sixth column, under expected.
    text +=
        "return,,,,," + (table.expectedReturn ? fixedText(*table.expectedReturn, 4) : std::string()) + '\n';
    return text;
}

} // namespace kw::odds
