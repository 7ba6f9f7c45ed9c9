#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace kw::filtration {

/// A set of draw ranks below a bound, with constant-time insertion, removal and access by place, so
/// that a search can pick a random member. Removal moves the last member into the gap.
class DrawSet {
public:
    explicit DrawSet(std::uint32_t bound) : m_place(bound, kAbsent) { m_members.reserve(bound); }

    std::size_t size() const { return m_members.size(); }
    bool empty() const { return m_members.empty(); }
    std::uint32_t operator[](std::size_t place) const { return m_members[place]; }

    void insert(std::uint32_t draw)
    {
        m_place[draw] = static_cast<std::uint32_t>(m_members.size());
        m_members.push_back(draw);
    }

    void erase(std::uint32_t draw)
    {
        const std::uint32_t place = m_place[draw];
        const std::uint32_t last = m_members.back();
        m_members[place] = last;
        m_place[last] = place;
        m_members.pop_back();
        m_place[draw] = kAbsent;
    }

private:
    static constexpr std::uint32_t kAbsent = std::numeric_limits<std::uint32_t>::max();

    std::vector<std::uint32_t> m_place;
    std::vector<std::uint32_t> m_members;
};

} // namespace kw::filtration
