#include "core/views/frequency/frequencytally.h"

#include <algorithm>

namespace kw::views {

FrequencyTally::FrequencyTally(int firstValue, int lastValue)
    : m_first(firstValue), m_tallies(static_cast<std::size_t>(std::max(0, lastValue - firstValue + 1)))
{
}

void FrequencyTally::count(int value, int position)
{
    const int index = value - m_first;
    if (index < 0 || index >= static_cast<int>(m_tallies.size()))
        return;
    ValueTally& t = m_tallies[static_cast<std::size_t>(index)];
    ++t.amount;
    // At the first occurrence this is the number of newer draws.
    const int gap = position - t.lastRow - 1;
    if (t.amount > 1 && gap > t.maxMiss)
        t.maxMiss = gap;
    t.lastRow = position;
    if (t.amount == 1)
        t.nowMiss = gap;
    if (t.amount == 2)
        t.lastMiss = gap;
}

void FrequencyTally::finish(int draws)
{
    // Each value is settled on its own, so one pass does the three steps in their order.
    for (ValueTally& t : m_tallies) {
        if (t.amount == 0)
            t.nowMiss = draws;
        if (t.amount == 1)
            t.lastMiss = draws - t.lastRow;
        // For a value never seen this is the whole range.
        t.maxMiss = std::max({t.maxMiss, t.lastMiss, draws - t.lastRow});
    }
}

} // namespace kw::views
