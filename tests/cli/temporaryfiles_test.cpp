#include "clirunner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

// What a run of kestrelwing-cli leaves in the temporary folder: nothing, however it ends.

using kw::testing::writeFile;

namespace {

/// A coverage of every draw of 6/60 that no ticket meets in three numbers: half a minute of work,
/// long enough to be stopped on the way.
QProcess* startLongCoverage(const QTemporaryDir& dir, const QString& temporary, QObject* parent)
{
    const QString tickets = writeFile(dir, "tickets.txt", " 01 02 03 04 05 06\r\n 07 08 09 10 11 12\r\n");
    QStringList pool;
    for (int n = 1; n <= 60; ++n) {
        pool << QString::number(n);
    }
    auto* process = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(KW_CLI_PATH),
                   {"--app-dir", dir.path(), "coverage", "--pool", pool.join(','), "--in", tickets,
                    "--uncovered", "3", "--out", dir.filePath("uncovered.bin")});
    return process;
}

/// Waits until the run has written its scratch records in the temporary folder.
bool waitForScratch(const QString& temporary)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        if (!QDir(temporary).entryList(QDir::Files).isEmpty()) {
            return true;
        }
        QThread::msleep(20);
    }
    return false;
}

QStringList leftIn(const QString& temporary)
{
    return QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

TEST(CliScratch, ARunStoppedBySignalLeavesNothingInTheTemporaryFolder)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        QTemporaryDir dir;
        QTemporaryDir temporary;
        QObject owner;
        QProcess* process = startLongCoverage(dir, temporary.path(), &owner);
        ASSERT_TRUE(waitForScratch(temporary.path())) << signal;
        ::kill(pid_t(process->processId()), signal);
        ASSERT_TRUE(process->waitForFinished(30000)) << signal;
        EXPECT_EQ(leftIn(temporary.path()), QStringList()) << signal;
    }
}

// A run killed outright leaves its scratch records; the next run removes them.
TEST(CliScratch, TheNextRunRemovesWhatAKilledOneLeft)
{
    QTemporaryDir dir;
    QTemporaryDir temporary;
    QObject owner;
    QProcess* process = startLongCoverage(dir, temporary.path(), &owner);
    ASSERT_TRUE(waitForScratch(temporary.path()));
    process->kill();
    ASSERT_TRUE(process->waitForFinished(30000));
    ASSERT_EQ(leftIn(temporary.path()).size(), 1);

    QProcess next;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    next.setProcessEnvironment(environment);
    next.start(QStringLiteral(KW_CLI_PATH), {"--app-dir", dir.path(), "coverage", "--pool", "1,2,3,4,5,6,7",
                                             "--in", dir.filePath("tickets.txt")});
    ASSERT_TRUE(next.waitForFinished(30000));
    EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
    EXPECT_EQ(leftIn(temporary.path()), QStringList());
}
