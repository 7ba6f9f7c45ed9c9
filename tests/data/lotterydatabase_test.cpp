#include "core/model/failure.h"
#include "data/drawstore.h"
#include "data/gamecatalog.h"
#include "data/lotterydatabase.h"
#include "data/seeddatabase.h"
#include "data/sqlfailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

using kw::Failure;
using kw::data::DrawOrder;
using kw::data::DrawStore;
using kw::data::GameCatalog;
using kw::data::LotteryDatabase;

TEST(LotteryDatabase, AMissingFileIsRefusedAndNotMade)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db.sqlite"));
    LotteryDatabase database(path);
    try {
        database.open();
        FAIL() << "a missing database was opened";
    } catch (const Failure& error) {
        EXPECT_TRUE(QString::fromStdString(error.message()).contains(path));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(LotteryDatabase, TheSeedHoldsTheCatalogueAndTheBuiltInHistories)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/db.sqlite"));
    kw::data::createSeedDatabase(path);
    LotteryDatabase database(path);
    database.open();
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("data"))).entryList(QDir::Files), QStringList{"db.sqlite"});

    const GameCatalog catalog(database);
    const auto defaultGame = catalog.findByShortName(QStringLiteral("USMWL42"));
    ASSERT_TRUE(defaultGame.has_value());
    EXPECT_EQ(defaultGame->ballCount, 42);
    EXPECT_TRUE(DrawStore(database, *defaultGame).all(DrawOrder::NewestFirst).empty());

    const auto canada = catalog.findByShortName(QStringLiteral("CA649"));
    ASSERT_TRUE(canada.has_value());
    EXPECT_EQ(canada->ballCount, 49);
    EXPECT_EQ(canada->bonusCount, 1);
    EXPECT_EQ(canada->check, "OK");
    const kw::DrawList draws = DrawStore(database, *canada).all(DrawOrder::OldestFirst);
    ASSERT_EQ(draws.size(), 4256u);
    EXPECT_EQ(draws.front().date, "1982-06-12");
    EXPECT_EQ(draws.front().numbers, (kw::Combination{3, 11, 12, 14, 41, 43}));
    EXPECT_EQ(draws.front().bonus, kw::BonusNumbers{13});
    EXPECT_EQ(draws.back().date, "2024-11-02");

    // Every history of the seed is an offered game with its whole history.
    const struct {
        const char* code;
        std::size_t draws;
    } histories[] = {{"UKLOTTO49", 2065},  {"UKLOTTO59", 1024}, {"BRMEGASENA", 2954},
                     {"AUSATLOTTO", 2053}, {"PLLOTTO", 4120},   {"TXLOTTO", 2133}};
    for (const auto& history : histories) {
        const auto game = catalog.findByShortName(QString::fromLatin1(history.code));
        ASSERT_TRUE(game.has_value()) << history.code;
        EXPECT_EQ(game->check, "OK") << history.code;
        EXPECT_EQ(DrawStore(database, *game).all(DrawOrder::NewestFirst).size(), history.draws)
            << history.code;
    }
}

