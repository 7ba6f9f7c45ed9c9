/*
 * Lays out an OddsTable as a table for the window: the tier rows, then the total, then the return
 * per unit staked, with a note below. writeRow fills the tier rows and the total, while the return
 * row is written separately because it has just a label and one figure. Number cells get both the
 * formatted text and the plain value. The cells hold finished text, whereas the note is a list of
 * WindowText sentences that keep their values apart for translation.
 */
#include "core/odds/oddsview.h"

#include "core/statistics/figuretext.h"
#include "core/text/decimaltext.h"

#include <algorithm>

namespace kw::odds {

namespace {

// The column indexes, in the order in which oddsColumns() lists the columns; the two have to
// change together.
enum Column { Tier, Ways, Probability, OneIn, Prize, Expected };

constexpr views::Rgb kTotalColour{238, 238, 255};
constexpr int kProbabilityDigits = 4;
constexpr double kCentsPerUnit = 100;

std::vector<views::ViewColumn> oddsColumns()
{
    return {{KW_TRANSLATE_NOOP("Analysis", "Tier").english, 210},
            {KW_TRANSLATE_NOOP("Analysis", "Ways").english, 120},
            {KW_TRANSLATE_NOOP("Analysis", "Probability").english, 90},
            {KW_TRANSLATE_NOOP("Analysis", "1 in").english, 120},
            {KW_TRANSLATE_NOOP("Analysis", "Prize").english, 100},
            {KW_TRANSLATE_NOOP("Analysis", "Expected value").english, 100}};
}

std::string unitsText(double units, int decimals)
{
    return statistics::groupedDigits(fixedText(units, decimals));
}

void writeRow(views::ViewTable& table, int row, const std::string& words, const OddsRow& odds, bool withPrize)
{
    table.cell(row, Tier) = views::textCell(words);
    // The text is made from the count itself; the double beside it may round a count above 2^53.
    table.cell(row, Ways) =
        views::numberCell(statistics::groupedDigits(countText(odds.ways)), double(odds.ways));
    table.cell(row, Probability) = views::numberCell(
        statistics::significantText(odds.probability, kProbabilityDigits), odds.probability);
    // A tier that no draw reaches has no "1 in", so its cell is left unwritten.
    if (const std::optional<double> oneIn = odds.oneIn()) {
        table.cell(row, OneIn) = views::numberCell(unitsText(*oneIn, 2), *oneIn);
    }
    if (withPrize) {
        // The prize is held in cents and shown in units: 250 becomes 2.50.
        const double prize = double(odds.prize) / kCentsPerUnit;
        table.cell(row, Prize) = views::numberCell(unitsText(prize, 2), prize);
    }
    table.cell(row, Expected) = views::numberCell(unitsText(odds.expected, 4), odds.expected);
}

/// The note sentence by sentence: what the table is of, what the tickets cost and win, and what a
/// missing price or prize means.
std::vector<WindowText> oddsNote(const OddsTable& odds, const std::string& gameName,
                                 const std::string& ticketSource)
{
    std::vector<WindowText> note;
    if (ticketSource.empty()) {
        note.emplace_back(KW_TRANSLATE_NOOP("Odds", "One ticket of %1 on one draw."), std::vector{gameName});
    } else {
        // The values go in the order of the placeholders: %1 the number of tickets, %2 their
        // source, %3 the game.
        note.emplace_back(
            KW_TRANSLATE_NOOP("Odds", "The %1 tickets of %2 played together on one draw of %3: a tier's "
                                      "probability is the tickets expected in it, and that of Any prize the "
                                      "chance that at least one of them wins."),
            std::vector{statistics::groupedDigits(std::to_string(odds.tickets)), ticketSource, gameName});
    }
    if (!odds.expectedReturn) {
        note.emplace_back(KW_TRANSLATE_NOOP(
            "Odds", "No ticket price is set (My Tickets, Price and Prizes), so the return is not known."));
    } else {
        // computeOdds sets a return only for a price above 0, so the 0 here is just a fallback.
        // Four tickets at 250 cents cost 10.00.
        const double cost = double(odds.price.value_or(0)) / kCentsPerUnit * double(odds.tickets);
        note.emplace_back(odds.tickets == 1
                              ? KW_TRANSLATE_NOOP("Odds", "The ticket costs %1 and wins %2 on average.")
                              : KW_TRANSLATE_NOOP("Odds", "The tickets cost %1 and win %2 on average."),
                          std::vector{unitsText(cost, 2), unitsText(odds.total.expected, 4)});
    }
    // One such tier is enough for the sentence, which is added once. The total row is not looked
    // at, since its prize stays 0 in any case.
    if (std::any_of(odds.tiers.begin(), odds.tiers.end(),
                    [](const OddsRow& row) { return row.prize == 0; })) {
        note.emplace_back(KW_TRANSLATE_NOOP("Odds", "A tier without a prize counts 0."));
    }
    return note;
}

} // namespace

views::ViewTable oddsView(const OddsTable& odds, const std::string& gameName, const std::string& ticketSource)
{
    views::ViewTable table(oddsColumns());
    const int tiers = static_cast<int>(odds.tiers.size());
    // The two extra rows are the total at index tiers and the return at tiers + 1: with 5 tiers,
    // rows 5 and 6.
    table.setRowCount(tiers + 2);
    for (int row = 0; row < tiers; ++row) {
        const OddsRow& tier = odds.tiers[static_cast<std::size_t>(row)];
        // A row carries the tier's name only, so the name is looked up again to get its words; a
        // name that is not found is shown as it is.
        const std::optional<tickets::PrizeTier> named = tickets::prizeTierNamed(tier.name);
        writeRow(table, row, named ? tickets::prizeTierWords(*named) : tier.name, tier, true);
    }
    writeRow(table, tiers, KW_TRANSLATE_NOOP("Odds", "Any prize").english, odds.total, false);
    const int last = tiers + 1;
    table.cell(last, Tier) = views::textCell(KW_TRANSLATE_NOOP("Odds", "Return per unit staked").english);
    table.cell(last, Expected) =
        odds.expectedReturn ? views::numberCell(fixedText(*odds.expectedReturn, 4), *odds.expectedReturn)
                            : views::textCell("-");
    // This comes after both rows are filled, because assigning a cell replaces it whole and would
    // drop the bold and the colour. It covers the unwritten cells too, so the band runs across the
    // full row.
    for (const int row : {tiers, last}) {
        for (int column = 0; column < table.columnCount(); ++column) {
            table.cell(row, column).bold = true;
            table.cell(row, column).background = kTotalColour;
        }
    }
    table.setNote(oddsNote(odds, gameName, ticketSource));
    return table;
}

} // namespace kw::odds
