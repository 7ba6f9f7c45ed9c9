/*
 * Checks how computed odds become a table for display: formatted cells, a row per tier followed by
 * the Any prize and return rows, and a note in words. The wording of the note depends on whether a
 * ticket list is named, on the price and on missing prizes.
 */
#include "core/metrics/fastmetrics.h"
#include "core/odds/oddsview.h"
#include "odds/lottoodds.h"
#include "views/frequencyfixture.h"

#include <gtest/gtest.h>

namespace kw::odds {
namespace {

using kw::testing::columnTexts;
using kw::testing::rowTexts;

using testing::lotto649;

TEST(OddsViewTest, LottoSixFortyNineTierByTierThenAnyPrizeAndTheReturn)
{
    // The empty last argument goes with a single ticket; the set below passes the name of its list
    // instead.
    const views::ViewTable table = oddsView(computeOdds(lotto649()), "Lotto 6/49", {});
    EXPECT_EQ(rowTexts(table, 0), (std::vector<std::string>{"6 numbers", "43", "7.151e-08", "13,983,816.00",
                                                            "5,000,000.00", "0.3576"}));
    EXPECT_EQ(rowTexts(table, 1), (std::vector<std::string>{"5 numbers + bonus", "258", "4.291e-07",
                                                            "2,330,636.00", "250,000.50", "0.1073"}));
    EXPECT_EQ(columnTexts(table, 0),
              (std::vector<std::string>{"6 numbers", "5 numbers + bonus", "5 numbers", "4 numbers",
                                        "3 numbers", "Any prize", "Return per unit staked"}));
    // The five tiers take rows 0 to 4, so this summary row is 5 and the return is 6. A prize has
    // no meaning for the sum of tiers, hence the blank cell.
    EXPECT_EQ(rowTexts(table, 5),
              (std::vector<std::string>{"Any prize", "11,206,832", "0.01864", "53.66", "", "0.5628"}));
    EXPECT_EQ(rowTexts(table, 6),
              (std::vector<std::string>{"Return per unit staked", "", "", "", "", "0.1876"}));
    EXPECT_TRUE(table.cell(5, 0).bold && table.cell(6, 5).bold);
    EXPECT_FALSE(table.cell(4, 0).bold);
    // A cell keeps its number beside the formatted text, so the value is free of the thousands
    // separators.
    EXPECT_DOUBLE_EQ(*table.cell(0, 3).value, 13983816.0);
    EXPECT_EQ(table.note(), "One ticket of Lotto 6/49 on one draw. The ticket costs 3.00 and wins 0.5628 on "
                            "average. A tier without a prize counts 0.");
}

TEST(OddsViewTest, ASetIsSaidToBeOneAndWithoutAPriceTheReturnIsNotKnown)
{
    OddsParams params = lotto649();
    params.price.reset();
    // Every tier has a prize here, so the exact note below lacks the sentence about tiers without
    // one.
    params.prizes = {500'000'000, 25'000'050, 100'000, 1'000, 500};
    // The two tickets share five numbers; the 0 is the empty second-drum mask.
    params.tickets = {{metrics::fast::numberMask({1, 2, 3, 4, 5, 6}), 0},
                      {metrics::fast::numberMask({1, 2, 3, 4, 5, 7}), 0}};
    const OddsTable odds = computeOdds(params);
    const views::ViewTable table = oddsView(odds, "Lotto 6/49", "picks.txt");
    // Tier rows add up the tickets: 2 x 43 = 86, even though the pair can win in the same draw.
    EXPECT_EQ(table.cell(0, 1).text, "86");
    // An unknown return shows a dash, which keeps it apart from a return of zero.
    EXPECT_EQ(table.cell(6, 5).text, "-");
    EXPECT_EQ(table.note(),
              "The 2 tickets of picks.txt played together on one draw of Lotto 6/49: a tier's "
              "probability is the tickets expected in it, and that of Any prize the chance that "
              "at least one of them wins. No ticket price is set (My Tickets, Price and Prizes), "
              "so the return is not known.");

    // The price is per ticket, so two tickets at 3.00 cost 6.00.
    params.price = 300;
    const views::ViewTable priced = oddsView(computeOdds(params), "Lotto 6/49", "picks.txt");
    EXPECT_NE(priced.note().find(" The tickets cost 6.00 and win "), std::string::npos) << priced.note();
}

} // namespace
} // namespace kw::odds
