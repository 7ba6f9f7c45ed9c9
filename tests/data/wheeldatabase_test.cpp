#include "core/model/failure.h"
#include "data/wheeldatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using kw::Failure;
using kw::data::WheelDatabase;

namespace {

/// A RollMatrix.sqlite with the tables 0765 and 0865, as the wheel generator writes them.
class WheelDatabaseTest : public ::testing::Test {
protected:
    WheelDatabaseTest() : m_path(m_dir.filePath(QStringLiteral("RollMatrix/RollMatrix.sqlite")))
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("RollMatrix"));
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wheel-fixture"));
            db.setDatabaseName(m_path);
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(QStringLiteral("CREATE TABLE \"0765\" (item TEXT NOT NULL)")));
            EXPECT_TRUE(query.exec(QStringLiteral("INSERT INTO \"0765\" VALUES ('010203040506')")));
            EXPECT_TRUE(query.exec(QStringLiteral("CREATE TABLE \"0865\" (item TEXT NOT NULL)")));
            for (const char* item : {"010203040506", "010203040708", "010205060708", "030405060708"}) {
                query.prepare(QStringLiteral("INSERT INTO \"0865\" VALUES (?)"));
                query.addBindValue(QString::fromLatin1(item));
                EXPECT_TRUE(query.exec());
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("wheel-fixture"));
    }

    QTemporaryDir m_dir;
    QString m_path;
};

TEST_F(WheelDatabaseTest, ReadsTheItemsOfThePoolSizesTableInOrder)
{
    WheelDatabase wheels(m_path);
    EXPECT_EQ(wheels.wheelItems(7, QStringLiteral("65")), std::vector<std::string>{"010203040506"});
    EXPECT_EQ(wheels.wheelItems(8, QStringLiteral("65")),
              (std::vector<std::string>{"010203040506", "010203040708", "010205060708", "030405060708"}));
}

TEST_F(WheelDatabaseTest, AMissingTableOrFileOrAnUnsafeSuffixIsADataError)
{
    WheelDatabase wheels(m_path);
    EXPECT_THROW(wheels.wheelItems(9, QStringLiteral("65")), kw::Failure);
    EXPECT_THROW(wheels.wheelItems(8, QStringLiteral("6\"")), kw::Failure);
    EXPECT_THROW(wheels.wheelItems(34, QStringLiteral("65")), kw::Failure);

    // A folder that cannot hold the file: the built-in copy cannot be put there either.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    QFile(blocked).open(QIODevice::WriteOnly);
    const QString missing = blocked + QStringLiteral("/RollMatrix.sqlite");
    WheelDatabase absent(missing);
    try {
        absent.wheelItems(7, QStringLiteral("65"));
        FAIL() << "no error for a database that cannot be had";
    } catch (const kw::Failure& error) {
        EXPECT_TRUE(QString::fromStdString(error.message()).contains(missing))
            << QString::fromStdString(error.message()).toStdString();
    }
}

TEST_F(WheelDatabaseTest, AMissingFileIsMadeFromTheBuiltInCopy)
{
    const QString fresh = m_dir.filePath(QStringLiteral("fresh/RollMatrix/RollMatrix.sqlite"));
    WheelDatabase wheels(fresh);
    const std::vector<std::string> items = wheels.wheelItems(7, QStringLiteral("65"));
    EXPECT_TRUE(QFileInfo::exists(fresh));
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().size(), 12u);
    EXPECT_FALSE(wheels.wheelItems(33, QStringLiteral("65")).empty());
}

TEST_F(WheelDatabaseTest, AWorkerThreadReadsThroughItsOwnConnection)
{
    std::vector<std::string> items;
    QThread* worker =
        QThread::create([&] { items = WheelDatabase(m_path).wheelItems(8, QStringLiteral("65")); });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_EQ(items.size(), 4u);
}

} // namespace
