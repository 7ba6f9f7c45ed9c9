#pragma once

#include "core/metrics/fastmetrics.h"
#include "core/metrics/numbermask.h"
#include "core/model/combination.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kw::filtration {

/// A golden-number condition such as "03,11,25|2-3;07,09|0-1": groups joined by ";", each a list
/// of two-digit numbers, "|", a low bound, "-" and a high bound. A combination of k numbers satisfies
/// it when, for every group, the count of its numbers found in the group's list lies within the
/// bounds (0..k). The same text is the value of the "Adv Numbers" filter.
class GoldenCondition {
public:
    struct Group {
        metrics::NumberMask members = 0; ///< bit v set when v's two-digit form occurs in the list
        int low = 0;
        int high = 0;

        /// The group of these numbers (each 1..90) with these bounds.
        static Group of(std::span<const int> numbers, int low, int high);
        /// The group's numbers, ascending.
        std::vector<int> numbers() const;
        /// The text the golden-number dialog lists: the numbers ascending as "%.2d" joined by ",",
        /// then "|low-high", as 03,11,25|2-3.
        std::string text() const;

        bool operator==(const Group&) const = default;
    };

    /// The condition that every combination meets.
    GoldenCondition() = default;
    /// The condition of these groups, in this order.
    explicit GoldenCondition(std::vector<Group> groups) : m_groups(std::move(groups)) {}

    /// Reads the text form. A number belongs to a group when its "%.2d" form occurs in the group's
    /// list text, as the condition has always been read; each bound is the single character after
    /// the first "|" and after the first "-". Empty text is the condition that every combination meets.
    /// Returns nothing when a group lacks its "|", its "-" or a digit bound.
    static std::optional<GoldenCondition> parse(std::string_view text);

    /// The text form: the groups' texts joined by ";"; empty for no group.
    std::string text() const;

    /// Whether the numbers of a combination, each 1..90, meet every group.
    template <std::size_t Count> bool matches(const std::array<std::uint8_t, Count>& record) const
    {
        metrics::NumberMask drawn = 0;
        for (const std::uint8_t number : record) {
            drawn |= metrics::NumberMask{1} << (number & 127);
        }
        for (const Group& group : m_groups) {
            const int hits = metrics::fast::bitCount(group.members & drawn);
            if (hits < group.low || hits > group.high) {
                return false;
            }
        }
        return true;
    }

    bool empty() const { return m_groups.empty(); }
    const std::vector<Group>& groups() const { return m_groups; }

    bool operator==(const GoldenCondition&) const = default;

private:
    std::vector<Group> m_groups;
};

} // namespace kw::filtration
