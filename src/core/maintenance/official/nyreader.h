#pragma once

#include "core/maintenance/official/officialdraw.h"

#include <string_view>

namespace kw::maintenance {

/// Reads New York State's open-data CSV of Powerball ("Lottery Powerball Winning Numbers: Beginning
/// 2010") or of Mega Millions ("... Beginning 2002"), newest first: the quoted header "Draw Date",
/// "Winning Numbers" and, for Mega Millions, "Mega Ball", then one row per draw with the date
/// written MM/DD/YYYY and the winning numbers joined by blanks (Powerball's five white balls and then
/// the Powerball, Mega Millions' five white balls, its Mega Ball in its own column), each row with as
/// many fields as the header. The file lists every matrix the game has had; only the draws of the
/// game's own (Powerball's 5/69 + 1/26 since 2015-10-07, say) are its draws, the others are skipped,
/// and a file with none of them is refused.
Expected<OfficialReading> readNyCsv(std::string_view text, const OfficialGame& game);

} // namespace kw::maintenance
