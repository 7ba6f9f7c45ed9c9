#include "core/filtration/wheels/wheelsearch.h"

#include "core/filtration/wheels/annealingsearch.h"
#include "core/filtration/wheels/exchangesearch.h"
#include "core/filtration/wheels/greedycover.h"
#include "core/filtration/wheels/sixsubsetindex.h"
#include "core/filtration/wheels/wheeltable.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace kw::filtration {

namespace {

std::uint64_t mixSeed(std::uint64_t seed, int poolSize)
{
    // splitmix64, so that neighbouring seeds and pool sizes start unrelated generators
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(poolSize + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

template <class Search>
std::vector<std::uint32_t> runSearch(const SixSubsetIndex& index, std::mt19937_64& random,
                                     const std::vector<std::uint32_t>& greedy,
                                     const WheelSearchParams& params, WheelSearchResult& result)
{
    Search search(index, random);
    for (std::uint32_t ticket : greedy) {
        search.add(ticket);
    }
    search.pruneRedundant();
    result.prunedSize = search.size();
    return search.run(params, result);
}

} // namespace

WheelSearchMethod defaultWheelSearchMethod(int poolSize)
{
    return poolSize <= 20 ? WheelSearchMethod::Exchange : WheelSearchMethod::Annealing;
}

WheelSearchResult searchWheel(const WheelSearchParams& params)
{
    if (params.poolSize < kWheelMinPool || params.poolSize > kWheelMaxPool) {
        throw std::invalid_argument("wheel pool size outside 7..33");
    }
    const SixSubsetIndex index(params.poolSize);
    std::mt19937_64 random(mixSeed(params.seed, params.poolSize));

    WheelSearchResult result;
    std::vector<std::uint32_t> greedy;
    if (params.start.empty()) {
        greedy = greedyCover(index, random);
    } else {
        if (!checkWheelCover({params.poolSize, params.start}).ok()) {
            throw std::invalid_argument("the start is no wheel for the pool size");
        }
        for (const WheelTicket& ticket : params.start) {
            greedy.push_back(index.rank(ticket));
        }
    }
    result.greedySize = greedy.size();

    std::vector<std::uint32_t> best;
    if (params.method == WheelSearchMethod::Exchange) {
        best = runSearch<ExchangeSearch>(index, random, greedy, params, result);
    } else {
        best = runSearch<AnnealingSearch>(index, random, greedy, params, result);
    }
    result.wheel.poolSize = params.poolSize;
    result.wheel.tickets.reserve(best.size());
    for (std::uint32_t ticket : best) {
        result.wheel.tickets.push_back(index.unrank(ticket));
    }
    std::sort(result.wheel.tickets.begin(), result.wheel.tickets.end());
    return result;
}

} // namespace kw::filtration
