#pragma once

#include <string_view>

namespace kw::views {

class ViewTable;

/// Pixel width of a grid column whose width follows the length of its heading, blanks included.
int widthForHeading(std::string_view heading);

/// Makes each column as wide as its heading asks (widthForHeading) or as its longest cell needs,
/// whichever is wider: the layout of the grids of the game shapes that have no widths of their own,
/// so that a grid of seven numbers, or of 90 numbers' absences, shows and prints every text whole.
void fitColumnsToText(ViewTable& table);

} // namespace kw::views
