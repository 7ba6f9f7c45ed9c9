/*
 * Judges the winning numbers typed in an editor and reports the first problem found as an
 * EntryProblem. A six-number game uses checkDrawEntry for one fixed-width text and then
 * checkBonusEntry for the bonus texts; other shapes hand all their boxes to checkBoxedEntry. Both
 * ways share bonusNumbersProblem and the range checks of drawcheck, whose messages are only tested
 * for being empty. Numbers are handed out only after the checks on them have passed.
 */
#include "core/maintenance/drawentry.h"

#include "core/maintenance/drawcheck.h"

#include <algorithm>
#include <array>

namespace kw::maintenance {

namespace {

/// A bonus box that holds something other than a number of a drum ("00").
constexpr int kNoNumber = -1;

/// The one check of the bonus numbers typed, one a box, for a draw of the main numbers `drawn`: a 0 is
/// a box left empty, and every bonus number the game draws is required; each must be within
/// 1..ballCount, not among the main numbers and not typed twice.
EntryProblem bonusNumbersProblem(const std::vector<int>& typed, int ballCount, std::vector<int> drawn)
{
    // `drawn` is a copy that grows with each accepted bonus number, so one search finds a clash
    // with the main numbers as well as a repeat: for 7, 7 the second 7 is WrongBonus. The boxes
    // are judged in order, so with 49 balls 99, 0 gives WrongBonus but 0, 99 gives BonusMissing.
    for (const int bonus : typed) {
        if (bonus == 0) {
            return EntryProblem::BonusMissing;
        }
        if (!bonusProblem(bonus, ballCount).empty() ||
            std::find(drawn.begin(), drawn.end(), bonus) != drawn.end()) {
            return EntryProblem::WrongBonus;
        }
        drawn.push_back(bonus);
    }
    return EntryProblem::None;
}

} // namespace

DrawEntry checkDrawEntry(std::string_view text, int ballCount, bool dateTaken)
{
    DrawEntry entry;
    if (text.empty()) {
        entry.problem = EntryProblem::Empty;
        return entry;
    }
    // The fixed length is what keeps the indexing below in bounds: six groups of two digits and
    // five commas make 17.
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
        // Groups start at 0, 3, 6, 9, 12 and 15. The last one has no comma after it, and text[17]
        // would be past the end, so i == 5 is tested first.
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

EntryProblem checkBonusEntry(const std::vector<std::string>& texts, int ballCount, int bonusCount,
                             const Combination& numbers, std::array<int, 2>& bonus)
{
    std::vector<int> typed;
    // `bonus` has two places, so a larger bonusCount is cut to 2 and a negative one to 0.
    for (std::size_t i = 0; i < std::size_t(std::clamp(bonusCount, 0, 2)); ++i) {
        const std::string& text = i < texts.size() ? texts[i] : std::string();
        int value = 0;
        // Only an empty or absent text becomes 0 and so BonusMissing. Something typed that is not
        // a positive number, such as "00", becomes kNoNumber and is reported as WrongBonus.
        typed.push_back(text.empty() ? 0 : readWholeNumber(text, value) && value > 0 ? value : kNoNumber);
    }
    if (const EntryProblem problem =
            bonusNumbersProblem(typed, ballCount, std::vector<int>(numbers.begin(), numbers.end()));
        problem != EntryProblem::None) {
        return problem;
    }
    // The caller's array is untouched when there is a problem. Clearing it first leaves 0 in a
    // place the game does not draw.
    bonus = {};
    std::copy(typed.begin(), typed.end(), bonus.begin());
    return EntryProblem::None;
}

BoxedEntry checkBoxedEntry(const BoxedNumbers& typed, const GameShape& shape, bool dateTaken)
{
    BoxedEntry entry;
    const auto hasEmpty = [](const std::vector<int>& boxes) {
        return std::find(boxes.begin(), boxes.end(), 0) != boxes.end();
    };
    // Empty bonus boxes are left out of this test on purpose: bonusNumbersProblem reports them as
    // BonusMissing, after the date and the main numbers.
    if (typed.main.size() != std::size_t(shape.mainCount) ||
        typed.second.size() != std::size_t(shape.secondCount) ||
        typed.bonus.size() != std::size_t(shape.bonusCount) || hasEmpty(typed.main) ||
        hasEmpty(typed.second)) {
        entry.problem = EntryProblem::Empty;
        return entry;
    }
    if (dateTaken) {
        entry.problem = EntryProblem::DateTaken;
        return entry;
    }
    // numbersProblem insists on ascending numbers, while the boxes may be filled in any order, so
    // a sorted copy is checked and later stored.
    std::vector<int> main = typed.main;
    std::sort(main.begin(), main.end());
    if (!numbersProblem(main, shape.ballCount).empty()) {
        entry.problem = EntryProblem::WrongMainNumbers;
        return entry;
    }
    if (entry.problem = bonusNumbersProblem(typed.bonus, shape.ballCount, main);
        entry.problem != EntryProblem::None) {
        return entry;
    }
    if (!secondProblem(typed.second, shape.secondBallCount).empty()) {
        entry.problem = EntryProblem::WrongSecondNumbers;
        return entry;
    }
    std::vector<int> second = typed.second;
    std::sort(second.begin(), second.end());
    // Only the numbers are filled in; the date and the round of the draw are left as a new Draw
    // has them.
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
