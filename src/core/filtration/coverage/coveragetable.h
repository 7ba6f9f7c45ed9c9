#pragma once

#include "core/views/viewtable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kw::filtration {

/// What a set of tickets guarantees on a pool of numbers for a game of k main numbers: of the C(p, k)
/// draws whose k numbers all lie in the pool, how many share at least k, k - 1, ... 3 numbers with
/// some ticket.
struct CoverageTable {
    /// The matches of the rows of a six-number game, in the order the table lists them.
    static constexpr std::array<int, 4> kMatches{6, 5, 4, 3};
    static constexpr int kSmallestMatch = 3;

    int mainCount = 6;                      ///< k: row r counts the draws matched in k - r numbers
    std::uint64_t draws = 0;                ///< C(p, k)
    std::array<std::uint64_t, 5> covered{}; ///< by row, for the matches k down to 3

    /// The rows: k - 2 of them, for the matches k down to 3.
    std::size_t rowCount() const { return static_cast<std::size_t>(mainCount - kSmallestMatch + 1); }
    /// The match of a row.
    int match(std::size_t row) const { return mainCount - static_cast<int>(row); }
    /// covered / draws of a row; 0 when there are no draws.
    double share(std::size_t row) const;
};

/// The table as CSV: the header `match,covered,draws,share` and one line per match, the share with
/// six decimals; lines end with LF.
std::string coverageCsv(const CoverageTable& table);

/// A row's share of the draws as the window shows it, in percent with two decimals ("1.10%"). A share
/// that rounding would show as all of the draws or none of them, and is neither, reads ">99.99%" or
/// "<0.01%": a guarantee that misses one draw in a million does not read as a full one.
std::string coveragePercent(const CoverageTable& table, std::size_t row);

/// The table as a grid view, the same rows as the CSV, the shares in percent.
views::ViewTable coverageView(const CoverageTable& table);

} // namespace kw::filtration
