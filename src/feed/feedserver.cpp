#include "feed/feedserver.h"

#include "core/maintenance/drawfeed.h"
#include "core/model/failure.h"
#include "feed/feedlistener.h"
#include "workspace/text.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QUrlQuery>

namespace kw::feed {

namespace {

QByteArray replyText(const DrawList& draws, int bonusCount, const QString& status)
{
    return QByteArray::fromStdString(maintenance::writeFeedReply(draws, bonusCount, status.toStdString()));
}

// Writes the answer and closes the connection once it is written.
void answerAndClose(QHttpServerResponder&& responder, const QByteArray& body,
                    QHttpServerResponder::StatusCode status)
{
    QTcpSocket* socket = responder.socket();
    responder.write(body,
                    {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/plain; charset=utf-8")},
                     {QByteArrayLiteral("Connection"), QByteArrayLiteral("close")}},
                    status);
    socket->disconnectFromHost();
}

} // namespace

FeedServer::FeedServer(workspace::Workspace& workspace)
    : m_workspace(workspace), m_listener(new FeedListener(&m_server))
{
    m_workspace.database();
    m_listener->setLog([this](const QString& line) { log(line); });
    const QString parameter = workspace::qtext(maintenance::kFeedParameter);
    m_server.route(QStringLiteral("/") + workspace::qtext(maintenance::kFeedPath),
                   QHttpServerRequest::Method::Get,
                   [this, parameter](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                       answerAndClose(std::move(responder),
                                      reply(request.query().queryItemValue(parameter, QUrl::FullyDecoded)),
                                      QHttpServerResponder::StatusCode::Ok);
                   });
    m_server.setMissingHandler([](const QHttpServerRequest&, QHttpServerResponder&& responder) {
        answerAndClose(std::move(responder), QByteArray(), QHttpServerResponder::StatusCode::NotFound);
    });
}

quint16 FeedServer::listen(const QHostAddress& address, quint16 port)
{
    if (m_listener->isListening() || !m_listener->listen(address, port)) {
        return 0;
    }
    m_server.bind(m_listener);
    return m_listener->serverPort();
}

void FeedServer::setConnectionLimit(int connections)
{
    m_listener->setConnectionLimit(connections);
}

void FeedServer::setIdleTimeout(int milliseconds)
{
    m_listener->setIdleTimeout(milliseconds);
}

int FeedServer::connectionLimit() const
{
    return m_listener->connectionLimit();
}

int FeedServer::idleTimeout() const
{
    return m_listener->idleTimeout();
}

int FeedServer::openConnections() const
{
    return m_listener->openConnections();
}

void FeedServer::log(const QString& line) const
{
    if (m_log) {
        m_log(line);
    }
}

QByteArray FeedServer::reply(const QString& value)
{
    // The value is the caller's: it is named quoted and cut short, so that it can neither flood the log
    // nor split its line.
    const QString asked = QStringLiteral("itemno6=%1: ").arg(workspace::quoted(value));
    const auto request = maintenance::readFeedRequest(value.toStdString());
    if (!request) {
        log(asked + QStringLiteral("a request without a date and a game"));
        return replyText({}, 0, QStringLiteral("no draws: ask for itemno6=<yyyy-mm-dd><ShortName>"));
    }
    try {
        const auto game = m_workspace.findGame(QString::fromStdString(request->shortName));
        if (!game) {
            log(asked + QStringLiteral("no such game"));
            return replyText({}, 0,
                             QStringLiteral("no draws: no game %1 here")
                                 .arg(workspace::quoted(QString::fromStdString(request->shortName))));
        }
        // From here on the names are the catalogue's.
        const QString shortName = QString::fromStdString(game->shortName);
        const auto store = m_workspace.drawStore(*game);
        // The damaged rows a reader leaves out are named once per game while the service runs.
        if (m_checkedGames.insert(game->shortName).second) {
            if (const auto damaged = store.damagedDraws(); !damaged.empty()) {
                log(QStringLiteral("warning: ") +
                    QString::fromStdString(maintenance::damagedDrawsWarning(game->shortName, damaged)));
            }
        }
        const DrawList draws = store.newerThan(QString::fromStdString(request->after));
        const QString count =
            draws.size() == 1 ? QStringLiteral("1 draw") : QStringLiteral("%1 draws").arg(draws.size());
        log(asked + count);
        return replyText(draws, game->bonusCount,
                         QStringLiteral("%1 of %2 after %3")
                             .arg(count, shortName, QString::fromStdString(request->after)));
    } catch (const Failure& error) {
        log(asked + QString::fromStdString(error.message()));
        return replyText({}, 0,
                         QStringLiteral("no draws: the draws of %1 cannot be read")
                             .arg(workspace::quoted(QString::fromStdString(request->shortName))));
    }
}

} // namespace kw::feed
