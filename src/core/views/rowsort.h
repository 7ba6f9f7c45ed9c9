#pragma once

#include "core/views/viewtable.h"

#include <functional>
#include <optional>
#include <string_view>

namespace kw::views {

/// The number a cell's text shows, "12", "3.5%", "-0.25", in single precision as it is shown; nothing
/// for any other text.
std::optional<float> shownNumber(std::string_view text);

/// Puts the rows in the order `before` (of two row indices) gives them: a stable sort, so that rows it
/// finds equal keep their order and a second order refines the first. The whole cell moves, its
/// colour with it.
void reorderRows(ViewTable& table, const std::function<bool(int, int)>& before);

/// Reorders the rows by one column, as a click on its heading does: in a column of numbers by the
/// value behind each cell, or where a cell has none by the number its text shows (a "-" for none
/// counts least), else by text; stable, as reorderRows. Throws Failure for a column the table lacks.
void sortByColumn(ViewTable& table, int column, bool ascending);

} // namespace kw::views
