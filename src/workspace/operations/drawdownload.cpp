/*
 * Fetches new draws from the feed and stores them, in two phases. prepare() reads all that needs
 * the workspace (database path, newest date, address) into the object, so run() touches no
 * workspace. run() turns the client's signals into one outcome with a local event loop: either a
 * reply or an ending. Only a reply goes on to the database.
 */
#include "workspace/operations/drawdownload.h"

#include "data/drawstore.h"
#include "data/feedclient.h"
#include "data/feedupdate.h"
#include "data/lotterydatabase.h"
#include "workspace/workspace.h"

#include <QEventLoop>
#include <QTimer>
#include <optional>

namespace kw::workspace {

namespace {

/// How often a download that waits for the feed asks whether it is still wanted.
constexpr int kPollInterval = 100;

// The reason goes into `answered`, so a silent service is a successful result that carries a
// failure, unlike a refusal or a cancel, which fail the whole run.
FeedDownload unanswered(const QString& why)
{
    FeedDownload download;
    download.answered = Failure(why);
    return download;
}

} // namespace

bool isFeedAddress(const QString& baseUrl)
{
    // Only whether the address can be built counts; the URL is dropped, so an empty date and game
    // will do.
    return attempt([&] { data::FeedClient::requestUrl(baseUrl, QString(), QString()); }).ok();
}

Expected<DrawDownload> DrawDownload::prepare(Workspace& workspace, const DownloadRequest& request)
{
    return attempt([&] {
        DrawDownload download;
        download.m_databaseFile = workspace.paths().lotteryDatabase();
        download.m_game = request.game;
        download.m_tickInterval = request.tickInterval;
        const QString newest = data::DrawStore(workspace.database(), request.game).newestDate();
        const QString base =
            request.baseUrl.isEmpty() ? workspace.settings().downloadBaseUrl() : request.baseUrl;
        download.m_url =
            data::FeedClient::requestUrl(base, newest, QString::fromStdString(request.game.shortName));
        return download;
    });
}

Expected<FeedDownload> DrawDownload::run(const DownloadProgress& progress) const
{
    // Messages name the service without the query, which carries the details of the request.
    const QString service = m_url.toString(QUrl::RemoveQuery);
    data::FeedClient client;
    client.setTickInterval(m_tickInterval);
    QEventLoop loop;
    QByteArray reply;
    // What the wait ends with when no reply of the feed came.
    std::optional<Expected<FeedDownload>> ending;
    // Setting `ending` before the loop quits is what later tells a failed wait from a reply, even
    // a reply with an empty body.
    const auto end = [&](Expected<FeedDownload> how) {
        ending = std::move(how);
        loop.quit();
    };
    QObject::connect(&client, &data::FeedClient::replied, &loop, [&](const QByteArray& body) {
        reply = body;
        loop.quit();
    });
    QObject::connect(&client, &data::FeedClient::timedOut, &loop, [&] {
        // With 13 ticks of 1500 ms: 1500 * 13 / 1000.0 = 19.5. Dividing by the integer 1000 would
        // give 19.
        end(unanswered(QStringLiteral("no reply of the draw feed from %1 within %2 seconds")
                           .arg(service)
                           .arg(m_tickInterval * data::FeedClient::kTickLimit / 1000.0)));
    });
    QObject::connect(&client, &data::FeedClient::unreachable, &loop, [&] {
        end(unanswered(
            QStringLiteral("the download service at %1 refused the connection: nothing listens there")
                .arg(service)));
    });
    QObject::connect(&client, &data::FeedClient::refused, &loop,
                     [&](const QString& reason) { end(Failure(reason)); });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!progress(DownloadStep::Waiting)) {
            client.stop();
            end(Failure("cancelled"));
        }
    });
    // An empty `progress` must not be called, so without one the timer stays off and the wait
    // cannot be cancelled.
    if (progress) {
        poll.start(kPollInterval);
    }
    // Started only after the handlers are connected, so that no signal can come before someone
    // listens.
    client.start(m_url);
    loop.exec();
    if (ending) {
        return *ending;
    }
    // The last point where a cancel is heeded: from here on `progress` is not asked again.
    if (progress && !progress(DownloadStep::Storing)) {
        return Failure("cancelled");
    }
    return attempt([&] {
        data::LotteryDatabase database(m_databaseFile);
        database.open();
        data::DrawStore store(database, m_game);
        // A bad reply line does not fail the run: it comes back in `completed`, beside the count
        // of draws added before it.
        const data::FeedUpdate update = data::addFeedDraws(reply, store);
        FeedDownload download;
        download.added = update.added;
        download.completed = update.completed;
        return download;
    });
}

Expected<FeedDownload> downloadDraws(Workspace& workspace, const DownloadRequest& request,
                                     const DownloadProgress& progress)
{
    const Expected<DrawDownload> download = DrawDownload::prepare(workspace, request);
    if (!download) {
        return download.failure();
    }
    return download->run(progress);
}

} // namespace kw::workspace
