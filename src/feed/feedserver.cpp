#include "feed/feedserver.h"

#include "core/maintenance/drawfeed.h"
#include "core/model/expected.h"
#include "feed/feedlistener.h"
#include "workspace/operations/drawstatus.h"
#include "workspace/operations/storeddraws.h"
#include "workspace/text.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QUrlQuery>

namespace kw::feed {

namespace {

QByteArray replyText(const DrawList& draws, const GameShape& shape, const QString& status)
{
    return QByteArray::fromStdString(maintenance::writeFeedReply(draws, shape, status.toStdString()));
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
        return replyText({}, {}, QStringLiteral("no draws: ask for itemno6=<yyyy-mm-dd><ShortName>"));
    }
    const auto cannotRead = [&](const Failure& failure) {
        log(asked + QString::fromStdString(failure.message()));
        return replyText({}, {},
                         QStringLiteral("no draws: the draws of %1 cannot be read")
                             .arg(workspace::quoted(QString::fromStdString(request->shortName))));
    };
    const Expected<std::optional<Game>> found =
        attempt([&] { return m_workspace.findGame(QString::fromStdString(request->shortName)); });
    if (!found) {
        return cannotRead(found.failure());
    }
    if (!*found) {
        log(asked + QStringLiteral("no such game"));
        return replyText({}, {},
                         QStringLiteral("no draws: no game %1 here")
                             .arg(workspace::quoted(QString::fromStdString(request->shortName))));
    }
    // From here on the names are the catalogue's.
    const Game& game = **found;
    // The damaged rows a reader leaves out are named once per game while the service runs.
    if (m_checkedGames.insert(game.shortName).second) {
        const Expected<std::vector<maintenance::DamagedDraw>> damaged =
            workspace::damagedDraws(m_workspace, game);
        if (!damaged) {
            return cannotRead(damaged.failure());
        }
        if (!damaged->empty()) {
            log(QStringLiteral("warning: ") +
                QString::fromStdString(maintenance::damagedDrawsWarning(game.shortName, *damaged)));
        }
    }
    const Expected<DrawList> draws = workspace::drawsAfter(m_workspace, game, request->after);
    if (!draws) {
        return cannotRead(draws.failure());
    }
    const QString count =
        draws->size() == 1 ? QStringLiteral("1 draw") : QStringLiteral("%1 draws").arg(draws->size());
    log(asked + count);
    return replyText(
        *draws, game.shape(),
        QStringLiteral("%1 of %2 after %3")
            .arg(count, QString::fromStdString(game.shortName), QString::fromStdString(request->after)));
}

} // namespace kw::feed
