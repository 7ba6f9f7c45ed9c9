#include "../feed/feedprocess.h"
#include "clirunner.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using kw::testing::CliRun;
using kw::testing::FeedProcess;
using kw::testing::runCli;
using kw::testing::writeFile;

namespace {

QString feedExecutable()
{
    return QFileInfo(QStringLiteral(KW_CLI_PATH)).absolutePath() + QStringLiteral("/kestrelwing-feed");
}

const QStringList kGame = {QStringLiteral("--game"), QStringLiteral("CA649")};

QByteArray daysAgo(int days)
{
    return QDate::currentDate().addDays(-days).toString(Qt::ISODate).toLatin1();
}

/// An application folder that the program set up, holding the built-in draws: one the service can
/// serve.
QString seededFolder(const QTemporaryDir& dir)
{
    EXPECT_EQ(runCli(dir.path(), {QStringLiteral("games")}).exitCode, 0);
    return dir.path();
}

/// A client's application folder whose settings point the download at `baseUrl`.
void pointAt(const QTemporaryDir& dir, const QString& baseUrl)
{
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    writeFile(dir, QStringLiteral("data/Drawbook.ini"), "[Download]\nBaseUrl=" + baseUrl.toUtf8() + "\n");
}

} // namespace

TEST(DownloadCommand, AddsTheDrawsTheServiceHasAfterTheNewestStoredOne)
{
    // The service's folder holds two draws more than the built-in history, of the last few days.
    QTemporaryDir served;
    const QByteArray first = daysAgo(5);
    const QByteArray second = daysAgo(1);
    const QString newer = writeFile(served, QStringLiteral("newer.csv"),
                                    "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n" + first + ",1,2,3,4,5,6,7,\n" +
                                        second + ",3,9,18,27,36,45,,\n");
    ASSERT_EQ(
        runCli(served.path(), QStringList{QStringLiteral("import")} + kGame + QStringList{newer}).exitCode,
        0);
    const FeedProcess feed(feedExecutable(), served.path());
    ASSERT_FALSE(feed.baseUrl().isEmpty());

    QTemporaryDir dir;
    pointAt(dir, feed.baseUrl());
    const CliRun run = runCli(dir.path(), QStringList{QStringLiteral("download")} + kGame);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "added 2\n");
    const CliRun draws =
        runCli(dir.path(), QStringList{QStringLiteral("draws")} + kGame +
                               QStringList{QStringLiteral("--from"), QString::fromLatin1(first)});
    EXPECT_EQ(draws.out, "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n" + first + ",1,2,3,4,5,6,7,\n" +
                             second + ",3,9,18,27,36,45,,\n");

    const CliRun again = runCli(dir.path(), QStringList{QStringLiteral("download")} + kGame +
                                                QStringList{QStringLiteral("--base-url"), feed.baseUrl()});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, "added 0\n");
}

TEST(DownloadCommand, ANonHttpBaseAddressIsAUsageError)
{
    QTemporaryDir dir;
    const CliRun run = runCli(dir.path(), {QStringLiteral("download"), QStringLiteral("--base-url"),
                                           QStringLiteral("ftp://127.0.0.1/")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("usage: kestrelwing-cli"));
}

TEST(DownloadCommand, NoServiceFailsAtOnceWithOneLine)
{
    QString gone;
    {
        QTemporaryDir served;
        const FeedProcess feed(feedExecutable(), seededFolder(served));
        gone = feed.baseUrl(); // nothing listens there once the service has ended
    }
    ASSERT_FALSE(gone.isEmpty());
    QTemporaryDir dir;
    const CliRun run = runCli(dir.path(), {QStringLiteral("download"), QStringLiteral("--base-url"), gone});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count('\n'), 1);
    EXPECT_TRUE(run.err.contains("refused the connection")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

TEST(DownloadCommand, ADrawDatedAfterTodayIsRefusedAndNothingIsStored)
{
    QTemporaryDir served;
    const QString future = writeFile(served, QStringLiteral("future.csv"),
                                     "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n9999-12-31,1,2,3,4,5,6,7,\n");
    ASSERT_EQ(
        runCli(served.path(), QStringList{QStringLiteral("import")} + kGame + QStringList{future}).exitCode,
        0);
    const FeedProcess feed(feedExecutable(), served.path());
    ASSERT_FALSE(feed.baseUrl().isEmpty());

    QTemporaryDir dir;
    pointAt(dir, feed.baseUrl());
    const CliRun run = runCli(dir.path(), QStringList{QStringLiteral("download")} + kGame);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "added 0\n");
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("line 3") && run.err.contains("after today")) << run.err.toStdString();
    const CliRun draws =
        runCli(dir.path(), QStringList{QStringLiteral("draws")} + kGame +
                               QStringList{QStringLiteral("--from"), QStringLiteral("9999-01-01")});
    EXPECT_EQ(draws.out, "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n");
}

namespace {

/// The rounds stored for a date, in order.
QList<int> roundsOf(const QString& database, const QString& table, const QString& date)
{
    QList<int> rounds;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rounds"));
        db.setDatabaseName(database);
        db.open();
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT Round FROM %1 WHERE ItemNo = ? ORDER BY Round").arg(table));
        query.addBindValue(date);
        query.exec();
        while (query.next()) {
            rounds << query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rounds"));
    return rounds;
}

} // namespace

// The two rounds of a date reach the client as two rounds; with round 1 damaged on the service,
// round 2 comes alone and is stored as round 2.
TEST(DownloadCommand, EachRoundOfADateIsStoredAsItsRound)
{
    QTemporaryDir served;
    const QStringList uk = {QStringLiteral("--game"), QStringLiteral("UKLOTTO59")};
    ASSERT_EQ(
        runCli(served.path(),
               QStringList{QStringLiteral("update")} + uk +
                   QStringList{QStringLiteral("--file"),
                               QStringLiteral(KW_SOURCE_DIR "/tests/fixtures/official/UKLOTTO_2026.csv")})
            .exitCode,
        0);
    const QString servedDatabase = served.filePath(QStringLiteral("data/db.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        db.setDatabaseName(servedDatabase);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(
            QStringLiteral("UPDATE UKLOTTO59 SET Red6 = 300 WHERE ItemNo = '2026-10-17' AND Round = 1")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    const FeedProcess feed(feedExecutable(), served.path());
    ASSERT_FALSE(feed.baseUrl().isEmpty());

    QTemporaryDir dir;
    pointAt(dir, feed.baseUrl());
    const CliRun run = runCli(dir.path(), QStringList{QStringLiteral("download")} + uk);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "added 13\n");
    const QString database = dir.filePath(QStringLiteral("data/db.sqlite"));
    EXPECT_EQ(roundsOf(database, QStringLiteral("UKLOTTO59"), QStringLiteral("2026-10-14")),
              (QList<int>{1, 2}));
    EXPECT_EQ(roundsOf(database, QStringLiteral("UKLOTTO59"), QStringLiteral("2026-10-17")), (QList<int>{2}));
    const CliRun draws =
        runCli(dir.path(), QStringList{QStringLiteral("draws")} + uk +
                               QStringList{QStringLiteral("--from"), QStringLiteral("2026-10-17")});
    EXPECT_EQ(draws.out, "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n2026-10-17,4,9,15,32,38,42,2,\n");
}
