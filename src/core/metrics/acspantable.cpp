#include "core/metrics/acspantable.h"

#include "core/metrics/binomial.h"
#include "core/metrics/fastmetrics.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>

namespace kw::metrics {

namespace {

// The differences 1..89 of numbers of 1..90 as bits of two words.
struct DifferenceBits {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    // Shifted up by 1..127 bits; bits shifted past 127 fall away.
    DifferenceBits shiftedUp(int by) const
    {
        if (by >= 64) {
            return {0, low << (by - 64)};
        }
        return {low << by, (high << by) | (low >> (64 - by))};
    }
    DifferenceBits operator|(DifferenceBits other) const { return {low | other.low, high | other.high}; }
    int count() const { return fast::bitCount(low) + fast::bitCount(high); }
};

// Walks the span vectors that start with one first span. A vector and its reverse have the same AC
// value, so only those whose last span is at least the first are walked, the others counted twice.
class SpanWalk {
public:
    using Rows = std::vector<std::array<std::int64_t, kMaxAcValue + 1>>;

    SpanWalk(int mainCount, int largestSpan, Rows& rows)
        : m_mainCount(mainCount), m_largestSpan(largestSpan), m_rows(rows)
    {
    }

    /// Whether some vector starts with that span: its k - 3 middle spans take at least 1 each and its
    /// last at least the first.
    bool hasVectors(int first) const { return 2 * first + (m_mainCount - 3) <= m_largestSpan; }

    void fromFirstSpan(int first)
    {
        m_first = first;
        // The numbers 0 and first are placed; fromNewest holds the distances from the newest number to
        // every number placed (0 for itself), differences every difference between two of them.
        const DifferenceBits second = DifferenceBits{1, 0}.shiftedUp(first);
        place(2, first, second | DifferenceBits{1, 0}, second);
    }

private:
    void place(int placed, int span, DifferenceBits fromNewest, DifferenceBits differences)
    {
        if (placed == m_mainCount - 1) {
            for (int last = m_first; span + last <= m_largestSpan; ++last) {
                const int distinct = (differences | fromNewest.shiftedUp(last)).count();
                m_rows[static_cast<std::size_t>(span + last)]
                      [static_cast<std::size_t>(distinct - (m_mainCount - 1))] += last == m_first ? 1 : 2;
            }
            return;
        }
        // After this number come the other middle ones, at least 1 apart, and the last, at least the
        // first span after the one before it.
        const int stillToPlace = m_mainCount - 2 - placed;
        for (int next = 1; span + next + stillToPlace + m_first <= m_largestSpan; ++next) {
            const DifferenceBits moved = fromNewest.shiftedUp(next);
            place(placed + 1, span + next, moved | DifferenceBits{1, 0}, differences | moved);
        }
    }

    int m_mainCount;
    int m_largestSpan;
    int m_first = 0;
    Rows& m_rows;
};

// A walk this long is shared out over the processor's cores.
constexpr std::int64_t kVectorsForOneThread = 4'000'000;

unsigned walkThreads(int mainCount, int largestSpan)
{
    if (binomial(largestSpan, mainCount - 1) < kVectorsForOneThread) {
        return 1;
    }
    return std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
}

} // namespace

AcSpanTable::AcSpanTable(int mainCount, int largestSpan)
    : m_mainCount(mainCount), m_largestSpan(largestSpan), m_rows(static_cast<std::size_t>(largestSpan) + 1)
{
    // Each thread walks every threads-th first span into rows of its own, and the rows are added up
    // at the end. The small first spans hold most vectors, so dealing them out in turn shares the work
    // evenly.
    const unsigned threads = walkThreads(mainCount, largestSpan);
    std::vector<SpanWalk::Rows> rowsOfThread(threads, SpanWalk::Rows(m_rows.size()));
    const auto walkShare = [&](unsigned thread) {
        SpanWalk walk(mainCount, largestSpan, rowsOfThread[thread]);
        for (int first = 1 + static_cast<int>(thread); walk.hasVectors(first);
             first += static_cast<int>(threads)) {
            walk.fromFirstSpan(first);
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned thread = 1; thread < threads; ++thread) {
        helpers.emplace_back(walkShare, thread);
    }
    walkShare(0);
    for (std::thread& helper : helpers) {
        helper.join();
    }
    for (const SpanWalk::Rows& rows : rowsOfThread) {
        for (std::size_t span = 0; span < m_rows.size(); ++span) {
            for (std::size_t ac = 0; ac <= kMaxAcValue; ++ac) {
                m_rows[span][ac] += rows[span][ac];
            }
        }
    }
}

std::int64_t AcSpanTable::vectors(int maxSpan, int acValue) const
{
    if (maxSpan < 0 || maxSpan > m_largestSpan || acValue < 0 || acValue > kMaxAcValue) {
        return 0;
    }
    return m_rows[static_cast<std::size_t>(maxSpan)][static_cast<std::size_t>(acValue)];
}

std::array<std::int64_t, kMaxAcValue + 1> acValueCounts(Pick pick)
{
    struct Kept {
        std::mutex mutex;
        std::shared_ptr<const AcSpanTable> table;
    };
    static std::array<Kept, kMaxMainCount - kMinMainCount + 1> kept;

    std::shared_ptr<const AcSpanTable> table;
    {
        Kept& forCount = kept[static_cast<std::size_t>(pick.count - kMinMainCount)];
        const std::lock_guard lock(forCount.mutex);
        const int needed = pick.ballCount - 1;
        if (!forCount.table || forCount.table->largestSpan() < needed) {
            // A table that must grow grows by half at least, so that asking for one N after the other
            // walks a few times, not once per N.
            const int grown = forCount.table ? forCount.table->largestSpan() * 3 / 2 : needed;
            forCount.table = std::make_shared<const AcSpanTable>(
                pick.count, std::min(std::max(needed, grown), kMaxDrumBallCount - 1));
        }
        table = forCount.table;
    }
    std::array<std::int64_t, kMaxAcValue + 1> counts{};
    for (int span = pick.count - 1; span < pick.ballCount; ++span) {
        for (int ac = 0; ac <= kMaxAcValue; ++ac) {
            counts[static_cast<std::size_t>(ac)] += (pick.ballCount - span) * table->vectors(span, ac);
        }
    }
    return counts;
}

} // namespace kw::metrics
