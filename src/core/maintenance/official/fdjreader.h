#pragma once

#include "core/maintenance/official/officialdraw.h"

#include <string_view>

namespace kw::maintenance {

/// Reads the French operator FDJ's EuroMillions results (`euromillions_202002.csv`, the file inside
/// `euromillions_202002.zip`, and the files of the earlier years in the same layout): `;`-separated
/// fields under a header that names them (each row with as many fields as the header, besides the
/// empty one the ';' ending a line leaves), of which these are read: `date_de_tirage` (DD/MM/YYYY, or
/// yyyymmdd in the oldest files), `boule_1`..`boule_5` and `etoile_1`, `etoile_2` in the order drawn
/// (the two Lucky Stars, the second drum) and `annee_numero_de_tirage`, the draw's number. The text may
/// be UTF-8 or ISO-8859-1: every field read is plain ASCII. The draws of the earlier matrices (9 stars
/// until 2011-05-06, 11 until 2016-09-23) are skipped as another game's.
Expected<OfficialReading> readFdjCsv(std::string_view text, const OfficialGame& game);

} // namespace kw::maintenance
