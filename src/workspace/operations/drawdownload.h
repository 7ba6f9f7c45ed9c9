#pragma once

#include "core/model/expected.h"
#include "core/model/game.h"

#include <QString>
#include <QUrl>
#include <functional>

namespace kw::workspace {

class Workspace;

/// What a download from the feed (the draw download service) asks.
struct DownloadRequest {
    Game game = {};
    /// The service's base address; empty for the settings file's (BaseUrl of [Download]).
    QString baseUrl = {};
    /// The feed is waited for 13 ticks of this many milliseconds; shorter ticks let tests reach the
    /// time limit quickly.
    int tickInterval = 1500;
};

/// How a download from the feed went.
struct FeedDownload {
    /// Fails when no reply of the feed came: none within the time limit ("no reply of the draw feed
    /// from ... within 19.5 seconds"), or nothing listens at the service's address. Nothing was
    /// written then.
    Expected<void> answered;
    int added = 0; ///< the draws added, in reply order
    /// Fails naming the reply line that stopped the update ("line 4 (...): ..."); the draws before it
    /// were added all the same.
    Expected<void> completed;
};

/// Where a download is: waiting for the feed, or storing the draws of its reply.
enum class DownloadStep { Waiting, Storing };
/// Told the step a download is at, a few times a second while it waits; answers false to stop it.
using DownloadProgress = std::function<bool(DownloadStep step)>;

/// Whether the text is an address the download service can be asked at: http or https.
bool isFeedAddress(const QString& baseUrl);

/// A download of the draws newer than a game's newest stored one, set up on the workspace's thread
/// (the request address, with that date) and run on any thread.
class DrawDownload {
public:
    /// Fails when the base address is no http or https address, or the game's draws cannot be read.
    static Expected<DrawDownload> prepare(Workspace& workspace, const DownloadRequest& request);

    /// Asks the service and waits for a reply of the feed, asking again, after a growing pause, while
    /// the pages lack the marker, until the time limit; then adds the draws of the reply through a
    /// connection of its own to the database. Fails when the service sends what cannot be a reply
    /// (too large, redirected too often), when the database fails, and with "cancelled" when
    /// `progress` stopped it.
    Expected<FeedDownload> run(const DownloadProgress& progress = {}) const;

private:
    QString m_databaseFile;
    Game m_game;
    QUrl m_url;
    int m_tickInterval = 1500;
};

/// Sets up and runs a download on the calling thread.
Expected<FeedDownload> downloadDraws(Workspace& workspace, const DownloadRequest& request,
                                     const DownloadProgress& progress = {});

} // namespace kw::workspace
