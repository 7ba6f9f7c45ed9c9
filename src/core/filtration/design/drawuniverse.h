#pragma once

#include "core/filtration/filters/filtersettings.h"
#include "core/model/combination.h"
#include "core/model/expected.h"
#include "core/model/pick.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kw::filtration {

/// Filter settings that narrow a draw universe, with what Filter >> runs them with.
struct UniverseFilter {
    FilterSettings settings;
    int ballCount = 0; ///< the game's; the pool must lie within 1..ballCount
    /// The main numbers of the game's newest draws, newest first, for the Delete Past Num rows (see
    /// FilterParams): k numbers each, as the universe's draws.
    std::vector<MainNumbers> pastDraws;
};

/// The draws a wheel is designed for or measured on: the draws of k main numbers inside a pool that
/// hold every key number and, with a filter, that the filter settings keep. Without keys and filter
/// that is every draw inside the pool, the draws a wheel table covers.
struct DrawUniverse {
    static constexpr int kMinPoolSize = 6;
    static constexpr int kMaxPoolSize = kMaxBallCount;
    static constexpr int kMaxKeys = 3;

    std::vector<int> pool; ///< ascending distinct numbers of 1..90
    std::vector<int> keys; ///< 0 to 3 numbers of the pool, ascending
    int mainCount = 6;     ///< k, the numbers of a draw and of a ticket: 5, 6 or 7
    std::optional<UniverseFilter> filter;

    /// The fewest numbers a pool holds: six, or k when that is more.
    int smallestPool() const;
    /// The keys' positions in the pool list (from 0) as a bit mask.
    std::uint64_t keyPositions() const;
    /// A ticket's numbers that lie in the pool, as a mask of their positions.
    std::uint64_t positionsOf(const MainNumbers& ticket) const;
    /// The numbers at the positions of a mask (of at most seven positions), ascending.
    MainNumbers numbersAt(std::uint64_t positions) const;
};

/// The filter settings of a universe made ready for a walk over its draws, by the filter engine of
/// the draws' k main numbers: every draw is kept without them. One instance may be used by any number
/// of threads at once.
class UniverseDrawFilter {
public:
    explicit UniverseDrawFilter(const DrawUniverse& universe);

    bool keeps(const MainNumbers& numbers) const { return !m_keeps || m_keeps(numbers); }

private:
    std::function<bool(const MainNumbers&)> m_keeps;
};

/// Refuses, in words for the user, a universe that cannot be set up: draws of 5 to 7 numbers, pools
/// of 6 (or k) to 60 numbers of 1..90; keys must be numbers of the pool; filter settings need a
/// game whose ball count takes in the whole pool.
Expected<void> checkDrawUniverse(const DrawUniverse& universe);

/// Calls visit(numbers, positions) for every draw of the universe, in lexicographic order of the
/// numbers: every k-number subset of the pool is tried, those without every key are passed over,
/// and with a filter the filter engine's record test decides. A plain walk, on purpose, which the
/// checks of designed wheels rely on. Throws Failure for a universe that
/// checkDrawUniverse refuses.
void forEachUniverseDraw(
    const DrawUniverse& universe,
    const std::function<void(const MainNumbers& numbers, std::uint64_t positions)>& visit);

} // namespace kw::filtration
