/*
 * Checks that drawsPages tells from the arguments alone, without running the command, whether a
 * run will draw pages.
 */
#include "cli/cliapp.h"

#include <gtest/gtest.h>

namespace kw::cli {
namespace {

TEST(DrawsPages, TheCommandTableTellsWhichRunsDrawPages)
{
    // The value of --app-dir must be skipped to find the command, and --pdf counts only as an
    // option: after --out it is a file name. print-result draws pages even without --pdf.
    const struct {
        QStringList arguments;
        bool draws;
    } cases[] = {
        {{"view", "1", "--pdf", "out.pdf"}, true},
        {{"view", "1", "--pdf=out.pdf", "--out", "out.txt"}, true},
        {{"--app-dir", "folder", "view", "1", "--pdf", "out.pdf"}, true},
        {{"--app-dir=folder", "print-result", "--in", "result.txt", "--pdf", "out.pdf"}, true},
        {{"print-result"}, true},
        {{"view", "1", "--out", "out.txt"}, false},
        // A file named like the option, a command that takes no --pdf, help and usage errors.
        {{"view", "1", "--out", "--pdf"}, false},
        {{"select", "--pdf", "out.pdf"}, false},
        {{"games"}, false},
        {{"view", "--help", "--pdf", "out.pdf"}, false},
        {{"view", "1", "2", "--pdf", "out.pdf"}, false},
        {{"--version"}, false},
        {{}, false},
        {{"tickets"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drawsPages(c.arguments), c.draws) << c.arguments.join(QLatin1Char(' ')).toStdString();
    }
}

} // namespace
} // namespace kw::cli
