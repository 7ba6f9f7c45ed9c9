#include "core/filtration/filters/rowtests.h"

#include "core/metrics/fastmetrics.h"
#include "core/metrics/metrictable.h"

namespace kw::filtration {

namespace fast = metrics::fast;

RowTests::RowTests(const FilterSettings& settings, int ballCount,
                   std::span<const Combination> pastNewestFirst)
    : m_context(ballCount)
{
    for (const FilterSettings::ValueRow& row : settings.valueRows) {
        m_names.push_back(rowOfMetric(row.metric).checkName());
        m_valueTests.push_back({metrics::metricInfo(row.metric).valueOf, row.allowed});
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
}

std::uint64_t RowTests::failures(const Combination& record) const
{
    const fast::Probe p = fast::probe(m_context, record);
    std::uint64_t failed = 0;
    std::size_t row = 0;
    const auto fail = [&](bool fails) { failed |= (fails ? std::uint64_t{1} : 0) << row++; };
    for (const ValueTest& test : m_valueTests) {
        const auto value = static_cast<std::size_t>(static_cast<unsigned>(test.value(p)));
        fail(!(value < test.allowed.size() && test.allowed[value]));
    }
    if (m_advNumbers) {
        fail(!m_advNumbers->matches(record));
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
        const unsigned found = m_past->matches(record);
        for (const unsigned bit : m_pastBits) {
            fail((found & bit) != 0);
        }
    }
    return failed;
}

} // namespace kw::filtration
