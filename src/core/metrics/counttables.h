#pragma once

#include "core/metrics/countmetric.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kw::metrics {

/// The exact number of six-number subsets of 1..N for every value of every tabled metric, for every
/// ball count N from 6 to 60, and the totals C(N, 6). Every entry is counted exactly, never sampled:
/// closed forms; counts that add up number by number over 1..N (the sum, hence the average and the sum
/// units, and the remainder sums); counts over the units-digit classes and over the run structure; and
/// a fixed table of span vectors for the AC value. Building all rows takes under a millisecond, so no
/// view waits for an enumeration.
class CountTables {
public:
    static constexpr int kRowLength = 55;             ///< the longest value range (max span, average, ...)
    using Row = std::array<std::int64_t, kRowLength>; ///< counts in table order

    /// All rows, built once on first use; safe to call from any thread.
    static const CountTables& instance();

    CountTables();

    /// Subsets of 1..N whose metric equals `value` (the pattern index for the pattern tables);
    /// 0 for a value outside the table's range and for N outside 6..60. Like every other row, the
    /// "Max. Number" row counts only sets of 1..N: C(v - 1, 5) up to v = N, 0 above.
    std::int64_t count(CountMetric metric, int ballCount, int value) const;

    /// C(N, 6); 0 for N outside 6..60.
    std::int64_t total(int ballCount) const;

private:
    Row& row(CountMetric metric, int ballCount);
    const Row& row(CountMetric metric, int ballCount) const;

    std::vector<Row> m_rows;
};

/// CountTables::instance().count(...).
std::int64_t count(CountMetric metric, int ballCount, int value);

/// CountTables::instance().total(...).
std::int64_t total(int ballCount);

/// count / total x draws: how often chance would give the value in that many draws; 0 when N has no
/// table rows.
float expectedCount(CountMetric metric, int ballCount, int value, int draws);

/// count / total x 100: the share of all combinations, in percent; 0 when N has no table rows.
float expectedShare(CountMetric metric, int ballCount, int value);

} // namespace kw::metrics
