/*
 * Tests the download of new draws from a feed over HTTP, against a loopback server and a temporary
 * application folder. Each test prepares a download from the folder's game and a base address,
 * runs it, and then reads the stored draws back through the workspace. Two levels of outcome
 * matter: the returned Expected fails when the run is cancelled, while a service that gives no
 * usable reply leaves it ok and puts the failure in its answered member.
 */
#include "resultsserver.h"
#include "testdatabase.h"
#include "workspace/operations/drawdownload.h"
#include "workspace/operations/storeddraws.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using kw::testing::makeDraw;
using kw::testing::makeGame;
using kw::workspace::DownloadStep;
using kw::workspace::DrawDownload;
using kw::workspace::FeedDownload;
using kw::workspace::Workspace;

namespace {

/// The feed's path and the request of a game whose newest draw is of 2024-01-10.
const QString kRequest = QStringLiteral("/phpdata/drawfeed.php?itemno6=2024-01-10TEST49");

/// An application folder with one game of three draws, the newest of 2024-01-10.
struct Folder {
    QTemporaryDir dir;
    // Held by pointer so that it can be made after the database is written. Declared after dir, it
    // is destroyed first, before the temporary folder is deleted.
    std::unique_ptr<Workspace> workspace;

    Folder()
    {
        // SQLite creates a missing file but not a missing folder, so data has to be there before
        // the database is written.
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        kw::testing::writeLotteryDatabase(
            dir.filePath(QStringLiteral("data/db.sqlite")),
            {{makeGame(1, "TEST49", "Test Lotto", 49, 1),
              {makeDraw("2024-01-03", {1, 2, 3, 4, 5, 6}), makeDraw("2024-01-06", {1, 2, 3, 4, 5, 7}),
               makeDraw("2024-01-10", {1, 2, 3, 4, 5, 8})}}});
        workspace = std::make_unique<Workspace>(dir.path());
    }
    kw::Game game() { return workspace->game(QStringLiteral("TEST49")); }
    // The given date itself is left out: after 2024-01-10 the fresh folder yields no dates,
    // although it holds a draw of that day.
    std::vector<std::string> datesAfter(const char* date)
    {
        return kw::testing::datesOf(kw::workspace::drawsAfter(*workspace, game(), date).value());
    }
    DrawDownload prepare(const QString& baseUrl, int tickInterval = 1500)
    {
        return DrawDownload::prepare(*workspace, {game(), baseUrl, tickInterval}).value();
    }
};

/// Runs the download on a thread of its own, as the Data Download window does, noting its steps.
kw::Expected<FeedDownload> runOnAnotherThread(const DrawDownload& download, std::vector<DownloadStep>& steps)
{
    // Empty until the worker assigns it, so no placeholder result has to be made up.
    std::optional<kw::Expected<FeedDownload>> result;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        result = download.run([&](DownloadStep step) {
            steps.push_back(step);
            // True lets the download go on; a false answer cancels it.
            return true;
        });
    }));
    thread->start();
    // The worker writes result and steps by reference, so both may be read only after this wait
    // has returned.
    thread->wait();
    return *result;
}

} // namespace

// The worker opens a connection of its own: the draws it stores are there for the workspace's.
TEST(DrawDownload, AddsTheReplysDrawsFromAnotherThread)
{
    Folder folder;
    // The server needs its own thread here: the test's thread blocks while it waits for the worker
    // and could not serve a request.
    const kw::testing::ResultsServerThread feed([](kw::testing::ResultsServer& site) {
        // The first draw has bonus number 7 before its closing dash, the second has none.
        site.answer(kRequest, "KestrelwingData\n2 draws\n2024-01-13:01,02,03,04,05,09;07-\n"
                              "2024-01-17:01,02,03,04,05,10;-\n");
    });
    std::vector<DownloadStep> steps;
    const kw::Expected<FeedDownload> download =
        runOnAnotherThread(folder.prepare(feed.url(QString())), steps);
    ASSERT_TRUE(download.ok()) << download.message();
    EXPECT_TRUE(download->answered.ok()) << download->answered.message();
    EXPECT_TRUE(download->completed.ok()) << download->completed.message();
    EXPECT_EQ(download->added, 2);
    // Told once that the draws are being stored, after any number of waits.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), DownloadStep::Storing);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), DownloadStep::Storing), 1);
    const kw::DrawList added =
        kw::workspace::drawsAfter(*folder.workspace, folder.game(), "2024-01-10").value();
    // Both draws are later than the stored 2024-01-10, which is not counted itself.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].bonus, kw::BonusNumbers{7});
    EXPECT_EQ(added[1].numbers, (kw::Combination{1, 2, 3, 4, 5, 10}));
}

