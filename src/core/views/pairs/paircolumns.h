#pragma once

#include "core/views/pairs/pairtally.h"
#include "core/views/viewtable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kw::views {

/// The columns of a pair table, in the order the Frequency panel shows them and the `pairs` command
/// writes them: one row layout for the grid and the file.
enum class PairColumn { Numbers, Amount, Expected, Difference, NowMiss, MaxMiss };

inline constexpr std::array kPairColumns{PairColumn::Numbers,    PairColumn::Amount,  PairColumn::Expected,
                                         PairColumn::Difference, PairColumn::NowMiss, PairColumn::MaxMiss};

constexpr int indexOf(PairColumn column)
{
    return static_cast<int>(column);
}

/// The column's name in the file: "numbers", "amount", "expected", "difference", "nowmiss", "maxmiss".
std::string_view pairFileName(PairColumn column);

/// The column as the grid heads it, for sets of `size` numbers: "Pair" or "Triple", "Amount", ...
ViewColumn pairGridColumn(PairColumn column, int size);

/// The row's cell in the column: "07-23", the amount, the expected count and the difference with 4
/// decimals (a negative difference red), the misses; each number with its value behind it.
ViewCell pairCell(const PairRow& row, PairColumn column);

/// The pair table as the command line writes it: a header of the file names, then a row per set,
/// lines ending with LF.
std::string pairsCsv(const std::vector<PairRow>& rows);

} // namespace kw::views
