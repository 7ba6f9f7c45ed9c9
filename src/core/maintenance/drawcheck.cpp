#include "core/maintenance/drawcheck.h"

#include "core/model/combination.h"
#include "core/text/quotedinput.h"

namespace kw::maintenance {

std::string numbersProblem(const std::array<int, 6>& numbers, int ballCount)
{
    int previous = 0;
    for (int n : numbers) {
        if (n < 1 || n > ballCount || n <= previous) {
            return "the six numbers must be distinct, ascending and within 1.." + std::to_string(ballCount);
        }
        previous = n;
    }
    return {};
}

std::string bonusProblem(int bonus, int ballCount)
{
    if (bonus < 1 || bonus > ballCount) {
        return "a bonus number must be within 1.." + std::to_string(ballCount);
    }
    return {};
}

std::string storedDrawProblem(const StoredDrawRow& row, int ballCount, int bonusCount)
{
    if (!isIsoDate(row.date)) {
        return "the date is not a date written yyyy-mm-dd";
    }
    const auto shown = [](std::int64_t value) {
        return value == StoredDrawRow::kNotANumber ? std::string("a value that is no whole number")
                                                   : std::to_string(value);
    };
    std::int64_t previous = 0;
    for (std::int64_t n : row.numbers) {
        if (n < 1 || n > ballCount) {
            return "main number " + shown(n) + " is outside 1.." + std::to_string(ballCount);
        }
        if (n <= previous) {
            return "the main numbers are not distinct and ascending";
        }
        previous = n;
    }
    for (int b = 0; b < bonusCount; ++b) {
        const std::int64_t bonus = row.bonus[static_cast<std::size_t>(b)];
        if (bonus != 0 && (bonus < 1 || bonus > ballCount)) {
            return "bonus number " + shown(bonus) + " is outside 1.." + std::to_string(ballCount);
        }
    }
    return {};
}

std::string damagedDrawsWarning(std::string_view shortName, const std::vector<DamagedDraw>& damaged)
{
    constexpr std::size_t kNamed = 3;
    std::string warning = std::string(shortName) + ": " + std::to_string(damaged.size()) + " stored draw" +
                          (damaged.size() == 1 ? " is" : "s are") + " damaged and left out: ";
    for (std::size_t i = 0; i < damaged.size() && i < kNamed; ++i) {
        const DamagedDraw& draw = damaged[i];
        warning += (i == 0 ? "" : "; ") +
                   (isIsoDate(draw.date) ? draw.date : "the date " + quotedInput(draw.date, 20)) + " (" +
                   draw.problem + ")";
    }
    if (damaged.size() > kNamed) {
        warning += "; and " + std::to_string(damaged.size() - kNamed) + " more";
    }
    return warning;
}

std::string gameProblem(const Game& game)
{
    if (game.ballCount < 6 || game.ballCount > kMaxBallCount) {
        return "its BallCount " + std::to_string(game.ballCount) + " is outside 6.." +
               std::to_string(kMaxBallCount);
    }
    if (game.bonusCount < 0 || game.bonusCount > 2) {
        return "its BounCount " + std::to_string(game.bonusCount) + " is outside 0..2";
    }
    return {};
}

std::string nextRoundProblem(const std::vector<Draw>& before, Draw& draw)
{
    if (before.empty() || before.back().date != draw.date) {
        return {};
    }
    if (before.back().numbers == draw.numbers) {
        return "it repeats the draw of " + draw.date + " on the line before";
    }
    draw.round = before.back().round + 1;
    return {};
}

} // namespace kw::maintenance
