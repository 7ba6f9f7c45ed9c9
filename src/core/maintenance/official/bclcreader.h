#pragma once

#include "core/maintenance/official/officialdraw.h"

#include <string_view>

namespace kw::maintenance {

/// The product codes of Lotto 6/49 and Lotto Max in BCLC's files.
inline constexpr std::string_view kBclcLotto649 = "649";
inline constexpr std::string_view kBclcLottoMax = "LOTTO MAX";

/// Reads BCLC's `649.csv` (the file inside `649.zip`), or its `LOTTOMAX.csv`: the quoted header
/// "PRODUCT","DRAW NUMBER","SEQUENCE NUMBER","DRAW DATE","NUMBER DRAWN 1".."6" (.."7" for Lotto Max),
/// "BONUS NUMBER", then one row per draw, CRLF or LF, each row with as many fields as the header; the
/// game's k numbers are read. Only the rows of `product` with sequence number 0 are draws of the game;
/// rows of other products and later sequence numbers of a draw (extra draws on the same ticket, Lotto
/// Max's MaxMillions) are skipped, as are the draws of another matrix of the product (Lotto Max's 7/49
/// draws before 2019-05-14), and a file without a row of `product` is refused as another game's. The
/// zip archive itself is refused: the file inside it is what this reads.
Expected<OfficialReading> readBclcCsv(std::string_view text, const OfficialGame& game,
                                      std::string_view product = kBclcLotto649);

} // namespace kw::maintenance
