#include "core/statistics/binomialtest.h"
#include "core/views/pairs/heatscale.h"
#include "core/views/pairs/pairchance.h"
#include "views/frequencyfixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace kw::views {
namespace {

TEST(PairChanceTest, EachPairsPIsTheBinomialTestOfItsCountOverTheDraws)
{
    const std::vector<PairRow> rows = tallyPairs(kw::testing::workedExampleDraws(), {49, 2, 0});
    const std::vector<double> pValues = pairPValues(rows, 49);
    ASSERT_EQ(pValues.size(), rows.size());
    // A draw holds a given pair with the chance C(47, 4) / C(49, 6) = 15 / 588 = 5 / 196.
    const double chance = 178365.0 / 13983816.0;
    EXPECT_NEAR(chance, 5.0 / 392.0, 1e-15);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].draws, 5);
        EXPECT_DOUBLE_EQ(pValues[i], statistics::binomialTestP(rows[i].amount, 5, chance)) << i;
    }
    // 01 and 06 came together once in five draws: P(X >= 1) = 1 - (1 - chance)^5, nothing below as
    // unlikely; a pair never drawn together is as chance gives it most often.
    EXPECT_EQ(rows[4].numbers[1], 6);
    EXPECT_NEAR(pValues[4], 1 - std::pow(1 - chance, 5), 1e-12);
    EXPECT_EQ(rows[1].numbers[1], 3);
    EXPECT_EQ(pValues[1], 1);

    PairRow none;
    EXPECT_EQ(pairPValues({none}, 49), std::vector<double>{1});
}

TEST(PairChanceTest, TheShadeDeepensAsPFallsRedAboveChanceBlueBelow)
{
    EXPECT_EQ(chanceHeatColour(3.5, 1), kWhite);
    EXPECT_EQ(chanceHeatColour(3.5, kFullShadeP), (Rgb{255, 0, 0}));
    EXPECT_EQ(chanceHeatColour(-3.5, kFullShadeP / 100), (Rgb{0, 0, 255}));
    // Half way on the scale of -log p: p = sqrt(0.001), the colour of half the full difference.
    EXPECT_EQ(chanceHeatColour(-0.2, std::sqrt(kFullShadeP)), heatColour(-0.5, 1));
    EXPECT_EQ(chanceHeatColour(0.2, 0.1), heatColour(1.0 / 3, 1));
}

} // namespace
} // namespace kw::views
