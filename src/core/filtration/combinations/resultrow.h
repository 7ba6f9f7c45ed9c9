#pragma once

#include "core/filtration/combinations/record.h"
#include "core/model/windowtext.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kw::filtration {

/// The columns of the result grid, in the order it shows them.
enum class ResultColumn { Serial, Drawings };

struct ResultColumnInfo {
    ResultColumn column;
    std::string_view heading;
    int width; ///< pixels

    /// The heading as the window's catalogues hold it.
    TextSource headingText() const { return {"ResultGrid", heading.data()}; }
};

/// "Serial", 56 pixels: the record's 1-based position in the result; "Drawings", 145 pixels: its
/// numbers.
inline constexpr std::array<ResultColumnInfo, 2> kResultColumns{{
    {ResultColumn::Serial, KW_TRANSLATE_NOOP("ResultGrid", "Serial").english, 56},
    {ResultColumn::Drawings, KW_TRANSLATE_NOOP("ResultGrid", "Drawings").english, 145},
}};

/// One record of a result as the grid shows it, the grid text export writes it and a sort orders it.
struct ResultRow {
    std::uint64_t serial = 0; ///< the 1-based position in the result
    Record numbers{};

    /// "7"; "  03 11 17 25 38 44", "  03 11 24 40 62 + 17".
    std::string text(ResultColumn column) const;
    /// The value a column sorts by: the serial, or the numbers in the order of their text (the records
    /// of one result, which all hold as many numbers).
    std::uint64_t value(ResultColumn column) const;
};

} // namespace kw::filtration
