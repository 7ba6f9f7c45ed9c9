#include "clirunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::readAll;
using kw::testing::runCli;
using kw::testing::writeFile;

namespace {

QString selectAll(const QTemporaryDir& dir, const QString& pool, const QString& name)
{
    const QString out = dir.filePath(name);
    const CliRun run =
        runCli(dir.path(), {"select", "--n", "49", "--pool", pool, "--mode", "all", "--out", out});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return out;
}

} // namespace

TEST(CliFilter, RunsTheFilterFileOverTextAndBinaryResults)
{
    QTemporaryDir dir;
    const QString all = selectAll(dir, "1,2,3,4,5,6,7,8,9,10", "all.txt");
    const QString filters = writeFile(dir, "odd.sfl", "Falconridge\r\n49\r\nchkSJSS:True\r\ntxtSJSS:2,3\r\n");

    CliRun run = runCli(dir.path(), {"filter", "--game", "CA649", "--filters", filters, "--in", all, "--out",
                                     dir.filePath("kept.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Five odd and five even numbers: C(5,2) C(5,4) + C(5,3) C(5,3) combinations have two or three odd.
    EXPECT_EQ(run.out, "kept 150 of 210\n");
    const QByteArray kept = readAll(dir.filePath("kept.txt"));
    EXPECT_EQ(kept.count("\r\n"), 150);
    EXPECT_TRUE(kept.startsWith(" 01 02 03 04 05 06\r\n 01 02 03 04 05 08\r\n"))
        << kept.left(40).toStdString();

    // A binary result filtered in place.
    const QString binary = selectAll(dir, "1,2,3,4,5,6,7,8,9,10", "all.bin");
    run = runCli(dir.path(),
                 {"filter", "--game", "CA649", "--filters", filters, "--in", binary, "--out", binary});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "kept 150 of 210\n");
    EXPECT_EQ(QFile(binary).size(), 150 * 6);
    EXPECT_FALSE(QFile::exists(dir.filePath("kept.txt.records")));
}

TEST(CliFilter, DeletePastNumLooksAtTheGamesNewestDraws)
{
    QTemporaryDir dir;
    const CliRun draws = runCli(dir.path(), {"draws", "--game", "CA649"});
    ASSERT_EQ(draws.exitCode, 0) << draws.err.toStdString();
    const QList<QByteArray> rows = draws.out.trimmed().split('\n');
    ASSERT_GT(rows.size(), 12);
    // The ten newest draws as a result text file.
    QByteArray text;
    for (qsizetype i = rows.size() - 10; i < rows.size(); ++i) {
        const QList<QByteArray> cells = rows[i].split(',');
        for (int e = 1; e <= 6; ++e) {
            text += ' ' + QByteArray::number(cells[e].toInt()).rightJustified(2, '0');
        }
        text += "\r\n";
    }
    const QString input = writeFile(dir, "draws.txt", text);
    // cmbSHisR6 entry 0 is a window of 5: the five newest of the ten go.
    const QString filters =
        writeFile(dir, "past.sfl", "Falconridge\r\n49\r\nchkSHisR6:True\r\ncmbSHisR6:0\r\n");
    const CliRun run = runCli(dir.path(), {"filter", "--game", "CA649", "--filters", filters, "--in", input,
                                           "--out", dir.filePath("k.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "kept 5 of 10\n");
    EXPECT_EQ(readAll(dir.filePath("k.txt")), text.left(text.size() / 2));
}

TEST(CliFilter, RefusesAFilterFileOfAnotherGameAndBadUsage)
{
    QTemporaryDir dir;
    const QString all = selectAll(dir, "1,2,3,4,5,6,7", "all.txt");
    const QString filters = writeFile(dir, "n42.sfl", "Falconridge\r\n42\r\nchkSJSS:True\r\ntxtSJSS:2\r\n");
    CliRun run = runCli(dir.path(), {"filter", "--game", "CA649", "--filters", filters, "--in", all, "--out",
                                     dir.filePath("out.txt")});
    EXPECT_EQ(run.exitCode, 1);
    // Which game it was saved for, and what to give instead.
    EXPECT_TRUE(run.err.endsWith("n42.sfl: This file was saved for a game of numbers 1..42, and the current "
                                 "game draws from 1..49: open a file saved for this game.\n"))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("out.txt")));

    run = runCli(dir.path(), {"filter", "--game", "CA649", "--filters", filters, "--in", all});
    EXPECT_EQ(run.exitCode, 2);

    const QString bad = writeFile(dir, "bad.sfl", "Falconridge\r\n49\r\nchkSRedN:True\r\ntxtSRedN:01|x\r\n");
    run = runCli(dir.path(), {"filter", "--game", "CA649", "--filters", bad, "--in", all, "--out",
                              dir.filePath("o.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.indexOf("The Adv Numbers condition is not valid."), -1) << run.err.toStdString();
}
