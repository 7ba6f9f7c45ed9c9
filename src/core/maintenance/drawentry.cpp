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

EntryProblem checkBonusEntry(const std::vector<std::string>& texts, int ballCount, int bonusCount,
                             const Combination& numbers, std::array<int, 2>& bonus)
{
    std::array<int, 2> read{};
    for (std::size_t i = 0; i < std::size_t(std::clamp(bonusCount, 0, 2)); ++i) {
        const std::string& text = i < texts.size() ? texts[i] : std::string();
        if (text.empty()) {
            return EntryProblem::BonusMissing;
        }
        int value = 0;
        if (!readWholeNumber(text, value) || value < 1 || value > ballCount ||
            std::find(numbers.begin(), numbers.end(), std::uint8_t(value)) != numbers.end() ||
            (i == 1 && value == read[0])) {
            return EntryProblem::WrongBonus;
        }
        read[i] = value;
    }
    bonus = read;
    return EntryProblem::None;
}

} // namespace kw::maintenance
