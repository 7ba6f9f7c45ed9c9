// Games of five, six and seven numbers against a reference written here from the definitions alone:
// the metrics of every set of a few small games and of random sets of the large ones, and the count
// tables against a tally over every set of the small games.

#include "core/metrics/binomial.h"
#include "core/metrics/counttables.h"
#include "core/metrics/drawmetrics.h"
#include "core/metrics/metrictable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace kw::metrics {
namespace {

using Numbers = std::vector<int>; // ascending

// Visits each ascending set of pick.count numbers once, in lexicographic order. All calls share
// one buffer, so a visitor that keeps a set must copy it.
template <class Visit> void forEachSet(Pick pick, Visit visit)
{
    Numbers set(static_cast<std::size_t>(pick.count));
    // A lambda cannot name itself, so it receives itself as self to recurse. index is the position
    // to fill and from the smallest number still allowed there.
    const auto place = [&](auto& self, int index, int from) -> void {
        if (index == pick.count) {
            visit(static_cast<const Numbers&>(set));
            return;
        }
        // The bound keeps enough larger numbers for the open positions: for 5 of 6 the first
        // number can be 1 or 2 at most.
        for (int n = from; n <= pick.ballCount - (pick.count - 1 - index); ++n) {
            set[static_cast<std::size_t>(index)] = n;
            self(self, index + 1, n + 1);
        }
    };
    place(place, 0, 1);
}

// Trial division, independent of the list the metrics use. 1 passes because the loop does not run
// for it. That list ends at 89, so the two would part at 97, above the largest game of 90 compared
// here.
bool isPrimeOrOne(int n)
{
    if (n < 1) {
        return false;
    }
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

// Leaves a space after the last number, so mismatch can append its text directly.
std::string describe(const Numbers& set)
{
    std::string text;
    for (int n : set) {
        text += std::to_string(n) + ' ';
    }
    return text;
}

// The runs of consecutive numbers (two or more), each as its numbers.
std::vector<Numbers> runsOf(const Numbers& set)
{
    // For 3, 4, 5, 17, 18, 40 the result is {3, 4, 5} and {17, 18}; 40 stands alone and is
    // dropped.
    std::vector<Numbers> runs;
    Numbers run;
    for (std::size_t i = 0; i < set.size(); ++i) {
        // A gap closes the run so far. The check for an empty run must come first, since back() on
        // an empty vector is undefined.
        if (!run.empty() && set[i] != run.back() + 1) {
            if (run.size() >= 2) {
                runs.push_back(run);
            }
            run.clear();
        }
        run.push_back(set[i]);
    }
    // No gap follows the last number, so a run that reaches the end of the set is stored here.
    // Without this, 20 to 25 would count as no run.
    if (run.size() >= 2) {
        runs.push_back(run);
    }
    return runs;
}

// The numbers of each units digit shared by two or more, by ascending digit.
std::vector<Numbers> unitsGroupsOf(const Numbers& set)
{
    std::vector<Numbers> groups;
    // The group of digit 0 comes first and numbers within a group stay ascending, which fixes the
    // order of the text: 1, 6, 12, 20, 31, 46 gives 1,31 before 6,46.
    for (int digit = 0; digit <= 9; ++digit) {
        Numbers group;
        std::copy_if(set.begin(), set.end(), std::back_inserter(group),
                     [&](int n) { return n % 10 == digit; });
        if (group.size() >= 2) {
            groups.push_back(group);
        }
    }
    return groups;
}

// Writes the format of serialText and sameUnitsText, such as "3,4,5|17,18". No groups give an
// empty string. The groups must not be empty, because an empty text is taken as the sign that no
// separator is needed yet.
std::string joined(const std::vector<Numbers>& groups)
{
    std::string text;
    for (const Numbers& group : groups) {
        text += text.empty() ? "" : "|";
        for (std::size_t i = 0; i < group.size(); ++i) {
            text += (i == 0 ? "" : ",") + std::to_string(group[i]);
        }
    }
    return text;
}

// The index of (c1, c2, k - c1 - c2) when the triples are listed with c1 ascending, then c2 ascending.
int patternNumber(int c1, int c2, int k)
{
    // Counts through the listing so that it shares no formula with patternIndex. For k = 5 the
    // triples with c1 = 0 take 0 to 5, so (1, 2) is number 8.
    int index = 0;
    for (int first = 0; first <= k; ++first) {
        for (int second = 0; first + second <= k; ++second, ++index) {
            if (first == c1 && second == c2) {
                return index;
            }
        }
    }
    // Reached when the counts are negative or add up to more than k.
    return -1;
}

// Metric values by name; the names are string literals.
using Metrics = std::map<std::string_view, int>;

// Seven ranks and six gaps cover the largest sets used here. Smaller sets use the leading names,
// and a set of more than seven numbers would read past these arrays.
constexpr std::string_view kRanks[] = {"rank1", "rank2", "rank3", "rank4", "rank5", "rank6", "rank7"};
constexpr std::string_view kSpans[] = {"adjacentSpan1", "adjacentSpan2", "adjacentSpan3",
                                       "adjacentSpan4", "adjacentSpan5", "adjacentSpan6"};
constexpr std::string_view kTypeCounts[] = {"type0Count", "type1Count", "type2Count"};
constexpr std::string_view kTypeSums[] = {"type0Sum", "type1Sum", "type2Sum"};

// Every metric of a set of k numbers of 1..N, by name, from the definitions.
Metrics referenceMetrics(const Numbers& set, int ballCount)
{
    const int k = static_cast<int>(set.size());
    // The last small number. An odd ball count puts its middle number among the big ones: 49 gives
    // 24, so 25 is big.
    const int big = ballCount / 2;
    // Width of each outer band; the middle takes the rest. 50 gives 17 with a middle of 16, and 49
    // gives 16 with a middle of 17.
    const int band = ballCount / 3 + (ballCount % 3 == 2 ? 1 : 0);
    Metrics m;
    const auto countOf = [&](auto test) {
        return static_cast<int>(std::count_if(set.begin(), set.end(), test));
    };
    const auto sumOf = [&](auto test) {
        int total = 0;
        for (int n : set) {
            total += test(n) ? n : 0;
        }
        return total;
    };
    m["sum"] = std::accumulate(set.begin(), set.end(), 0);
    m["oddCount"] = countOf([](int n) { return n % 2 == 1; });
    m["evenCount"] = countOf([](int n) { return n % 2 == 0; });
    m["oddSum"] = sumOf([](int n) { return n % 2 == 1; });
    m["evenSum"] = sumOf([](int n) { return n % 2 == 0; });
    m["bigCount"] = countOf([&](int n) { return n > big; });
    m["smallCount"] = countOf([&](int n) { return n <= big; });
    m["bigSum"] = sumOf([&](int n) { return n > big; });
    m["smallSum"] = sumOf([&](int n) { return n <= big; });
    m["primeCount"] = countOf(isPrimeOrOne);
    for (int i = 0; i < k; ++i) {
        m[kRanks[i]] = set[static_cast<std::size_t>(i)];
    }
    m["maxSpan"] = set.back() - set.front();
    std::vector<int> differences;
    for (std::size_t i = 0; i < set.size(); ++i) {
        for (std::size_t j = i + 1; j < set.size(); ++j) {
            differences.push_back(set[j] - set[i]);
        }
    }
    // unique removes just neighbouring duplicates, so the differences must be sorted first.
    // acValue is the number of distinct differences less k - 1: six consecutive numbers have
    // differences 1 to 5, and 5 - 5 = 0.
    std::sort(differences.begin(), differences.end());
    m["acValue"] =
        static_cast<int>(std::unique(differences.begin(), differences.end()) - differences.begin()) - (k - 1);
    std::vector<int> spans;
    for (std::size_t i = 1; i < set.size(); ++i) {
        spans.push_back(set[i] - set[i - 1]);
        // Stored by position here, before the sort below loses which pair of neighbours a gap
        // belongs to.
        m[kSpans[i - 1]] = spans.back();
    }
    // Both extremes are taken before unique runs, as it leaves unspecified values behind the new
    // end of the vector.
    m["maxAdjacentSpan"] = *std::max_element(spans.begin(), spans.end());
    m["minAdjacentSpan"] = *std::min_element(spans.begin(), spans.end());
    std::sort(spans.begin(), spans.end());
    m["adjacentSpanCount"] = static_cast<int>(std::unique(spans.begin(), spans.end()) - spans.begin());
    const std::vector<Numbers> runs = runsOf(set);
    // Creates the entry even when there are no runs. Otherwise the name would be missing from the
    // map and mismatch would report a different number of metrics.
    m["serialCount"] = 0;
    for (const Numbers& run : runs) {
        m["serialCount"] += static_cast<int>(run.size());
    }
    m["serialGroupCount"] = static_cast<int>(runs.size());
    const std::vector<Numbers> groups = unitsGroupsOf(set);
    // Set to zero first for the same reason as serialCount: a set without a shared units digit
    // must still have the entry.
    m["sameUnitsCount"] = 0;
    for (const Numbers& group : groups) {
        m["sameUnitsCount"] += static_cast<int>(group.size());
    }
    m["sameUnitsGroupCount"] = static_cast<int>(groups.size());
    for (int r = 0; r < 3; ++r) {
        m[kTypeCounts[r]] = countOf([&](int n) { return n % 3 == r; });
        m[kTypeSums[r]] = sumOf([&](int n) { return n % 3 == r; });
    }
    const auto inSmall = [&](int n) { return n <= band; };
    // Measured from the top, so the large band is as wide as the small one: with 50 balls and a
    // band of 17 it starts at 34.
    const auto inLarge = [&](int n) { return n > ballCount - band; };
    const auto inMiddle = [&](int n) { return !inSmall(n) && !inLarge(n); };
    m["smallBandCount"] = countOf(inSmall);
    m["middleBandCount"] = countOf(inMiddle);
    m["largeBandCount"] = countOf(inLarge);
    m["smallBandSum"] = sumOf(inSmall);
    m["middleBandSum"] = sumOf(inMiddle);
    m["largeBandSum"] = sumOf(inLarge);
    // Just the first entry spells out the pair type; the braced entries after it are converted to
    // that type.
    for (const auto& [name, modulus] : {std::pair<std::string_view, int>{"remainderSum3", 3},
                                        {"remainderSum4", 4},
                                        {"remainderSum5", 5},
                                        {"remainderSum6", 6},
                                        {"remainderSum10", 10}}) {
        int total = 0;
        for (int n : set) {
            // The remainders are summed, not the remainder of the sum: modulo 10 the numbers 1, 6,
            // 12, 20, 31, 46 give 1 + 6 + 2 + 0 + 1 + 6 = 16, while sumUnits is 116 % 10 = 6.
            total += n % modulus;
        }
        m[name] = total;
    }
    // The sum over k rounded half up: floor(sum / k + 1/2).
    m["average"] = (2 * m["sum"] + k) / (2 * k);
    m["sumUnits"] = m["sum"] % 10;
    // A bit mask with bit d set when some number ends in d, so a repeated digit counts once. For
    // 1, 6, 12, 20, 31, 46 the bits 0, 1, 2 and 6 give 71.
    int digits = 0;
    for (int n : set) {
        digits |= 1 << (n % 10);
    }
    m["numberUnits"] = digits;
    m["sumParity"] = m["sum"] % 2;
    m["sumResidue"] = m["sum"] % 3;
    // Uses the rounded average, so that entry has to be filled in first: a sum of 117 over six
    // numbers rounds to 20, which is even.
    m["averageParity"] = m["average"] % 2;
    m["averageResidue"] = m["average"] % 3;
    // Two counts identify the triple, since the third is k minus both.
    m["type012"] = patternNumber(m["type0Count"], m["type1Count"], k);
    m["smallMiddleLarge"] = patternNumber(m["smallBandCount"], m["middleBandCount"], k);
    m["maxNumber"] = set.back();
    m["minNumber"] = set.front();
    return m;
}

// The fields of computeMetrics by the reference's names.
Metrics computedMetrics(const Numbers& set, int ballCount)
{
    MainNumbers numbers;
    // The narrowing to one byte loses nothing for ball numbers of up to 90. The set must be
    // ascending, as the minimum and maximum below are read from the first and last rank.
    for (int n : set) {
        numbers.push_back(static_cast<std::uint8_t>(n));
    }
    const DrawMetrics d = computeMetrics(numbers, boundariesFor(ballCount));
    Metrics m{
        {"sum", d.sum},
        {"oddCount", d.oddCount},
        {"evenCount", d.evenCount},
        {"oddSum", d.oddSum},
        {"evenSum", d.evenSum},
        {"bigCount", d.bigCount},
        {"smallCount", d.smallCount},
        {"bigSum", d.bigSum},
        {"smallSum", d.smallSum},
        {"primeCount", d.primeCount},
        {"maxSpan", d.maxSpan},
        {"acValue", d.acValue},
        {"maxAdjacentSpan", d.maxAdjacentSpan},
        {"minAdjacentSpan", d.minAdjacentSpan},
        {"adjacentSpanCount", d.adjacentSpanCount},
        {"serialCount", d.serialCount},
        {"serialGroupCount", d.serialGroupCount},
        {"sameUnitsCount", d.sameUnitsCount},
        {"sameUnitsGroupCount", d.sameUnitsGroupCount},
        {"type0Count", d.type0Count},
        {"type1Count", d.type1Count},
        {"type2Count", d.type2Count},
        {"type0Sum", d.type0Sum},
        {"type1Sum", d.type1Sum},
        {"type2Sum", d.type2Sum},
        {"smallBandCount", d.smallBandCount},
        {"middleBandCount", d.middleBandCount},
        {"largeBandCount", d.largeBandCount},
        {"smallBandSum", d.smallBandSum},
        {"middleBandSum", d.middleBandSum},
        {"largeBandSum", d.largeBandSum},
        {"remainderSum3", d.remainderSum3},
        {"remainderSum4", d.remainderSum4},
        {"remainderSum5", d.remainderSum5},
        {"remainderSum6", d.remainderSum6},
        {"remainderSum10", d.remainderSum10},
        {"average", d.average},
        {"sumUnits", d.sumUnits},
        {"numberUnits", d.numberUnits},
        {"sumParity", d.sumParity},
        {"sumResidue", d.sumResidue},
        {"averageParity", d.averageParity},
        {"averageResidue", d.averageResidue},
        {"type012", patternIndex(d.type0Count, d.type1Count, static_cast<int>(set.size()))},
        {"smallMiddleLarge", patternIndex(d.smallBandCount, d.middleBandCount, static_cast<int>(set.size()))},
        {"maxNumber", d.rank.back()},
        {"minNumber", d.rank.front()},
    };
    // Ranks and gaps are added for as many numbers as the set has: five numbers give five ranks
    // and four gaps, the same names as in the reference.
    for (std::size_t i = 0; i < d.rank.size(); ++i) {
        m[kRanks[i]] = d.rank[i];
    }
    for (std::size_t i = 0; i < d.adjacentSpans.size(); ++i) {
        m[kSpans[i]] = d.adjacentSpans[i];
    }
    return m;
}

// The first metric or text in which computeMetrics differs from the reference's metrics; empty when
// none does.
std::string mismatch(const Numbers& set, int ballCount, const Metrics& expected)
{
    const auto computed = computedMetrics(set, ballCount);
    // With equal sizes, finding each expected name below also proves that computeMetrics has no
    // additional ones.
    if (computed.size() != expected.size()) {
        return describe(set) + std::to_string(computed.size()) + " metrics, not " +
               std::to_string(expected.size());
    }
    for (const auto& [name, value] : expected) {
        // The count test comes first because at() would throw on a missing name, which is to be
        // reported as "missing".
        if (computed.count(name) == 0 || computed.at(name) != value) {
            return describe(set) + std::string(name) + ": " +
                   (computed.count(name) ? std::to_string(computed.at(name)) : std::string("missing")) +
                   ", not " + std::to_string(value);
        }
    }
    // The two texts are not integers and so are not in the maps. They are compared here with texts
    // built from the reference's own runs and groups.
    MainNumbers numbers;
    for (int n : set) {
        numbers.push_back(static_cast<std::uint8_t>(n));
    }
    if (serialText(numbers) != joined(runsOf(set))) {
        return describe(set) + "serialText " + serialText(numbers);
    }
    if (sameUnitsText(numbers) != joined(unitsGroupsOf(set))) {
        return describe(set) + "sameUnitsText " + sameUnitsText(numbers);
    }
    return {};
}

// Gives names such as "5of20". They also serve as test names, so they must stay free of spaces and
// punctuation.
std::string shapeName(Pick pick)
{
    return std::to_string(pick.count) + "of" + std::to_string(pick.ballCount);
}

class EverySetOfAShape : public testing::TestWithParam<Pick> {};

// One walk over all sets of a game feeds three checks: each set's metrics against the reference,
// the count tables against a tally, and the offered ranges against the values that occurred.
TEST_P(EverySetOfAShape, HasTheMetricsOfTheDefinitionsAndTheCountsOfTheTables)
{
    const Pick pick = GetParam();
    std::map<std::string_view, std::map<int, std::int64_t>> tally; // metric, value, sets
    std::string firstMismatch;
    std::map<std::string_view, ValueRange> occurring; // the smallest and the largest value of each metric
    std::int64_t sets = 0;
    forEachSet(pick, [&](const Numbers& set) {
        ++sets;
        const Metrics reference = referenceMetrics(set, pick.ballCount);
        // Comparing stops after the first difference, but the tally and the value ranges go on, so
        // the table checks below still see all sets.
        if (firstMismatch.empty()) {
            firstMismatch = mismatch(set, pick.ballCount, reference);
        }
        for (const auto& [name, value] : reference) {
            // The first set puts both ends at its value. For later sets try_emplace leaves the
            // entry alone, and the next line widens it.
            const auto [at, added] = occurring.try_emplace(name, ValueRange{value, value});
            at->second = {std::min(at->second.first, value), std::max(at->second.last, value)};
        }
        for (const CountMetric counts : kCountMetrics) {
            const std::string_view name = metricIdentifier(counts);
            // at() throws if a count metric has a name the reference does not compute, so a new
            // count metric must be added to referenceMetrics too.
            ++tally[name][reference.at(name)];
        }
    });
    EXPECT_EQ(firstMismatch, "");
    // Checks the walk itself: a skipped or repeated set would make the tally useless as a
    // reference.
    EXPECT_EQ(sets, binomial(pick.ballCount, pick.count));

    const CountTables& tables = CountTables::of(pick);
    EXPECT_EQ(tables.total(), sets);
    const bool sixNumbersOfUpTo60 = pick.count == 6 && pick.ballCount <= kMaxBallCount;
    for (const CountMetric counts : kCountMetrics) {
        const std::string_view name = metricIdentifier(counts);
        // Filled from a sorted map, so it is ascending and can be compared with the table's list
        // and passed to std::includes.
        std::vector<int> possible;
        for (const auto& [value, count] : tally[name]) {
            possible.push_back(value);
            EXPECT_EQ(tables.count(counts, value), count) << name << " = " << value;
        }
        const std::vector<int>& listed = tables.values(counts);
        // Six numbers of up to 60 keep a layout that may list values no set has. For the other
        // games the list must match the occurring values exactly.
        if (sixNumbersOfUpTo60) {
            // Today's layout lists zero counts too; every value it lists that no set has counts 0.
            for (int value : listed) {
                EXPECT_EQ(tables.count(counts, value), tally[name].count(value) ? tally[name][value] : 0)
                    << name << " = " << value;
            }
            EXPECT_TRUE(std::includes(listed.begin(), listed.end(), possible.begin(), possible.end()))
                << name;
        } else {
            EXPECT_EQ(listed, possible) << name;
        }
    }

    // Each metric's range, as the value lists and views offer it, holds every value that occurs. (A
    // six-number game's list of the 2-type count offers 0..5, as it always has.)
    for (const MetricInfo& metric : metricTable()) {
        if (metric.metric == Metric::Numbers || (pick.count == 6 && metric.metric == Metric::Type2Count)) {
            continue;
        }
        // Ends the test with the metric's name before at() could throw for a table entry the
        // reference lacks.
        ASSERT_EQ(occurring.count(metric.name), 1u) << metric.name;
        const ValueRange values = occurring.at(metric.name);
        const ValueRange range = metric.range(pick);
        // A range may be wider than the values that occur, but never narrower at either end.
        EXPECT_LE(range.first, values.first) << metric.name;
        EXPECT_GE(range.last, values.last) << metric.name;
    }
}

// The named games, the smallest games of each count, where bands, classes and runs are tightest, and
// every rule of the bands (N mod 3 = 0, 1, 2) for each count.
INSTANTIATE_TEST_SUITE_P(Shapes, EverySetOfAShape,
                         testing::Values(Pick(5, 20), Pick(7, 16), Pick(6, 20), Pick(5, 6), Pick(5, 7),
                                         Pick(5, 11), Pick(5, 21), Pick(7, 8), Pick(7, 9), Pick(7, 19),
                                         Pick(6, 7), Pick(6, 13)),
                         [](const testing::TestParamInfo<Pick>& param) { return shapeName(param.param); });

TEST(LargeShapes, RandomSetsHaveTheMetricsOfTheDefinitions)
{
    // One generator serves all the shapes in turn, so adding or moving a shape changes the random
    // sets of those after it.
    std::mt19937 random(90);
    for (const Pick pick : {Pick(5, 69), Pick(5, 90), Pick(6, 61), Pick(6, 90), Pick(7, 50), Pick(7, 90)}) {
        std::vector<int> all(static_cast<std::size_t>(pick.ballCount));
        std::iota(all.begin(), all.end(), 1);
        for (int i = 0; i < 5000; ++i) {
            std::shuffle(all.begin(), all.end(), random);
            // The first pick.count entries of a shuffled 1..N are distinct, but in random order.
            // They are sorted next because the reference reads the ends and neighbours of an
            // ascending set.
            Numbers set(all.begin(), all.begin() + pick.count);
            std::sort(set.begin(), set.end());
            ASSERT_EQ(mismatch(set, pick.ballCount, referenceMetrics(set, pick.ballCount)), "")
                << shapeName(pick);
        }
        // The largest numbers, whose differences and primes lie above 60.
        Numbers top(static_cast<std::size_t>(pick.count));
        std::iota(top.begin(), top.end(), pick.ballCount - pick.count + 1);
        EXPECT_EQ(mismatch(top, pick.ballCount, referenceMetrics(top, pick.ballCount)), "")
            << shapeName(pick);
        // Spreads the set from 1 to N. Multiplying before dividing makes the last number exactly
        // N: for 7 of 90 the set is 1, 15, 30, 45, 60, 75, 90.
        Numbers spread;
        for (int j = 0; j < pick.count; ++j) {
            spread.push_back(1 + j * (pick.ballCount - 1) / (pick.count - 1));
        }
        EXPECT_EQ(mismatch(spread, pick.ballCount, referenceMetrics(spread, pick.ballCount)), "")
            << shapeName(pick);
    }
}

// Too many sets to walk, so this checks sums instead. It would not notice sets booked under the
// wrong value as long as the total holds.
TEST(LargeShapes, EveryTableOfEveryShapeAddsUpToAllSets)
{
    for (int k = kMinMainCount; k <= kMaxMainCount; ++k) {
        for (int n = minBallCount(k); n <= kMaxDrumBallCount; ++n) {
            const Pick pick(k, n);
            const CountTables& tables = CountTables::of(pick);
            ASSERT_EQ(tables.total(), binomial(n, k));
            for (const CountMetric counts : kCountMetrics) {
                const MetricInfo& metric = metricOfCounts(counts);
                const ValueRange range = metric.range(pick);
                // Two sums by separate routes: listed goes over the values the table names,
                // inRange over the range the metric offers. Either falls short if it leaves out a
                // value that sets have.
                std::int64_t listed = 0;
                std::int64_t inRange = 0;
                for (int value : tables.values(counts)) {
                    listed += tables.count(counts, value);
                }
                for (int value = range.first; value <= range.last; ++value) {
                    inRange += count(counts, pick, value);
                }
                EXPECT_EQ(listed, tables.total()) << metricIdentifier(counts) << " " << shapeName(pick);
                EXPECT_EQ(inRange, tables.total()) << metricIdentifier(counts) << " " << shapeName(pick);
            }
        }
    }
}

TEST(LargeShapes, ClosedFormsOfTheLargestGames)
{
    // 1..90 holds 45 odd numbers, 45 big ones (above 45) and 25 listed primes with 1.
    for (int v = 0; v <= 7; ++v) {
        // Choose v of the 45 odd numbers and the other 7 - v from the 45 even ones. The primes
        // work the same way, with 25 listed numbers against 65 others.
        EXPECT_EQ(count(CountMetric::OddCount, {7, 90}, v), binomial(45, v) * binomial(45, 7 - v)) << v;
        EXPECT_EQ(count(CountMetric::PrimeCount, {7, 90}, v), binomial(25, v) * binomial(65, 7 - v)) << v;
    }
    // A span of 68 in 1..69 fixes both 1 and 69, which leaves three numbers to choose from the 67
    // between them.
    EXPECT_EQ(count(CountMetric::MaxSpan, {5, 69}, 68), binomial(67, 3));
    // With 69 as the largest number, the other four come from the 68 below it.
    EXPECT_EQ(count(CountMetric::MaxNumber, {5, 69}, 69), binomial(68, 4));
    // 1..69 holds 23 numbers of each class mod 3.
    EXPECT_EQ(count(CountMetric::Type012, {5, 69}, patternNumber(1, 2, 5)),
              binomial(23, 1) * binomial(23, 2) * binomial(23, 2));
    // Larger than a 32-bit integer can hold, so the counts and their sums need 64 bits.
    EXPECT_EQ(total({7, 90}), 7471375560);
    EXPECT_EQ(total({5, 69}), 11238513);
    // binomial(7, 7) would be 1 and binomial(4, 49)'s mirror, four of 49, is far above 0, yet
    // total must answer 0 for both shapes.
    EXPECT_EQ(total({7, 7}), 0);
    EXPECT_EQ(total({4, 49}), 0);
}

} // namespace
} // namespace kw::metrics
