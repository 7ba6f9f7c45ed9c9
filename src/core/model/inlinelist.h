#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace kw {

/// Up to Capacity values held in place: a list whose length is known only at run time (the k numbers of
/// a game of k numbers, their k - 1 spans) that never allocates and copies as a few words.
template <class T, std::size_t Capacity> class InlineList {
    static_assert(Capacity < 256, "the length is kept in one byte");

public:
    constexpr InlineList() = default;

    /// All of a fixed-length array (a six-number Combination, for one).
    template <std::size_t Size>
    requires(Size <= Capacity) constexpr InlineList(const std::array<T, Size>& values)
        : m_size(static_cast<std::uint8_t>(Size))
    {
        std::copy(values.begin(), values.end(), m_values.begin());
    }

    /// The values listed, at most Capacity of them.
    constexpr InlineList(std::initializer_list<T> values)
    {
        if (values.size() > Capacity) {
            throw std::length_error("more values than an InlineList holds");
        }
        m_size = static_cast<std::uint8_t>(values.size());
        std::copy(values.begin(), values.end(), m_values.begin());
    }

    /// Adds a value at the end; the list must not be full.
    constexpr void push_back(T value) { m_values[m_size++] = value; }

    constexpr std::size_t size() const { return m_size; }
    constexpr bool empty() const { return m_size == 0; }
    constexpr const T& operator[](std::size_t index) const { return m_values[index]; }
    constexpr const T& front() const { return m_values[0]; }
    constexpr const T& back() const { return m_values[m_size - 1]; }
    constexpr const T* begin() const { return m_values.data(); }
    constexpr const T* end() const { return m_values.data() + m_size; }

    friend constexpr bool operator==(const InlineList& a, const InlineList& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    /// Lexicographic, as two std::arrays compare: lists can be sorted and kept in ordered sets.
    friend constexpr auto operator<=>(const InlineList& a, const InlineList& b)
    {
        return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::array<T, Capacity> m_values{};
    std::uint8_t m_size = 0;
};

} // namespace kw
