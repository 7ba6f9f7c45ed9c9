#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/maintenance/official/officialformat.h"
#include "core/model/expected.h"
#include "core/model/game.h"
#include "data/officialdownload.h"
#include "workspace/operations/drawgap.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kw::workspace {

class Workspace;

/// What an update from official results stored for one game.
struct OfficialUpdate {
    int added = 0;
    int older = 0; ///< draws older than the oldest stored one, left out
    /// The widest stretch the added draws leave without draws after the newest one stored before.
    std::optional<DrawGap> gap = {};
    /// How the download ended: a walk of a service that ended early stored the concursos it read, from
    /// the stored ones on without a gap.
    data::WalkEnd end = data::WalkEnd::Complete;
    int unread = 0; ///< the newer concursos such a walk left unread; 0 when it read none

    /// "added 52 draws" or "up to date"; for a walk that ended early, also why and what is left.
    WindowText summary() const;
};

/// Stores the draws of the reading that the game lacks, in one transaction. The inner result fails
/// when the reading was refused or a draw is stored with other numbers: nothing is stored then. The
/// outer one fails when the database refuses the draws.
Expected<Expected<OfficialUpdate>> storeOfficialDraws(Workspace& workspace, const Game& game,
                                                      const Expected<maintenance::OfficialReading>& reading);

/// Reads a saved results file in `format`, or in the format its content shows, and stores its draws
/// as storeOfficialDraws does. The inner result also fails for a file in none of the formats, and for
/// one whose content shows another format than the game's source takes unless the format is given.
/// The outer one fails when the game's source in the settings file or the database fails.
Expected<Expected<OfficialUpdate>> importOfficialFile(Workspace& workspace, const Game& game,
                                                      const QByteArray& bytes,
                                                      std::optional<maintenance::OfficialFormat> format);

/// Reads the results file at `path` and imports it as importOfficialFile does. The inner result also
/// fails for what is no regular file (a folder, a device, a named pipe) and for a file larger than any
/// results file, which is not read.
Expected<Expected<OfficialUpdate>> importOfficialFileAt(Workspace& workspace, const Game& game,
                                                        const QString& path,
                                                        std::optional<maintenance::OfficialFormat> format);

/// Whether the game has a source of official results. A source the settings file gives wrongly
/// counts as one: updating the game says what is wrong with it.
bool hasOfficialSource(Workspace& workspace, const Game& game);

/// What an update from the lottery operators' own sites asks.
struct UpdateRequest {
    /// The game to update; nothing for every game of the catalogue that has a source (built in, or in
    /// the [Sources] group of the settings file).
    std::optional<Game> game = {};
    QString sourceUrl = {};                                 ///< replaces the game's source address
    std::optional<maintenance::OfficialFormat> format = {}; ///< replaces the format of the game's source
};

/// What an update did for one game.
struct GameUpdate {
    std::string shortName;
    /// The game; nothing when its update could not be set up (its catalogue row, its source in the
    /// settings file or its draws could not be used), and the outcome says why.
    std::optional<Game> game;
    /// The draws stored, or why none were: the site's failure, the results' refusal, a draw stored
    /// with other numbers, the database's failure.
    Expected<OfficialUpdate> outcome;
    /// Where the results were fetched from; empty when the update could not be set up.
    QString sourceUrl = {};
    /// The site gave no results the program could read (it could not be reached, or answered
    /// something else): a file saved from it is the other way.
    bool sourceFailed = false;
};

/// Told how far an update is, in percent (0..97); answers false to stop it.
using UpdateProgress = std::function<bool(int percent)>;

/// An update from the operators' sites, set up on the workspace's thread (the games, the address and
/// format of each one's results and its newest stored draw) and run on any thread.
class SourcesUpdate {
public:
    /// Fails when the catalogue or the draws cannot be read.
    static Expected<SourcesUpdate> prepare(Workspace& workspace, const UpdateRequest& request);

    /// No game to update: none has a source.
    bool isEmpty() const { return m_games.empty(); }

    /// Fetches every game's results, then stores the draws each lacks through a connection of its own
    /// to the database, game by game in short-name order. Fails with "cancelled" when `progress`
    /// stopped it before the sites were all asked: nothing is stored then. Setting `stop` instead ends
    /// the fetching where it is and stores what was read: a service walk under way ends early, and the
    /// games not asked yet fail with "not asked: the update was stopped".
    Expected<std::vector<GameUpdate>> run(const UpdateProgress& progress = {},
                                          const std::atomic<bool>* stop = nullptr) const;

private:
    struct Source {
        Game game;
        maintenance::OfficialFormat format;
        QString url;
        QString newestStored; ///< the date of the game's newest stored draw
    };
    struct Planned {
        std::string shortName;
        Expected<Source> source; ///< fails when the game's update cannot be set up
    };

    QString m_databaseFile;
    std::vector<Planned> m_games;
};

/// Sets up and runs an update from the operators' sites on the calling thread.
Expected<std::vector<GameUpdate>> updateFromSources(Workspace& workspace, const UpdateRequest& request,
                                                    const UpdateProgress& progress = {});

} // namespace kw::workspace
