#include "data/feedclient.h"
#include "feed/feedserver.h"
#include "feedfolder.h"
#include "feedprocess.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using kw::feed::FeedServer;
using kw::testing::FeedFolder;

TEST(FeedServer, RepliesWithTheDrawsAfterTheDayOldestFirst)
{
    FeedFolder folder;
    FeedServer server(folder.workspace);
    EXPECT_EQ(server.reply(QStringLiteral("2008-05-03NOBONUS")),
              "KestrelwingData\n2 draws of NOBONUS after 2008-05-03\n"
              "2008-05-10:02,03,04,05,06,07;\n2008-05-14:03,04,05,06,07,08;\n");
    EXPECT_EQ(server.reply(QStringLiteral("2008-05-10TWOBONUS")),
              "KestrelwingData\n1 draw of TWOBONUS after 2008-05-10\n2008-05-14:03,15,22,31,40,44;07-12\n");
    EXPECT_EQ(server.reply(QStringLiteral("2008-05-14NOBONUS")),
              "KestrelwingData\n0 draws of NOBONUS after 2008-05-14\n");
}

TEST(FeedServer, DamagedStoredDrawsAreNotServedAndNamedOnceInTheLog)
{
    FeedFolder folder;
    kw::testing::execSql(folder.database(),
                         QStringLiteral("INSERT INTO NOBONUS VALUES ('2008-05-17', 1, 2, 3, 4, 5, 300)"));
    kw::testing::execSql(folder.database(),
                         QStringLiteral("INSERT INTO NOBONUS VALUES ('2008-05-21', 6, 5, 4, 3, 2, 1)"));
    FeedServer server(folder.workspace);
    QStringList lines;
    server.setLog([&lines](const QString& line) { lines.append(line); });
    for (int request = 0; request < 2; ++request) {
        EXPECT_EQ(server.reply(QStringLiteral("2008-05-10NOBONUS")),
                  "KestrelwingData\n1 draw of NOBONUS after 2008-05-10\n2008-05-14:03,04,05,06,07,08;\n");
    }
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral(
        "warning: NOBONUS: 2 stored draws are damaged and left out: 2008-05-17 (main number 300")))
        << lines.front().toStdString();
}

TEST(FeedServer, UnknownGamesAndRequestsItCannotReadGetRepliesWithoutDraws)
{
    FeedFolder folder;
    FeedServer server(folder.workspace);
    for (const char* value : {"2008-05-03NOSUCHGAME", "", "NOBONUS", "2008-13-03NOBONUS", "2008-05-03Game",
                              "2008-05-03NOBONUS' OR '1'='1"}) {
        const QByteArray reply = server.reply(QString::fromLatin1(value));
        EXPECT_TRUE(reply.startsWith("KestrelwingData\n")) << value;
        EXPECT_EQ(reply.count('\n'), 2) << value << ": " << reply.toStdString();
    }
}

TEST(FeedServer, WhatARequestSaysIsLoggedQuotedOnOneShortLine)
{
    FeedFolder folder;
    FeedServer server(folder.workspace);
    QStringList lines;
    server.setLog([&lines](const QString& line) { lines.append(line); });
    struct Case {
        const char* name;
        QString itemno6;
    };
    const Case cases[] = {
        {"a huge game name", QStringLiteral("2008-05-10") + QString(1024 * 1024, QLatin1Char('A'))},
        {"a game name on two lines", QStringLiteral("2008-05-10NO\nBONUS")},
        {"many line breaks", QStringLiteral("2008-05-10") + QString(100000, QLatin1Char('\n'))},
        {"terminal controls", QStringLiteral("2008-05-10\x1b]0;title\x07\x1b[2J")},
    };
    for (const Case& c : cases) {
        lines.clear();
        const QByteArray reply = server.reply(c.itemno6);
        ASSERT_EQ(lines.size(), 1) << c.name;
        const QString& line = lines.front();
        EXPECT_LT(line.size(), 300) << c.name; // however long the request
        EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](QChar ch) { return ch.unicode() < 0x20; }))
            << c.name << ": " << line.toStdString();
        EXPECT_TRUE(line.startsWith(QStringLiteral("itemno6=\"2008-05-10"))) << line.toStdString();
        // The reply's status line names the request as shortly.
        EXPECT_LT(reply.size(), 300) << c.name;
        EXPECT_EQ(reply.count('\n'), 2) << c.name;
    }
}

TEST(FeedServer, AnswersTheProgramsRequestOverHttp)
{
    FeedFolder folder;
    FeedServer server(folder.workspace);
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

TEST(FeedProgram, RefusesAFolderWithoutALotteryDatabaseAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing"));
    const QString empty = dir.filePath(QStringLiteral("empty"));
    const QString noDatabase = dir.filePath(QStringLiteral("no-database"));
    QDir(dir.path()).mkpath(QStringLiteral("empty"));
    QDir(dir.path()).mkpath(QStringLiteral("no-database/data"));
    for (const QString& folder : {missing, empty, noDatabase}) {
        QProcess feed;
        feed.start(QStringLiteral(KW_FEED_PATH),
                   {QStringLiteral("--app-dir"), folder, QStringLiteral("--port"), QStringLiteral("0")});
        ASSERT_TRUE(feed.waitForFinished(10000)) << folder.toStdString();
        EXPECT_EQ(feed.exitCode(), 1) << folder.toStdString();
        const QByteArray err = feed.readAllStandardError();
        EXPECT_TRUE(err.startsWith("kestrelwing-feed: ")) << err.toStdString();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_FALSE(feed.readAllStandardOutput().contains("serving"));
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(QDir(empty).isEmpty());
    EXPECT_TRUE(QDir(noDatabase + QStringLiteral("/data")).isEmpty());
}

// Each draw of a date with two goes out with its round, round 2 alone too when round 1 is damaged.
TEST(FeedServer, ServesEachDrawOfATwoRoundDateWithItsRound)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    const QString database = dir.filePath(QStringLiteral("data/db.sqlite"));
    kw::Draw second = kw::testing::makeDraw("2026-06-10", {3, 15, 22, 31, 40, 44});
    second.round = 2;
    kw::testing::writeLotteryDatabase(database,
                                      {{kw::testing::makeGame(1, "ROUNDS", "Rounds", 59),
                                        {kw::testing::makeDraw("2026-06-06", {1, 2, 3, 4, 5, 6}),
                                         kw::testing::makeDraw("2026-06-10", {2, 3, 4, 5, 6, 7}), second}}});
    {
        kw::workspace::Workspace workspace(dir.path(), kw::workspace::Workspace::Access::ReadOnly);
        FeedServer server(workspace);
        EXPECT_EQ(server.reply(QStringLiteral("2026-06-06ROUNDS")),
                  "KestrelwingData\n2 draws of ROUNDS after 2026-06-06\n2026-06-10:02,03,04,05,06,07;\n"
                  "2026-06-10#2:03,15,22,31,40,44;\n");
    }
    kw::testing::execSql(database,
                         QStringLiteral("UPDATE ROUNDS SET Red6 = 300 WHERE ItemNo = '2026-06-10' AND "
                                        "Round = 1"));
    kw::workspace::Workspace workspace(dir.path(), kw::workspace::Workspace::Access::ReadOnly);
    FeedServer server(workspace);
    EXPECT_EQ(server.reply(QStringLiteral("2026-06-06ROUNDS")),
              "KestrelwingData\n1 draw of ROUNDS after 2026-06-06\n2026-06-10#2:03,15,22,31,40,44;\n");
}
