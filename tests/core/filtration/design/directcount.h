#pragma once

#include "core/model/pick.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

namespace kw::filtration::test {

inline std::vector<int> numbersUpTo(int k)
{
    std::vector<int> numbers(static_cast<std::size_t>(k));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

inline int sharedNumbers(const MainNumbers& a, const MainNumbers& b)
{
    int shared = 0;
    for (const std::uint8_t n : a) {
        shared += std::count(b.begin(), b.end(), n) > 0 ? 1 : 0;
    }
    return shared;
}

inline int oddCount(const MainNumbers& draw)
{
    return static_cast<int>(
        std::count_if(draw.begin(), draw.end(), [](std::uint8_t n) { return n % 2 == 1; }));
}

/// Every draw of k numbers of the pool, in lexicographic order, the slow and obvious way.
inline std::vector<MainNumbers> drawsOf(const std::vector<int>& pool, int mainCount = 6)
{
    std::vector<MainNumbers> draws;
    const int n = static_cast<int>(pool.size());
    std::vector<int> at(static_cast<std::size_t>(mainCount));
    std::iota(at.begin(), at.end(), 0);
    for (;;) {
        MainNumbers draw;
        for (const int e : at) {
            draw.push_back(static_cast<std::uint8_t>(pool[static_cast<std::size_t>(e)]));
        }
        draws.push_back(draw);
        int e = mainCount - 1;
        while (e >= 0 && at[static_cast<std::size_t>(e)] == n - mainCount + e) {
            --e;
        }
        if (e < 0) {
            return draws;
        }
        ++at[static_cast<std::size_t>(e)];
        for (int f = e + 1; f < mainCount; ++f) {
            at[static_cast<std::size_t>(f)] = at[static_cast<std::size_t>(f - 1)] + 1;
        }
    }
}

/// The draws of k numbers of the pool that hold every key and pass `keeps`.
inline std::vector<MainNumbers> universeOf(const std::vector<int>& pool, const std::vector<int>& keys,
                                           const std::function<bool(const MainNumbers&)>& keeps,
                                           int mainCount = 6)
{
    std::vector<MainNumbers> universe;
    for (const MainNumbers& draw : drawsOf(pool, mainCount)) {
        const bool holdsKeys = std::all_of(
            keys.begin(), keys.end(), [&](int key) { return std::count(draw.begin(), draw.end(), key) > 0; });
        if (holdsKeys && (!keeps || keeps(draw))) {
            universe.push_back(draw);
        }
    }
    return universe;
}

/// Bit n for each number n.
inline std::uint64_t numberBits(const MainNumbers& numbers)
{
    std::uint64_t bits = 0;
    for (const std::uint8_t n : numbers) {
        bits |= std::uint64_t{1} << n;
    }
    return bits;
}

/// The draws that no ticket shares `match` numbers with, ticket by ticket.
inline std::vector<MainNumbers> uncoveredOf(const std::vector<MainNumbers>& universe,
                                            const std::vector<MainNumbers>& tickets, int match)
{
    std::vector<std::uint64_t> ticketBits;
    for (const MainNumbers& ticket : tickets) {
        ticketBits.push_back(numberBits(ticket));
    }
    std::vector<MainNumbers> uncovered;
    for (const MainNumbers& draw : universe) {
        const std::uint64_t drawBits = numberBits(draw);
        if (std::none_of(ticketBits.begin(), ticketBits.end(),
                         [&](std::uint64_t ticket) { return std::popcount(drawBits & ticket) >= match; })) {
            uncovered.push_back(draw);
        }
    }
    return uncovered;
}

} // namespace kw::filtration::test
