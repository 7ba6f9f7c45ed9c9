#pragma once

#include "core/odds/widenumbers.h"

#include <span>
#include <type_traits>
#include <vector>

namespace kw::odds {

/// Calls visit(mask) for every `size`-subset of numbers[from..], each added to `chosen`: the few small
/// subsets the odds of a set look at one by one (the second drum's draws, where the bonus numbers fall).
template <typename Visit>
void forEachSubset(std::span<const int> numbers, int size, WideMask chosen, std::size_t from, Visit& visit)
{
    if (size == 0) {
        visit(chosen);
        return;
    }
    for (std::size_t i = from; i + static_cast<std::size_t>(size) <= numbers.size(); ++i) {
        forEachSubset(numbers, size - 1, chosen | bitOf(numbers[i]), i + 1, visit);
    }
}

/// The numbers of a mask, ascending.
std::vector<int> numbersOf(WideMask mask);

/// call(std::integral_constant<std::size_t, size>{}) for a size of 1..kMostMainNumbers, for the
/// enumerator of subsets, which takes its size as a template argument.
template <typename Call> decltype(auto) withSubsetSize(int size, Call&& call)
{
    switch (size) {
    case 1:
        return call(std::integral_constant<std::size_t, 1>{});
    case 2:
        return call(std::integral_constant<std::size_t, 2>{});
    case 3:
        return call(std::integral_constant<std::size_t, 3>{});
    case 4:
        return call(std::integral_constant<std::size_t, 4>{});
    case 5:
        return call(std::integral_constant<std::size_t, 5>{});
    case 6:
        return call(std::integral_constant<std::size_t, 6>{});
    default:
        static_assert(kMostMainNumbers == 7);
        return call(std::integral_constant<std::size_t, 7>{});
    }
}

} // namespace kw::odds
