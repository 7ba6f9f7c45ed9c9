#include "core/filtration/design/wheeldesigner.h"

#include "core/filtration/combinations/orderedblocks.h"
#include "core/filtration/design/coversearch.h"
#include "core/filtration/design/designcontrol.h"
#include "core/filtration/design/universecoverage.h"
#include "core/filtration/design/universeindex.h"
#include "core/model/failure.h"
#include "core/text/numbertext.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <exception>
#include <memory>
#include <thread>

namespace kw::filtration {

namespace {

/// "The guarantee must be 3, 4 or 5 of the six drawn numbers.": the guarantees of draws of k numbers.
std::string guaranteeMessage(int mainCount)
{
    std::string message = "The guarantee must be ";
    for (int guarantee = kSmallestGuarantee; guarantee < mainCount; ++guarantee) {
        message += std::to_string(guarantee);
        message += guarantee + 2 < mainCount ? ", " : guarantee + 1 < mainCount ? " or " : "";
    }
    return message + " of the " + countWord(mainCount) + " drawn numbers.";
}

/// The threads a design takes.
unsigned threadsOf(const WheelDesignParams& params)
{
    return params.threads != 0 ? params.threads : passThreads();
}

/// A covering to begin the search with: the kept tickets, the given start, and greedily what they
/// leave uncovered, without the tickets that others make redundant. Nothing when the caller stopped
/// it before it was complete. `greedyNeeded` tells whether the greedy start had anything to add.
std::unique_ptr<CoverSearch> startCovering(const WheelDesignParams& params, const UniverseIndex& universe,
                                           const std::vector<MainNumbers>& start, DesignControl& control,
                                           bool& greedyNeeded)
{
    auto search = std::make_unique<CoverSearch>(universe, params.guarantee, params.seed);
    for (const MainNumbers& ticket : params.kept) {
        search->keep(params.universe.positionsOf(ticket));
    }
    for (const MainNumbers& ticket : start) {
        const std::uint64_t positions = params.universe.positionsOf(ticket);
        if (std::popcount(positions) == universe.mainCount() &&
            (positions & universe.keys()) == universe.keys()) {
            search->add(positions);
        }
    }
    greedyNeeded = !search->covers();
    if (!search->completeGreedily(control, threadsOf(params))) {
        return nullptr;
    }
    search->pruneRedundant(control);
    return search;
}

/// The exchange weighs every ticket of a draw's ball against the uncovered draws near it each step,
/// which pays on small universes with small balls; the annealing takes the others.
CoverMoves movesFor(const CoverSearch& search, std::uint64_t draws)
{
    constexpr std::uint64_t kExchangeDraws = 12'000;
    constexpr std::uint64_t kExchangeBall = 2'000;
    return draws <= kExchangeDraws && search.ballSize() <= kExchangeBall ? CoverMoves::Exchange
                                                                         : CoverMoves::Annealing;
}

/// On a filtered universe without keys or kept tickets, where the exchange leads, every other search
/// anneals instead, warmer than the annealing of large universes: the two get out of different
/// traps. On filtered universes of 16-number pools the exchange goes furthest once it leaves the
/// table behind, but often stays near it for the whole budget, which the warm annealing leaves
/// within seconds. Designs with keys do better with the exchange alone.
constexpr double kWarmTemperature = 0.8;

CoverMoves movesOfSearch(const WheelDesignParams& params, CoverMoves moves, unsigned index)
{
    const bool filteredOnly = params.universe.filter && params.universe.keys.empty() && params.kept.empty();
    return filteredOnly && moves == CoverMoves::Exchange && index % 2 == 1 ? CoverMoves::Annealing : moves;
}

struct SearchOutcome {
    std::vector<std::uint64_t> best; ///< the designed tickets of the smallest covering
    std::uint64_t steps = 0;
    WheelDesignStop stop = WheelDesignStop::TimeUp;
};

/// The seed of the search on thread `index`: splitmix64, so that neighbouring seeds and threads
/// start unrelated generators.
std::uint64_t seedOf(std::uint64_t seed, unsigned index)
{
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * (index + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

/// Searches run side by side, one per thread, each from the same start with a seed of its own; the
/// smallest covering any of them meets is the outcome. The one on this thread reports the progress;
/// all stop when one reaches the goal, the time is up or the caller stops the design.
SearchOutcome searchSideBySide(const WheelDesignParams& params, const UniverseIndex& universe,
                               CoverSearch& first, std::size_t goal, DesignControl& control,
                               WheelDesignProgress progress)
{
    // A search keeps about this much for each draw; all of them together stay below kSearchMemory.
    constexpr std::uint64_t kBytesPerDraw = 64;
    constexpr std::uint64_t kSearchMemory = std::uint64_t{1} << 30;
    const std::uint64_t byMemory =
        std::max<std::uint64_t>(1, kSearchMemory / (kBytesPerDraw * universe.size()));
    const unsigned threads = static_cast<unsigned>(std::min<std::uint64_t>(threadsOf(params), byMemory));
    const CoverMoves moves = movesFor(first, universe.size());

    std::atomic<bool> stopAll{false};
    std::atomic<bool> reachedGoal{false};
    std::atomic<std::size_t> smallest{first.size()};
    std::atomic<std::uint64_t> stepsSoFar{0};
    std::vector<CoverSearch::Run> runs(threads);
    auto stopTest = [&](bool reporting) {
        return [&, reporting, counted = std::uint64_t{0}](
                   std::uint64_t steps, std::size_t best) mutable -> std::optional<WheelDesignStop> {
            stepsSoFar += steps - counted;
            counted = steps;
            std::size_t known = smallest.load();
            while (best < known && !smallest.compare_exchange_weak(known, best)) {
            }
            if (reporting) {
                progress.bestSize = smallest.load();
                progress.steps = stepsSoFar.load();
                control.report(progress);
                if (control.stopped()) {
                    stopAll = true;
                }
            }
            if (reachedGoal) {
                return WheelDesignStop::Target;
            }
            if (stopAll) {
                return WheelDesignStop::Stopped;
            }
            if (control.timeUp()) {
                return WheelDesignStop::TimeUp;
            }
            return std::nullopt;
        };
    };
    auto finish = [&](CoverSearch::Run run, std::size_t index) {
        if (run.stop == WheelDesignStop::Target) {
            reachedGoal = true;
        }
        runs[index] = std::move(run);
    };

    const std::shared_ptr<const BallTables> tables =
        moves == CoverMoves::Exchange ? CoverSearch::tablesFor(universe, params.guarantee) : nullptr;
    first.useTables(tables);
    // The other searches are copies of the first, made before it moves a ticket.
    std::vector<std::unique_ptr<CoverSearch>> others;
    for (unsigned index = 1; index < threads; ++index) {
        others.push_back(std::make_unique<CoverSearch>(first));
        others.back()->reseed(seedOf(params.seed, index));
        if (movesOfSearch(params, moves, index) != moves) {
            others.back()->setTemperature(kWarmTemperature);
        }
    }
    std::vector<std::thread> helpers;
    std::vector<std::exception_ptr> failures(threads);
    for (unsigned index = 1; index < threads; ++index) {
        helpers.emplace_back([&, index] {
            try {
                finish(others[index - 1]->run(movesOfSearch(params, moves, index), goal, stopTest(false)),
                       index);
            } catch (...) {
                failures[index] = std::current_exception();
                stopAll = true;
            }
        });
    }
    try {
        finish(first.run(moves, goal, stopTest(true)), 0);
    } catch (...) {
        failures[0] = std::current_exception();
        stopAll = true;
    }
    for (std::thread& helper : helpers) {
        helper.join();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

    SearchOutcome outcome;
    outcome.stop = reachedGoal ? WheelDesignStop::Target : runs[0].stop;
    outcome.best = runs[0].best;
    for (const CoverSearch::Run& run : runs) {
        outcome.steps += run.steps;
        if (run.best.size() < outcome.best.size()) {
            outcome.best = run.best;
        }
    }
    return outcome;
}

} // namespace

void checkDesignedWheel(const WheelDesignParams& params, const WheelDesignResult& result)
{
    const DrawUniverse& universe = params.universe;
    if (result.tickets.size() != params.kept.size() + result.added ||
        !std::equal(params.kept.begin(), params.kept.end(), result.tickets.begin())) {
        throw WheelCheckFault("the designed wheel does not hold every kept ticket as given");
    }
    const std::uint64_t keys = universe.keyPositions();
    for (auto ticket = result.tickets.begin() + static_cast<std::ptrdiff_t>(params.kept.size());
         ticket != result.tickets.end(); ++ticket) {
        const std::uint64_t positions = universe.positionsOf(*ticket);
        if (std::popcount(positions) != universe.mainCount ||
            static_cast<int>(ticket->size()) != universe.mainCount || (positions & keys) != keys ||
            !std::is_sorted(ticket->begin(), ticket->end())) {
            throw WheelCheckFault("a designed ticket is not " + countWord(universe.mainCount) +
                                  " numbers of the pool holding every key");
        }
    }
    UniverseCoverage coverage(universe);
    coverage.mark(result.tickets);
    if (const std::uint64_t uncovered = coverage.forEachUncovered(params.guarantee); uncovered > 0) {
        throw WheelCheckFault("the designed wheel leaves " + std::to_string(uncovered) +
                              " draws without a ticket matching " + std::to_string(params.guarantee) +
                              " of their numbers");
    }
}

Expected<void> checkWheelDesign(const WheelDesignParams& params)
{
    if (Expected<void> universe = checkDrawUniverse(params.universe); !universe) {
        return universe;
    }
    const int k = params.universe.mainCount;
    if (params.guarantee < kSmallestGuarantee || params.guarantee > k - 1) {
        return Failure(guaranteeMessage(k));
    }
    if (!params.universe.filter &&
        params.universe.pool.size() > static_cast<std::size_t>(kDesignMaxPlainPool)) {
        return Failure("Without filter settings a wheel takes a pool of at most 33 numbers.");
    }
    if (!(params.seconds >= 0) || !std::isfinite(params.seconds)) {
        return Failure("The time budget must be a number of seconds, 0 or more.");
    }
    return {};
}

WheelDesignResult designWheel(const WheelDesignParams& params)
{
    checkWheelDesign(params).value();
    DesignControl control(params);
    WheelDesignResult result;
    WheelDesignProgress progress;
    control.report(progress, true);
    const std::optional<UniverseIndex> universe = UniverseIndex::build(params.universe, [&] {
        control.report(progress);
        return !control.stopped();
    });
    if (!universe) {
        result.seconds = control.elapsed();
        return result; // stopped: no wheel
    }
    if (universe->size() == 0) {
        throw Failure("No draw of the pool is left to cover: the filter settings keep none.");
    }
    if (universe->size() > kDesignMaxUniverse) {
        throw Failure("The filter settings keep " + std::to_string(universe->size()) +
                      " draws of the pool; a wheel can be designed for at most " +
                      std::to_string(kDesignMaxUniverse) + ".");
    }
    result.universeDraws = universe->size();
    progress.phase = WheelDesignPhase::Start;
    progress.universeDraws = universe->size();
    control.report(progress, true);

    // The given start, when there is one, and the greedy start: the smaller goes on. A start that
    // covers every draw inside the pool by itself, as a wheel table does, is the wheel.
    std::unique_ptr<CoverSearch> search;
    bool greedyNeeded = true;
    if (!params.start.empty()) {
        search = startCovering(params, *universe, params.start, control, greedyNeeded);
    }
    const bool everyDraw = !params.universe.filter && params.universe.keys.empty() && params.kept.empty();
    const bool givenWheel = search && everyDraw && !greedyNeeded;
    if (!control.stopped() && !givenWheel) {
        bool unused = true;
        std::unique_ptr<CoverSearch> greedy = startCovering(params, *universe, {}, control, unused);
        if (greedy && (!search || greedy->size() < search->size())) {
            search = std::move(greedy);
        }
    }
    if (!search) {
        result.seconds = control.elapsed();
        return result; // stopped: no wheel
    }
    result.startSize = search->size();

    const std::size_t floor = search->floorSize();
    const std::size_t goal = std::max(floor, params.targetSize);
    SearchOutcome outcome{search->tickets(), 0, WheelDesignStop::GivenWheel};
    if (!givenWheel) {
        if (search->size() <= goal) {
            outcome.stop = WheelDesignStop::Target;
        } else if (control.timeUp()) {
            outcome.stop = WheelDesignStop::TimeUp;
        } else {
            progress.phase = WheelDesignPhase::Search;
            progress.bestSize = search->size();
            control.report(progress, true);
            outcome = searchSideBySide(params, *universe, *search, goal, control, progress);
        }
    }
    result.steps = outcome.steps;
    result.stop = outcome.stop;
    if (outcome.stop == WheelDesignStop::Target && search->keptCount() + outcome.best.size() <= floor) {
        result.stop = WheelDesignStop::Smallest;
    }
    result.tickets = params.kept;
    std::vector<MainNumbers> added;
    added.reserve(outcome.best.size());
    for (const std::uint64_t ticket : outcome.best) {
        added.push_back(params.universe.numbersAt(ticket));
    }
    std::sort(added.begin(), added.end());
    result.tickets.insert(result.tickets.end(), added.begin(), added.end());
    result.added = added.size();

    progress.phase = WheelDesignPhase::Check;
    progress.bestSize = result.tickets.size();
    progress.steps = outcome.steps;
    control.report(progress, true);
    checkDesignedWheel(params, result);
    result.seconds = control.elapsed();
    return result;
}

} // namespace kw::filtration
