#include "core/maintenance/drawentry.h"

#include "core/maintenance/drawcheck.h"

#include <algorithm>
#include <array>

namespace kw::maintenance {

DrawEntry checkDrawEntry(std::string_view text, int ballCount, bool dateTaken)
{
    DrawEntry entry;
    if (text.empty()) {
        entry.problem = EntryProblem::Empty;
        return entry;
    }
    if (text.size() != kDrawEntryLength) {
        entry.problem = EntryProblem::WrongLength;
        return entry;
    }
    if (dateTaken) {
        entry.problem = EntryProblem::DateTaken;
        return entry;
    }
    std::array<int, 6> numbers{};
    for (std::size_t i = 0; i < 6; ++i) {
        const std::size_t at = i * 3;
        const bool separated = i == 5 || text[at + 2] == ',';
        // A group that is not two digits stays 0 and fails the check below.
        if (separated) {
            readWholeNumber(text.substr(at, 2), numbers[i]);
        }
    }
    if (!numbersProblem(numbers, ballCount).empty()) {
        entry.problem = EntryProblem::WrongDraw;
        return entry;
    }
    for (std::size_t i = 0; i < 6; ++i) {
        entry.numbers[i] = static_cast<std::uint8_t>(numbers[i]);
    }
    return entry;
}

BoxedEntry checkBoxedEntry(const BoxedNumbers& typed, const GameShape& shape, bool dateTaken)
{
    BoxedEntry entry;
    const auto hasEmpty = [](const std::vector<int>& boxes) {
        return std::find(boxes.begin(), boxes.end(), 0) != boxes.end();
    };
    if (typed.main.size() != std::size_t(shape.mainCount) ||
        typed.second.size() != std::size_t(shape.secondCount) ||
        typed.bonus.size() > std::size_t(shape.bonusCount) || hasEmpty(typed.main) ||
        hasEmpty(typed.second)) {
        entry.problem = EntryProblem::Empty;
        return entry;
    }
    if (dateTaken) {
        entry.problem = EntryProblem::DateTaken;
        return entry;
    }
    std::vector<int> main = typed.main;
    std::sort(main.begin(), main.end());
    if (!numbersProblem(main, shape.ballCount).empty()) {
        entry.problem = EntryProblem::WrongMainNumbers;
        return entry;
    }
    std::vector<int> drawn = main;
    for (const int bonus : typed.bonus) {
        if (bonus == 0) {
            continue;
        }
        if (!bonusProblem(bonus, shape.ballCount).empty() ||
            std::find(drawn.begin(), drawn.end(), bonus) != drawn.end()) {
            entry.problem = EntryProblem::WrongBonusNumbers;
            return entry;
        }
        drawn.push_back(bonus);
    }
    if (!secondProblem(typed.second, shape.secondBallCount).empty()) {
        entry.problem = EntryProblem::WrongSecondNumbers;
        return entry;
    }
    std::vector<int> second = typed.second;
    std::sort(second.begin(), second.end());
    for (const int n : main) {
        entry.draw.numbers.push_back(static_cast<std::uint8_t>(n));
    }
    for (std::size_t b = 0; b < typed.bonus.size(); ++b) {
        entry.draw.setBonus(b, typed.bonus[b]);
    }
    for (const int n : second) {
        entry.draw.second.push_back(static_cast<std::uint8_t>(n));
    }
    return entry;
}

} // namespace kw::maintenance