TEST(DrawDownload, AServiceWithoutAFeedIsNoAnswerAndWritesNothing)
{
    Folder folder;
    kw::testing::ResultsServer site;
    // The page comes with status 200, so only its content tells that it is no feed reply.
    site.answer(kRequest, "<html><body>Down for maintenance</body></html>");
    // 13 ticks of 20 ms.
    kw::Expected<FeedDownload> download = folder.prepare(site.url(QStringLiteral("/")), 20).run();
    ASSERT_TRUE(download.ok()) << download.message();
    EXPECT_EQ(download->answered.message(),
              ("no reply of the draw feed from " + site.url(QStringLiteral("/phpdata/drawfeed.php")) +
               " within 0.26 seconds")
                  .toStdString());

    QString closed;
    {
        QTcpServer port;
        // Port 0 lets the system choose a free port. The listener closes at the end of the block,
        // which leaves an address where nothing answers.
        port.listen(QHostAddress::LocalHost, 0);
        closed = QStringLiteral("http://127.0.0.1:%1/").arg(port.serverPort());
    }
    download = folder.prepare(closed).run();
    ASSERT_TRUE(download.ok()) << download.message();
    EXPECT_NE(download->answered.message().find("refused the connection: nothing listens there"),
              std::string::npos)
        << download->answered.message();
    // Covers both failed downloads, as they ran on the same folder.
    EXPECT_TRUE(folder.datesAfter("2024-01-10").empty());
}

TEST(DrawDownload, AStoppedDownloadWritesNothing)
{
    Folder folder;
    const kw::testing::ResultsServerThread feed([](kw::testing::ResultsServer& site) {
        // The delayed reply holds a valid new draw, so an empty list afterwards comes from the
        // stop and not from a reply without draws.
        site.answer(kRequest, "KestrelwingData\n1 draw\n2024-01-13:01,02,03,04,05,09;-\n", 2000);
    });
    int asked = 0;
    // The answers are true, true, false: the third call cancels the run.
    const kw::Expected<FeedDownload> download =
        folder.prepare(feed.url(QString())).run([&](DownloadStep) { return ++asked < 3; });
    EXPECT_EQ(download.message(), "cancelled");
    EXPECT_TRUE(folder.datesAfter("2024-01-10").empty());
}

TEST(DrawDownload, TheServiceMustBeAnHttpAddress)
{
    Folder folder;
    // A well-formed address is not enough, the scheme has to fit too; a port and a path are
    // accepted.
    EXPECT_FALSE(kw::workspace::isFeedAddress(QStringLiteral("ftp://127.0.0.1/")));
    EXPECT_FALSE(kw::workspace::isFeedAddress(QStringLiteral("not an address")));
    EXPECT_TRUE(kw::workspace::isFeedAddress(QStringLiteral("http://127.0.0.1:8080/feeds")));
    // The refusal comes from prepare, before there is a download to run.
    const kw::Expected<DrawDownload> download =
        DrawDownload::prepare(*folder.workspace, {folder.game(), QStringLiteral("ftp://127.0.0.1/"), 1500});
    EXPECT_NE(download.message().find("is not an http address"), std::string::npos) << download.message();
}
