#include "core/odds/oddsview.h"

#include "core/statistics/figuretext.h"
#include "core/text/decimaltext.h"

#include <algorithm>

namespace kw::odds {

namespace {

enum Column { Tier, Ways, Probability, OneIn, Prize, Expected };

constexpr views::Rgb kTotalColour{238, 238, 255};
constexpr int kProbabilityDigits = 4;
constexpr double kCentsPerUnit = 100;

std::vector<views::ViewColumn> oddsColumns()
{
    return {{"Tier", 210}, {"Ways", 120},  {"Probability", 90},
            {"1 in", 120}, {"Prize", 100}, {"Expected value", 100}};
}

std::string unitsText(double units, int decimals)
{
    return statistics::groupedDigits(fixedText(units, decimals));
}

void writeRow(views::ViewTable& table, int row, const std::string& words, const OddsRow& odds, bool withPrize)
{
    table.cell(row, Tier) = views::textCell(words);
    table.cell(row, Ways) =
        views::numberCell(statistics::groupedDigits(countText(odds.ways)), double(odds.ways));
    table.cell(row, Probability) = views::numberCell(
        statistics::significantText(odds.probability, kProbabilityDigits), odds.probability);
    if (const std::optional<double> oneIn = odds.oneIn()) {
        table.cell(row, OneIn) = views::numberCell(unitsText(*oneIn, 2), *oneIn);
    }
    if (withPrize) {
        const double prize = double(odds.prize) / kCentsPerUnit;
        table.cell(row, Prize) = views::numberCell(unitsText(prize, 2), prize);
    }
    table.cell(row, Expected) = views::numberCell(unitsText(odds.expected, 4), odds.expected);
}

std::string subjectOf(const OddsTable& odds, const std::string& gameName, const std::string& ticketSource)
{
    if (ticketSource.empty()) {
        return "One ticket of " + gameName + " on one draw.";
    }
    return "The " + statistics::groupedDigits(std::to_string(odds.tickets)) + " tickets of " + ticketSource +
           " played together on one draw of " + gameName +
           ": a tier's probability is the tickets expected in it, and that of Any prize the chance that at "
           "least one of them wins.";
}

std::string costText(const OddsTable& odds)
{
    if (!odds.expectedReturn) {
        return " No ticket price is set (My Tickets, Price and Prizes), so the return is not known.";
    }
    const double cost = double(odds.price.value_or(0)) / kCentsPerUnit * double(odds.tickets);
    const bool one = odds.tickets == 1;
    return std::string(one ? " The ticket costs " : " The tickets cost ") + unitsText(cost, 2) +
           (one ? " and wins " : " and win ") + unitsText(odds.total.expected, 4) + " on average.";
}

} // namespace

views::ViewTable oddsView(const OddsTable& odds, const std::string& gameName, const std::string& ticketSource)
{
    views::ViewTable table(oddsColumns());
    const int tiers = static_cast<int>(odds.tiers.size());
    table.setRowCount(tiers + 2);
    for (int row = 0; row < tiers; ++row) {
        const OddsRow& tier = odds.tiers[static_cast<std::size_t>(row)];
        const std::optional<tickets::PrizeTier> named = tickets::prizeTierNamed(tier.name);
        writeRow(table, row, named ? tickets::prizeTierWords(*named) : tier.name, tier, true);
    }
    writeRow(table, tiers, "Any prize", odds.total, false);
    const int last = tiers + 1;
    table.cell(last, Tier) = views::textCell("Return per unit staked");
    table.cell(last, Expected) =
        odds.expectedReturn ? views::numberCell(fixedText(*odds.expectedReturn, 4), *odds.expectedReturn)
                            : views::textCell("-");
    for (const int row : {tiers, last}) {
        for (int column = 0; column < table.columnCount(); ++column) {
            table.cell(row, column).bold = true;
            table.cell(row, column).background = kTotalColour;
        }
    }
    std::string note = subjectOf(odds, gameName, ticketSource) + costText(odds);
    if (std::any_of(odds.tiers.begin(), odds.tiers.end(),
                    [](const OddsRow& row) { return row.prize == 0; })) {
        note += " A tier without a prize counts 0.";
    }
    table.setNote(note);
    return table;
}

} // namespace kw::odds
