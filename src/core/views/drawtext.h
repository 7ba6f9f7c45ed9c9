#pragma once

#include "core/model/draw.h"

#include <string>
#include <string_view>

namespace kw::views {

/// "06-01-01" for the draw date "2006-01-01": the date as the grids show it.
std::string shortDate(std::string_view date);

/// "07 --": a draw's bonus numbers in drawn order, two digits each and joined by one blank, "--"
/// keeping the place of one the draw lacks.
std::string bonusText(const BonusNumbers& bonus);

/// "03 11": the numbers of a draw's second drum, two digits each, joined by one blank.
std::string secondDrumText(const SecondNumbers& numbers);

} // namespace kw::views
