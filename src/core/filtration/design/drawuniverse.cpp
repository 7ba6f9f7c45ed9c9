#include "core/filtration/design/drawuniverse.h"

#include "core/filtration/filters/pastnumbers.h"
#include "core/filtration/filters/recordfilter.h"
#include "core/model/failure.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace kw::filtration {

int DrawUniverse::smallestPool() const
{
    return std::max(kMinPoolSize, mainCount);
}

UniverseDrawFilter::UniverseDrawFilter(const DrawUniverse& universe)
{
    if (!universe.filter) {
        return;
    }
    const UniverseFilter& settings = *universe.filter;
    withMainFilterShape(universe.mainCount, settings.ballCount, [&]<class Shape>() {
        auto filter = std::make_shared<const RecordFilterOf<Shape>>(settings.settings, settings.ballCount,
                                                                    pastNumbersOf<Shape>(settings.pastDraws));
        m_keeps = [filter](const MainNumbers& numbers) {
            typename Shape::Record record{};
            std::copy(numbers.begin(), numbers.end(), record.begin());
            return filter->keeps(record);
        };
    });
}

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

std::uint64_t DrawUniverse::positionsOf(const MainNumbers& ticket) const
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

MainNumbers DrawUniverse::numbersAt(std::uint64_t positions) const
{
    MainNumbers numbers;
    for (; positions != 0 && numbers.size() < kMaxMainCount; positions &= positions - 1) {
        numbers.push_back(
            static_cast<std::uint8_t>(pool[static_cast<std::size_t>(std::countr_zero(positions))]));
    }
    return numbers;
}

Expected<void> checkDrawUniverse(const DrawUniverse& universe)
{
    const std::vector<int>& pool = universe.pool;
    if (universe.mainCount < kMinMainCount || universe.mainCount > kMaxMainCount) {
        return Failure("A draw holds 5, 6 or 7 main numbers.");
    }
    if (pool.size() < static_cast<std::size_t>(universe.smallestPool()) ||
        pool.size() > static_cast<std::size_t>(DrawUniverse::kMaxPoolSize)) {
        return Failure("The pool must hold " + std::to_string(universe.smallestPool()) + " to 60 numbers.");
    }
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (pool[i] < 1 || pool[i] > kMaxDrumBallCount || (i > 0 && pool[i] <= pool[i - 1])) {
            return Failure("The pool must hold ascending distinct numbers of 1 to 90.");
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
        if (ballCount < DrawUniverse::kMinPoolSize || ballCount > kMaxDrumBallCount) {
            return Failure("The filter settings need a game of 6 to 90 numbers.");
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
    const std::function<void(const MainNumbers& numbers, std::uint64_t positions)>& visit)
{
    checkDrawUniverse(universe).value();
    const UniverseDrawFilter filter(universe);
    const int n = static_cast<int>(universe.pool.size());
    const int k = universe.mainCount;
    const std::uint64_t keys = universe.keyPositions();
    std::array<int, kMaxMainCount> at{0, 1, 2, 3, 4, 5, 6};
    for (;;) {
        std::uint64_t positions = 0;
        MainNumbers numbers;
        for (int e = 0; e < k; ++e) {
            positions |= std::uint64_t{1} << at[static_cast<std::size_t>(e)];
            numbers.push_back(static_cast<std::uint8_t>(universe.pool[static_cast<std::size_t>(at[e])]));
        }
        if ((positions & keys) == keys && filter.keeps(numbers)) {
            visit(numbers, positions);
        }
        int e = k - 1;
        while (e >= 0 && at[static_cast<std::size_t>(e)] == n - k + e) {
            --e;
        }
        if (e < 0) {
            return;
        }
        ++at[static_cast<std::size_t>(e)];
        for (int f = e + 1; f < k; ++f) {
            at[static_cast<std::size_t>(f)] = at[static_cast<std::size_t>(f - 1)] + 1;
        }
    }
}

} // namespace kw::filtration
