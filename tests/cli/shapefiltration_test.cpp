/*
 * Runs the command-line program end to end on two games whose draws are not six numbers. Both
 * tests build a temporary application folder, in which the two games are added and given their
 * draws, and then hand files from one command to the next: select writes tickets, filter reads
 * them and writes the kept ones, and later commands read those. The commands therefore depend on
 * their order, and an ASSERT ends a test once an early step has failed. The expected counts follow
 * from the imported draws, so a changed draw changes them.
 */
#include "clirunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::readAll;
using kw::testing::runCli;
using kw::testing::writeFile;

namespace {

/// An application folder with a game of five numbers of 1..69 and one of 1..26, and one of seven of
/// 1..50 with a bonus number, each with two draws.
class ShapeFolder {
public:
    ShapeFolder()
    {
        add({"--short", "PB", "--name", "Test Powerball", "--n", "69", "--k", "5", "--second", "1/26"});
        add({"--short", "LMAX", "--name", "Test Lotto Max", "--n", "50", "--k", "7", "--bonus", "1"});
        importDraws("PB", "date,n1,n2,n3,n4,n5,s1\n2024-01-03,10,20,30,40,50,3\n2024-01-06,1,2,3,4,60,17\n");
        importDraws("LMAX", "date,n1,n2,n3,n4,n5,n6,n7,b1\n2024-01-05,1,2,3,4,5,6,20,30\n"
                            "2024-01-12,1,2,3,11,12,13,14,40\n");
    }

