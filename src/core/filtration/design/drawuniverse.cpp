#include "core/filtration/design/drawuniverse.h"

#include "core/filtration/filters/recordfilter.h"
#include "core/model/failure.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace kw::filtration {

std::uint64_t DrawUniverse::keyPositions() const
{
    std::uint64_t bits = 0;
    for (const int key : keys) {
        const auto at = std::find(pool.begin(), pool.end(), key);
        if (at != pool.end()) {
            bits |= std::uint64_t{1} << (at - pool.begin());
        }
    }
    return bits;
}

std::uint64_t DrawUniverse::positionsOf(const Combination& ticket) const
{
    std::uint64_t bits = 0;
    for (const std::uint8_t number : ticket) {
        const auto at = std::lower_bound(pool.begin(), pool.end(), static_cast<int>(number));
        if (at != pool.end() && *at == number) {
            bits |= std::uint64_t{1} << (at - pool.begin());
        }
    }
    return bits;
}

Combination DrawUniverse::numbersAt(std::uint64_t positions) const
{
    Combination numbers{};
    for (std::size_t e = 0; e < numbers.size() && positions != 0; ++e, positions &= positions - 1) {
        numbers[e] = static_cast<std::uint8_t>(pool[static_cast<std::size_t>(std::countr_zero(positions))]);
    }
    return numbers;
}

Expected<void> checkDrawUniverse(const DrawUniverse& universe)
{
    const std::vector<int>& pool = universe.pool;
    if (pool.size() < static_cast<std::size_t>(DrawUniverse::kMinPoolSize) ||
        pool.size() > static_cast<std::size_t>(kMaxBallCount)) {
        return Failure("The pool must hold 6 to 60 numbers.");
    }
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (pool[i] < 1 || pool[i] > kMaxBallCount || (i > 0 && pool[i] <= pool[i - 1])) {
            return Failure("The pool must hold ascending distinct numbers of 1 to 60.");
        }
    }
    if (universe.keys.size() > static_cast<std::size_t>(DrawUniverse::kMaxKeys)) {
        return Failure("At most 3 key numbers can be given.");
    }
    for (std::size_t i = 0; i < universe.keys.size(); ++i) {
        const int key = universe.keys[i];
        if (!std::binary_search(pool.begin(), pool.end(), key)) {
            return Failure("The key number " + std::to_string(key) + " is not in the pool.");
        }
        if (i > 0 && key <= universe.keys[i - 1]) {
            return Failure("The key numbers must be ascending and distinct.");
        }
    }
    if (universe.filter) {
        const int ballCount = universe.filter->ballCount;
        if (ballCount < DrawUniverse::kMinPoolSize || ballCount > kMaxBallCount) {
            return Failure("The filter settings need a game of 6 to 60 numbers.");
        }
        if (pool.back() > ballCount) {
            return Failure("The pool holds " + std::to_string(pool.back()) + ", which the game of " +
                           std::to_string(ballCount) + " numbers does not draw.");
        }
    }
    return {};
}

void forEachUniverseDraw(
    const DrawUniverse& universe,
    const std::function<void(const Combination& numbers, std::uint64_t positions)>& visit)
{
    checkDrawUniverse(universe).value();
    std::optional<RecordFilter> filter;
    if (universe.filter) {
        filter.emplace(universe.filter->settings, universe.filter->ballCount, universe.filter->pastDraws);
    }
    const int k = static_cast<int>(universe.pool.size());
    const std::uint64_t keys = universe.keyPositions();
    std::array<int, 6> at{0, 1, 2, 3, 4, 5};
    for (;;) {
        std::uint64_t positions = 0;
        Combination numbers{};
        for (std::size_t e = 0; e < at.size(); ++e) {
            positions |= std::uint64_t{1} << at[e];
            numbers[e] = static_cast<std::uint8_t>(universe.pool[static_cast<std::size_t>(at[e])]);
        }
        if ((positions & keys) == keys && (!filter || filter->keeps(numbers))) {
            visit(numbers, positions);
        }
        int e = 5;
        while (e >= 0 && at[static_cast<std::size_t>(e)] == k - 6 + e) {
            --e;
        }
        if (e < 0) {
            return;
        }
        ++at[static_cast<std::size_t>(e)];
        for (int f = e + 1; f < 6; ++f) {
            at[static_cast<std::size_t>(f)] = at[static_cast<std::size_t>(f - 1)] + 1;
        }
    }
}

} // namespace kw::filtration
