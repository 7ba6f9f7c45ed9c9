#include "core/filtration/filters/rowtests.h"

#include "core/metrics/fastmetrics.h"
#include "core/metrics/metrictable.h"

namespace kw::filtration {

namespace fast = metrics::fast;

template <class Shape>
RowTestsOf<Shape>::RowTestsOf(const FilterSettings& settings, int ballCount,
                              std::span<const Numbers> pastNewestFirst)
    : m_context(ballCount, Probe::kLanes)
{
    for (const FilterSettings::ValueRow& row : settings.valueRows) {
        m_names.push_back(rowOfMetric(row.metric).checkName());
        m_valueTests.push_back(
            {fast::kFilterMetricFunctions<Probe>[static_cast<std::size_t>(row.metric)], row.allowed});
    }
    if (settings.advNumbers.enabled) {
        m_advNumbers = settings.advNumbers.condition;
        m_names.emplace_back("chkSRedN");
    }
    if (settings.numberUnitsEnabled) {
        m_numberUnits = settings.numberUnits;
        m_names.emplace_back("chkSRedW");
    }
    std::array<int, 4> windows{};
    for (const int match : {3, 5, 4, 6}) {
        const FilterSettings::PastRow& row = settings.past[pastIndex(match)];
        if (row.enabled && row.window > 0) {
            windows[pastIndex(match)] = row.window;
            m_pastBits.push_back(1U << pastIndex(match));
            m_names.push_back("chkSHisR" + std::to_string(match));
        }
    }
    if (!m_pastBits.empty()) {
        m_past.emplace(pastNewestFirst, windows);
    }
    if (Shape::kSecond > 0 && settings.secondDrum.enabled) {
        m_secondDrum = settings.secondDrum.allowed;
        m_names.push_back(secondDrumRow().checkName());
    }
}

template <class Shape> std::uint64_t RowTestsOf<Shape>::failures(const Record& record) const
{
    const Probe p = fast::probeOf<Probe>(m_context, record.data());
    std::uint64_t failed = 0;
    std::size_t row = 0;
    const auto fail = [&](bool fails) { failed |= (fails ? std::uint64_t{1} : 0) << row++; };
    for (const ValueTest& test : m_valueTests) {
        const auto value = static_cast<std::size_t>(static_cast<unsigned>(test.value(p)));
        fail(!(value < test.allowed.size() && test.allowed[value]));
    }
    if (m_advNumbers) {
        fail(!m_advNumbers->matches(p.numbers));
    }
    if (m_numberUnits) {
        const unsigned units = fast::numberUnits(m_context, p);
        bool met = true;
        for (const NumberUnitsEntry& entry : *m_numberUnits) {
            met = met && ((entry.allowedCounts >> fast::bitCount(units & entry.digits)) & 1U) != 0;
        }
        fail(!met);
    }
    if (m_past) {
        const unsigned found = m_past->matches(record.data());
        for (const unsigned bit : m_pastBits) {
            fail((found & bit) != 0);
        }
    }
    if (m_secondDrum) {
        bool listed = true;
        for (std::size_t i = static_cast<std::size_t>(Shape::kMain); i < record.size(); ++i) {
            listed = listed && m_secondDrum->test(record[i]);
        }
        fail(!listed);
    }
    return failed;
}

#define KW_ROW_TESTS(Main, Second, Wide) template class RowTestsOf<FilterShape<Main, Second, Wide>>;
KW_FOR_EACH_FILTER_SHAPE(KW_ROW_TESTS)
#undef KW_ROW_TESTS

} // namespace kw::filtration
