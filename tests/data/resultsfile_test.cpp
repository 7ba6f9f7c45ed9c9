/*
 * Checks how a results file is fetched from disk: an ordinary file comes back byte for byte, and
 * anything else is turned away with a message naming the path and the reason. The refusals are
 * built on real file system objects, so they hold only on a Unix-like system with mkfifo and
 * /dev/zero.
 */
#include "data/officialresults.h"
#include "data/resultsfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using kw::data::readResultsFile;

TEST(ResultsFile, AResultsFileIsReadWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("649.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Opened without the Text flag, so the CRLF goes to disk as written and must come back
    // unchanged.
    file.write("\"PRODUCT\",\"DRAW NUMBER\"\r\n");
    // Closing flushes the buffered bytes; before that the reader could find an empty file.
    file.close();
    const kw::Expected<QByteArray> bytes = readResultsFile(path);
    ASSERT_TRUE(bytes.ok()) << bytes.message();
    EXPECT_EQ(*bytes, "\"PRODUCT\",\"DRAW NUMBER\"\r\n");
}

// What cannot be a results file is refused for what it is, at once: nothing of it is read.
TEST(ResultsFile, WhatIsNoRegularFileOrTooLargeIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    // No process ever opens the writing end, so a plain blocking open for reading would hang the
    // test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A file of 65 MB that holds no data: refused by its size, so its blocks are never read.
    const QString large = dir.filePath(QStringLiteral("large.csv"));
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The limit of 64 MB plus 1 MB gives the 65.0 MB of the message below.
    ASSERT_TRUE(file.resize(kw::data::kLargestResults + 1024 * 1024));
    file.close();

    struct Case {
        QString path;
        QString message;
    };
    const Case cases[] = {
        {dir.path(),
         dir.path() + QStringLiteral(" is a folder, not a results file: give the file the results were "
                                     "saved in")},
        {pipe, pipe + QStringLiteral(
                          " is a named pipe, not a results file: give the file the results were saved in")},
        {QStringLiteral("/dev/zero"),
         QStringLiteral(
             "/dev/zero is a device, not a results file: give the file the results were saved in")},
        {large,
         large + QStringLiteral(" is 65.0 MB, more than any results file (at most 64 MB): give the results "
                                "file saved from the operator's site")},
        {dir.filePath(QStringLiteral("missing.csv")),
         QStringLiteral("cannot read %1: No such file or directory")
             .arg(dir.filePath(QStringLiteral("missing.csv")))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readResultsFile(c.path).message(), c.message.toStdString());
    }
}
