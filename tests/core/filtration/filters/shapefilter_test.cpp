/*
 * Holds the engine's filter for each shape of record to plainer computations, over seven games
 * that differ in main numbers, second drum and mask width. The fixture supplies random draws, and
 * records that often repeat or nearly repeat them. The tests build on one another: the fast metric
 * functions are compared with the full metric computation, the AVX2 row classes with those fast
 * functions, and then the whole filter, record by record and in bulk, with ReferenceFilter. When
 * several fail together, the first of them is the place to start.
 */
#include "core/cpu/cpufeatures.h"
#include "core/filtration/combinations/subsetenumerator.h"
#include "core/filtration/filters/filtershape.h"
#include "core/filtration/filters/lanerowsavx2.h"
#include "core/filtration/filters/recordfilter.h"
#include "core/filtration/filters/recordrowsavx2.h"
#include "core/metrics/drawmetrics.h"
#include "core/metrics/fastmetrics.h"
#include "core/text/numbertext.h"
#include "cpu/bothpaths.h"
#include "filtration/filters/referencefilter.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace kw::filtration {
namespace {

namespace fast = metrics::fast;

/// A shape of the engine with the game it is tried on: N, and M for a second drum.
template <int Main, int Second, bool Wide, int Balls, int SecondBalls = 0> struct Game {
    using Shape = FilterShape<Main, Second, Wide>;
    static constexpr int kBalls = Balls;
    static constexpr int kSecondBalls = SecondBalls;
    // Stops a game from being listed with the wrong mask width: in the list below the games of 69
    // and 90 are wide, and those up to 60 are not.
    static_assert(needsWideMasks(Balls) == Wide);
};

// Powerball, Lotto Max, SuperEnalotto with its SuperStar, EuroMillions, Cash Five, a seven-number game
// of 90, a six-number game of 60 with two of a second drum.
using Games = ::testing::Types<Game<5, 1, true, 69, 26>, Game<7, 0, false, 50>, Game<6, 1, true, 90, 90>,
                               Game<5, 2, false, 50, 12>, Game<5, 0, false, 35>, Game<7, 0, true, 90>,
                               Game<6, 2, false, 60, 10>>;

// Gives each typed test the types of its shape and the random data for its game. The helpers draw
// from one generator, so adding or reordering calls changes all data that follows.
template <typename G> class ShapeFilterTest : public ::testing::Test {
protected:
    using Shape = typename G::Shape;
    using Record = typename Shape::Record;
    using Numbers = typename Shape::Numbers;
    using Probe = typename Shape::Probe;
    static constexpr int kMain = Shape::kMain;
    static constexpr int kSecond = Shape::kSecond;

    // GoogleTest builds a new fixture for each test, so each one starts from this seed and a
    // failure can be repeated. The numbers may still differ between standard libraries, because
    // the standard does not fix the algorithms of uniform_int_distribution and shuffle.
    std::mt19937 m_random{2029};

    // Both ends are included, and first must not exceed last.
    int uniform(int first, int last) { return std::uniform_int_distribution<int>(first, last)(m_random); }

    /// Distinct numbers of 1..balls, ascending.
    template <std::size_t Count> std::array<std::uint8_t, Count> numbersOf(int balls)
    {
        // Shuffling the whole range and taking its front gives distinct numbers without retries.
        // It needs balls to be at least Count and to fit in a byte.
        std::vector<std::uint8_t> all(static_cast<std::size_t>(balls));
        std::iota(all.begin(), all.end(), std::uint8_t{1});
        std::shuffle(all.begin(), all.end(), m_random);
        std::array<std::uint8_t, Count> numbers{};
        std::copy_n(all.begin(), Count, numbers.begin());
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    Numbers randomMain() { return numbersOf<static_cast<std::size_t>(kMain)>(G::kBalls); }

    /// A draw with one to three of its numbers replaced: a record that shares k - 3 .. k - 1 with it.
    Numbers nearDraw(const Numbers& draw)
    {
        Numbers near = draw;
        for (int r = uniform(1, 3); r > 0; --r) {
            std::uint8_t number = 0;
            // The new number is checked against the record as changed so far, not against the
            // draw, so no number can occur twice. The loop ends only because the game has more
            // balls than a record has numbers.
            do {
                number = static_cast<std::uint8_t>(uniform(1, G::kBalls));
            } while (std::find(near.begin(), near.end(), number) != near.end());
            near[static_cast<std::size_t>(uniform(0, kMain - 1))] = number;
        }
        std::sort(near.begin(), near.end());
        return near;
    }

    /// Records a good share of which are past draws or near them, with a random pick of the second drum.
    std::vector<Record> recordsFor(const std::vector<Numbers>& past, std::size_t count)
    {
        std::vector<Record> records;
        for (std::size_t i = 0; i < count; ++i) {
            // The list of past draws must not be empty, or the range for the index would be
            // reversed.
            const Numbers& draw =
                past[static_cast<std::size_t>(uniform(0, static_cast<int>(past.size()) - 1))];
            // About one record in ten repeats a draw exactly, three in ten are near one, and the
            // rest are random. Purely random records would hardly ever reach the rows that ask for
            // many shared numbers.
            const int kind = uniform(0, 9);
            const Numbers main = kind == 0 ? draw : kind < 4 ? nearDraw(draw) : randomMain();
            Record record{};
            std::copy(main.begin(), main.end(), record.begin());
            // The second numbers follow the main ones from place kMain on. A shape without them
            // has nothing to draw from, so the branch is not even compiled for it.
            if constexpr (kSecond > 0) {
                const auto second = numbersOf<static_cast<std::size_t>(kSecond)>(G::kSecondBalls);
                std::copy(second.begin(), second.end(), record.begin() + kMain);
            }
            records.push_back(record);
        }
        return records;
    }

    // Unpacks a record of the engine into the form that ReferenceFilter takes, using the counts
    // and ball ranges of the game.
    static filtration::Record valuesOf(const Record& record)
    {
        return filtration::Record::load(record.data(), {kMain, G::kBalls, kSecond, G::kSecondBalls});
    }
};

TYPED_TEST_SUITE(ShapeFilterTest, Games);

// Compares each fast metric with the value from the full computation, for small dense sets and for
// random ones.
TYPED_TEST(ShapeFilterTest, EachFastMetricIsTheMetricOfTheNumbers)
{
    using Fixture = ShapeFilterTest<TypeParam>;
    using P = typename Fixture::Probe;
    const metrics::MetricsContext context(TypeParam::kBalls, P::kLanes);
    const metrics::Boundaries bounds = metrics::boundariesFor(TypeParam::kBalls);
    // Every combination of the first numbers, and random ones up to the game's last.
    std::vector<typename Fixture::Numbers> all;
    // Numbers packed into a short range often have long runs and narrow gaps, which random picks
    // from a large game seldom show.
    SubsetEnumerator<Fixture::kMain>::upTo(Fixture::kMain + 10).forEach([&](const auto& c) {
        all.push_back(c);
    });
    for (int i = 0; i < 20000; ++i) {
        all.push_back(this->randomMain());
    }
    for (const auto& numbers : all) {
        const P p = fast::probeOf<P>(context, numbers.data());
        const metrics::DrawMetrics m = metrics::computeMetrics(MainNumbers(numbers), bounds);
        for (int metric = 0; metric < kFilterMetricCount; ++metric) {
            // The metric's value is also its index in the table of functions, so the table has to
            // follow the order of the enumeration.
            const auto which = static_cast<FilterMetric>(metric);
            ASSERT_EQ(fast::kFilterMetricFunctions<P>[static_cast<std::size_t>(metric)](p),
                      test::referenceValue(which, m))
                << metrics::metricInfo(which).name << " of " << numbersText(MainNumbers(numbers));
        }
        // The unit digits and the type pattern are not among the values of referenceValue, so they
        // are compared on their own.
        ASSERT_EQ(fast::numberUnits(context, p), m.numberUnits);
        ASSERT_EQ(fast::type012Pattern(p), metrics::patternIndex(m.type0Count, m.type1Count, Fixture::kMain));
    }
}

// Isolates one metric or one lane at a time by giving costs to it alone, then compares the cost of
// each record with the one worked out from the scalar function.
TYPED_TEST(ShapeFilterTest, TheVectorRowsFindTheMetricsAndLanesOfTheirFastFunctions)
{
    // Running AVX2 instructions on a processor without them would end the whole test program, so
    // the test is skipped there.
    if (!cpu::has(cpu::Feature::Avx2)) {
        GTEST_SKIP() << "no AVX2";
    }
    using Fixture = ShapeFilterTest<TypeParam>;
    using S = typename Fixture::Shape;
    using P = typename Fixture::Probe;
    using Rows = RecordRowsAvx2Of<S>;
    const metrics::MetricsContext context(TypeParam::kBalls, P::kLanes);
    std::vector<typename Fixture::Numbers> past;
    for (int i = 0; i < 50; ++i) {
        past.push_back(this->randomMain());
    }
    // 3001 is no multiple of 256: eleven full batches leave a last one of 185, which tests the
    // handling of a partial batch.
    const std::vector<typename Fixture::Record> all = this->recordsFor(past, 3001);
    // The costs a class finds for each record, a batch of 256 at a time, the places in reverse.
    const auto costsOf = [&all](const auto& rows) {
        std::vector<int> found;
        std::array<std::uint16_t, 256> at{};
        std::array<std::uint8_t, 256> costs{};
        for (std::size_t start = 0; start < all.size(); start += at.size()) {
            const std::size_t count = std::min(at.size(), all.size() - start);
            for (std::size_t j = 0; j < count; ++j) {
                // The places count from the start of the batch. Reversed, they show up code that
                // ignores them and reads the records in sequence.
                at[j] = static_cast<std::uint16_t>(count - 1 - j);
            }
            rows.costs(all.data() + start, at.data(), count, costs.data());
            for (std::size_t j = 0; j < count; ++j) {
                // costs[j] belongs to the record at at[j], so reading backwards restores the order
                // of the records: in a batch of 185, the cost of record 0 is costs[184].
                found.push_back(costs[count - 1 - j]);
            }
        }
        return found;
    };
    const auto probeOf = [&context](const typename Fixture::Record& r) {
        return fast::probeOf<P>(context, r.data());
    };
    for (std::size_t k = 0; k < Rows::kMetricCount; ++k) {
        SCOPED_TRACE(k);
        // A cost of v for the value v: the cost is the value.
        std::array<typename Rows::CostTable, Rows::kMetricCount> costs{};
        // The other tables stay zero and the mask has bit k alone, so a cost can come from metric
        // k only.
        std::iota(costs[k].begin(), costs[k].end(), std::uint8_t{0});
        const std::vector<int> found = costsOf(Rows(costs, 1U << k, nullptr, 0, {}));
        for (std::size_t i = 0; i < all.size(); ++i) {
            ASSERT_EQ(found[i], Rows::kMetrics[k](probeOf(all[i]))) << i;
        }
    }
    for (std::size_t l = 0; l < metrics::kLaneCount; ++l) {
        SCOPED_TRACE(l);
        const metrics::PackedLane lane = P::kLanes.lanes[l];
        std::vector<typename LaneRowsAvx2Of<S>::LaneCosts> byLane;
        for (const metrics::PackedLane other : P::kLanes.lanes) {
            // Each lane gets a table with one entry for each value its width can hold, but only
            // the lane under test has costs other than zero.
            std::vector<std::uint8_t> costs(std::size_t{1} << other.width);
            for (std::size_t value = 0; value < costs.size() && other == lane; ++value) {
                // Capped because a cost is one byte: 768 / 3 = 256 would wrap to 0. The expected
                // value below repeats the same division and cap.
                costs[value] = static_cast<std::uint8_t>(std::min<std::size_t>(value / 3, 255));
            }
            byLane.push_back({other, costs});
        }
        const std::vector<int> found = costsOf(LaneRowsAvx2Of<S>(context, byLane));
        for (std::size_t i = 0; i < all.size(); ++i) {
            ASSERT_EQ(found[i], std::min(fast::lane(probeOf(all[i]), lane) / 3, 255)) << i;
        }
    }
}

// Each round makes random options, runs the same records through the engine and the plain filter,
// and wants the same records kept.
TYPED_TEST(ShapeFilterTest, KeepsFilterAndThePortableFilterAgreeWithThePlainEvaluation)
{
    using Fixture = ShapeFilterTest<TypeParam>;
    using R = typename Fixture::Record;
    const auto chance = [this](int percent) { return this->uniform(0, 99) < percent; };
    std::size_t keptSomewhere = 0;
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        std::vector<typename Fixture::Numbers> past;
        for (int i = 0; i < 180; ++i) {
            past.push_back(this->randomMain());
        }
        const std::vector<R> records = this->recordsFor(past, 2001);
        FilterOptions options;
        // The two divisors pair each share of rows with each share of wrong flags, six pairs that
        // come up four times in 24 rounds. Round 4 has 60 percent of rows on and all possible
        // wrong flags set.
        const int onPercent = std::array{30, 60, 100}[static_cast<std::size_t>(round % 3)];
        const int wrongPercent = std::array{50, 100}[static_cast<std::size_t>(round / 3 % 2)];
        std::vector<const FilterRowInfo*> rows;
        for (const FilterRowInfo& info : filterRows()) {
            rows.push_back(&info);
        }
        rows.push_back(&secondDrumRow());
        for (const FilterRowInfo* info : rows) {
            if (!chance(onPercent)) {
                continue;
            }
            FilterRowOptions& row = options[*info];
            row.on = true;
            // A row without a wrong box stays strict even in the rounds of 100 percent.
            row.wrong = info->hasWrongBox() && chance(wrongPercent);
            if (info->kind == FilterRowKind::ValueList || info->kind == FilterRowKind::SecondDrum) {
                // The values reach past the largest sum of these games, 84 + 85 + ... + 90 = 609.
                // Leaving out about 15 percent of them makes a row fail now and then, but not so
                // often that no record is left.
                for (int v = 0; v < 650; ++v) {
                    if (chance(85)) {
                        row.text += (row.text.empty() ? "" : ",") + std::to_string(v);
                    }
                }
            } else if (info->kind == FilterRowKind::PastDraws) {
                const std::span<const int> entries = pastWindowEntries(info->pastMatch);
                row.window =
                    entries[static_cast<std::size_t>(this->uniform(0, static_cast<int>(entries.size()) - 1))];
            } else if (info->kind == FilterRowKind::AdvNumbers) {
                // The numbers have two digits and the limits one, as ReferenceFilter reads them.
                // Numbers above the game's last simply never match.
                row.text = "01,07,13,22,30,41,63,64,65,66,88|0-2;02,03,05,08,44,49,70,90|0-3";
            } else {
                // All the entries carry "-W", so this row never rejects by itself and only adds to
                // the count of misses. The last text wants at least three different units: 11, 21
                // and 31 alone would have one.
                row.text = chance(50) ? "1,3,5|0123-W;0,2|01234-W;7|01-W;" : "0,1,2,3,4,5,6,7,8,9|34567-W;";
            }
        }
        // About one round in five has no tolerance, where counted misses must not reject anything.
        if (chance(80)) {
            options.toleranceOn = true;
            options.tolerance = this->uniform(1, 10);
        }
        const RecordFilterOf<typename Fixture::Shape> filter(filterSettingsOf(options).value(),
                                                             TypeParam::kBalls, past);
        // Both filters get the draws in the same order, which matters because the windows count
        // from the front.
        std::vector<MainNumbers> pastNumbers(past.begin(), past.end());
        const test::ReferenceFilter reference(options, TypeParam::kBalls, pastNumbers);
        std::vector<R> byKeeps;
        std::vector<R> byReference;
        for (const R& record : records) {
            if (filter.keeps(record)) {
                byKeeps.push_back(record);
            }
            if (reference.keeps(Fixture::valuesOf(record))) {
                byReference.push_back(record);
            }
        }
        // Comparing the lists, not their sizes, also shows a record kept wrongly in place of
        // another.
        EXPECT_EQ(byKeeps, byReference);
        cpu::test::onBothPaths([&] {
            // The output has room for all the records, the most that can be kept, and is then cut
            // to the count that filter() returns.
            std::vector<R> byFilter(records.size());
            byFilter.resize(filter.filter(records, byFilter.data()));
            EXPECT_EQ(byFilter, byKeeps);
        });
        // Counts the rounds that kept some records and dropped others. Agreement on all or on none
        // would say little about the rows.
        keptSomewhere += !byKeeps.empty() && byKeeps.size() < records.size() ? 1 : 0;
    }
    // At least nine of the 24 rounds have to be such mixed ones, so that the random options cannot
    // quietly become too strict or too loose.
    EXPECT_GT(keptSomewhere, 8U);
}

} // namespace
} // namespace kw::filtration
