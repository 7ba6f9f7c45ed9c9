#include "cli/commands/downloadcommand.h"

#include "cli/commandcontext.h"
#include "core/model/failure.h"
#include "data/feedclient.h"
#include "data/feedupdate.h"

#include <QEventLoop>

namespace kw::cli {

namespace {

QUrl requestUrl(CommandContext& context, const Arguments& arguments, const data::DrawStore& store)
{
    const QString shortName = QString::fromStdString(store.game().shortName);
    if (!arguments.has(QStringLiteral("--base-url"))) {
        return data::FeedClient::requestUrl(context.settings().downloadBaseUrl(), store.newestDate(),
                                            shortName);
    }
    try {
        return data::FeedClient::requestUrl(arguments.value(QStringLiteral("--base-url")), store.newestDate(),
                                            shortName);
    } catch (const Failure&) {
        throw UsageError(QStringLiteral("--base-url needs an http or https address"));
    }
}

// Waits for the feed as the Data Download window does: repeats until a feed reply or the time limit.
QByteArray fetch(const QUrl& url)
{
    data::FeedClient client;
    QEventLoop loop;
    QByteArray reply;
    QString failure;
    QObject::connect(&client, &data::FeedClient::replied, &loop, [&](const QByteArray& body) {
        reply = body;
        loop.quit();
    });
    QObject::connect(&client, &data::FeedClient::timedOut, &loop, [&] {
        failure = QStringLiteral("no reply of the draw feed from %1 within %2 seconds")
                      .arg(url.toString(QUrl::RemoveQuery))
                      .arg(data::FeedClient::kTickInterval * data::FeedClient::kTickLimit / 1000.0);
        loop.quit();
    });
    QObject::connect(&client, &data::FeedClient::unreachable, &loop, [&] {
        failure = QStringLiteral("the download service at %1 refused the connection: nothing listens there")
                      .arg(url.toString(QUrl::RemoveQuery));
        loop.quit();
    });
    QObject::connect(&client, &data::FeedClient::refused, &loop, [&](const QString& reason) {
        failure = reason;
        loop.quit();
    });
    client.start(url);
    loop.exec();
    if (!failure.isEmpty()) {
        throw Failure(failure);
    }
    return reply;
}

int runDownload(CommandContext& context, const Arguments& arguments)
{
    const Game game = context.game(arguments);
    data::DrawStore store = context.drawStore(game);
    const QByteArray reply = fetch(requestUrl(context, arguments, store));
    const data::FeedUpdate update = data::addFeedDraws(reply, store);
    context.print(QStringLiteral("added %1\n").arg(update.added).toUtf8());
    if (!update.error.isEmpty()) {
        throw Failure(QStringLiteral("the download stopped at %1").arg(update.error));
    }
    return 0;
}

} // namespace

Command downloadCommand()
{
    return {QStringLiteral("download"),
            QStringLiteral("adds the draws the download service has after the newest stored one"),
            QStringLiteral("download [--game SHORT] [--base-url URL]"),
            {{QStringLiteral("--game"), QStringLiteral("--base-url")}, {}, 0, 0},
            runDownload};
}

} // namespace kw::cli
