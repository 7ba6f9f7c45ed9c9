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
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(dir.path(), words(c.arguments));
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_TRUE(run.err.contains(c.message)) << c.arguments << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.arguments;
    }
}
