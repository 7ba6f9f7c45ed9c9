/*
 * Checks how textLines cuts a text into lines.
 */
#include "core/text/textlines.h"

#include <gtest/gtest.h>
#include <string>

namespace kw {
namespace {

TEST(TextLines, EveryLineEndReadsAlike)
{
    using Lines = std::vector<std::string_view>;
    // A final newline opens no further line, while empty lines in between count. Carriage returns
    // go before a newline, even two of them, but stay inside a line.
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\r\r\ntwo", {"one", "two"}},
        {"\n\none\n\n", {"", "", "one", ""}},
        {"a\rb\n", {"a\rb"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textLines(c.text), c.lines) << c.text;
    }
}

} // namespace
} // namespace kw
