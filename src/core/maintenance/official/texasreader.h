#pragma once

#include "core/maintenance/official/officialdraw.h"

#include <string_view>

namespace kw::maintenance {

/// The first and last draw of "Lotto Texas with Bonus Ball" (five numbers of 1..44 and a bonus ball
/// from a second drum of 1..44), which the Texas file lists in the same six fields as the other eras.
inline constexpr std::string_view kTexasBonusBallFirstDraw = "2003-05-07";
inline constexpr std::string_view kTexasBonusBallLastDraw = "2006-04-22";

/// Reads the Texas Lottery's `lottotexas.csv`: no header, one draw per line oldest first,
/// `Lotto Texas,M,D,YYYY,n1,..,n6` with the numbers in the order drawn and the year in four digits (a
/// year of two digits, as a spreadsheet may write it, is refused). The file gives no draw numbers, so
/// one date with two sets of numbers is refused. The game has been six numbers
/// (of 50 until 2000-07-15, of 54 since) except from 2003-05-07 to 2006-04-22, when a line holds five
/// numbers and, as its sixth, the bonus ball, which may repeat one of the five: those lines are no
/// draws of a six-number game and are skipped. Lines of another game are skipped too; a file without
/// a Lotto Texas line is refused.
Expected<OfficialReading> readTexasCsv(std::string_view text, const OfficialGame& game);

} // namespace kw::maintenance
