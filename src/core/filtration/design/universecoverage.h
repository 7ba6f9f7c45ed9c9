#pragma once

#include "core/filtration/combinations/recordlayout.h"
#include "core/filtration/coverage/coveragetable.h"
#include "core/filtration/design/drawuniverse.h"
#include "core/model/combination.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace kw::filtration {

/// What a set of tickets guarantees on the draws of a universe (the draws of k numbers of a pool
/// that hold the keys and that filter settings keep), counted directly: marking a ticket notes every
/// subset of 3 to k of its numbers that lie in the pool, one bit per subset of the pool's positions;
/// a draw shares at least s numbers with some ticket exactly when one of its s-subsets is marked, so
/// each draw of the universe, walked one by one, is looked up in at most 99 bits (42 for six numbers).
/// The checks of designed wheels count this way, apart from the designer's own bookkeeping.
class UniverseCoverage {
public:
    static constexpr int kSmallestMatch = 3;

    /// Throws Failure for a universe that checkDrawUniverse refuses.
    explicit UniverseCoverage(DrawUniverse universe);

    const DrawUniverse& universe() const { return m_universe; }

    /// Only the ticket's numbers in the pool count; any numbers of 1..90 may be in it.
    void mark(const MainNumbers& ticket);
    void mark(std::span<const MainNumbers> tickets);

    /// The coverage table over the universe: `draws` is the universe's size.
    CoverageTable count() const;
    /// Calls visit(draw) for each draw of the universe, in lexicographic order, that no ticket
    /// shares `match` (3..k) numbers with; returns how many there are. No visit counts only.
    std::uint64_t forEachUncovered(int match,
                                   const std::function<void(const MainNumbers&)>& visit = {}) const;

private:
    /// The largest number of positions the draw shares with a marked ticket, from 3; 0 below that.
    int bestMatch(std::uint64_t draw) const;
    bool holdsMarked(std::uint64_t draw, int size) const;

    DrawUniverse m_universe;
    /// By subset size 3..k: one bit per subset of the pool's positions, by colexicographic rank.
    std::array<std::vector<std::uint64_t>, kMaxMainCount - kSmallestMatch + 1> m_marked;
};

/// Marks the main numbers of every ticket of a combination file, records of the layout (six numbers
/// of 1..60 unless told otherwise). Throws Failure when the file cannot be read and RecordFileError
/// when it holds anything else.
void markResult(UniverseCoverage& coverage, const std::filesystem::path& combinations,
                const RecordLayout& layout = RecordLayout::sixNumbers(0));

} // namespace kw::filtration
