/*
 * Checks that the numbers of a draw fit the pick of its game and throws a Failure with the draw's
 * date when they do not. Both public checks share one test and one message and differ in the drum
 * they read.
 */
#include "core/views/drawshapecheck.h"

#include "core/model/failure.h"

#include <algorithm>
#include <functional>
#include <string>

namespace kw::views {

namespace {

template <class Numbers> bool holdsPick(const Numbers& numbers, Pick pick)
{
    // greater_equal finds a neighbouring pair that does not rise, so a repeat is refused like a
    // wrong order: 3 9 9 fails at 9 9.
    return static_cast<int>(numbers.size()) == pick.count &&
           std::all_of(numbers.begin(), numbers.end(),
                       [&](int n) { return n >= 1 && n <= pick.ballCount; }) &&
           std::adjacent_find(numbers.begin(), numbers.end(), std::greater_equal<>()) == numbers.end();
}

[[noreturn]] void refuse(const Draw& draw, const char* drum, Pick pick)
{
    throw Failure("The draw of " + draw.date + " does not hold " + std::to_string(pick.count) + " " + drum +
                  " numbers of 1.." + std::to_string(pick.ballCount) +
                  " in ascending order, as its game draws.");
}

} // namespace

void requireMainNumbers(const Draw& draw, Pick pick)
{
    if (!holdsPick(draw.numbers, pick))
        refuse(draw, "main", pick);
}

void requireSecondNumbers(const Draw& draw, Pick second)
{
    if (!holdsPick(draw.second, second))
        refuse(draw, "second-drum", second);
}

} // namespace kw::views
