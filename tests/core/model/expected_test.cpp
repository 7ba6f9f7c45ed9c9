/*
 * Exercises a result type that holds a value or a Failure, and attempt, which runs a callable and
 * wraps what it returns or the Failure it throws.
 */
#include "core/model/expected.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace kw {
namespace {

TEST(Expected, CarriesAValueOrAFailureWithItsMessage)
{
    const Expected<int> value = 42;
    EXPECT_TRUE(value.ok());
    EXPECT_EQ(*value, 42);
    EXPECT_EQ(value.message(), "");

    const Expected<int> failed = Failure("The file is empty.");
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.message(), "The file is empty.");
    EXPECT_THROW((void)failed.value(), Failure);
}

TEST(Expected, AttemptTurnsAThrownFailureIntoAResultAndLetsFaultsPass)
{
    const auto counted = attempt([] { return std::make_unique<int>(7); });
    ASSERT_TRUE(counted.ok());
    // The first star opens the result and the second the pointer, so a move-only value passes
    // through attempt.
    EXPECT_EQ(**counted, 7);

    const Expected<void> refused = attempt([] { throw Failure(std::string("No draws in the range.")); });
    EXPECT_EQ(refused.message(), "No draws in the range.");
    EXPECT_TRUE(attempt([] {}).ok());

    // The explicit int gives the lambda a result type, since its body returns nothing.
    EXPECT_THROW((void)attempt([]() -> int { throw std::logic_error("a fault"); }), std::logic_error);
}

} // namespace
} // namespace kw
