#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/text/jsonvalue.h"

#include <string>
#include <string_view>

namespace kw::maintenance {

/// Reads lotto.pl's `draw-results/by-gametype` JSON: `items[]`, newest first, each holding the
/// `results[]` of the games drawn with it. Only the `Lotto` results are draws of the game: the
/// `LottoPlus` and `SuperSzansa` results beside them are skipped, and items none of which holds a
/// Lotto result are refused as another game's. From 1965 to 1991 many dates had two Lotto draws,
/// each an item of its own; they become rounds 1 and 2 in the order of their `drawSystemId`. Items
/// are counted from 1.
Expected<OfficialReading> readLottoPlJson(const JsonValue& results, const OfficialGame& game);

/// The Polish date of a lotto.pl `drawDate` such as "2024-10-01T22:00:00Z": its date part. The time
/// is the Warsaw wall-clock time of the draw though it is marked "Z" (21:50 or 22:00 in summer and
/// winter alike, 00:00 for the old Sunday draws): read as UTC and turned into Warsaw time, the
/// Tuesday, Thursday and Saturday draws of 22:00 would fall on the day after, when there is no draw.
/// The time is checked all the same: empty when the text is not a real yyyy-mm-dd date, alone or
/// followed by "T" (or a blank) and a real time of day hh:mm[:ss[.fraction]] with an optional "Z" or
/// offset such as "+02:00".
std::string lottoPlDrawDate(std::string_view drawDate);

} // namespace kw::maintenance
