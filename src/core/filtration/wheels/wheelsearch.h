#pragma once

#include "core/filtration/wheels/wheelcover.h"

#include <cstdint>
#include <functional>

namespace kw::filtration {

/// How far a wheel search has come.
struct WheelSearchProgress {
    std::uint64_t steps = 0;
    std::size_t bestSize = 0;
};

/// The two local searches that follow the greedy start.
enum class WheelSearchMethod {
    Exchange,  ///< weighted exchange: strongest on pools up to about 20 numbers
    Annealing, ///< simulated annealing: strongest on the larger pools
    Orbits,    ///< annealing over the orbits of a rotation of the pool: for the smaller guarantees
};

/// The method that did best on a pool size and guarantee in our runs.
WheelSearchMethod defaultWheelSearchMethod(int poolSize, int guarantee = 5, int ticketSize = 6);

struct WheelSearchParams {
    int poolSize = 0;
    /// k, the numbers of a ticket and of a draw.
    int ticketSize = 6;
    /// The wheel's promise: some ticket holds at least this many of any k drawn numbers of the pool.
    int guarantee = 5;
    WheelSearchMethod method = WheelSearchMethod::Exchange;
    /// A wheel to start from in place of the greedy covering, so a long search can go on where an
    /// earlier one stopped. Must cover every draw of the pool.
    std::vector<WheelTicket> start;
    /// Annealing only: tickets the wheel keeps as they are (a wheel of fewer numbers, say); the search
    /// adds and moves the others.
    std::vector<WheelTicket> kept;
    std::uint64_t seed = 1;
    /// Local search steps after the greedy start; 0 keeps the greedy covering with its redundant
    /// tickets removed.
    std::uint64_t steps = 0;
    /// A time limit in seconds, 0 for none. The search then stops after that time or the steps,
    /// whichever comes first; the wheel it reaches in n steps is the one a run of exactly n steps finds.
    double seconds = 0;
    /// Annealing only. The temperature: a move that leaves d more draws uncovered is taken with chance
    /// exp(-d / temperature). It falls geometrically from the first to the last value over the first
    /// coolingSteps steps and then stays.
    double firstTemperature = 0.3;
    double lastTemperature = 0.2;
    std::uint64_t coolingSteps = 250'000'000;
    /// Annealing only. When not 0 the temperature falls from the first to the last value over this
    /// many steps in place of coolingSteps, and starts again from the first after each dropped ticket
    /// and each time it has fallen all the way without a smaller wheel.
    std::uint64_t reheatSteps = 0;
    /// Orbits only: the rotation turns cycleCount cycles of cycleLength positions each (positions
    /// 1..cycleLength * cycleCount) and keeps the other positions.
    int cycleLength = 0;
    int cycleCount = 0;
    /// Orbits only: tickets besides the orbits that the rotation does not turn.
    int freeTickets = 0;
    std::uint64_t progressInterval = std::uint64_t{1} << 20;
    /// Called every progressInterval steps; returning false ends the search with the best wheel so far.
    std::function<bool(const WheelSearchProgress&)> progress;
};

struct WheelSearchResult {
    Wheel wheel;                ///< tickets in ascending order
    std::size_t greedySize = 0; ///< or the size of the given start
    std::size_t prunedSize = 0;
    std::uint64_t steps = 0;
    std::uint64_t lastImprovementStep = 0;
};

/// Searches a small "t if k" wheel: a greedy covering with incremental gains, its redundant tickets
/// removed, then a local search that drops a ticket whenever every draw is covered and changes
/// tickets until the smaller wheel covers again. The same parameters give the same wheel. Throws
/// Failure for a ticket size or pool size without wheel tables, a guarantee outside 2..k-1 or a
/// start that is no wheel.
WheelSearchResult searchWheel(const WheelSearchParams& params);

} // namespace kw::filtration
