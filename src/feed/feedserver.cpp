#include "feed/feedserver.h"

#include "core/maintenance/drawfeed.h"
#include "data/dataerror.h"
#include "data/drawstore.h"
#include "data/gamecatalog.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QUrlQuery>

namespace kw::feed {

namespace {

QByteArray replyText(const DrawList& draws, int bonusCount, const QString& status)
{
    return QByteArray::fromStdString(maintenance::writeFeedReply(draws, bonusCount, status.toStdString()));
}

} // namespace

FeedServer::FeedServer(const QString& databasePath)
    : m_database(databasePath, data::LotteryDatabase::Access::ReadOnly)
{
    m_database.open();
    const QString parameter = QString::fromLatin1(maintenance::kFeedParameter.data(),
                                                  qsizetype(maintenance::kFeedParameter.size()));
    m_server.route(QStringLiteral("/") + QString::fromLatin1(maintenance::kFeedPath.data(),
                                                             qsizetype(maintenance::kFeedPath.size())),
                   QHttpServerRequest::Method::Get, [this, parameter](const QHttpServerRequest& request) {
                       QByteArray body = reply(request.query().queryItemValue(parameter, QUrl::FullyDecoded));
                       return QHttpServerResponse(QByteArrayLiteral("text/plain; charset=utf-8"),
                                                  std::move(body));
                   });
}

quint16 FeedServer::listen(const QHostAddress& address, quint16 port)
{
    return m_server.listen(address, port);
}

QByteArray FeedServer::reply(const QString& itemno6)
{
    const auto request = maintenance::readFeedRequest(itemno6.toStdString());
    // Only a request that could be read is named in the log, so that no text of the caller's gets in.
    const auto log = [&](const QString& line) {
        if (m_log) {
            m_log(request ? QStringLiteral("itemno6=%1: %2").arg(itemno6, line) : line);
        }
    };
    if (!request) {
        log(QStringLiteral("a request without a date and a game"));
        return replyText({}, 0, QStringLiteral("no draws: ask for itemno6=<yyyy-mm-dd><ShortName>"));
    }
    const QString shortName = QString::fromStdString(request->shortName);
    try {
        const auto game = data::GameCatalog(m_database).findByShortName(shortName);
        if (!game) {
            log(QStringLiteral("no such game"));
            return replyText({}, 0, QStringLiteral("no draws: no game %1 here").arg(shortName));
        }
        const DrawList draws =
            data::DrawStore(m_database, *game).newerThan(QString::fromStdString(request->after));
        const QString count =
            draws.size() == 1 ? QStringLiteral("1 draw") : QStringLiteral("%1 draws").arg(draws.size());
        log(count);
        return replyText(draws, game->bonusCount,
                         QStringLiteral("%1 of %2 after %3")
                             .arg(count, shortName, QString::fromStdString(request->after)));
    } catch (const data::DataError& error) {
        log(error.message());
        return replyText({}, 0, QStringLiteral("no draws: the draws of %1 cannot be read").arg(shortName));
    }
}

} // namespace kw::feed
