#include "core/cpu/cpufeatures.h"
#include "core/filtration/filters/recordfilter.h"
#include "core/metrics/metrictable.h"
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

Combination randomCombination(std::mt19937& random, int ballCount)
{
    std::vector<std::uint8_t> numbers(static_cast<std::size_t>(ballCount));
    std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
    std::shuffle(numbers.begin(), numbers.end(), random);
    Combination combination{};
    std::copy_n(numbers.begin(), 6, combination.begin());
    std::sort(combination.begin(), combination.end());
    return combination;
}

/// A draw with some of its numbers replaced by others: a record that shares 3, 4 or 5 numbers with it.
Combination nearDraw(std::mt19937& random, const Combination& draw, int ballCount)
{
    Combination near = draw;
    const int replaced = std::uniform_int_distribution<int>(1, 3)(random);
    for (int r = 0; r < replaced; ++r) {
        const auto at = static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 5)(random));
        std::uint8_t number = 0;
        do {
            number = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, ballCount)(random));
        } while (std::find(near.begin(), near.end(), number) != near.end());
        near[at] = number;
    }
    std::sort(near.begin(), near.end());
    return near;
}

/// Random records, a good share of them past draws or near them, so that every row has something to
/// remove.
std::vector<Combination> recordsFor(std::mt19937& random, const std::vector<Combination>& past, int ballCount,
                                    std::size_t count)
{
    std::vector<Combination> records;
    for (std::size_t i = 0; i < count; ++i) {
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        const Combination& draw = past[static_cast<std::size_t>(
            std::uniform_int_distribution<int>(0, static_cast<int>(past.size()) - 1)(random))];
        records.push_back(kind == 0  ? draw
                          : kind < 4 ? nearDraw(random, draw, ballCount)
                                     : randomCombination(random, ballCount));
    }
    return records;
}

/// Rows switched on with the given chance, each with Wrong ticked with its own chance, and value
/// lists that keep most values, so that records come through several rows before one removes them.
FilterOptions randomOptions(std::mt19937& random, int onPercent, int wrongPercent)
{
    const auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    FilterOptions options;
    for (const FilterRowInfo& info : filterRows()) {
        if (!chance(onPercent)) {
            continue;
        }
        FilterRowOptions& row = options[info];
        row.on = true;
        row.wrong = info.hasWrongBox() && chance(wrongPercent);
        if (info.kind == FilterRowKind::ValueList) {
            for (int v = 0; v < 350; ++v) {
                if (chance(80)) {
                    row.text += (row.text.empty() ? "" : ",") + std::to_string(v);
                }
            }
        } else if (info.kind == FilterRowKind::PastDraws) {
            const std::span<const int> entries = pastWindowEntries(info.pastMatch);
            const int last = static_cast<int>(entries.size()) - 1;
            row.window =
                entries[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, last)(random))];
        } else if (info.kind == FilterRowKind::AdvNumbers) {
            row.text = "01,07,13,22,30,41|0-2;02,03,05,08,44,49|0-3";
        } else {
            row.text = chance(50) ? "1,3,5|0123-W;0,2|0123;7|01-W;" : "0,1,2,3,4,5,6,7,8,9|3456-W;";
        }
    }
    if (chance(80)) {
        options.toleranceOn = true;
        options.tolerance = std::uniform_int_distribution<int>(1, 10)(random);
    }
    return options;
}

struct Outcomes {
    std::vector<Combination> byKeeps;
    std::vector<Combination> byFilter;
    std::vector<Combination> byPortableFilter;
    /// Both paths with the kept records written over the records themselves, as the filter pass does.
    std::vector<Combination> byFilterInPlace;
    std::vector<Combination> byPortableFilterInPlace;
    std::vector<Combination> byReference;
};

/// filter.filter() with the kept records written over the records.
std::vector<Combination> filteredInPlace(const RecordFilter& filter, std::vector<Combination> records)
{
    records.resize(filter.filter(records, records.data()));
    return records;
}

