#pragma once

#include <string_view>

namespace kw::views {

/// Pixel width of a grid column whose width follows the length of its heading, blanks included.
int widthForHeading(std::string_view heading);

} // namespace kw::views
