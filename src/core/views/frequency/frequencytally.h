#pragma once

#include <vector>

namespace kw::views {

/// How often one value occurred in a range of draws and how long it stayed away.
/// Positions count from 1 = the newest draw of the range.
struct ValueTally {
    int amount = 0;   ///< draws with the value
    int lastRow = 0;  ///< position of the oldest draw seen so far with the value; 0 when none
    int nowMiss = 0;  ///< draws newer than the newest one with the value; the range's size when none has it
    int lastMiss = 0; ///< draws between the newest two with the value; with one, the draws older than it
    int maxMiss = 0;  ///< the longest absence that ended in the value, or ran back to the range's start
};

/// The tallies of the values first..last, filled by scanning a range of draws newest first.
class FrequencyTally {
public:
    FrequencyTally(int firstValue, int lastValue);

    /// The draw at this position (1 = newest, then 2, 3 ... in turn) has the value; a value
    /// outside first..last is ignored.
    void count(int value, int position);
    /// Settles the absences once all `draws` draws of the range have been counted.
    void finish(int draws);

    const ValueTally& of(int value) const { return m_tallies.at(static_cast<std::size_t>(value - m_first)); }

private:
    int m_first;
    std::vector<ValueTally> m_tallies;
};

} // namespace kw::views
