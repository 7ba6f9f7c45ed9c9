#pragma once

#include "core/views/viewtable.h"

#include <array>
#include <cstdint>
#include <string>

namespace kw::filtration {

/// What a set of tickets guarantees on a pool of k numbers: of the C(k,6) draws whose six numbers
/// all lie in the pool, how many share at least 6, 5, 4 and 3 numbers with some ticket.
struct CoverageTable {
    /// The matches of the rows, in the order the table lists them.
    static constexpr std::array<int, 4> kMatches{6, 5, 4, 3};

    std::uint64_t draws = 0;                ///< C(k,6)
    std::array<std::uint64_t, 4> covered{}; ///< by row, for the matches of kMatches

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

/// The table as a grid view, the same four rows as the CSV, the shares in percent.
views::ViewTable coverageView(const CoverageTable& table);

} // namespace kw::filtration
