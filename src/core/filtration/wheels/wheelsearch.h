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
};

/// The method that did best on a pool size in our runs.
WheelSearchMethod defaultWheelSearchMethod(int poolSize);

struct WheelSearchParams {
    int poolSize = 0;
    WheelSearchMethod method = WheelSearchMethod::Exchange;
    /// A wheel to start from in place of the greedy covering, so a long search can go on where an
    /// earlier one stopped. Must cover every draw of the pool.
    std::vector<WheelTicket> start;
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

/// Searches a small "5 if 6" wheel: a greedy covering with incremental gains, its redundant tickets
/// removed, then a local search that drops a ticket whenever every draw is covered and changes
/// tickets until the smaller wheel covers again. The same parameters give the same wheel. Throws
/// std::invalid_argument for a pool size without a wheel table or a start that is no wheel.
WheelSearchResult searchWheel(const WheelSearchParams& params);

} // namespace kw::filtration
