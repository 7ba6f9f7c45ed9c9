#pragma once

#include "core/model/draw.h"

#include <cstddef>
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

/// What the round mark adds to the width of a column of dates, in pixels.
inline constexpr int kRoundMarkWidth = 20;

/// A draw's date as a list writes it (`shown`: "2026-10-17", or "26-10-17" in the analysis grids)
/// with the draw's round beside it: "2026-10-17 #2". Every list a person reads marks the draws of a
/// date of two draws so, both of them, and no other draw.
std::string withRoundMark(std::string shown, int round);

/// Whether the draw at `index` of a list in date order is one of the draws of a date that held more
/// than one: its round is above 1, or a draw beside it in the list has its date. `drawOf` gives the
/// draw of an item of the list.
template <class List, class DrawOf> bool sharesItsDate(const List& list, std::size_t index, DrawOf drawOf)
{
    const Draw& draw = drawOf(list[index]);
    return draw.round > 1 || (index > 0 && drawOf(list[index - 1]).date == draw.date) ||
           (index + 1 < list.size() && drawOf(list[index + 1]).date == draw.date);
}

/// sharesItsDate() of a list of draws.
bool sharesItsDate(const DrawList& draws, std::size_t index);

} // namespace kw::views
