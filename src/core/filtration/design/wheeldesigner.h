#pragma once

#include "core/filtration/design/drawuniverse.h"
#include "core/model/combination.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kw::filtration {

/// What the designer is doing.
enum class WheelDesignPhase {
    Universe, ///< setting up the draws to cover (running the filter settings over the pool)
    Start,    ///< the greedy start
    Search,   ///< the local search for a smaller wheel
    Check,    ///< counting the guarantee of the wheel found
};

/// How far a design has come.
struct WheelDesignProgress {
    WheelDesignPhase phase = WheelDesignPhase::Universe;
    std::uint64_t universeDraws = 0; ///< the draws to cover, once they are known
    std::size_t bestSize = 0;        ///< tickets of the smallest wheel so far (kept ones too); 0: none yet
    std::uint64_t steps = 0;         ///< local search steps so far, of all searches
    double seconds = 0;              ///< time spent so far
};

struct WheelDesignParams {
    /// The draws to cover: with keys every designed ticket holds them too.
    DrawUniverse universe;
    /// Some ticket holds at least this many of the k drawn numbers, for every draw of the universe.
    int guarantee = 5;
    /// Repair: tickets the wheel keeps whole, as they are (numbers of 1..90; only those in the pool
    /// count). The designer adds the fewest tickets it can find until the guarantee holds again.
    std::vector<MainNumbers> kept;
    /// Tickets to start from, such as the wheel table of the pool: the greedy start only adds what
    /// they leave uncovered, and the search goes on from them when they make a smaller start than
    /// the greedy start alone. For a universe of every draw inside the pool, without kept tickets, a
    /// start that covers every draw by itself is the wheel, as it is. Tickets that are not k
    /// numbers of the pool holding every key are passed over.
    std::vector<MainNumbers> start;
    /// The time budget, in seconds, for the greedy start and the search. The greedy start is
    /// finished at once, with the draws still uncovered as tickets, when it is still under way after
    /// the budget or half a second, whichever is longer: a budget of 0 gives the first wheel quickly.
    double seconds = 30;
    /// Stop as soon as the wheel has this many tickets or fewer (kept ones included); 0: search for as
    /// long as the budget lasts or until no smaller wheel can be.
    std::size_t targetSize = 0;
    std::uint64_t seed = 1;
    /// Searches run side by side, one per thread, from the same start; 0: one per core (fewer on
    /// universes of millions of draws, for the memory each takes).
    unsigned threads = 0;
    /// Called from the designing thread now and then: as each phase begins and every
    /// progressInterval seconds at most in between. Returning false stops the design at once: the
    /// smallest wheel found so far is the result, or none when the greedy start was not complete.
    std::function<bool(const WheelDesignProgress&)> progress;
    double progressInterval = 0.25;
};

/// Why a design ended.
enum class WheelDesignStop {
    GivenWheel, ///< the start was a wheel of every draw inside the pool, taken as it is
    Smallest,   ///< no wheel of fewer tickets can cover the universe (each ticket covers one ball)
    Target,     ///< the target size was reached
    TimeUp,     ///< the time budget was spent
    Stopped,    ///< the progress callback asked to stop; the smallest wheel so far is the result
    NoWheel,    ///< the progress callback asked to stop before the first wheel was complete: no tickets
};

struct WheelDesignResult {
    /// The kept tickets first, as given, then the designed ones in ascending order. Every draw of the
    /// universe shares at least the guarantee's numbers with one of them: this was counted before the
    /// result was handed back. Empty only for WheelDesignStop::NoWheel.
    std::vector<MainNumbers> tickets;
    std::size_t added = 0;           ///< designed tickets, beyond the kept ones
    std::uint64_t universeDraws = 0; ///< the draws covered
    std::size_t startSize = 0;       ///< tickets of the first wheel, the one the search began with
    std::uint64_t steps = 0;         ///< local search steps
    double seconds = 0;              ///< the whole design, the check included
    WheelDesignStop stop = WheelDesignStop::NoWheel;
};

/// Pool sizes of the designs without filter settings: those of the six-number wheel tables, and a
/// pool of six.
inline constexpr int kDesignMaxPlainPool = 33;
/// The smallest guarantee a design takes; the largest is one less than the numbers of a draw.
inline constexpr int kSmallestGuarantee = 3;
/// The most draws a design with filter settings takes on.
inline constexpr std::uint64_t kDesignMaxUniverse = 6'000'000;

/// Refuses, in words for the user, a design that cannot run: beyond checkDrawUniverse, a guarantee
/// of 3 to k - 1 (3, 4 or 5 for six numbers); pools of at most 33 numbers without filter settings; a
/// time budget that is not negative.
Expected<void> checkWheelDesign(const WheelDesignParams& params);

/// A designed wheel failed its check: a fault of the designer, never a result.
class WheelCheckFault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Counts a designed wheel's promise over its universe the direct way, and throws WheelCheckFault
/// when it does not hold: the kept tickets are not the first ones, as given; a designed ticket is no
/// k numbers of the pool holding every key; or some draw of the universe has no ticket that matches
/// it in the guarantee's numbers (see UniverseCoverage). designWheel calls it on every wheel.
void checkDesignedWheel(const WheelDesignParams& params, const WheelDesignResult& result);

/// Designs a small wheel for the universe: sets up the draws (the filter settings run on every
/// core), makes a greedy start after the kept tickets (and compares it with the given start), then
/// runs the local searches of the wheel searches side by side, one per thread, from that start: the
/// weighted exchange on small universes, the annealing on the others (see CoverSearch). They run until
/// the budget is spent, the target is reached, no smaller wheel can be, or the caller stops them;
/// the smallest wheel met is checked by checkDesignedWheel, counted apart from the searches' own
/// bookkeeping, and a wheel that fails throws WheelCheckFault. Throws Failure for
/// params that checkWheelDesign refuses, and Failure for a universe that is empty or
/// holds more than kDesignMaxUniverse draws. The same params give wheels of the same promise, not
/// always the same wheel: the searches stop by the clock.
WheelDesignResult designWheel(const WheelDesignParams& params);

} // namespace kw::filtration
