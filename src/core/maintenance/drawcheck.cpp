/*
 * Puts each rule about a draw's numbers into a function that returns an English reason, or an
 * empty text when the rule holds. The three small checks for main, bonus and second-drum numbers
 * know nothing of how many numbers a game draws, so drawProblem compares the counts first and then
 * calls them in that order, stopping at the first reason. storedDrawProblem walks the raw 64-bit
 * values of a table row itself, and damagedDrawsText gathers such reasons into one warning.
 * nextRoundProblem is the one function here that changes an argument: it sets the round of the
 * draw it is given.
 */
#include "core/maintenance/drawcheck.h"

#include "core/model/expected.h"
#include "core/text/quotedinput.h"

#include <algorithm>
#include <functional>

namespace kw::maintenance {

namespace {

// Copies into ints because a draw keeps its numbers in a narrower type, while the checks take a
// span of int.
template <class Numbers> std::vector<int> asInts(const Numbers& numbers)
{
    return std::vector<int>(numbers.begin(), numbers.end());
}

bool ascending(std::span<const int> numbers)
{
    // greater_equal looks for a neighbour that is not larger than the one before it, so equal
    // numbers fail as well: 3, 3, 8 stops at the first pair. Empty and one-number lists pass.
    return std::adjacent_find(numbers.begin(), numbers.end(), std::greater_equal<int>()) == numbers.end();
}

} // namespace

WindowText countWordText(std::size_t count)
{
    // The count is the index, so the order of the words matters: entry 0 is "no" and entry 7
    // "seven". From 8 on the digits are used, and the limit follows the length of the array.
    static constexpr TextSource kWords[] = {
        KW_TRANSLATE_NOOP("CountWord", "no"),   KW_TRANSLATE_NOOP("CountWord", "one"),
        KW_TRANSLATE_NOOP("CountWord", "two"),  KW_TRANSLATE_NOOP("CountWord", "three"),
        KW_TRANSLATE_NOOP("CountWord", "four"), KW_TRANSLATE_NOOP("CountWord", "five"),
        KW_TRANSLATE_NOOP("CountWord", "six"),  KW_TRANSLATE_NOOP("CountWord", "seven"),
    };
    // Digits need no translation: "%1" is filled and left as it is.
    return count < std::size(kWords) ? WindowText(kWords[count])
                                     : WindowText(TextSource{"", "%1"}, {std::to_string(count)});
}

std::string countWord(std::size_t count)
{
    return countWordText(count).english();
}

std::string numbersProblem(std::span<const int> numbers, int ballCount)
{
    // Starting at 0 lets the first number pass the order test. From then on `n <= previous`
    // catches a duplicate and a descent alike: in 3, 9, 9 the last 9 is refused. An empty span
    // passes, so the caller has to check the count.
    int previous = 0;
    for (int n : numbers) {
        if (n < 1 || n > ballCount || n <= previous) {
            return "the " + countWord(numbers.size()) +
                   " numbers must be distinct, ascending and within 1.." + std::to_string(ballCount);
        }
        previous = n;
    }
    return {};
}

std::string bonusProblem(int bonus, int ballCount)
{
    // A 0 is refused here, so a caller for whom 0 means an empty place has to skip it before
    // calling.
    if (bonus < 1 || bonus > ballCount) {
        return "a bonus number must be within 1.." + std::to_string(ballCount);
    }
    return {};
}

std::string secondProblem(std::span<const int> numbers, int secondBallCount)
{
    // Sorting a copy makes the order irrelevant and brings duplicates side by side, where
    // ascending() finds them: 7, 2, 7 becomes 2, 7, 7.
    std::vector<int> sorted(numbers.begin(), numbers.end());
    std::sort(sorted.begin(), sorted.end());
    const bool inRange =
        std::all_of(sorted.begin(), sorted.end(), [&](int n) { return n >= 1 && n <= secondBallCount; });
    if (inRange && ascending(sorted)) {
        return {};
    }
    const std::string range = "within 1.." + std::to_string(secondBallCount);
    // A single number cannot be a duplicate, so its message speaks of the range alone.
    return numbers.size() == 1
               ? "the second drum's number must be " + range
               : "the second drum's " + countWord(numbers.size()) + " numbers must be distinct and " + range;
}

std::string drawProblem(const Draw& draw, const GameShape& shape)
{
    const auto count = [](std::size_t held, int wanted, const std::string& what) {
        return "it holds " + countWord(held) + " " + what + ", the game " + countWord(std::size_t(wanted));
    };
    if (draw.numbers.size() != std::size_t(shape.mainCount)) {
        return count(draw.numbers.size(), shape.mainCount, "main numbers");
    }
    if (std::string problem = numbersProblem(asInts(draw.numbers), shape.ballCount); !problem.empty()) {
        return problem;
    }
    // Fewer bonus numbers than the game draws are accepted here; only a surplus is refused.
    if (draw.bonus.size() > std::size_t(shape.bonusCount)) {
        return count(draw.bonus.size(), shape.bonusCount, "bonus numbers");
    }
    for (const int bonus : draw.bonus) {
        if (std::string problem = bonus == 0 ? std::string() : bonusProblem(bonus, shape.ballCount);
            !problem.empty()) {
            return problem;
        }
    }
    if (draw.second.size() != std::size_t(shape.secondCount)) {
        return count(draw.second.size(), shape.secondCount, "numbers of the second drum");
    }
    const std::vector<int> second = asInts(draw.second);
    if (std::string problem = secondProblem(second, shape.secondBallCount); !problem.empty()) {
        return problem;
    }
    // secondProblem accepts any order, so the order is checked separately. Duplicates have been
    // refused by then, which leaves a wrong order as the one reason to get here.
    if (!ascending(second)) {
        return "the second drum's numbers are not ascending";
    }
    return {};
}

// The lengths of the row's lists are not compared with the shape. A missing number therefore has
// to arrive as kNotANumber, which lies below 1 and fails the range test.
std::string storedDrawProblem(const StoredDrawRow& row, const GameShape& shape)
{
    if (!isIsoDate(row.date)) {
        return "the date is not a date written yyyy-mm-dd";
    }
    const auto shown = [](std::int64_t value) {
        return value == StoredDrawRow::kNotANumber ? std::string("a value that is no whole number")
                                                   : std::to_string(value);
    };
    // The values stay 64 bits wide until they are judged; cut down to a byte first, 258 would pass
    // as 2. The return type is spelled out because `return {}` gives the lambda nothing to deduce
    // it from.
    const auto walk = [&](const auto& numbers, int last, const std::string& what,
                          const std::string& unsorted) -> std::string {
        std::int64_t previous = 0;
        for (std::int64_t n : numbers) {
            if (n < 1 || n > last) {
                return what + " " + shown(n) + " is outside 1.." + std::to_string(last);
            }
            if (n <= previous) {
                return unsorted;
            }
            previous = n;
        }
        return {};
    };
    if (std::string problem = walk(row.numbers, shape.ballCount, "main number",
                                   "the main numbers are not distinct and ascending");
        !problem.empty()) {
        return problem;
    }
    // A negative bonusCount would turn into a huge unsigned limit, hence the max with 0. Places
    // beyond the game's bonus count are not looked at.
    for (std::size_t b = 0; b < row.bonus.size() && b < std::size_t(std::max(shape.bonusCount, 0)); ++b) {
        const std::int64_t bonus = row.bonus[b];
        if (bonus != 0 && (bonus < 1 || bonus > shape.ballCount)) {
            return "bonus number " + shown(bonus) + " is outside 1.." + std::to_string(shape.ballCount);
        }
    }
    return walk(row.second, shape.secondBallCount, "second-drum number",
                "the second drum's numbers are not distinct and ascending");
}

WindowText damagedDrawsText(std::string_view shortName, const std::vector<DamagedDraw>& damaged)
{
    constexpr std::size_t kNamed = 3;
    std::string named;
    for (std::size_t i = 0; i < damaged.size() && i < kNamed; ++i) {
        const DamagedDraw& draw = damaged[i];
        named += (i == 0 ? "" : "; ") +
                 (isIsoDate(draw.date) ? draw.date : "the date " + quotedInput(draw.date, 20)) + " (" +
                 draw.problem + ")";
    }
    std::vector<std::string> values{std::string(shortName), std::to_string(damaged.size()), named};
    // With five damaged draws %2 is 5, %3 names the first three and %4 is 2. The fourth value is
    // added in this branch alone, since the other texts have no place for it.
    if (damaged.size() > kNamed) {
        values.push_back(std::to_string(damaged.size() - kNamed));
        return {
            KW_TRANSLATE_NOOP("DrawCheck", "%1: %2 stored draws are damaged and left out: %3; and %4 more"),
            values};
    }
    return {damaged.size() == 1
                ? KW_TRANSLATE_NOOP("DrawCheck", "%1: %2 stored draw is damaged and left out: %3")
                : KW_TRANSLATE_NOOP("DrawCheck", "%1: %2 stored draws are damaged and left out: %3"),
            values};
}

std::string damagedDrawsWarning(std::string_view shortName, const std::vector<DamagedDraw>& damaged)
{
    return damagedDrawsText(shortName, damaged).english();
}

std::string gameProblem(const Game& game)
{
    return attempt([&] { requirePossible(game.shape()); }).message();
}

std::string nextRoundProblem(const std::vector<Draw>& before, Draw& draw)
{
    // Only the last draw is compared, so the rounds of one date have to stand next to each other
    // in `before`.
    if (before.empty() || before.back().date != draw.date) {
        return {};
    }
    if (before.back().numbers == draw.numbers) {
        return "it repeats the draw of " + draw.date + " on the line before";
    }
    // Reached only when the date matches and the main numbers differ; in the other cases the draw
    // keeps the round it came with.
    draw.round = before.back().round + 1;
    return {};
}

} // namespace kw::maintenance
