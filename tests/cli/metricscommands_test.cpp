#include "clirunner.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::runCli;

namespace {

QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

} // namespace

TEST(CliMetrics, PrintsEveryMetricOfTheNumbers)
{
    QTemporaryDir dir;
    const CliRun run = runCli(dir.path(), words("metrics --n 49 1 6 12 20 31 46"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("sum=116\noddCount=2\n"));
    EXPECT_TRUE(run.out.contains(
        "\nserialText=\nsameUnitsCount=4\nsameUnitsGroupCount=2\nsameUnitsText=1,31|6,46\n"));
    EXPECT_TRUE(run.out.endsWith("\naverageParity=1\naverageResidue=1\n"));
    EXPECT_EQ(run.out.count('\n'), 52); // one line per identifier
    EXPECT_TRUE(run.err.isEmpty());
}

TEST(CliMetrics, CountsPrintTheWholeTableAndTheTotal)
{
    QTemporaryDir dir;
    const CliRun run = runCli(dir.path(), words("counts --n 49 --metric oddCount"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "0,134596\n1,1062600\n2,3187800\n3,4655200\n4,3491400\n5,1275120\n6,177100\n"
                       "total,13983816\n");
}

TEST(CliMetrics, PrintsTheMetricsOfFiveAndSevenNumbers)
{
    QTemporaryDir dir;
    const CliRun five = runCli(dir.path(), words("metrics --n 69 3 11 24 40 62"));
    ASSERT_EQ(five.exitCode, 0) << five.err.toStdString();
    EXPECT_TRUE(five.out.contains("\nrank4=40\nrank5=62\nmaxSpan=59\nacValue=6\nadjacentSpans=8,13,16,22\n"));
    EXPECT_TRUE(five.out.contains("\naverage=28\n")); // (140 + 2) div 5
    EXPECT_EQ(five.out.count('\n'), 51);

    // 61, 67 and 89 are listed primes; in 1..90 the large band is 61..90.
    const CliRun seven = runCli(dir.path(), words("metrics --n 90 2 17 33 61 67 84 89"));
    ASSERT_EQ(seven.exitCode, 0) << seven.err.toStdString();
    EXPECT_TRUE(seven.out.startsWith("sum=353\noddCount=5\nevenCount=2\n"));
    EXPECT_TRUE(seven.out.contains("\nprimeCount=5\nrank1=2\n"));
    EXPECT_TRUE(seven.out.contains("\nrank7=89\nmaxSpan=87\nacValue=14\nadjacentSpans=15,16,28,6,17,5\n"));
    EXPECT_TRUE(seven.out.contains("\nsmallBandCount=2\nmiddleBandCount=1\nlargeBandCount=4\n"));
    EXPECT_TRUE(seven.out.contains("\naverage=50\n"));
    EXPECT_EQ(seven.out.count('\n'), 53);
}

TEST(CliMetrics, CountsTablesOfAnyShapeListOnlyTheValuesThatOccur)
{
    QTemporaryDir dir;
    // A run has two numbers at least, so no set of five has a serial count of 1.
    const CliRun five = runCli(dir.path(), words("counts --n 20 --k 5 --metric serialCount"));
    ASSERT_EQ(five.exitCode, 0) << five.err.toStdString();
    EXPECT_EQ(five.out, "0,4368\n2,7280\n3,1680\n4,1920\n5,256\ntotal,15504\n");

    const CliRun seven = runCli(dir.path(), words("counts --n 90 --k 7 --metric oddCount"));
    ASSERT_EQ(seven.exitCode, 0) << seven.err.toStdString();
    EXPECT_TRUE(seven.out.startsWith("0,45379620\n1,366527700\n")) << seven.out.toStdString();
    EXPECT_TRUE(seven.out.endsWith("\n7,45379620\ntotal,7471375560\n")) << seven.out.toStdString();

    // Six numbers keep their table, whether --k says so or not.
    EXPECT_EQ(runCli(dir.path(), words("counts --n 49 --k 6 --metric maxSpan")).out,
              runCli(dir.path(), words("counts --n 49 --metric maxSpan")).out);
}

TEST(CliMetrics, RefusesInputThatIsNoSetOfTheGame)
{
    QTemporaryDir dir;
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"metrics --n 49 1 6 12 12 31 46", "number 12 is given twice"},
        {"metrics --n 49 1 12 6 20 31 46", "numbers must ascend: 6 follows 12"},
        {"metrics --n 49 1 6 12 20 31 50", "number 50 is out of range 1..49"},
        {"metrics --n 91 1 6 12 20 31 46", "ball count 91 is out of range 6..90"},
        {"metrics --n 49 1 6 x 20 31 46", "\"x\" is not a number"},
        {"counts --n 49 --metric evenCount", "unknown metric 'evenCount'"},
        {"counts --metric oddCount", "--n N is required"},
        {"metrics --n 7 1 2 3 4 5 6 7", "ball count 7 is out of range 8..90"},
        {"metrics --n 49 1 2 3 4", "missing argument"},
        {"metrics --n 49 1 2 3 4 5 6 7 8", "unexpected argument \"8\""},
        {"counts --n 49 --k 4 --metric oddCount", "--k takes a whole number from 5 to 7"},
        {"counts --n 91 --k 5 --metric oddCount", "ball count 91 is out of range 6..90"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(dir.path(), words(c.arguments));
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_TRUE(run.err.contains(c.message)) << c.arguments << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.arguments;
    }
}
