#include "core/model/failure.h"
#include "data/drawstore.h"
#include "data/feedclient.h"
#include "data/feedupdate.h"
#include "data/gamecatalog.h"
#include "data/lotterydatabase.h"
#include "data/settings.h"
#include "testdatabase.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::Failure;
using kw::data::DrawOrder;
using kw::data::DrawStore;
using kw::data::FeedClient;
using kw::data::GameCatalog;
using kw::data::LotteryDatabase;
using kw::testing::datesOf;
using kw::testing::makeDraw;
using kw::testing::makeGame;

namespace {

// Draws on consecutive days from 2005-12-29, so that the year boundary lies inside the table.
kw::DrawList consecutiveDraws(int count)
{
    kw::DrawList draws;
    for (int i = 0; i < count; ++i) {
        const QDate date = QDate(2005, 12, 29).addDays(i);
        draws.push_back(makeDraw(date.toString(Qt::ISODate).toLatin1().constData(), {1, 2, 3, 4, 5, 6}));
    }
    return draws;
}

} // namespace

class DrawStoreTest : public ::testing::Test {
protected:
    void open(const kw::DrawList& draws)
    {
        m_game = makeGame(1, "TEST49", "Test Lotto", 49);
        kw::testing::writeLotteryDatabase(m_dir.filePath(QStringLiteral("db.sqlite")), {{m_game, draws}});
        m_database = std::make_unique<LotteryDatabase>(m_dir.filePath(QStringLiteral("db.sqlite")));
        m_database->open();
    }
    DrawStore store() const { return DrawStore(*m_database, m_game); }

    QTemporaryDir m_dir;
    kw::Game m_game;
    std::unique_ptr<LotteryDatabase> m_database;
};

TEST_F(DrawStoreTest, DateRangesCompareAsTextWithBothEndsIncluded)
{
    open({makeDraw("2004-12-31", {1, 2, 3, 4, 5, 6}), makeDraw("2005-01-01", {1, 2, 3, 4, 5, 7}),
          makeDraw("2005-06-15", {1, 2, 3, 4, 5, 8}), makeDraw("2005-12-31", {1, 2, 3, 4, 5, 9}),
          makeDraw("2006-01-01", {1, 2, 3, 4, 5, 10})});
    EXPECT_EQ(datesOf(store().range(QStringLiteral("2005-01-01"), QStringLiteral("2005-12-31"),
                                    DrawOrder::OldestFirst)),
              (std::vector<std::string>{"2005-01-01", "2005-06-15", "2005-12-31"}));
    EXPECT_EQ(datesOf(store().range(QStringLiteral("2005-01-01"), QStringLiteral("2005-12-31"),
                                    DrawOrder::NewestFirst)),
              (std::vector<std::string>{"2005-12-31", "2005-06-15", "2005-01-01"}));
    EXPECT_TRUE(store().range(QString(), QString(), DrawOrder::NewestFirst).empty());
    EXPECT_EQ(store().all(DrawOrder::NewestFirst).front().date, "2006-01-01");
    EXPECT_EQ(store().datesNewestFirst().back(), "2004-12-31");
}

TEST_F(DrawStoreTest, LatestHoldsTheNewestDrawsNewestFirst)
{
    open(consecutiveDraws(1000));
    const kw::DrawList latest = store().latest(800);
    ASSERT_EQ(latest.size(), 800u);
    EXPECT_EQ(latest.front().date, store().datesNewestFirst().front());
    EXPECT_EQ(latest.back().date, store().datesNewestFirst()[799]);
}

TEST_F(DrawStoreTest, LatestOfAShortTableHoldsAllOfIt)
{
    open(consecutiveDraws(300));
    EXPECT_EQ(store().latest(800).size(), 300u);
}

