#pragma once

#include "core/metrics/countmetric.h"
#include "core/metrics/drawmetrics.h"
#include "core/metrics/metricscontext.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kw::metrics {

namespace fast {
struct Probe;
}

/// A metric of a set of k numbers that the filter rows, the value-list dialogs, the frequency views or
/// the filter engine use. The metrics of the filter rows come first, in the order the engine applies
/// the rows (kFilterMetricCount of them); the frequency views' own follow.
enum class Metric {
    MaxNumber,
    MinNumber,
    OddCount,
    BigCount,
    PrimeCount,
    Sum,
    SumUnits,
    RemainderSum10,
    MaxSpan,
    Type0Count,
    Type1Count,
    Type2Count,
    LargeBandCount,
    MiddleBandCount,
    SmallBandCount,
    RemainderSum3,
    RemainderSum4,
    RemainderSum5,
    RemainderSum6,
    Average,
    AcValue,
    SerialCount,
    SerialGroupCount,
    SameUnitsCount,
    SameUnitsGroupCount,
    MaxAdjacentSpan,
    MinAdjacentSpan,
    AdjacentSpanCount,
    Numbers,          ///< the numbers themselves: a set of k numbers has k values
    Type012,          ///< the index of the 012 type among the patterns of k numbers
    SmallMiddleLarge, ///< the index of the small/middle/large split among the patterns of k numbers
};

inline constexpr int kMetricCount = 31;
/// The metrics of the value-list filter rows: the first ones of Metric.
inline constexpr int kFilterMetricCount = 28;

/// The part of a probe that a metric's fast function reads: what the filter engine can tabulate once
/// per run instead of computing the metric for each record.
enum class ProbePart {
    Lane,   ///< one lane of the packed sums, `lane`; nothing else
    Ends,   ///< the smallest and the largest number, numbers[0] and numbers[5]; nothing else
    Record, ///< anything: the metric is computed for each record
};

/// How a frequency view writes a value.
enum class ValueText {
    Decimal,   ///< "7"
    TwoDigits, ///< "07"
    Split,     ///< the count of one kind and of the other: "2O/4E" with the letters "OE"
    Pattern,   ///< the pattern's three counts, each with its letter if any: "231", "2S3M1L" with "SML"
};

/// Where the share of the sets of k numbers of 1..N that have a value comes from.
enum class Chance {
    CountTable,  ///< count(counts, k of N, v) / C(N, k); none without a count table
    EveryNumber, ///< k / N: each number is in that share of the sets
    MinNumber,   ///< C(N - v, k - 1) / C(N, k): the other k - 1 are above v
};

/// What a frequency view of the metric shows: the heading of its value column, the decimals of its
/// share columns, how it writes a value and whether it lists only the values that can occur.
struct FrequencyFacts {
    std::string_view heading{}; ///< "Max Span"; empty for a metric no frequency view shows
    int percentDecimals = 2;
    ValueText text = ValueText::Decimal;
    std::string_view letters{};     ///< of the kinds of ValueText::Split ("OE") or ValueText::Pattern
    bool listsPossibleOnly = false; ///< values that no k numbers of 1..N have are left out
};

/// Value-list columns for a list that grows with the game: (N + 11) / 16.
inline constexpr int kColumnsGrowWithGame = 0;

/// Everything about one metric, in one place. Its texts for a person (valueLabel, frequency.heading)
/// are marked KW_TRANSLATE_NOOP("Analysis", ...) and kept as their English; the window shows them
/// under that context (views::analysisText).
struct MetricInfo {
    Metric metric{};
    /// "maxSpan": the metric's name, which is also the command line's name of its count table.
    std::string_view name{};
    /// "Max. Span Option": the heading of the value-list dialog; empty for a metric without a filter row.
    std::string_view valueLabel{};
    /// The values first..last it takes in a game of k numbers of 1..N (isPlayable), as the value list
    /// offers them and the frequency view lists them; a bare ball count is a six-number game.
    ValueRange (*range)(Pick pick) = nullptr;
    /// A value of first..last that no set of any game has; -1 for none.
    int neverValue = -1;
    /// Values of first..last that no k numbers of 1..N have (by the count table) count as disabled.
    bool disablesImpossible = false;
    /// The table of exact counts for its values; none for a metric without one.
    std::optional<CountMetric> counts{};
    Chance chance = Chance::CountTable;
    int valueListColumns = 1; ///< kColumnsGrowWithGame, or a fixed count
    FrequencyFacts frequency{};
    /// The metric of six numbers from a probe (metrics::fast); none for Numbers, which has six values.
    int (*valueOf)(const fast::Probe& p) = nullptr;
    /// The metric of any k numbers from their metrics (computeMetrics): what the views of every game
    /// read; none for Numbers.
    int (*valueFrom)(const DrawMetrics& m) = nullptr;
    ProbePart reads = ProbePart::Record;
    PackedLane lane{}; ///< ProbePart::Lane

    /// The values a view of the game shows: for six numbers of up to 60 the range they have always
    /// shown; for any other pick the range narrowed to the values that some k numbers of 1..N have.
    ValueRange shownRange(Pick pick) const;
    /// Whether the value can never be chosen or listed in a game of k numbers of 1..N.
    bool isDisabled(Pick pick, int value) const;
    /// The disabled values of first..last, ascending.
    std::vector<int> disabledValues(Pick pick) const;
    /// Whether some k numbers of 1..N have the value by the count table; true without one.
    bool isPossible(Pick pick, int value) const;
    /// The share of all sets of k numbers of 1..N that have the value, 0..1; 0 for a pick without
    /// count tables or a metric without one.
    double expectedShare(Pick pick, int value) const;
    /// The value list's columns for a game of N numbers.
    int columnsFor(Pick pick) const;
};

/// Every metric, in the order of Metric.
std::span<const MetricInfo> metricTable();

const MetricInfo& metricInfo(Metric metric);

/// The metric whose count table this is.
const MetricInfo& metricOfCounts(CountMetric counts);

/// The smallest and the largest sum of n mod m over k distinct numbers of 1..N.
ValueRange remainderSumRange(int modulus, Pick pick);

} // namespace kw::metrics
