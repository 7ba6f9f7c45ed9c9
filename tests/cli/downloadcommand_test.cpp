#include "../feed/feedprocess.h"
#include "clirunner.h"

#include <QDir>
#include <QFileInfo>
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

} // namespace

TEST(DownloadCommand, AddsTheDrawsTheServiceHasAfterTheNewestStoredOne)
{
    // The service's folder holds two draws more than the built-in history.
    QTemporaryDir served;
    const QString newer = writeFile(served, QStringLiteral("newer.csv"),
                                    "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n2030-01-02,1,2,3,4,5,6,7,\n"
                                    "2030-01-05,3,9,18,27,36,45,,\n");
    ASSERT_EQ(
        runCli(served.path(), QStringList{QStringLiteral("import")} + kGame + QStringList{newer}).exitCode,
        0);
    const FeedProcess feed(feedExecutable(), served.path());
    ASSERT_FALSE(feed.baseUrl().isEmpty());

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    writeFile(dir, QStringLiteral("data/Drawbook.ini"),
              "[Download]\nBaseUrl=" + feed.baseUrl().toUtf8() + "\n");
    const CliRun run = runCli(dir.path(), QStringList{QStringLiteral("download")} + kGame);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "added 2\n");
    const CliRun draws =
        runCli(dir.path(), QStringList{QStringLiteral("draws")} + kGame +
                               QStringList{QStringLiteral("--from"), QStringLiteral("2030-01-01")});
    EXPECT_EQ(draws.out, "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n"
                         "2030-01-02,1,2,3,4,5,6,7,\n2030-01-05,3,9,18,27,36,45,,\n");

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

TEST(DownloadCommand, NoServiceFailsAfterTheTimeLimitWithOneLine)
{
    QString gone;
    {
        QTemporaryDir served;
        const FeedProcess feed(feedExecutable(), served.path());
        gone = feed.baseUrl(); // nothing listens there once the service has ended
    }
    ASSERT_FALSE(gone.isEmpty());
    QTemporaryDir dir;
    const CliRun run = runCli(dir.path(), {QStringLiteral("download"), QStringLiteral("--base-url"), gone});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count('\n'), 1);
    EXPECT_TRUE(run.err.contains("19.5 seconds")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}