TEST_F(DrawStoreTest, ImportSkipsAndCountsDatesAlreadyStored)
{
    open({makeDraw("2020-01-01", {1, 2, 3, 4, 5, 6})});
    DrawStore draws = store();
    const kw::maintenance::ImportCount count = draws.importDraws(
        {makeDraw("2020-01-01", {7, 8, 9, 10, 11, 12}), makeDraw("2020-01-04", {2, 3, 4, 5, 6, 7})});
    EXPECT_EQ(count.imported, 1);
    EXPECT_EQ(count.skipped, 1);
    EXPECT_EQ(draws.find(QStringLiteral("2020-01-01"))->numbers, (kw::Combination{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(draws.all(DrawOrder::OldestFirst).size(), 2u);
}

TEST_F(DrawStoreTest, EditsReachTheTable)
{
    open({makeDraw("2020-01-01", {1, 2, 3, 4, 5, 6})});
    DrawStore draws = store();
    draws.insert(makeDraw("2020-01-08", {10, 20, 30, 40, 41, 42}));
    draws.updateNumbers(QStringLiteral("2020-01-01"), 1, {2, 3, 4, 5, 6, 7});
    EXPECT_EQ(draws.find(QStringLiteral("2020-01-01"))->numbers, (kw::Combination{2, 3, 4, 5, 6, 7}));
    EXPECT_THROW(draws.insert(makeDraw("2020-01-08", {1, 2, 3, 4, 5, 6})), kw::Failure);
    draws.remove(QStringLiteral("2020-01-08"), 1);
    EXPECT_FALSE(draws.find(QStringLiteral("2020-01-08")).has_value());
}

kw::Draw roundDraw(const char* date, int round, kw::Combination numbers)
{
    kw::Draw draw = makeDraw(date, numbers);
    draw.round = round;
    return draw;
}

TEST_F(DrawStoreTest, ATableKeepsTwoRoundsOfADateOnceTheSecondIsStored)
{
    open({makeDraw("2026-06-06", {1, 2, 3, 4, 5, 6}), makeDraw("2026-06-10", {2, 3, 4, 5, 6, 7})});
    DrawStore draws = store();
    EXPECT_FALSE(draws.keepsRounds());
    // A second draw of a date without rounds is refused, as before.
    EXPECT_THROW(draws.insert(makeDraw("2026-06-10", {3, 4, 5, 6, 7, 8})), kw::Failure);

    const kw::maintenance::ImportCount count = draws.importDraws(
        {roundDraw("2026-06-10", 1, {2, 3, 4, 5, 6, 7}), roundDraw("2026-06-10", 2, {9, 10, 11, 12, 13, 14}),
         roundDraw("2026-06-13", 1, {4, 5, 6, 7, 8, 9})});
    EXPECT_EQ(count.imported, 2);
    EXPECT_EQ(count.skipped, 1);
    EXPECT_TRUE(store().keepsRounds());

    const kw::DrawList oldest = store().all(DrawOrder::OldestFirst);
    ASSERT_EQ(oldest.size(), 4u);
    EXPECT_EQ(oldest[1].round, 1);
    EXPECT_EQ(oldest[2].round, 2);
    EXPECT_EQ(oldest[2].numbers, (kw::Combination{9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(store().latest(2).back().round, 2);
    EXPECT_EQ(store()
                  .range(QStringLiteral("2026-06-10"), QStringLiteral("2026-06-10"), DrawOrder::NewestFirst)
                  .size(),
              2u);
    EXPECT_EQ(store().datesNewestFirst(),
              (std::vector<std::string>{"2026-06-13", "2026-06-10", "2026-06-06"}));

    // Changing and deleting one round leaves the other.
    draws.updateNumbers(QStringLiteral("2026-06-10"), 2, {20, 21, 22, 23, 24, 25});
    EXPECT_EQ(draws.find(QStringLiteral("2026-06-10"), 1)->numbers, (kw::Combination{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(draws.find(QStringLiteral("2026-06-10"), 2)->numbers,
              (kw::Combination{20, 21, 22, 23, 24, 25}));
    draws.remove(QStringLiteral("2026-06-10"), 1);
    EXPECT_FALSE(draws.find(QStringLiteral("2026-06-10"), 1).has_value());
    EXPECT_TRUE(draws.find(QStringLiteral("2026-06-10"), 2).has_value());
    EXPECT_TRUE(store().damagedDraws().empty());
}

TEST_F(DrawStoreTest, FeedAndHistoryFilesCarryRoundsAsRepeatedDates)
{
    open({makeDraw("2026-06-06", {1, 2, 3, 4, 5, 6})});
    DrawStore draws = store();
    const QByteArray reply =
        QByteArrayLiteral("KestrelwingData\nstatus\n2026-06-10:02,03,04,05,06,07;\n"
                          "2026-06-10:09,10,11,12,13,14;\n2026-06-13:04,05,06,07,08,09;\n");
    const kw::data::FeedUpdate update = kw::data::addFeedDraws(reply, draws, QDate(2026, 7, 1));
    EXPECT_TRUE(update.completed.ok()) << update.completed.message();
    EXPECT_EQ(update.added, 3);
    EXPECT_EQ(store().find(QStringLiteral("2026-06-10"), 2)->numbers,
              (kw::Combination{9, 10, 11, 12, 13, 14}));
}

TEST_F(DrawStoreTest, ATableNameFromTheCatalogueThatIsNotAPlainIdentifierIsRefused)
{
    open({});
    kw::Game hostile = m_game;
    hostile.shortName = "TEST49; DROP TABLE Game";
    EXPECT_THROW(DrawStore(*m_database, hostile).all(DrawOrder::NewestFirst), kw::Failure);
    EXPECT_TRUE(GameCatalog(*m_database).findByShortName(QStringLiteral("TEST49")).has_value());
}

TEST(GameCatalog, LooksGamesUpByShortAndDisplayName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db.sqlite"));
    kw::testing::writeLotteryDatabase(path, {{makeGame(2, "BETA", "Same Name", 45, 0, "OK"), {}},
                                             {makeGame(1, "ALPHA", "Alpha Lotto", 49, 1, "OK"), {}},
                                             {makeGame(3, "GAMMA", "Same Name", 40, 0, ""), {}}});
    LotteryDatabase database(path);
    database.open();
    const GameCatalog catalog(database);

    EXPECT_EQ(catalog.findByShortName(QStringLiteral("ALPHA"))->displayName, "Alpha Lotto");
    EXPECT_EQ(catalog.findByDisplayName(QStringLiteral("Alpha Lotto"))->shortName, "ALPHA");
    EXPECT_FALSE(catalog.findByShortName(QStringLiteral("alpha' OR '1'='1")).has_value());
    // Two games with one display name cannot be told apart: the first in ID order wins.
    EXPECT_EQ(catalog.findByDisplayName(QStringLiteral("Same Name"))->shortName, "BETA");

    std::vector<std::string> offered;
    for (const kw::Game& game : catalog.offeredGames()) {
        offered.push_back(game.shortName);
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"ALPHA", "BETA"}));
    EXPECT_EQ(catalog.allGames().size(), 3u);
}

TEST(DrawStoreErrors, AGameWhoseDrawTableIsMissingNamesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db.sqlite"));
    kw::testing::writeLotteryDatabase(path, {{makeGame(1, "ALPHA", "Alpha Lotto", 49), {}}});
    LotteryDatabase database(path);
    database.open();
    const kw::Game missing = makeGame(2, "NOTABLE", "No Table", 49);
    try {
        DrawStore(database, missing).datesNewestFirst();
        FAIL() << "a missing table must be reported";
    } catch (const kw::Failure& error) {
        EXPECT_TRUE(QString::fromStdString(error.message()).contains(path));
        EXPECT_TRUE(QString::fromStdString(error.message()).contains(QStringLiteral("NOTABLE")));
    }
}

class DrawWritesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_game = makeGame(1, "TEST44", "Test Lotto 6/44", 44, 2);
        m_path = m_dir.filePath(QStringLiteral("db.sqlite"));
        kw::testing::writeLotteryDatabase(m_path, {{m_game,
                                                    {makeDraw("2008-05-03", {1, 2, 3, 4, 5, 6}),
                                                     makeDraw("2008-05-10", {2, 3, 4, 5, 6, 7})}}});
        m_database = std::make_unique<LotteryDatabase>(m_path);
        m_database->open();
    }
    DrawStore store() const { return DrawStore(*m_database, m_game); }

    QTemporaryDir m_dir;
    QString m_path;
    kw::Game m_game;
    std::unique_ptr<LotteryDatabase> m_database;
};

TEST_F(DrawWritesTest, NewestDateAndTheDrawsAfterADay)
{
    EXPECT_EQ(store().newestDate(), QStringLiteral("2008-05-10"));
    EXPECT_EQ(datesOf(store().newerThan(QStringLiteral("2008-05-03"))),
              std::vector<std::string>{"2008-05-10"});
    EXPECT_EQ(store().newerThan(QStringLiteral("2008-05-10")).size(), 0u);

    QTemporaryDir empty;
    const QString path = empty.filePath(QStringLiteral("db.sqlite"));
    kw::testing::writeLotteryDatabase(path, {{m_game, {}}});
    LotteryDatabase database(path);
    database.open();
    EXPECT_TRUE(DrawStore(database, m_game).newestDate().isEmpty());
}

TEST_F(DrawWritesTest, AppendKeepsTheDrawsBeforeOneThatFails)
{
    DrawStore draws = store();
    EXPECT_THROW(draws.appendDraws({makeDraw("2008-05-14", {1, 2, 3, 4, 5, 7}),
                                    makeDraw("2008-05-10", {1, 2, 3, 4, 5, 8}), // stored already
                                    makeDraw("2008-05-17", {1, 2, 3, 4, 5, 9})}),
                 kw::Failure);
    EXPECT_EQ(datesOf(draws.all(DrawOrder::OldestFirst)),
              (std::vector<std::string>{"2008-05-03", "2008-05-10", "2008-05-14"}));
    EXPECT_EQ(draws.find(QStringLiteral("2008-05-10"))->numbers, (kw::Combination{2, 3, 4, 5, 6, 7}));
}

TEST_F(DrawWritesTest, AFeedReplyAddsItsDrawsWithTheirBonusNumbersUpToABadLine)
{
    DrawStore draws = store();
    const kw::data::FeedUpdate update = kw::data::addFeedDraws(
        "KestrelwingData\nstatus\n2008-05-14 : 03,15,22,31,40,44 ; 07-12\n2008-05-17:03,15,22,31,40,43;-\n"
        "2008-05-21:03,15,22,31,40,45;01-02\n2008-05-24:03,15,22,31,40,41;01-02\n",
        draws);
    EXPECT_EQ(update.added, 2);
    EXPECT_EQ(update.completed.message().rfind("line 5 (", 0), 0u) << update.completed.message();
    const auto added = draws.find(QStringLiteral("2008-05-14"));
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->numbers, (kw::Combination{3, 15, 22, 31, 40, 44}));
    EXPECT_EQ(added->bonus, (kw::BonusNumbers{7, 12}));
    EXPECT_TRUE(draws.find(QStringLiteral("2008-05-17"))->bonus.empty());
    EXPECT_FALSE(draws.find(QStringLiteral("2008-05-24")).has_value());
}

TEST_F(DrawWritesTest, AReadOnlyConnectionReadsAndNeverWrites)
{
    LotteryDatabase reader(m_path, LotteryDatabase::Access::ReadOnly);
    reader.open();
    DrawStore draws(reader, m_game);
    EXPECT_EQ(draws.all(DrawOrder::OldestFirst).size(), 2u);
    EXPECT_THROW(draws.insert(makeDraw("2008-05-14", {1, 2, 3, 4, 5, 7})), kw::Failure);
    // The reader does not keep a writer out.
    store().insert(makeDraw("2008-05-14", {1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(draws.newestDate(), QStringLiteral("2008-05-14"));
}

TEST(FeedAddress, TheBaseAddressIsSetOrDefaultedAndFormsTheRequest)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Drawbook.ini"));
    EXPECT_EQ(kw::data::Settings(ini).downloadBaseUrl(), QStringLiteral("http://127.0.0.1:8649/"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Download]\nBaseUrl=http://feed.example:8080/lotto\n");
    file.close();
    const QString base = kw::data::Settings(ini).downloadBaseUrl();
    EXPECT_EQ(base, QStringLiteral("http://feed.example:8080/lotto"));

    EXPECT_EQ(
        FeedClient::requestUrl(base, QStringLiteral("2008-05-10"), QStringLiteral("USMWL42")).toString(),
        QStringLiteral("http://feed.example:8080/lotto/phpdata/drawfeed.php?itemno6=2008-05-10USMWL42"));
    EXPECT_EQ(FeedClient::requestUrl(QStringLiteral("http://127.0.0.1:8649"), QString(), QStringLiteral("X"))
                  .toString(),
              QStringLiteral("http://127.0.0.1:8649/phpdata/drawfeed.php?itemno6="));
    for (const char* bad : {"", "feed.example", "ftp://feed.example/", "file:///etc/passwd"}) {
        EXPECT_THROW(FeedClient::requestUrl(QString::fromLatin1(bad), QString(), QStringLiteral("X")),
                     kw::Failure)
            << bad;
    }
}
