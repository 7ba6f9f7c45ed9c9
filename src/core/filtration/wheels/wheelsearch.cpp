#include "core/filtration/wheels/wheelsearch.h"

#include "core/filtration/wheels/annealingsearch.h"
#include "core/filtration/wheels/exchangesearch.h"
#include "core/filtration/wheels/greedycover.h"
#include "core/filtration/wheels/orbitsearch.h"
#include "core/filtration/wheels/subsetindex.h"
#include "core/filtration/wheels/wheeltable.h"
#include "core/metrics/binomial.h"
#include "core/model/failure.h"

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>
#include <type_traits>

namespace kw::filtration {

namespace {

constexpr int kGreedySamples = 200;
constexpr int kOrbitGreedySamples = 20;

std::uint64_t mixSeed(std::uint64_t seed, int poolSize)
{
    // splitmix64, so that neighbouring seeds and pool sizes start unrelated generators
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(poolSize + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::vector<std::uint32_t> runOrbitSearch(const SubsetIndex& index, std::mt19937_64& random,
                                          const std::vector<std::uint32_t>& start,
                                          const WheelSearchParams& params, WheelSearchResult& result)
{
    OrbitSearch search(index, random, params.cycleLength, params.cycleCount);
    if (start.empty()) {
        search.greedyStart(kOrbitGreedySamples, params.freeTickets);
    } else {
        std::vector<std::uint64_t> masks;
        for (const std::uint32_t ticket : start) {
            masks.push_back(SubsetIndex::mask(index.unrank(ticket)));
        }
        search.addOrbitsOf(masks);
    }
    result.greedySize = search.tickets().size();
    result.prunedSize = result.greedySize;
    // The rotation may leave tickets that the others make redundant.
    AnnealingSearch pruned(index, random);
    for (const std::uint64_t ticket : search.run(params, result)) {
        pruned.add(index.rankOfMask(ticket));
    }
    pruned.pruneRedundant();
    return pruned.tickets();
}

template <class Search>
std::vector<std::uint32_t> runSearch(const SubsetIndex& index, std::mt19937_64& random,
                                     const std::vector<std::uint32_t>& greedy,
                                     const WheelSearchParams& params, WheelSearchResult& result)
{
    Search search(index, random);
    if constexpr (std::is_same_v<Search, AnnealingSearch>) {
        for (const WheelTicket& ticket : params.kept) {
            search.keep(index.rank(ticket));
        }
    }
    for (std::uint32_t ticket : greedy) {
        if (std::find(params.kept.begin(), params.kept.end(), index.unrank(ticket)) == params.kept.end()) {
            search.add(ticket);
        }
    }
    search.pruneRedundant();
    result.prunedSize = search.size();
    return search.run(params, result);
}

} // namespace

WheelSearchMethod defaultWheelSearchMethod(int poolSize, int guarantee, int ticketSize)
{
    if (guarantee != ticketSize - 1) {
        return WheelSearchMethod::Annealing;
    }
    // The exchange leads on the smaller pools: up to 20 numbers for six-number wheels, and up to
    // about 12,000 draws for the others (19 numbers for five, 16 for seven).
    constexpr std::int64_t kExchangeDraws = 12'000;
    const bool small =
        ticketSize == 6 ? poolSize <= 20 : metrics::binomial(poolSize, ticketSize) <= kExchangeDraws;
    return small ? WheelSearchMethod::Exchange : WheelSearchMethod::Annealing;
}

WheelSearchResult searchWheel(const WheelSearchParams& params)
{
    const int k = params.ticketSize;
    if (k < kMinMainCount || k > kMaxMainCount) {
        throw Failure("wheel ticket size outside 5..7");
    }
    if (params.poolSize < smallestWheelPool(k) || params.poolSize > largestWheelPool(k)) {
        throw Failure("wheel pool size outside " + std::to_string(smallestWheelPool(k)) + ".." +
                      std::to_string(largestWheelPool(k)));
    }
    if (!params.kept.empty() && params.method != WheelSearchMethod::Annealing) {
        throw Failure("only the annealing keeps tickets");
    }
    for (const WheelTicket& ticket : params.kept) {
        if (!isWheelTicket(ticket, params.poolSize, k)) {
            throw Failure("a ticket to keep lies outside the pool");
        }
    }
    const SubsetIndex index(k, params.poolSize, params.guarantee);
    std::mt19937_64 random(mixSeed(params.seed, params.poolSize));

    WheelSearchResult result;
    std::vector<std::uint32_t> greedy;
    if (!params.start.empty()) {
        if (!checkWheelCover({params.poolSize, params.start, params.guarantee, k}).ok()) {
            throw Failure("the start is no wheel for the pool size");
        }
        for (const WheelTicket& ticket : params.start) {
            greedy.push_back(index.rank(ticket));
        }
    } else if (params.method != WheelSearchMethod::Orbits) { // which makes a start of its own
        // Keeping every gain up to date costs C(n,k) balls; past this, or past the gains that 16 bits
        // hold, the gains are sampled.
        constexpr double kExactGreedyLimit = 8e9;
        const bool exact = static_cast<double>(index.count()) * index.ballSize() <= kExactGreedyLimit &&
                           index.ballSize() <= std::numeric_limits<std::uint16_t>::max();
        greedy = exact ? greedyCover(index, random) : sampledGreedyCover(index, random, kGreedySamples);
    }
    result.greedySize = greedy.size();

    std::vector<std::uint32_t> best;
    if (params.method == WheelSearchMethod::Orbits) {
        best = runOrbitSearch(index, random, greedy, params, result);
    } else if (params.method == WheelSearchMethod::Exchange) {
        best = runSearch<ExchangeSearch>(index, random, greedy, params, result);
    } else {
        best = runSearch<AnnealingSearch>(index, random, greedy, params, result);
    }
    result.wheel.poolSize = params.poolSize;
    result.wheel.guarantee = params.guarantee;
    result.wheel.ticketSize = k;
    result.wheel.tickets.reserve(best.size());
    for (std::uint32_t ticket : best) {
        result.wheel.tickets.push_back(index.unrank(ticket));
    }
    std::sort(result.wheel.tickets.begin(), result.wheel.tickets.end());
    return result;
}

} // namespace kw::filtration
