#pragma once

#include "core/metrics/countmetric.h"
#include "core/model/pick.h"

#include <cstdint>
#include <vector>

namespace kw::metrics {

/// The exact number of k-subsets of 1..N for every value of every tabled metric, for one pick (k = 5, 6
/// or 7 numbers, N up to 90), and the total C(N, k). Every entry is counted exactly, never sampled:
/// closed forms; counts that add up number by number over 1..N (the sum, hence the average and the sum
/// units, and the remainder sums); counts over the units-digit classes and over the run structure; and
/// the span vectors for the AC value (acspantable.h), the one table that walks sets: a few milliseconds
/// for the games of today, under a second on two cores for seven numbers of 90.
class CountTables {
public:
    /// The tables of a playable pick, built on its first use and kept; safe to call from any thread.
    static const CountTables& of(Pick pick);

    /// Builds every table of a playable pick.
    explicit CountTables(Pick pick);

    /// Subsets of 1..N whose metric equals `value` (the pattern index for the pattern tables); 0 for a
    /// value that no subset has.
    std::int64_t count(CountMetric metric, int value) const;

    /// The values the table lists, in table order. Six numbers of up to 60 keep the values of the
    /// six-number layout (valueRange), zero counts included, so that a "Max. Number" table lists 6..60
    /// for every such N; every other pick lists the values that some k numbers of 1..N have, smallest
    /// to largest.
    const std::vector<int>& values(CountMetric metric) const;

    /// C(N, k).
    std::int64_t total() const { return m_total; }

private:
    std::int64_t m_total = 0;
    std::vector<std::vector<std::int64_t>> m_counts; // by metric, then by value from 0
    std::vector<std::vector<int>> m_values;          // by metric
};

/// Six numbers of up to 60: the picks whose tables, value lists and views keep the layout they have
/// always had.
bool keepsSixNumberLayout(Pick pick);

/// CountTables::of(pick).count(...); 0 for a pick that is not playable. A bare ball count is a six-number
/// game.
std::int64_t count(CountMetric metric, Pick pick, int value);

/// C(N, k) for a playable pick; 0 for any other.
std::int64_t total(Pick pick);

/// count / total x draws: how often chance would give the value in that many draws; 0 for a pick that
/// is not playable.
float expectedCount(CountMetric metric, Pick pick, int value, int draws);

/// count / total x 100: the share of all combinations, in percent; 0 for a pick that is not playable.
float expectedShare(CountMetric metric, Pick pick, int value);

} // namespace kw::metrics
