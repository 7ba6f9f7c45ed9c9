/*
 * Checks how numbered placeholders in a text are filled, and that a Failure built from such a text
 * gives the finished English while keeping the source and values apart.
 */
#include "core/model/failure.h"
#include "core/model/windowtext.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(WindowText, TheValuesFillTheirPlaceholdersInAnyOrderOnce)
{
    const struct {
        const char* source;
        std::vector<std::string> values;
        const char* english;
    } cases[] = {
        {"Kept %1 of %2.", {"10", "49"}, "Kept 10 of 49."},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 holds %2", {"%2", "x"}, "%2 holds x"}, // a value is never filled again
        {"100% sure, %3 unknown, %", {"a"}, "100% sure, %3 unknown, %"},
        {"no values", {}, "no values"},
    };
    // Placeholders without a value and lone percent signs stay as written, so neither is an error.
    for (const auto& c : cases)
        EXPECT_EQ(fillPlaceholders(c.source, c.values), c.english) << c.source;
}

TEST(WindowText, AFailureMadeOfAWindowTextSaysItsEnglishAndKeepsItsSource)
{
    const Failure failure(WindowText(KW_TRANSLATE_NOOP("Tests", "The pool holds %1 numbers."), {"4"}));
    EXPECT_STREQ(failure.what(), "The pool holds 4 numbers.");
    ASSERT_NE(failure.windowText(), nullptr);
    EXPECT_STREQ(failure.windowText()->source().context, "Tests");
    // The source text and its values must survive copying.
    const Failure copy = failure;
    EXPECT_EQ(copy.windowText()->values(), std::vector<std::string>{"4"});
    // A failure made from a plain string has no window text, so callers must test for null.
    EXPECT_EQ(Failure("plain").windowText(), nullptr);
}

} // namespace
} // namespace kw
