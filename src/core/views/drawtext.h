#pragma once

#include "core/model/combination.h"
#include "core/model/pick.h"

#include <string>
#include <string_view>

namespace kw::views {

/// "06-01-01" for the draw date "2006-01-01": the date as the grids show it.
std::string shortDate(std::string_view date);

/// "07" for 7: a number as the grids and number lists show it.
std::string twoDigits(int number);

/// "01 06 12 20 31 46": the numbers, two digits each, joined by one blank.
std::string numbersText(const MainNumbers& numbers);

} // namespace kw::views
