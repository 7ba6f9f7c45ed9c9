#include "core/metrics/drawmetrics.h"
#include "core/metrics/metricsreport.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kw::metrics {
namespace {

std::map<std::string, std::string> reportFields(const Combination& numbers, int ballCount)
{
    std::map<std::string, std::string> fields;
    std::istringstream lines(metricsReport(numbers, ballCount));
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        fields[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return fields;
}

TEST(MetricsReport, ListsEveryMetricOfADrawInCommandOrder)
{
    const std::string expected = "sum=116\noddCount=2\nevenCount=4\noddSum=32\nevenSum=84\nbigCount=2\n"
                                 "smallCount=4\nbigSum=77\nsmallSum=39\nprimeCount=2\nrank1=1\nrank2=6\n"
                                 "rank3=12\nrank4=20\nrank5=31\nrank6=46\nmaxSpan=45\nacValue=8\n"
                                 "adjacentSpans=5,6,8,11,15\nmaxAdjacentSpan=15\nminAdjacentSpan=5\n"
                                 "adjacentSpanCount=5\nserialCount=0\nserialGroupCount=0\nserialText=\n"
                                 "sameUnitsCount=4\nsameUnitsGroupCount=2\nsameUnitsText=1,31|6,46\n"
                                 "type0Count=2\ntype1Count=3\ntype2Count=1\ntype0Sum=18\ntype1Sum=78\n"
                                 "type2Sum=20\nsmallBandCount=3\nmiddleBandCount=2\nlargeBandCount=1\n"
                                 "smallBandSum=19\nmiddleBandSum=51\nlargeBandSum=46\nremainderSum3=5\n"
                                 "remainderSum4=8\nremainderSum5=6\nremainderSum6=8\nremainderSum10=16\n"
                                 "average=19\nsumUnits=6\nnumberUnits=0,1,2,6\nsumParity=0\nsumResidue=2\n"
                                 "averageParity=1\naverageResidue=1\n";
    EXPECT_EQ(metricsReport({1, 6, 12, 20, 31, 46}, 49), expected);
}

struct MetricsCase {
    const char* name;
    int ballCount;
    Combination numbers;
    std::vector<std::pair<std::string, std::string>> expected; // identifier, value as the report writes it
};

class WorkedExample : public testing::TestWithParam<MetricsCase> {};

TEST_P(WorkedExample, HasTheListedValues)
{
    const MetricsCase& c = GetParam();
    const auto fields = reportFields(c.numbers, c.ballCount);
    for (const auto& [identifier, value] : c.expected) {
        ASSERT_TRUE(fields.count(identifier)) << identifier;
        EXPECT_EQ(fields.at(identifier), value) << identifier;
    }
}

const MetricsCase kWorkedExamples[] = {
    {"RunsAndSpans",
     49,
     {3, 4, 5, 17, 18, 40},
     {{"serialCount", "5"},
      {"serialGroupCount", "2"},
      {"serialText", "3,4,5|17,18"},
      {"adjacentSpans", "1,1,12,1,22"},
      {"adjacentSpanCount", "3"},
      {"minAdjacentSpan", "1"},
      {"maxAdjacentSpan", "22"}}},
    {"MiddleNumberOfOddBallCountIsBig", 49, {1, 2, 3, 4, 24, 25}, {{"bigCount", "1"}, {"bigSum", "25"}}},
    {"HalfOfEvenBallCountIsSmall", 42, {1, 2, 3, 4, 21, 22}, {{"bigCount", "1"}, {"bigSum", "22"}}},
    {"WiderOuterBandsWhenBallCountLeavesTwo",
     50,
     {1, 2, 17, 18, 33, 34},
     {{"smallBandCount", "3"},
      {"smallBandSum", "20"},
      {"middleBandCount", "2"},
      {"middleBandSum", "51"},
      {"largeBandCount", "1"},
      {"largeBandSum", "34"}}},
    {"OneCountsAsPrime", 49, {1, 4, 6, 8, 9, 10}, {{"primeCount", "1"}}},
    {"AverageRoundsHalfUp",
     49,
     {10, 15, 18, 20, 25, 29},
     {{"sum", "117"}, {"average", "20"}, {"averageParity", "0"}}},
    {"SixConsecutiveNumbers",
     49,
     {20, 21, 22, 23, 24, 25},
     {{"acValue", "0"},
      {"maxSpan", "5"},
      {"serialCount", "6"},
      {"serialGroupCount", "1"},
      {"serialText", "20,21,22,23,24,25"},
      {"adjacentSpanCount", "1"}}},
    {"ThreeUnitsGroupsAndTwoRuns",
     60,
     {1, 2, 3, 11, 12, 13},
     {{"sameUnitsCount", "6"},
      {"sameUnitsGroupCount", "3"},
      {"sameUnitsText", "1,11|2,12|3,13"},
      {"serialText", "1,2,3|11,12,13"},
      {"serialGroupCount", "2"},
      {"numberUnits", "1,2,3"}}},
    {"UnitsGroupOfThreeBesideSingles",
     60,
     {5, 15, 27, 44, 55, 60},
     {{"sameUnitsCount", "3"}, {"sameUnitsGroupCount", "1"}, {"sameUnitsText", "5,15,55"}}},
    {"LargestNumbers",
     60,
     {55, 56, 57, 58, 59, 60},
     {{"sum", "345"},
      {"average", "58"},
      {"largeBandCount", "6"},
      {"primeCount", "1"},
      {"remainderSum10", "35"},
      {"numberUnits", "0,5,6,7,8,9"}}},
    {"EvenlySpreadNumbers",
     49,
     {2, 9, 16, 23, 30, 37},
     {{"acValue", "0"}, {"adjacentSpanCount", "1"}, {"type0Count", "2"}, {"type1Count", "2"}}},
};

INSTANTIATE_TEST_SUITE_P(Metrics, WorkedExample, testing::ValuesIn(kWorkedExamples),
                         [](const testing::TestParamInfo<MetricsCase>& param) { return param.param.name; });

TEST(MetricsBoundaries, FollowTheBallCount)
{
    struct Case {
        int ballCount, big, band;
    };
    for (const Case c : {Case{42, 21, 14}, Case{45, 22, 15}, Case{49, 24, 16}, Case{50, 25, 17},
                         Case{53, 26, 18}, Case{60, 30, 20}}) {
        const Boundaries b = boundariesFor(c.ballCount);
        EXPECT_EQ(b.ballCount, c.ballCount);
        EXPECT_EQ(b.big, c.big) << c.ballCount;
        EXPECT_EQ(b.band, c.band) << c.ballCount;
    }
}

TEST(MetricsPrimeList, CountsOneAndStopsAtTheListEnd)
{
    std::vector<int> listed;
    for (int n = -1; n <= 100; ++n) {
        if (isListedPrime(n)) {
            listed.push_back(n);
        }
    }
    EXPECT_EQ(listed, (std::vector<int>{1,  2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37,
                                        41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89}));
}

TEST(MetricsPattern, IndexRunsThroughTheTriplesInOrder)
{
    EXPECT_EQ(patternIndex(0, 0), 0);
    EXPECT_EQ(patternIndex(0, 6), 6);
    EXPECT_EQ(patternIndex(1, 0), 7);
    EXPECT_EQ(patternIndex(1, 5), 12);
    EXPECT_EQ(patternIndex(2, 0), 13);
    EXPECT_EQ(patternIndex(6, 0), 27);

    int expected = 0;
    for (int c1 = 0; c1 <= 6; ++c1) {
        for (int c2 = 0; c1 + c2 <= 6; ++c2, ++expected) {
            ASSERT_EQ(patternIndex(c1, c2), expected);
            const Pattern p = patternAt(expected);
            EXPECT_EQ(p.c1, c1);
            EXPECT_EQ(p.c2, c2);
            EXPECT_EQ(p.c3, 6 - c1 - c2);
        }
    }
    EXPECT_EQ(expected, kPatternCount);
}

} // namespace
} // namespace kw::metrics