class BrokenDatabase : public ::testing::Test {
protected:
    QString writeFile(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("db.sqlite"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

    static QString openError(const QString& path)
    {
        LotteryDatabase database(path);
        try {
            database.open();
        } catch (const kw::Failure& error) {
            return QString::fromStdString(error.message());
        }
        return {};
    }

    QTemporaryDir m_dir;
};

TEST_F(BrokenDatabase, AFileThatIsNotADatabaseIsNamedInTheMessage)
{
    const QString path =
        writeFile(QByteArray("this is not a database at all, just some text", 45).repeated(100));
    const QString message = openError(path);
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
}

TEST_F(BrokenDatabase, ADatabaseWithoutTheCatalogueIsRefused)
{
    const QString path = m_dir.filePath(QStringLiteral("db.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Something (x INTEGER)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    const QString message = openError(path);
    EXPECT_TRUE(message.contains(path));
    EXPECT_TRUE(message.contains(QStringLiteral("Game")));
}

TEST_F(BrokenDatabase, ALockedDatabaseIsReportedNotHung)
{
    const QString path = m_dir.filePath(QStringLiteral("db.sqlite"));
    kw::data::createSeedDatabase(path);

    QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
    locker.setDatabaseName(path);
    ASSERT_TRUE(locker.open());
    QSqlQuery(locker).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    const QString message = openError(path);
    QSqlQuery(locker).exec(QStringLiteral("ROLLBACK"));
    locker.close();
    locker = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("locker"));

    EXPECT_TRUE(message.contains(path));
    EXPECT_TRUE(message.contains(QStringLiteral("locked"), Qt::CaseInsensitive)) << message.toStdString();
}

namespace {

/// A connection of another program's, on a thread of its own, that takes the database for writing
/// (as an update does) until it is let go.
class OtherWriter {
public:
    explicit OtherWriter(const QString& path)
    {
        m_thread.reset(QThread::create([this, path] {
            {
                QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
                db.setDatabaseName(path);
                db.open();
                QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
                m_holding.release();
                m_letGo.acquire();
                QSqlQuery(db).exec(QStringLiteral("COMMIT"));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        }));
        m_thread->start();
        m_holding.acquire();
    }
    ~OtherWriter()
    {
        letGo();
        m_thread->wait();
    }
    void letGo()
    {
        if (!m_released) {
            m_released = true;
            m_letGo.release();
        }
    }

private:
    std::unique_ptr<QThread> m_thread;
    QSemaphore m_holding;
    QSemaphore m_letGo;
    bool m_released = false;
};

kw::Draw drawOf(const char* date)
{
    kw::Draw draw;
    draw.date = date;
    draw.numbers = {1, 2, 3, 4, 5, 6};
    draw.setBonus(0, 7);
    return draw;
}

} // namespace

// Another program's update that ends soon is waited for; one that holds on is named in words.
TEST_F(BrokenDatabase, ABusyDatabaseIsWaitedForThenNamedInWords)
{
    const QString path = m_dir.filePath(QStringLiteral("db.sqlite"));
    kw::data::createSeedDatabase(path);
    LotteryDatabase database(path);
    database.open();
    const kw::Game game = *GameCatalog(database).findByShortName(QStringLiteral("CA649"));
    DrawStore store(database, game);
    {
        OtherWriter writer(path);
        // The insert waits on this thread: the writer is let go from another one.
        std::unique_ptr<QThread> release(QThread::create([&] {
            QThread::msleep(300);
            writer.letGo();
        }));
        release->start();
        EXPECT_NO_THROW(store.importDraws({drawOf("2030-01-05")}));
        release->wait();
    }
    EXPECT_TRUE(store.find(QStringLiteral("2030-01-05")).has_value());

    OtherWriter holding(path);
    try {
        store.importDraws({drawOf("2030-01-12")});
        ADD_FAILURE() << "the draw was added under another program's update";
    } catch (const Failure& error) {
        EXPECT_EQ(error.message(),
                  "Another program is updating this folder's database; try again when it has finished.");
    }
}

TEST_F(BrokenDatabase, ADatabaseThatCannotBeWrittenIsNamedInWords)
{
    const QString path = m_dir.filePath(QStringLiteral("db.sqlite"));
    kw::data::createSeedDatabase(path);
    LotteryDatabase database(path, LotteryDatabase::Access::ReadOnly);
    database.open();
    DrawStore store(database, *GameCatalog(database).findByShortName(QStringLiteral("CA649")));
    try {
        store.importDraws({drawOf("2030-01-05")});
        ADD_FAILURE() << "a read-only database was written";
    } catch (const Failure& error) {
        EXPECT_EQ(error.message(), "The database cannot be written: the folder is read-only.");
    }
}

TEST(DatabaseFailure, SQLitesCodesAreTold)
{
    struct Case {
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {"5", "Another program is updating this folder's database; try again when it has finished."},
        {"517",
         "Another program is updating this folder's database; try again when it has finished."}, // busy
                                                                                                 // snapshot
        {"6", "Another program is updating this folder's database; try again when it has finished."},
        {"8", "The database cannot be written: the folder is read-only."},
        {"1032", "The database cannot be written: the folder is read-only."}, // read-only, moved
        {"11", "Adding a draw failed: database disk image is malformed"},
    };
    for (const Case& c : cases) {
        const QSqlError error(QStringLiteral("Unable to fetch row"),
                              QStringLiteral("database disk image is malformed"), QSqlError::StatementError,
                              QString::fromLatin1(c.code));
        EXPECT_EQ(kw::data::databaseFailure(QStringLiteral("Adding a draw failed"), error).message(),
                  c.message)
            << c.code;
    }
}
