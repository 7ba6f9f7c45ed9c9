#pragma once

#include "core/maintenance/official/officialdraw.h"

#include <string_view>

namespace kw::maintenance {

/// The product code of Lotto 6/49 in BCLC's files.
inline constexpr std::string_view kBclcLotto649 = "649";

/// Reads BCLC's `649.csv` (the file inside `649.zip`): the quoted header "PRODUCT","DRAW NUMBER",
/// "SEQUENCE NUMBER","DRAW DATE","NUMBER DRAWN 1".."6","BONUS NUMBER", then one row per draw, CRLF or
/// LF, each row with as many fields as the header. Only the rows of `product` with sequence number 0 are
/// draws of the game; rows of other products and later sequence numbers of a draw (extra draws on the same
/// ticket) are skipped, and a file without a row of `product` is refused as another game's. The `649.zip`
/// itself is refused: the file inside it is what this reads.
Expected<OfficialReading> readBclcCsv(std::string_view text, const OfficialGame& game,
                                      std::string_view product = kBclcLotto649);

} // namespace kw::maintenance