Outcomes outcomesOf(const FilterOptions& options, int ballCount, const std::vector<Combination>& past,
                    const std::vector<Combination>& records)
{
    const RecordFilter filter(filterSettingsOf(options).value(), ballCount, past);
    const test::ReferenceFilter reference(options, ballCount, past);
    Outcomes outcomes;
    for (const Combination& record : records) {
        if (filter.keeps(record)) {
            outcomes.byKeeps.push_back(record);
        }
        if (reference.keeps(record)) {
            outcomes.byReference.push_back(record);
        }
    }
    outcomes.byFilter.resize(records.size());
    outcomes.byFilter.resize(filter.filter(records, outcomes.byFilter.data()));
    outcomes.byFilterInPlace = filteredInPlace(filter, records);
    const cpu::PortableOnly portable;
    outcomes.byPortableFilter.resize(records.size());
    outcomes.byPortableFilter.resize(filter.filter(records, outcomes.byPortableFilter.data()));
    outcomes.byPortableFilterInPlace = filteredInPlace(filter, records);
    return outcomes;
}

void expectAllAgree(const Outcomes& outcomes)
{
    EXPECT_EQ(outcomes.byKeeps, outcomes.byReference);
    EXPECT_EQ(outcomes.byFilter, outcomes.byKeeps);
    EXPECT_EQ(outcomes.byPortableFilter, outcomes.byKeeps);
    EXPECT_EQ(outcomes.byFilterInPlace, outcomes.byKeeps);
    EXPECT_EQ(outcomes.byPortableFilterInPlace, outcomes.byKeeps);
}

TEST(RecordFilter, KeepsFilterAndThePortableFilterAgreeWithThePlainEvaluationOnRandomSettings)
{
    std::mt19937 random(41);
    std::size_t keptSomewhere = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const int ballCount = round % 3 == 0 ? 60 : 49;
        std::vector<Combination> past;
        for (int i = 0; i < 180; ++i) {
            past.push_back(randomCombination(random, ballCount));
        }
        // Not a whole number of the filter's batches, so that a part batch comes last.
        const std::vector<Combination> records = recordsFor(random, past, ballCount, 3001);
        const int onPercent = std::array{30, 60, 100}[static_cast<std::size_t>(round % 3)];
        const int wrongPercent = std::array{50, 100}[static_cast<std::size_t>(round / 3 % 2)];
        const FilterOptions options = randomOptions(random, onPercent, wrongPercent);
        const Outcomes outcomes = outcomesOf(options, ballCount, past, records);
        expectAllAgree(outcomes);
        keptSomewhere += !outcomes.byKeeps.empty() && outcomes.byKeeps.size() < records.size() ? 1 : 0;
    }
    // The settings must have removed some records and kept others often enough to mean something.
    EXPECT_GT(keptSomewhere, 30U);
}

TEST(RecordFilter, EveryRowWithWrongIsCountedAgainstTheTolerance)
{
    // Every row computed for every record, so that the later groups of rows see whole batches.
    std::mt19937 random(43);
    std::vector<Combination> past;
    for (int i = 0; i < 150; ++i) {
        past.push_back(randomCombination(random, 49));
    }
    const std::vector<Combination> records = recordsFor(random, past, 49, 5000);
    for (const int tolerance : {1, 3, 6, 10}) {
        SCOPED_TRACE(tolerance);
        FilterOptions options = randomOptions(random, 100, 100);
        options.toleranceOn = true;
        options.tolerance = tolerance;
        expectAllAgree(outcomesOf(options, 49, past, records));
    }
}

TEST(RecordFilter, AFewMetricRowsOfTablesOfTheirOwnAloneAgree)
{
    // One to three of the rows whose metric reads the whole record, without any other row.
    std::vector<const FilterRowInfo*> rows;
    for (const FilterRowInfo& row : filterRows()) {
        if (row.kind == FilterRowKind::ValueList &&
            metrics::metricInfo(row.metric).reads == metrics::ProbePart::Record) {
            rows.push_back(&row);
        }
    }
    ASSERT_EQ(rows.size(), 8U);
    std::mt19937 random(47);
    std::vector<Combination> records;
    for (int i = 0; i < 2000; ++i) {
        records.push_back(randomCombination(random, 49));
    }
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        FilterOptions options;
        for (int r = 0; r <= round % 3; ++r) {
            FilterRowOptions& row = options[*rows[static_cast<std::size_t>(
                std::uniform_int_distribution<int>(0, static_cast<int>(rows.size()) - 1)(random))]];
            row.on = true;
            row.text.clear();
            for (int v = 0; v < 64; ++v) {
                row.text +=
                    std::uniform_int_distribution<int>(0, 1)(random) != 0 ? std::to_string(v) + "," : "";
            }
        }
        expectAllAgree(outcomesOf(options, 49, {}, records));
    }
}

} // namespace
} // namespace kw::filtration
