#include "core/model/failure.h"
#include "core/views/frequency/frequencyorder.h"
#include "core/views/frequency/frequencyview.h"
#include "views/frequencyfixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace kw::views {
namespace {

using kw::testing::columnTexts;
using kw::testing::workedExampleDraws;
using Texts = std::vector<std::string>;

// The odd count table of the worked example in listing order: Amount 0, 0, 1, 2, 2, 0, 0;
// NowMiss 5, 5, 0, 1, 2, 5, 5.
ViewTable oddCounts()
{
    return buildFrequencyView(workedExampleDraws(), {ViewCode::FrequencyOddCount, {6, 49}, 0});
}

Texts valuesAfter(ViewTable table, const std::vector<int>& orders)
{
    for (const int order : orders)
        sortFrequencyTable(table, order);
    return columnTexts(table, kFrequencyValueColumn);
}

struct OrderCase {
    const char* name;
    std::vector<int> orders;
    Texts values;
};

class FrequencyOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(FrequencyOrder, PutsTheLargestKeyFirstAndKeepsTiesInPlace)
{
    EXPECT_EQ(valuesAfter(oddCounts(), GetParam().orders), GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(
    OddCount, FrequencyOrder,
    ::testing::Values(
        OrderCase{"Amount", {1}, {"3O/3E", "4O/2E", "2O/4E", "0O/6E", "1O/5E", "5O/1E", "6O/0E"}},
        // The four rows tied at 5 stay in the order the first sort left them.
        OrderCase{
            "AmountThenNowMiss", {1, 4}, {"0O/6E", "1O/5E", "5O/1E", "6O/0E", "4O/2E", "3O/3E", "2O/4E"}},
        OrderCase{"Probability", {2}, {"3O/3E", "4O/2E", "2O/4E", "5O/1E", "1O/5E", "6O/0E", "0O/6E"}},
        OrderCase{"Difference", {3}, {"4O/2E", "3O/3E", "0O/6E", "6O/0E", "2O/4E", "1O/5E", "5O/1E"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FrequencyOrder, NegativeDifferencesStayRedOnTheirRows)
{
    ViewTable table = oddCounts();
    sortFrequencyTable(table, 3);
    for (int row = 0; row < table.rowCount(); ++row) {
        const ViewCell& difference = table.cell(row, kFrequencyDifferenceColumn);
        EXPECT_EQ(difference.font, row >= 2 ? kNegativeDifference : kBlack) << difference.text;
    }
    EXPECT_EQ(table.cell(2, kFrequencyDifferenceColumn).text, "-0.96%");
    EXPECT_EQ(table.cell(2, kFrequencyNowMissColumn).text, "5");
}

TEST(FrequencyOrder, EqualProbabilitiesLeaveTheNumbersAsTheyAre)
{
    const ViewTable numbers =
        buildFrequencyView(workedExampleDraws(), {ViewCode::FrequencyNumbers, {6, 49}, 0});
    EXPECT_EQ(valuesAfter(numbers, {2}), columnTexts(numbers, kFrequencyValueColumn));
}

TEST(FrequencyOrder, EmptyTableStaysEmpty)
{
    ViewTable table{std::vector<ViewColumn>(kFrequencyColumnCount)};
    sortFrequencyTable(table, 4);
    EXPECT_EQ(table.rowCount(), 0);
}

TEST(FrequencyOrder, RefusesTheListingOrderAndUnknownOrders)
{
    ViewTable table = oddCounts();
    for (const int order : {0, 5, -1})
        EXPECT_THROW(sortFrequencyTable(table, order), kw::Failure) << order;
}

} // namespace
} // namespace kw::views
