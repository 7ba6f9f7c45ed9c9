#pragma once

#include "core/maintenance/official/officialdraw.h"

#include <string_view>

namespace kw::maintenance {

/// Reads the Australian `Tattslotto.csv` layout: no header, every field quoted, one draw per line
/// oldest first: draw number, date yyyymmdd, the six main numbers in the order drawn, the two
/// supplementary numbers (the bonus numbers), then the dividend per winning entry of each division
/// ("$397,025.97"; five divisions in older files, six in later ones), kept as the draw's prizes. A line
/// of fewer fields, or of more than six dividends, is refused.
Expected<OfficialReading> readTattsCsv(std::string_view text, const OfficialGame& game);

} // namespace kw::maintenance
