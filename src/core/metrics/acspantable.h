#pragma once

#include "core/model/pick.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kw::metrics {

/// The largest AC value: that of seven numbers whose 21 differences all differ.
inline constexpr int kMaxAcValue = 15;

/// The AC value of k numbers depends only on their k - 1 adjacent spans, not on where the set starts.
/// This table counts the span vectors (d1..d(k-1), each at least 1) by their max span (the sum of the
/// spans) and their AC value; each vector of max span s fits N - s times into 1..N, which gives the AC
/// count table of every N up to largestSpan + 1.
class AcSpanTable {
public:
    /// Counts every span vector of k numbers with a max span up to largestSpan: C(largestSpan, k - 1)
    /// of them, 623 million for seven numbers up to 89, of which about half are walked, since a vector
    /// and its reverse have the same AC value. A long walk runs on several threads.
    AcSpanTable(int mainCount, int largestSpan);

    int mainCount() const { return m_mainCount; }
    int largestSpan() const { return m_largestSpan; }

    /// Span vectors with that max span and AC value; 0 outside the table.
    std::int64_t vectors(int maxSpan, int acValue) const;

private:
    using Row = std::array<std::int64_t, kMaxAcValue + 1>; // by AC value

    int m_mainCount = 0;
    int m_largestSpan = 0;
    std::vector<Row> m_rows; // by max span 0..largestSpan
};

/// For each AC value 0..kMaxAcValue, the number of k-subsets of 1..N with that value, for a playable
/// pick. The span vectors of each k are walked up to the largest span asked for and kept, and walked
/// again, further, only for a larger N; safe to call from any thread.
std::array<std::int64_t, kMaxAcValue + 1> acValueCounts(Pick pick);

} // namespace kw::metrics
