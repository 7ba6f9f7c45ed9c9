#pragma once

#include <string>
#include <string_view>

namespace kw::views {

/// "06-01-01" for the draw date "2006-01-01": the date as the grids show it.
std::string shortDate(std::string_view date);

} // namespace kw::views
