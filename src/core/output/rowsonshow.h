#pragma once

#include "core/views/viewtable.h"

namespace kw::output {

/// The rows of a grid that the screen shows whole: `count` rows from `topRow` (fewer where the grid
/// ends), with their cells' texts, colours and fonts, every column as the grid has it and its note.
views::ViewTable rowsOnShow(const views::ViewTable& table, int topRow, int count);

} // namespace kw::output
