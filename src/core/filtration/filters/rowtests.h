#pragma once

#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/filters/filtershape.h"
#include "core/filtration/filters/pastdrawmatcher.h"
#include "core/filtration/selection/goldencondition.h"
#include "core/metrics/fastmetrics.h"
#include "core/model/combination.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kw::filtration {

/// The switched-on filter rows one by one, for reports that look at what each row does alone, over
/// records of a shape. A row fails a record when its test does, whatever its Wrong box: that is what it
/// removes when its Wrong box is not ticked, and what it costs of the tolerance when it is. The rows
/// come in the order the engine runs them: the value-list rows, Adv Numbers, Number Units (failing
/// when one of its entries is not met), the Delete Past Num rows (>=3), (>=5), (>=4), (=6) (in a game
/// of k numbers: k - 3, k - 1, k - 2, k) and, for a shape with a second drum, the Second Drum row.
template <class Shape> class RowTestsOf {
public:
    using Record = typename Shape::Record;
    using Probe = typename Shape::Probe;
    using Numbers = typename Shape::Numbers;

    RowTestsOf(const FilterSettings& settings, int ballCount, std::span<const Numbers> pastNewestFirst);

    std::size_t size() const { return m_names.size(); }
    /// The check box of row i ("chkSJSS").
    const std::string& checkName(std::size_t i) const { return m_names[i]; }

    /// Bit i set when row i fails the record.
    std::uint64_t failures(const Record& record) const;

private:
    struct ValueTest {
        int (*value)(const Probe& p) = nullptr; ///< the row's metric
        ValueSet allowed;
    };

    metrics::MetricsContext m_context;
    std::vector<std::string> m_names;
    std::vector<ValueTest> m_valueTests;
    std::optional<GoldenCondition> m_advNumbers;
    std::optional<std::vector<NumberUnitsEntry>> m_numberUnits;
    std::optional<PastDrawMatcherOf<Shape::kMain>> m_past;
    std::vector<unsigned> m_pastBits; ///< for each past row in report order, its PastDrawMatcher bit
    std::optional<ValueSet> m_secondDrum;
};

/// The row tests of the records of every game of at most 60 numbers.
using RowTests = RowTestsOf<SixNumberShape>;

} // namespace kw::filtration
