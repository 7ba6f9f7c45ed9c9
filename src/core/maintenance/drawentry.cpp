/*
 * Checks the text typed for one draw and turns it into six numbers. The tests run from the
 * plainest to the most specific and the first that fails decides the answer, so a taken date is
 * reported before wrong numbers. The numbers are copied into the entry only after they have
 * passed.
 */
#include "core/maintenance/drawentry.h"

#include "core/maintenance/drawcheck.h"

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
        // Group i starts at 3 * i, so the last one fills positions 15 and 16. It has no separator,
        // and testing i == 5 first keeps index 17, past the end, from being read.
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

} // namespace kw::maintenance
