#include "clirunner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

// What a person is told when the database is another program's for the moment, or cannot be written:
// words, never SQL.

using kw::testing::CliRun;
using kw::testing::runCli;
using kw::testing::writeFile;

namespace {

const QByteArray kBusy =
    "kestrelwing-cli: Another program is updating this folder's database; try again when it has finished.\n";
const QByteArray kReadOnly = "kestrelwing-cli: The database cannot be written: the folder is read-only.\n";

const QByteArray kNewDraw =
    "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\",\"NUMBER DRAWN 2\","
    "\"NUMBER DRAWN 3\",\"NUMBER DRAWN 4\",\"NUMBER DRAWN 5\",\"NUMBER DRAWN 6\",\"BONUS NUMBER\"\r\n"
    "\"649\",4257,0,\"2024-11-06\",1,2,3,4,5,6,7\r\n";

/// The commands that write the database, each with what it is given.
QList<QStringList> writingCommands(const QString& results)
{
    return {{"tickets", "add", "--game", "CA649", "--draw", "2024-11-02", "--numbers", "1,2,3,4,5,6"},
            {"tickets", "prizes", "--game", "CA649", "--cost", "2"},
            {"update", "--game", "CA649", "--file", results}};
}

/// Runs kestrelwing-cli as the user nobody when the test runs as root, who would write a read-only
/// folder all the same; nothing when that cannot be done.
std::optional<CliRun> runWithoutRoot(const QString& folder, const QStringList& arguments)
{
    if (::geteuid() != 0) {
        return runCli(folder, arguments);
    }
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        return std::nullopt;
    }
    QProcess process;
    process.start(setpriv, QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", KW_CLI_PATH,
                                       "--app-dir", folder} +
                               arguments);
    CliRun run;
    if (process.waitForFinished(120000)) {
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
    }
    return run;
}

/// Makes the folder and everything in it read-only, and readable by everyone.
void makeReadOnly(const QString& folder)
{
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList paths{folder};
    while (entries.hasNext()) {
        paths << entries.next();
    }
    for (const QString& path : paths) {
        const bool isFolder = QFileInfo(path).isDir();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther |
                                        (isFolder ? QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther
                                                  : QFileDevice::Permissions()));
    }
}

} // namespace

TEST(CliDatabaseState, AReadOnlyFolderIsToldInWords)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(dir.path(), {"games"}).exitCode, 0);
    const QString results = writeFile(dir, "649.csv", kNewDraw);
    const QByteArray database = kw::testing::readAll(dir.filePath("data/db.sqlite"));
    makeReadOnly(dir.path());
    // Run as another user, the program must be reachable: a build under /root is not.
    if (const std::optional<CliRun> probe = runWithoutRoot(dir.path(), {"games"}); !probe) {
        GTEST_SKIP() << "running as root, and setpriv is missing to run as another user";
    } else if (probe->exitCode != 0) {
        GTEST_SKIP() << "the program cannot be run as another user here: " << probe->err.toStdString();
    }
    for (const QStringList& command : writingCommands(results)) {
        const std::optional<CliRun> run = runWithoutRoot(dir.path(), command);
        EXPECT_EQ(run->exitCode, 1) << command.join(' ').toStdString();
        EXPECT_EQ(run->err, kReadOnly) << command.join(' ').toStdString();
    }
    EXPECT_EQ(kw::testing::readAll(dir.filePath("data/db.sqlite")), database);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(dir.filePath("data"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Another program's update holds the database for writing past the busy timeout.
TEST(CliDatabaseState, ADatabaseBusyWithAnotherUpdateIsToldInWords)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(dir.path(), {"games"}).exitCode, 0);
    const QString results = writeFile(dir, "649.csv", kNewDraw);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(dir.filePath("data/db.sqlite"));
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
        // A ticket book and an update: each waits its time, so two of the three writers are tried.
        for (const QStringList& command :
             {writingCommands(results).front(), writingCommands(results).back()}) {
            const CliRun run = runCli(dir.path(), command);
            EXPECT_EQ(run.exitCode, 1) << command.join(' ').toStdString();
            EXPECT_EQ(run.err, kBusy) << command.join(' ').toStdString();
        }
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    // Once it has finished, the update goes through.
    const CliRun run = runCli(dir.path(), writingCommands(results).back());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "added 1\n");
}
