/*
 * Edits a draw's bonus list by place and converts its main numbers to the fixed six-number form,
 * throwing rather than truncating.
 */
#include "core/model/draw.h"

#include "core/model/failure.h"

#include <algorithm>
#include <array>

namespace kw {

void Draw::setBonus(std::size_t place, int number)
{
    // Padding with zeros lets a place beyond the current end be set; at() throws std::out_of_range
    // past kMaxBonusCount.
    std::array<std::uint8_t, kMaxBonusCount> places{};
    std::copy(bonus.begin(), bonus.end(), places.begin());
    places.at(place) = static_cast<std::uint8_t>(number);
    // The list ends with its last bonus number: no place after it is kept empty.
    std::size_t end = places.size();
    // Only trailing zeros go: clearing place 1 of {0, 9} leaves an empty list.
    while (end > 0 && places[end - 1] == 0) {
        --end;
    }
    bonus = {};
    for (std::size_t i = 0; i < end; ++i) {
        bonus.push_back(places[i]);
    }
}

Combination sixNumbers(const Draw& draw)
{
    // The size test runs first, so back() never reads an empty list; being ascending, its last
    // number is the largest.
    if (draw.numbers.size() != 6 || draw.numbers.back() > kMaxBallCount) {
        throw Failure("The draw of " + draw.date + " holds " + std::to_string(draw.numbers.size()) +
                      " main numbers up to " +
                      std::to_string(draw.numbers.empty() ? 0 : draw.numbers.back()) +
                      "; this part of the program serves six numbers of at most " +
                      std::to_string(kMaxBallCount) + " only.");
    }
    Combination six{};
    std::copy(draw.numbers.begin(), draw.numbers.end(), six.begin());
    return six;
}

} // namespace kw
