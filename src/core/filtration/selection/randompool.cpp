#include "core/filtration/selection/randompool.h"

#include <algorithm>
#include <numeric>

namespace kw::filtration {

std::vector<int> randomPool(int ballCount, int count, RandomEngine& engine)
{
    std::vector<int> remaining(static_cast<std::size_t>(std::max(ballCount, 0)));
    std::iota(remaining.begin(), remaining.end(), 1);
    const std::size_t wanted = static_cast<std::size_t>(std::clamp(count, 0, std::max(ballCount, 0)));
    std::vector<int> pool;
    pool.reserve(wanted);
    for (std::size_t i = 0; i < wanted; ++i) {
        std::uniform_int_distribution<std::size_t> pick(0, remaining.size() - 1);
        const auto at = remaining.begin() + static_cast<std::ptrdiff_t>(pick(engine));
        pool.push_back(*at);
        remaining.erase(at);
    }
    std::sort(pool.begin(), pool.end());
    return pool;
}

} // namespace kw::filtration
