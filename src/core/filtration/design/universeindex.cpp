#include "core/filtration/design/universeindex.h"

#include "core/filtration/combinations/orderedblocks.h"
#include "core/model/failure.h"

#include <atomic>
#include <stdexcept>
#include <thread>

namespace kw::filtration {

namespace {

/// How often a thread looks whether the set-up was stopped.
constexpr std::uint64_t kStopInterval = 1 << 14;

} // namespace

std::optional<UniverseIndex> UniverseIndex::build(const DrawUniverse& universe,
                                                  const std::function<bool()>& keepGoing)
{
    checkDrawUniverse(universe).value();
    const int n = static_cast<int>(universe.pool.size());
    const int k = universe.mainCount;
    UniverseIndex index(n, k, universe.keyPositions());
    const UniverseDrawFilter filter(universe);

    // One task per largest position: in ascending order of the masks, the draws of each task follow
    // those of the tasks of smaller largest positions.
    std::vector<std::vector<std::uint64_t>> found(static_cast<std::size_t>(n));
    std::atomic<int> nextTop{n - 1};
    std::atomic<bool> stop{false};
    const std::uint64_t keys = index.m_keys;
    auto work = [&](bool reporting) {
        for (int top = nextTop--; top >= k - 1 && !stop; top = nextTop--) {
            std::vector<std::uint64_t>& draws = found[static_cast<std::size_t>(top)];
            const std::uint64_t topBit = std::uint64_t{1} << top;
            std::uint64_t tried = 0;
            for (std::uint64_t rest = subsetmasks::lowest(k - 1); rest < topBit;
                 rest = subsetmasks::next(rest)) {
                const std::uint64_t positions = rest | topBit;
                if ((positions & keys) == keys && filter.keeps(universe.numbersAt(positions))) {
                    draws.push_back(positions);
                }
                if (++tried % kStopInterval == 0 && stop) {
                    return;
                }
            }
            if (reporting && keepGoing && !keepGoing()) {
                stop = true;
            }
        }
    };
    const unsigned threads = universe.filter ? passThreads() : 1;
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t) {
        helpers.emplace_back(work, false);
    }
    work(true);
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (stop) {
        return std::nullopt;
    }

    std::size_t total = 0;
    for (const std::vector<std::uint64_t>& draws : found) {
        total += draws.size();
    }
    index.m_draws.reserve(total);
    for (const std::vector<std::uint64_t>& draws : found) {
        index.m_draws.insert(index.m_draws.end(), draws.begin(), draws.end());
    }
    index.m_words.assign((subsetmasks::binomial(n, k) + 63) / 64, Word{});
    for (const std::uint64_t positions : index.m_draws) {
        const std::uint32_t rank = subsetmasks::rank(positions);
        index.m_words[rank >> 6].members |= std::uint64_t{1} << (rank & 63);
    }
    std::uint32_t before = 0;
    for (Word& word : index.m_words) {
        word.before = before;
        before += static_cast<std::uint32_t>(std::popcount(word.members));
    }
    return index;
}

} // namespace kw::filtration
