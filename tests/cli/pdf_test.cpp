// view --pdf and print-result: PDFs of the reports Print All prints and of chart pages, drawn
// without a display.

#include "clirunner.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::readAll;
using kw::testing::runCli;
using kw::testing::writeFile;

namespace {

// Two draws of the seed's Canadian 6/49: 2024-10-26 and 2024-10-30.
const QStringList kTwoDraws{"--game", "CA649", "--from", "2024-10-26", "--to", "2024-10-30"};

// The text of a PDF as pdftotext reads it; empty without the tool.
QString pdfText(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {path, QStringLiteral("-")});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A run that could reach no display: whatever platform the caller's session names, PDFs are drawn
// offscreen.
class CliPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_display = qgetenv("DISPLAY");
        m_platform = qgetenv("QT_QPA_PLATFORM");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    void TearDown() override
    {
        restore("DISPLAY", m_display);
        restore("QT_QPA_PLATFORM", m_platform);
    }

    QTemporaryDir m_dir;

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QByteArray m_display;
    QByteArray m_platform;
};

TEST_F(CliPdf, AGridViewIsThePrintAllReport)
{
    const QString pdf = m_dir.filePath("base.pdf");
    const QString csv = m_dir.filePath("base.csv");
    const CliRun run =
        runCli(m_dir.path(), QStringList{"view", "31"} + kTwoDraws + QStringList{"--pdf", pdf, "--out", csv});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(readAll(pdf).startsWith("%PDF"));
    EXPECT_TRUE(readAll(pdf).contains("/MediaBox [0 0 595"));
    EXPECT_TRUE(readAll(csv).startsWith("\"Date\""));

    const QString text = pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the PDF";
    for (const char* expected : {"Lotto 6/49 - Base Analysis - Sum", "Print Time : ", "Page: 1 of 1",
                                 "2 Records", "Kestrelwing", "24-10-30", "04 09 14 17 30 44", "118"}) {
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    }
}

TEST_F(CliPdf, AChartViewIsItsChartOnALandscapePage)
{
    const QString pdf = m_dir.filePath("odd.pdf");
    const CliRun run =
        runCli(m_dir.path(), QStringList{"view", "22"} + kTwoDraws + QStringList{"--pdf", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(readAll(pdf).contains("/MediaBox [0 0 842"));
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the PDF";
    EXPECT_TRUE(text.contains(QLatin1String("Odd Count"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Real Count"))) << text.toStdString();
}

TEST_F(CliPdf, PrintResultLaysTheFirstPageOutFiveToALine)
{
    QByteArray lines;
    for (int last = 7; last <= 17; ++last)
        lines += QStringLiteral(" 01 02 03 04 05 %1\r\n").arg(last, 2, 10, QLatin1Char('0')).toLatin1();
    const QString result = writeFile(m_dir, "eleven.txt", lines);
    const QString pdf = m_dir.filePath("result.pdf");
    const CliRun run =
        runCli(m_dir.path(), {"print-result", "--game", "CA649", "--in", result, "--pdf", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(readAll(pdf).startsWith("%PDF"));
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the PDF";
    for (const char* expected : {"Filter Result - Records 1 to 11 of 11", "Drawings", "Group", "Total: 11",
                                 "11 Records", "01 02 03 04 05 17", "Kestrelwing"}) {
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    }
}

TEST_F(CliPdf, PrintResultRefusesWhatItCannotPrintAndWritesNothing)
{
    const QString pdf = m_dir.filePath("result.pdf");
    const QString empty = writeFile(m_dir, "empty.bin", {});
    const QString wrong = writeFile(m_dir, "wrong.txt", " 01 02 03\r\n");
    struct {
        QStringList arguments;
        int exitCode;
    } refused[] = {
        {{"print-result", "--in", empty}, 2},
        {{"print-result", "--in", empty, "--pdf", pdf}, 1},
        {{"print-result", "--in", wrong, "--pdf", pdf}, 1},
        {{"print-result", "--in", m_dir.filePath("missing.txt"), "--pdf", pdf}, 1},
    };
    for (const auto& c : refused) {
        const CliRun run = runCli(m_dir.path(), c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("kestrelwing-cli: ")) << run.err.toStdString();
        if (c.exitCode == 1) {
            EXPECT_EQ(run.err.count('\n'), 1) << "one line: " << run.err.toStdString();
        }
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

} // namespace
