#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/maintenance/official/officialformat.h"
#include "core/model/failure.h"
#include "core/model/game.h"
#include "data/officialdownload.h"

#include <QByteArray>
#include <optional>
#include <string>

namespace kw::workspace {

class Workspace;

/// What an update from official results did: the draws it added, or why it stored nothing.
struct OfficialUpdate {
    std::string error; ///< empty when the draws were stored
    int added = 0;
    int older = 0; ///< draws older than the oldest stored one, left out

    bool ok() const { return error.empty(); }
    /// "added 52 draws", "up to date", or the error.
    std::string summary() const;
};

/// Stores the draws of the reading that the game lacks, in one transaction. A draw stored with
/// other numbers stores nothing, and so does a refused reading. Throws Failure when the database
/// refuses them.
OfficialUpdate storeOfficialDraws(Workspace& workspace, const Game& game,
                                  const maintenance::OfficialReading& reading);

/// Reads a saved results file in `format`, or in the format its content shows, and stores its draws
/// as storeOfficialDraws does. A file whose content shows another format than the game's source is
/// refused unless the format is given.
OfficialUpdate importOfficialFile(Workspace& workspace, const Game& game, const QByteArray& bytes,
                                  std::optional<maintenance::OfficialFormat> format);

/// The game's source as the settings file gives it, with its address or format replaced when given.
/// Nothing when the game has no source and none is given. Throws Failure for a bad settings value.
std::optional<data::OfficialSource> sourceOf(Workspace& workspace, const Game& game, const QString& url = {},
                                             std::optional<maintenance::OfficialFormat> format = {});

/// Fetches the game's results from the source and stores them, on the calling thread.
OfficialUpdate updateFromSource(Workspace& workspace, const Game& game, const data::OfficialSource& source,
                                const data::WebFetchLimits& limits = {});

} // namespace kw::workspace
