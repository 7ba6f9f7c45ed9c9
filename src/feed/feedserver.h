#pragma once

#include "core/model/failure.h"
#include "workspace/workspace.h"

#include <QByteArray>
#include <QHostAddress>
#include <QHttpServer>
#include <QString>
#include <functional>
#include <set>
#include <string>

namespace kw::feed {

class FeedListener;

/// The draw download service. It answers `GET /phpdata/drawfeed.php?itemno6=<date><ShortName>` with
/// a feed reply holding the draws of that game dated after that day, oldest first. An unknown game or
/// a request it cannot read gets a reply without draws, never an error page. It opens the lottery
/// database read-only, so that serving never stands in the way of the program that keeps the draws.
///
/// The program asks once per connection, so every answer says `Connection: close` and the connection
/// is closed once the answer is written. How many connections are served at once, and how long one
/// may stay idle, is bounded (see FeedListener).
class FeedServer {
public:
    /// Serves the workspace's database, which it opens now (read-only, for a read-only workspace);
    /// throws Failure when it cannot.
    explicit FeedServer(workspace::Workspace& workspace);

    /// Starts listening; port 0 picks a free one. Returns the port, 0 when it cannot listen.
    quint16 listen(const QHostAddress& address, quint16 port);

    /// The reply to a request whose `itemno6` is `value`.
    QByteArray reply(const QString& value);

    /// Receives one line per request served, and a warning now and then when connections are turned
    /// away or cannot be accepted. What the request says is shown quoted and cut short.
    void setLog(std::function<void(const QString&)> log) { m_log = std::move(log); }

    /// The most connections served at once (FeedListener::kDefaultConnectionLimit unless set).
    void setConnectionLimit(int connections);
    int connectionLimit() const;
    /// Milliseconds a connection may go without traffic (FeedListener::kDefaultIdleTimeout unless set).
    void setIdleTimeout(int milliseconds);
    int idleTimeout() const;
    /// The connections open now, not counting those being turned away.
    int openConnections() const;

private:
    void log(const QString& line) const;

    workspace::Workspace& m_workspace;
    QHttpServer m_server;
    FeedListener* m_listener; ///< a child of m_server
    std::function<void(const QString&)> m_log;
    std::set<std::string> m_checkedGames;
};

} // namespace kw::feed
