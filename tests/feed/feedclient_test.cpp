#include "data/feedclient.h"
#include "fakefeed.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

using kw::data::FeedClient;
using kw::testing::FakeFeed;

namespace {

const QByteArray kReply = "KestrelwingData\n1 draw\n2008-05-14:03,15,22,31,40,44;07-12\n";

QUrl requestTo(const QString& baseUrl)
{
    return FeedClient::requestUrl(baseUrl, QStringLiteral("2008-05-10"), QStringLiteral("TEST42"));
}

/// A service that answers every request with a redirect to itself, counting the requests.
class RedirectLoop : public QObject {
public:
    RedirectLoop()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n")) {
                        return;
                    }
                    ++m_requests;
                    socket->write("HTTP/1.1 302 Found\r\nLocation: " + baseUrl().toLatin1() +
                                  "again\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }
    int requests() const { return m_requests; }

private:
    QTcpServer m_server;
    int m_requests = 0;
};

/// A client whose time limit passes in 13 x 100 ms.
struct Client {
    FeedClient client;
    QSignalSpy replied{&client, &FeedClient::replied};
    QSignalSpy timedOut{&client, &FeedClient::timedOut};
    QSignalSpy refused{&client, &FeedClient::refused};
    QSignalSpy unreachable{&client, &FeedClient::unreachable};

    explicit Client(int tickMs = 100) { client.setTickInterval(tickMs); }
    // Waits until the attempt is over, one way or another.
    void run(const QUrl& url)
    {
        client.start(url);
        for (int i = 0; i < 600 && client.isWaiting(); ++i) {
            replied.wait(50);
        }
    }
};

} // namespace

TEST(FeedClient, ASlowServiceIsWaitedFor)
{
    FakeFeed feed({kReply}, 700);
    Client c;
    c.run(requestTo(feed.baseUrl()));
    ASSERT_EQ(c.replied.size(), 1);
    EXPECT_EQ(c.replied.front().front().toByteArray(), kReply);
    EXPECT_EQ(c.timedOut.size(), 0);
    EXPECT_EQ(feed.requests(), 1);
}

TEST(FeedClient, APageWithoutTheMarkerIsAskedForAgain)
{
    FakeFeed feed({"<html>busy</html>", "<html>still busy</html>", kReply});
    Client c(1000);
    c.run(requestTo(feed.baseUrl()));
    ASSERT_EQ(c.replied.size(), 1);
    EXPECT_EQ(c.replied.front().front().toByteArray(), kReply);
    EXPECT_EQ(feed.requests(), 3);
}

TEST(FeedClient, OnlyPagesWithoutTheMarkerEndAtTheTimeLimit)
{
    FakeFeed feed({"<html>not the feed</html>"});
    Client c;
    c.run(requestTo(feed.baseUrl()));
    EXPECT_EQ(c.timedOut.size(), 1);
    EXPECT_EQ(c.replied.size(), 0);
    EXPECT_GE(feed.requests(), 2);
    const int asked = feed.requests();
    QTest::qWait(700);
    EXPECT_EQ(feed.requests(), asked); // nothing is asked for after the limit
}

TEST(FeedClient, AnAddressWhereNothingListensEndsTheAttemptAtOnce)
{
    // A port that was free a moment ago: the connection is refused, and again when asked once more.
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    Client c(10000); // a time limit far beyond the test
    c.run(requestTo(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    EXPECT_EQ(c.unreachable.size(), 1);
    EXPECT_EQ(c.timedOut.size(), 0);
}

TEST(FeedClient, AServiceThatKeepsFailingIsAskedLessAndLessOften)
{
    FakeFeed feed({"<html>500 Internal Server Error</html>"});
    Client c(300); // gives up after 3.9 s; pausing 0.5 s each time would ask 8 times by then
    c.run(requestTo(feed.baseUrl()));
    EXPECT_EQ(c.timedOut.size(), 1);
    EXPECT_GE(feed.requests(), 2);
    EXPECT_LE(feed.requests(), 5);
}

TEST(FeedClient, ARedirectLoopEndsTheAttemptAfterAFewRequests)
{
    RedirectLoop loop;
    Client c;
    c.run(requestTo(loop.baseUrl()));
    ASSERT_EQ(c.refused.size(), 1);
    EXPECT_TRUE(c.refused.front().front().toString().contains(QStringLiteral("redirected")));
    EXPECT_EQ(c.timedOut.size(), 0);
    // The request and its redirects; Qt may send one again when the service closes a connection under it.
    const int asked = loop.requests();
    EXPECT_GE(asked, 1 + FeedClient::kMostRedirects);
    EXPECT_LE(asked, 2 * (1 + FeedClient::kMostRedirects));
    QTest::qWait(700);
    EXPECT_EQ(loop.requests(), asked); // and none after
}

TEST(FeedClient, AReplyLargerThanAFeedCanBeIsRefused)
{
    FakeFeed feed({"KestrelwingData\n" + QByteArray(FeedClient::kLargestReply + 1, 'x')});
    Client c(FeedClient::kTickInterval); // the full time limit: a loaded machine may send the megabyte slowly
    c.run(requestTo(feed.baseUrl()));
    EXPECT_EQ(c.refused.size(), 1);
    EXPECT_EQ(c.replied.size(), 0);
    EXPECT_EQ(c.timedOut.size(), 0);
}

TEST(FeedClient, StartingAgainBeginsANewAttempt)
{
    FakeFeed feed({"not yet"});
    Client c; // gives up 1.3 s after the start
    c.client.start(requestTo(feed.baseUrl()));
    QTest::qWait(800);
    c.client.start(requestTo(feed.baseUrl())); // the tick count starts from 0 again
    QTest::qWait(800);
    EXPECT_TRUE(c.client.isWaiting());
    EXPECT_TRUE(c.timedOut.wait(5000));
    EXPECT_EQ(c.timedOut.size(), 1);
}
