#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/model/game.h"
#include "data/officialsources.h"
#include "data/webfetch.h"

#include <QString>
#include <atomic>
#include <functional>

namespace kw::data {

/// Told how far a download is, in percent; answers false to stop it.
using DownloadProgress = std::function<bool(int percent)>;

/// The most concursos asked of CAIXA's service one by one in one update.
inline constexpr int kMostServiceRequests = 1000;

/// How long a walk of a service may take in all, whatever each request takes.
inline constexpr int kServiceWalkSeconds = 300;

/// What bounds a walk of a service besides each request's own limits.
struct ServiceWalk {
    int seconds = kServiceWalkSeconds;
    /// Set, from any thread, to end the walk with the concursos read so far (Stop in the window).
    const std::atomic<bool>* stop = nullptr;
};

/// How a download ended.
enum class WalkEnd {
    Complete,  ///< every concurso after the stored ones was read (or the results are a file)
    OutOfTime, ///< the walk's time ran out
    Stopped,   ///< the walk was stopped
    TooMany,   ///< more concursos are missing than one update asks for
};

/// What a download read.
struct OfficialDownload {
    /// The draws read. When a walk ended early these are the concursos from the newest stored one up
    /// to the last read without a gap, so that the next update goes on where this one ended.
    maintenance::OfficialReading reading;
    WalkEnd end = WalkEnd::Complete;
    /// The service's concursos newer than those read, left unread by a walk that ended early; 0 when
    /// it ended before it found where the stored draws end, and read nothing.
    int unread = 0;
};

/// Fetches a game's results from its source and reads them. A results file is fetched whole. A
/// service (CAIXA's: a format whose facts say `service`) answers the newest concurso at its address
/// and concurso N at "address/N": the newest is asked first, then the concursos before it, growing
/// steps back and then halving them, until the newest one dated on or before `newestStored` (the
/// date of the newest stored draw) is found, which shows whether the stored draws agree; then each
/// concurso after it, oldest first. A walk that runs out of `walk`'s time, is stopped, or would ask
/// for more than kMostServiceRequests concursos ends early with what it read so far. The failure says
/// why nothing can be stored: the site's, or the results' (naming the concurso of a service answer),
/// or "cancelled" when `progress` stopped it. Runs on any thread.
Expected<OfficialDownload> downloadOfficialResults(const OfficialSource& source, const Game& game,
                                                   const QString& newestStored, const WebFetchLimits& limits,
                                                   const DownloadProgress& progress = {},
                                                   const ServiceWalk& walk = {});

} // namespace kw::data
