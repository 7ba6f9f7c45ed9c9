#include "core/filtration/wheels/greedycover.h"

#include "core/filtration/wheels/drawset.h"

#include <numeric>

namespace kw::filtration {

std::vector<std::uint32_t> greedyCover(const SubsetIndex& index, std::mt19937_64& random)
{
    const std::uint32_t count = index.count();
    const int ballSize = index.ballSize();
    std::vector<std::uint16_t> gain(count, static_cast<std::uint16_t>(ballSize));
    std::vector<std::uint8_t> covered(count, 0);
    // One bucket per gain; an entry may sit above its true gain until it is met.
    std::vector<std::vector<std::uint32_t>> buckets(ballSize + 1);
    std::vector<std::uint32_t>& top = buckets[ballSize];
    top.resize(count);
    std::iota(top.begin(), top.end(), 0U);
    for (std::uint32_t i = count; i > 1; --i) {
        std::swap(top[i - 1], top[random() % i]);
    }

    std::vector<std::uint32_t> chosen;
    std::uint32_t uncovered = count;
    int level = ballSize;
    while (uncovered > 0) {
        while (buckets[level].empty()) {
            --level;
        }
        const std::uint32_t ticket = buckets[level].back();
        buckets[level].pop_back();
        if (gain[ticket] != level) {
            buckets[gain[ticket]].push_back(ticket);
            continue;
        }
        chosen.push_back(ticket);
        index.forEachInBall(index.unrank(ticket), [&](std::uint32_t subset, std::uint64_t) {
            if (covered[subset] != 0) {
                return;
            }
            covered[subset] = 1;
            --uncovered;
            index.forEachInBall(index.unrank(subset),
                                [&gain](std::uint32_t other, std::uint64_t) { --gain[other]; });
        });
    }
    return chosen;
}

std::vector<std::uint32_t> sampledGreedyCover(const SubsetIndex& index, std::mt19937_64& random, int samples)
{
    std::vector<std::uint8_t> covered(index.count(), 0);
    DrawSet uncovered(index.count());
    for (std::uint32_t draw = 0; draw < index.count(); ++draw) {
        uncovered.insert(draw);
    }

    std::vector<std::uint32_t> chosen;
    while (!uncovered.empty()) {
        std::uint32_t best = 0;
        int bestGain = 0;
        for (int i = 0; i < samples; ++i) {
            const std::uint32_t candidate = uncovered[random() % uncovered.size()];
            int gain = 0;
            index.forEachInBall(index.unrank(candidate), [&](std::uint32_t subset, std::uint64_t) {
                gain += covered[subset] == 0 ? 1 : 0;
            });
            if (gain > bestGain) {
                best = candidate;
                bestGain = gain;
            }
        }
        chosen.push_back(best);
        index.forEachInBall(index.unrank(best), [&](std::uint32_t subset, std::uint64_t) {
            if (covered[subset] != 0) {
                return;
            }
            covered[subset] = 1;
            uncovered.erase(subset);
        });
    }
    return chosen;
}

} // namespace kw::filtration