    CliRun run(const QStringList& arguments) const { return runCli(m_dir.path(), arguments); }
    QString file(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    QString write(const char* name, const QByteArray& content) const
    {
        return writeFile(m_dir, QLatin1String(name), content);
    }

private:
    // The checks sit in void helpers because ASSERT_EQ returns from the function it stands in,
    // which a constructor does not allow. A failure ends only the helper; the constructor goes on
    // with its next step.
    void add(const QStringList& options) const
    {
        const CliRun added = run(QStringList{"games", "add"} + options);
        ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    }
    void importDraws(const char* game, const QByteArray& csv) const
    {
        // Both games use the same draws.csv: the second call overwrites it after the first import
        // has ended.
        const CliRun imported = run({"import", "--game", game, write("draws.csv", csv)});
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST(CliShapeFiltration, APowerballGameSelectsFiltersChecksAndCoversItsTickets)
{
    const ShapeFolder folder;
    const CliRun selected =
        folder.run({"select", "--game", "PB", "--pool", "1,2,3,4,5,6,7", "--mode", "all", "--second-pool",
                    "3,17", "--second-mode", "every", "--out", folder.file("tickets.txt")});
    ASSERT_EQ(selected.exitCode, 0) << selected.err.toStdString();
    const QByteArray tickets = readAll(folder.file("tickets.txt"));
    // 21 combinations times the picks 3 and 17 make 42 lines. Counting CR LF pair by pair also
    // pins the line ending.
    EXPECT_EQ(tickets.count("\r\n"), 42) << "C(7, 5) combinations, each with both picks";
    // The second pick changes fastest: 1 2 3 4 5 comes with 3, then with 17, before 1 2 3 4 6
    // begins.
    EXPECT_TRUE(
        tickets.startsWith(" 01 02 03 04 05 + 03\r\n 01 02 03 04 05 + 17\r\n 01 02 03 04 06 + 03\r\n"));

    // Three odd numbers, the Powerball 17, and nothing with four of the newest draw (1 2 3 4 60).
    const QString filters =
        folder.write("pb.sfl", "Falconridge\r\n69\r\n[Shape]\r\nMain=5\r\nBalls=69\r\n"
                               "Second=1/26\r\nchkSJSS:True\r\ntxtSJSS:3\r\nchkSHisR5:True\r\n"
                               "cmbSHisR5:0\r\nchkSSecond:True\r\ntxtSSecond:17\r\n");
    const CliRun filtered = folder.run({"filter", "--game", "PB", "--filters", filters, "--in",
                                        folder.file("tickets.txt"), "--out", folder.file("kept.txt")});
    ASSERT_EQ(filtered.exitCode, 0) << filtered.err.toStdString();
    // Of the twelve with three odd numbers, 1 2 3 4 5 and 1 2 3 4 7 share four with the draw.
    EXPECT_EQ(filtered.out, "kept 10 of 42\n");
    const QByteArray kept = readAll(folder.file("kept.txt"));
    // In order, 1 2 3 4 6 falls out for having only two odd numbers, and 1 2 3 4 5 and 1 2 3 4 7
    // for four of the draw, so 1 2 3 5 6 is the first left.
    EXPECT_TRUE(kept.startsWith(" 01 02 03 05 06 + 17\r\n")) << kept.constData();
    EXPECT_EQ(kept.count("+ 17\r\n"), 10);

    const CliRun checked =
        folder.run({"check", "--game", "PB", "--in", folder.file("kept.txt"), "--from", "2024-01-01"});
    ASSERT_EQ(checked.exitCode, 0) << checked.err.toStdString();
    // Six kept tickets hold three of 1 2 3 4: four with 1, 3 and one of 2 or 4, such as 1 2 3 5 6,
    // and two with 2, 4 and one of 1 or 3, such as 1 2 4 5 7. The second drum's 17 is drawn too,
    // but adds to no column.
    EXPECT_EQ(checked.out, "date,numbers,match5,match4,match3\n"
                           "2024-01-03,10 20 30 40 50,0,0,0\n"
                           "2024-01-06,01 02 03 04 60,0,0,6\n"
                           "total,,0,0,6\n");

    const CliRun covered =
        folder.run({"coverage", "--game", "PB", "--pool", "1,2,3,4,5,6,7", "--in", folder.file("kept.txt")});
    ASSERT_EQ(covered.exitCode, 0) << covered.err.toStdString();
    // The draws counted are the 21 fives of the pool, without the second drum. Ten of them are
    // tickets themselves, 10 / 21 = 0.476190. Two fives out of seven numbers share at least 5 + 5
    // - 7 = 3, so the last row is full with any ticket at all.
    EXPECT_EQ(covered.out, "match,covered,draws,share\n"
                           "5,10,21,0.476190\n"
                           "4,21,21,1.000000\n"
                           "3,21,21,1.000000\n");

    // A filter file of six numbers is refused, naming both shapes.
    const QString six = folder.write("six.sfl", "Falconridge\r\n69\r\nchkSJSS:True\r\ntxtSJSS:3\r\n");
    // Without a [Shape] section the file counts as one of six numbers, and the 69 of its second
    // line gives the 6/69 of the message. The refusal has to come before the output file is
    // created.
    const CliRun refused = folder.run({"filter", "--game", "PB", "--filters", six, "--in",
                                       folder.file("tickets.txt"), "--out", folder.file("none.txt")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(
        refused.err.contains("This filter file is for a game of 6/69; the current game is 5/69 + 1/26."))
        << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(folder.file("none.txt")));
}

TEST(CliShapeFiltration, ALottoMaxGameWritesRecordsOfSevenBytesAndBacktestsItsRows)
{
    const ShapeFolder folder;
    const CliRun selected = folder.run({"select", "--game", "LMAX", "--pool", "1,2,3,4,5,6,7,8,9", "--mode",
                                        "all", "--out", folder.file("all.bin")});
    ASSERT_EQ(selected.exitCode, 0) << selected.err.toStdString();
    const QByteArray records = readAll(folder.file("all.bin"));
    ASSERT_EQ(records.size(), 36 * 7) << "C(9, 7) records of seven bytes";
    // Records follow one another with no separator: 1 to 7, then 1 to 6 and 8. A text file of the
    // same tickets would have spaces and line ends.
    EXPECT_EQ(records.left(14), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x01\x02\x03\x04\x05\x06\x08", 14));

    // Delete Past Num(=7) takes out nothing here; (>=6) every combination with six of 1 2 3 4 5 6 20.
    const QString filters = folder.write("lm.sfl", "Falconridge\r\n50\r\n[Shape]\r\nMain=7\r\nBalls=50\r\n"
                                                   "chkSHisR5:True\r\ncmbSHisR5:1\r\n");
    // The input is binary and the output text, so this run also covers reading one form and
    // writing the other. The row has to look past the newest draw, which has only 1, 2 and 3 in
    // the pool.
    const CliRun filtered = folder.run({"filter", "--game", "LMAX", "--filters", filters, "--in",
                                        folder.file("all.bin"), "--out", folder.file("kept.txt")});
    ASSERT_EQ(filtered.exitCode, 0) << filtered.err.toStdString();
    // The combinations of 1..9 holding all of 1..6: 1..6 with 7, 8 or 9.
    EXPECT_EQ(filtered.out, "kept 33 of 36\n");
    EXPECT_FALSE(readAll(folder.file("kept.txt")).contains(" 01 02 03 04 05 06 07\r\n"));

    // The one draw tested is the newest, 1 2 3 11 12 13 14. It shares three numbers with the
    // earlier draw and survives; compared with itself it would share all seven and be removed, so
    // only draws before it may count.
    const CliRun backtested = folder.run({"backtest", "--game", "LMAX", "--filters", filters, "--last", "1"});
    ASSERT_EQ(backtested.exitCode, 0) << backtested.err.toStdString();
    EXPECT_TRUE(backtested.out.startsWith("draws,survived,kept_share,ratio\n1,1,"))
        << backtested.out.toStdString();
    EXPECT_TRUE(backtested.out.contains("\nrow,removed,removed_share\nchkSHisR5,0,"))
        << backtested.out.toStdString();

    const CliRun printed = folder.run({"print-result", "--game", "LMAX", "--in", folder.file("kept.txt"),
                                       "--pdf", folder.file("kept.pdf")});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    EXPECT_TRUE(readAll(folder.file("kept.pdf")).startsWith("%PDF"));
}
