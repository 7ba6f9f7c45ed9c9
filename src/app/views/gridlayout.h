#pragma once

#include "core/views/viewtable.h"

class QTableView;

namespace kw::app {

/// Sets a grid up to show grid views: read-only, a small font that suits the fixed column widths,
/// fixed row and heading heights, headings that wrap inside their column, and texts clipped
/// rather than elided.
void setUpViewGrid(QTableView& grid, int headingHeight, int rowHeight);

/// Gives the grid's columns the widths and visibility of the view it shows.
void applyColumnLayout(QTableView& grid, const views::ViewTable& table);

/// Scrolls the grid to its last row and makes that row current, as every build ends.
void showLastRow(QTableView& grid);

} // namespace kw::app
