#include "core/metrics/countmetric.h"
#include "core/metrics/metricsinput.h"
#include "core/metrics/metricsreport.h"
#include "core/model/expected.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace kw::metrics {
namespace {

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

TEST(CountsReport, ListsEveryValueThenTheTotal)
{
    EXPECT_EQ(countsReport(CountMetric::OddCount, 49),
              "0,134596\n1,1062600\n2,3187800\n3,4655200\n4,3491400\n"
              "5,1275120\n6,177100\ntotal,13983816\n");
}

TEST(CountsReport, KeepsValuesThatNoSetHas)
{
    const auto spans = lines(countsReport(CountMetric::MaxSpan, 35));
    ASSERT_EQ(spans.size(), 55u + 1u);
    EXPECT_EQ(spans.front(), "5,30");
    EXPECT_EQ(spans[34 - 5], "34,40920");
    EXPECT_EQ(spans[35 - 5], "35,0");
    EXPECT_EQ(spans[54], "59,0");
    EXPECT_EQ(spans.back(), "total,1623160");
}

TEST(CountsReport, NumbersPatternsFromOne)
{
    for (CountMetric metric : {CountMetric::Type012, CountMetric::SmallMiddleLarge}) {
        const auto patterns = lines(countsReport(metric, 49));
        ASSERT_EQ(patterns.size(), 29u);
        EXPECT_EQ(patterns.front().substr(0, 2), "1,");
        EXPECT_EQ(patterns[27].substr(0, 3), "28,");
    }
    // Pattern 1 is (0, 0, 6): six numbers of the last class or band.
    EXPECT_EQ(lines(countsReport(CountMetric::Type012, 49)).front(),
              "1,8008"); // C(16, 6): 1..49 holds 16 numbers n mod 3 = 2
}

TEST(CountMetricIdentifier, RoundTripsAndRejectsUnknownNames)
{
    for (CountMetric metric : kCountMetrics) {
        EXPECT_EQ(parseCountMetric(metricIdentifier(metric)), metric);
    }
    EXPECT_EQ(parseCountMetric("oddcount"), std::nullopt);
    EXPECT_EQ(parseCountMetric(""), std::nullopt);
    const std::string message = unknownCountMetricMessage("evenCount");
    EXPECT_NE(message.find("'evenCount'"), std::string::npos) << message;
    EXPECT_NE(message.find("oddCount, bigCount, primeCount"), std::string::npos) << message;
    EXPECT_NE(message.find("maxNumber"), std::string::npos) << message;
}

// The message of the Failure that the check throws; empty when it throws none.
template <class Check> std::string refusal(Check check)
{
    return attempt(check).message();
}

TEST(MetricsInput, AcceptsOnlyGamesAndAscendingSetsOfTheGame)
{
    struct PickCase {
        Pick pick;
        std::string error;
    };
    const PickCase picks[] = {
        {6, ""},
        {60, ""},
        {61, ""},
        {90, ""},
        {5, "ball count 5 is out of range 6..90"},
        {91, "ball count 91 is out of range 6..90"},
        {{5, 6}, ""},
        {{5, 5}, "ball count 5 is out of range 6..90"},
        {{7, 8}, ""},
        {{7, 7}, "ball count 7 is out of range 8..90"},
        {{7, 91}, "ball count 91 is out of range 8..90"},
        {{4, 49}, "main count 4 is out of range 5..7"},
        {{8, 49}, "main count 8 is out of range 5..7"},
    };
    for (const PickCase& c : picks) {
        EXPECT_EQ(refusal([&] { requireDescribable(c.pick); }), c.error)
            << c.pick.count << " of " << c.pick.ballCount;
    }

    struct Case {
        std::vector<int> numbers;
        std::string error;
    };
    const Case cases[] = {
        {{1, 6, 12, 20, 31, 49}, ""},
        {{1, 6, 12, 20, 49}, ""},
        {{1, 6, 12, 20, 31, 46, 49}, ""},
        {{0, 6, 12, 20, 31, 46}, "number 0 is out of range 1..49"},
        {{1, 6, 12, 20, 31, 50}, "number 50 is out of range 1..49"},
        {{1, 6, 12, 12, 31, 46}, "number 12 is given twice"},
        {{1, 12, 6, 20, 31, 46}, "numbers must ascend: 6 follows 12"},
        {{1, 6, 12, 20, 31, 46, 46}, "number 46 is given twice"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal([&] { requireSetOfGame(c.numbers, 49); }), c.error);
    }
}

} // namespace
} // namespace kw::metrics
