#include "clirunner.h"
#include "resultsserver.h"
#include "ziparchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using kw::testing::CliRun;
using kw::testing::readAll;
using kw::testing::runCli;
using kw::testing::writeFile;

namespace {

QString fixturePath(const char* name)
{
    return QStringLiteral(KW_SOURCE_DIR "/tests/fixtures/official/") + QLatin1String(name);
}

} // namespace

// The 2026 UK file holds two rounds on each date: both are kept, listed, and filtered against.
TEST(CliUpdate, TwoRoundsOfADateAreTwoDraws)
{
    QTemporaryDir dir;
    const QStringList game = {"--game", "UKLOTTO59"};
    CliRun run = runCli(dir.path(), QStringList{"update"} + game +
                                        QStringList{"--file", fixturePath("UKLOTTO_2026.csv")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "added 14\n");

    run = runCli(dir.path(), QStringList{"draws"} + game + QStringList{"--from", "2026-10-14"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n"
                       "2026-10-14,18,24,29,35,39,47,34,\n"
                       "2026-10-14,5,6,21,32,36,37,59,\n"
                       "2026-10-17,6,19,30,45,46,57,50,\n"
                       "2026-10-17,4,9,15,32,38,42,2,\n");

    // Every draw of the file as a ticket: Delete Past Num's window of the five newest draws takes
    // both rounds of the two newest dates and the second round of the one before.
    run = runCli(dir.path(), QStringList{"draws"} + game + QStringList{"--from", "2026-01-01"});
    QByteArray tickets;
    for (const QByteArray& row : run.out.trimmed().split('\n').mid(1)) {
        const QList<QByteArray> cells = row.split(',');
        for (int e = 1; e <= 6; ++e) {
            tickets += ' ' + QByteArray::number(cells[e].toInt()).rightJustified(2, '0');
        }
        tickets += "\r\n";
    }
    const QString input = writeFile(dir, "tickets.txt", tickets);
    const QString filters =
        writeFile(dir, "past.sfl", "Falconridge\r\n59\r\nchkSHisR6:True\r\ncmbSHisR6:0\r\n");
    run = runCli(dir.path(),
                 QStringList{"filter"} + game +
                     QStringList{"--filters", filters, "--in", input, "--out", dir.filePath("kept.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "kept 9 of 14\n");
    EXPECT_EQ(readAll(dir.filePath("kept.txt")), tickets.left(9 * 20));

    // A view of that one date counts its two draws.
    run = runCli(dir.path(), QStringList{"pairs"} + game +
                                 QStringList{"--from", "2026-10-17", "--to", "2026-10-17", "--out",
                                             dir.filePath("p.csv")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray pairs = readAll(dir.filePath("p.csv"));
    EXPECT_TRUE(pairs.contains("\n06-19,1,")) << pairs.left(200).toStdString();
    EXPECT_TRUE(pairs.contains("\n04-09,1,"));
}

// CAIXA's own files of the whole history, its workbook and its old page: each is read by its content
// and agrees with the built-in history; given for another game, it names the game that takes it.
TEST(CliUpdate, CaixasWorkbookAndOldPageAgreeWithTheBuiltInHistory)
{
    QTemporaryDir dir;
    const QString zipped = writeFile(
        dir, "D_megase.zip",
        kw::testing::zipArchiveOf({{"D_MEGA.HTM", readAll(fixturePath("BRMEGASENA_legacy_D_MEGA.HTM"))}}));
    for (const QString& file :
         {fixturePath("BRMEGASENA.xlsx"), fixturePath("BRMEGASENA_legacy_D_MEGA.HTM"), zipped}) {
        CliRun run = runCli(dir.path(), {"update", "--game", "BRMEGASENA", "--file", file});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, "added 0\n") << file.toStdString();
        run = runCli(dir.path(), {"update", "--game", "CA649", "--file", file});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "kestrelwing-cli: This is a Mega-Sena file. Switch to Mega-Sena to import it.\n");
    }
    const CliRun named = runCli(dir.path(), {"update", "--game", "BRMEGASENA", "--format", "caixa-xlsx",
                                             "--file", fixturePath("BRMEGASENA.xlsx")});
    EXPECT_EQ(named.out, "added 0\n") << named.err.toStdString();
}

TEST(CliUpdate, AllGamesFetchFromTheirSourcesInTheSettingsFile)
{
    QTemporaryDir dir;
    const kw::testing::ResultsServerThread server([](kw::testing::ResultsServer& site) {
        QFile csv(fixturePath("CA649.csv"));
        csv.open(QIODevice::ReadOnly);
        site.answer(QStringLiteral("/649.zip"), kw::testing::zipArchiveOf({{"649.csv", csv.readAll()}}));
        site.answer(QStringLiteral("/lotto"), "<!DOCTYPE html><html><body>Maintenance</body></html>");
    });
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    writeFile(dir, "data/Drawbook.ini",
              "[Sources]\nAUSATLOTTO=\nBRMEGASENA=\nTXLOTTO=\nUKLOTTO59=\nCALOTTOMAX=\nEUROMILLIONS=\n"
              "USMEGAMILLIONS=\nUSPOWERBALL=\nCA649=bclc " +
                  server.url(QStringLiteral("/649.zip")).toLatin1() + "\nPLLOTTO=lottopl " +
                  server.url(QStringLiteral("/lotto")).toLatin1() + "\n");

    const CliRun run = runCli(dir.path(), {"update", "--all"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "CA649: added 10\n");
    EXPECT_EQ(run.err, "kestrelwing-cli: PLLOTTO: the site answered a page, not results\n");
}

TEST(CliUpdate, RefusesWhatItCannotDo)
{
    QTemporaryDir dir;
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{"update", "--all", "--game", "CA649"}, 2, "--all takes each game's own source"},
        {{"update", "--game", "CA649", "--format", "xlsx", "--file", "x"}, 2, "--format must be one of"},
        {{"update", "--game", "FLLOTTO"}, 1, "FLLOTTO has no source of official results"},
        {{"update", "--game", "CA649", "--source-url", "http://www.example.org/649.zip"},
         1,
         "not an https address"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(dir.path(), c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// What cannot be a results file, or is another kind of file, is refused saying what it is and what to
// give instead; the database stays as it was, byte for byte.
TEST(CliUpdate, RefusesWhatIsNoResultsFileLeavingTheDatabaseAsItWas)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(dir.path(), {"games"}).exitCode, 0); // makes the database
    const QByteArray database = readAll(dir.filePath("data/db.sqlite"));
    const QString pipe = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString page =
        writeFile(dir, "results.html", "<!DOCTYPE html><html><body>Lotto results</body></html>");
    const QString workbook = writeFile(
        dir, "Mega-Sena.xlsx",
        kw::testing::zipArchiveOf({{"[Content_Types].xml", "<Types/>"}, {"xl/workbook.xml", "<workbook/>"}}));
    const QString zip = writeFile(dir, "results.zip", kw::testing::zipArchiveOf({{"megasena.json", "[]"}}));
    struct Case {
        QStringList arguments;
        QString message;
    };
    const Case cases[] = {
        {{"--game", "CA649", "--file", "/dev/zero", "--format", "bclc"},
         "/dev/zero is a device, not a results file: give the file the results were saved in"},
        {{"--game", "BRMEGASENA", "--file", pipe},
         pipe + " is a named pipe, not a results file: give the file the results were saved in"},
        {{"--game", "BRMEGASENA", "--file", dir.path()},
         dir.path() + " is a folder, not a results file: give the file the results were saved in"},
        {{"--game", "CA649", "--file", page},
         "the file is a web page, not results: save the results file the operator's page offers, not the "
         "page"},
        {{"--game", "BRMEGASENA", "--file", workbook},
         "the workbook holds no sheet: give the workbook as the operator's site offers it"},
        {{"--game", "BRMEGASENA", "--file", zip, "--format", "caixa"},
         "this is a zip archive, and caixa results never come zipped: unpack it and give the file inside"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(dir.path(), QStringList{"update"} + c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, "kestrelwing-cli: " + c.message.toUtf8() + "\n");
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(readAll(dir.filePath("data/db.sqlite")), database);
}

// A draw given twice is added once; given twice with other numbers, or dated after today, the file
// is refused naming its lines, and nothing is stored.
TEST(CliUpdate, ADrawGivenTwiceIsAddedOnceAndAConflictStoresNothing)
{
    QTemporaryDir dir;
    const QStringList game = {"update", "--game", "UKLOTTO59", "--file"};
    const QByteArray header =
        "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Ball Set,Machine,"
        "DrawNumber\n";
    const QString twice = writeFile(dir, "twice.csv",
                                    header + "06-Aug-2025,1,2,3,4,5,6,7,4,Merlin,3100\n"
                                             "06-Aug-2025,1,2,3,4,5,6,7,4,Merlin,3101\n");
    CliRun run = runCli(dir.path(), game + QStringList{twice});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "added 1\n");
    run = runCli(dir.path(), {"draws", "--game", "UKLOTTO59", "--from", "2025-08-06"});
    EXPECT_EQ(run.out, "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n2025-08-06,1,2,3,4,5,6,7,\n");

    const QByteArray database = readAll(dir.filePath("data/db.sqlite"));
    const QString other = writeFile(dir, "other.csv",
                                    header + "09-Aug-2025,1,2,3,4,5,6,7,4,Merlin,3102\n"
                                             "09-Aug-2025,1,2,3,4,5,9,7,4,Merlin,3103\n");
    run = runCli(dir.path(), game + QStringList{other});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "kestrelwing-cli: line 3: the draw of 2025-08-09 is given again with other numbers (first "
              "on line 2); UK Lotto held one draw a day on that date\n");
    const QString future = writeFile(dir, "future.csv", header + "31-Dec-9999,1,2,3,4,5,6,7,4,Merlin,9999\n");
    run = runCli(dir.path(), game + QStringList{future});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith("kestrelwing-cli: line 2: the date 9999-12-31 is after today, "))
        << run.err.toStdString();
    EXPECT_EQ(readAll(dir.filePath("data/db.sqlite")), database);
}
