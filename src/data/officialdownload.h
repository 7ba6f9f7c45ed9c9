#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/model/game.h"
#include "data/officialsources.h"
#include "data/webfetch.h"

#include <QString>
#include <functional>

namespace kw::data {

/// Told how far a download is, in percent; answers false to stop it.
using DownloadProgress = std::function<bool(int percent)>;

/// The most concursos asked of CAIXA's service one by one in one update.
inline constexpr int kMostServiceRequests = 1000;

/// Fetches a game's results from its source and reads them. A results file is fetched whole. A
/// service (CAIXA's: a format whose facts say `service`) answers the newest concurso at its address
/// and concurso N at "address/N": the newest is asked first, then each one before it down to the
/// first dated on or before `newestStored` (the date of the newest stored draw), which shows whether
/// the stored draws agree. The failure says why
/// nothing can be stored: the site's, or the results' (naming the concurso of a service answer), or
/// "cancelled" when `progress` stopped it. Runs on any thread.
Expected<maintenance::OfficialReading> downloadOfficialResults(const OfficialSource& source, const Game& game,
                                                               const QString& newestStored,
                                                               const WebFetchLimits& limits,
                                                               const DownloadProgress& progress = {});

} // namespace kw::data
