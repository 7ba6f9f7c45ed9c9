#include "data/feedclient.h"
#include "feed/feedserver.h"
#include "feedprocess.h"
#include "testdatabase.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::feed::FeedServer;
using kw::testing::makeDraw;
using kw::testing::makeGame;

namespace {

kw::Draw withBonus(kw::Draw draw, int bonus1, int bonus2 = 0)
{
    draw.bonus1 = bonus1;
    draw.bonus2 = bonus2;
    return draw;
}

/// An application folder whose database holds a game of each bonus count.
struct FeedFolder {
    QTemporaryDir dir;

    FeedFolder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        kw::testing::writeLotteryDatabase(
            database(),
            {{makeGame(1, "NOBONUS", "No Bonus", 42),
              {makeDraw("2008-05-03", {1, 2, 3, 4, 5, 6}), makeDraw("2008-05-10", {2, 3, 4, 5, 6, 7}),
               makeDraw("2008-05-14", {3, 4, 5, 6, 7, 8})}},
             {makeGame(2, "TWOBONUS", "Two Bonus", 45, 2),
              {withBonus(makeDraw("2008-05-14", {3, 15, 22, 31, 40, 44}), 7, 12)}}});
    }
    QString database() const { return dir.filePath(QStringLiteral("data/db.sqlite")); }
};

} // namespace

TEST(FeedServer, RepliesWithTheDrawsAfterTheDayOldestFirst)
{
    FeedFolder folder;
    FeedServer server(folder.database());
    EXPECT_EQ(server.reply(QStringLiteral("2008-05-03NOBONUS")),
              "KestrelwingData\n2 draws of NOBONUS after 2008-05-03\n"
              "2008-05-10:02,03,04,05,06,07;\n2008-05-14:03,04,05,06,07,08;\n");
    EXPECT_EQ(server.reply(QStringLiteral("2008-05-10TWOBONUS")),
              "KestrelwingData\n1 draw of TWOBONUS after 2008-05-10\n2008-05-14:03,15,22,31,40,44;07-12\n");
    EXPECT_EQ(server.reply(QStringLiteral("2008-05-14NOBONUS")),
              "KestrelwingData\n0 draws of NOBONUS after 2008-05-14\n");
}

TEST(FeedServer, UnknownGamesAndRequestsItCannotReadGetRepliesWithoutDraws)
{
    FeedFolder folder;
    FeedServer server(folder.database());
    for (const char* value : {"2008-05-03NOSUCHGAME", "", "NOBONUS", "2008-13-03NOBONUS", "2008-05-03Game",
                              "2008-05-03NOBONUS' OR '1'='1"}) {
        const QByteArray reply = server.reply(QString::fromLatin1(value));
        EXPECT_TRUE(reply.startsWith("KestrelwingData\n")) << value;
        EXPECT_EQ(reply.count('\n'), 2) << value << ": " << reply.toStdString();
    }
}

TEST(FeedServer, AnswersTheProgramsRequestOverHttp)
{
    FeedFolder folder;
    FeedServer server(folder.database());
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port, 0);
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(port);

    kw::data::FeedClient client;
    QSignalSpy replied(&client, &kw::data::FeedClient::replied);
    client.start(
        kw::data::FeedClient::requestUrl(base, QStringLiteral("2008-05-10"), QStringLiteral("NOBONUS")));
    ASSERT_TRUE(replied.wait(10000));
    EXPECT_EQ(replied.front().front().toByteArray(), server.reply(QStringLiteral("2008-05-10NOBONUS")));

    // Another address is no feed: not found, and no page the client would take for one.
    QNetworkAccessManager network;
    QNetworkReply* other = network.get(QNetworkRequest(QUrl(base + QStringLiteral("index.html"))));
    QSignalSpy finished(other, &QNetworkReply::finished);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(other->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    other->deleteLater();
}

TEST(FeedProgram, ServesAnApplicationFolderOnAFreePort)
{
    FeedFolder folder;
    const kw::testing::FeedProcess feed(QStringLiteral(KW_FEED_PATH), folder.dir.path());
    ASSERT_TRUE(feed.baseUrl().startsWith(QStringLiteral("http://127.0.0.1:")))
        << feed.baseUrl().toStdString();

    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(
        QUrl(feed.baseUrl() + QStringLiteral("phpdata/drawfeed.php?itemno6=2008-05-10TWOBONUS"))));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(reply->readAll(),
              "KestrelwingData\n1 draw of TWOBONUS after 2008-05-10\n2008-05-14:03,15,22,31,40,44;07-12\n");
    reply->deleteLater();
}

TEST(FeedProgram, WrongOptionsAreUsageErrors)
{
    QTemporaryDir dir;
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--port"), QStringLiteral("70000")},
          QStringList{QStringLiteral("--listen"), QStringLiteral("not-an-address")},
          QStringList{QStringLiteral("--bogus")}, QStringList{QStringLiteral("extra")}}) {
        QProcess feed;
        feed.start(QStringLiteral(KW_FEED_PATH),
                   QStringList{QStringLiteral("--app-dir"), dir.path()} + arguments);
        ASSERT_TRUE(feed.waitForFinished(10000));
        EXPECT_EQ(feed.exitCode(), 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(feed.readAllStandardError().contains("kestrelwing-feed:"));
    }
}
