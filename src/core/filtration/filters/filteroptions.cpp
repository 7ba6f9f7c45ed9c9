/*
 * Holds the windows offered for past draws and their defaults, and the start, reset and draw
 * demand of FilterOptions. The constructor gives each past-draws row its default window; reset()
 * leaves those windows alone, so a row switched on later still has one.
 */
#include "core/filtration/filters/filteroptions.h"

#include <algorithm>
#include <array>

namespace kw::filtration {

namespace {

// Filter files store an index into these lists, so inserting or moving an entry changes what saved
// files mean.
constexpr std::array<int, 16> kWindows6{5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};
constexpr std::array<int, 28> kWindows5{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 15, 20, 25, 30,
                                        35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100};
constexpr std::array<int, 16> kWindows4{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40};
constexpr std::array<int, 15> kWindows3{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

} // namespace

std::span<const int> pastWindowEntries(int match)
{
    switch (match) {
    case 6:
        return kWindows6;
    case 5:
        return kWindows5;
    case 4:
        return kWindows4;
    case 3:
        return kWindows3;
    // No entries for another match, so a look-up by index finds nothing.
    default:
        return {};
    }
}

int defaultPastWindow(int match)
{
    switch (match) {
    case 6:
        return 60;
    case 5:
        return 40;
    case 4:
        return 10;
    case 3:
        return 3;
    default:
        return 0;
    }
}

FilterOptions::FilterOptions()
{
    for (const FilterRowInfo& row : filterRows()) {
        if (row.kind == FilterRowKind::PastDraws) {
            (*this)[row].window = defaultPastWindow(row.pastMatch);
        }
    }
}

int FilterOptions::pastDrawsNeeded() const
{
    int needed = 0;
    for (const FilterRowInfo& row : filterRows()) {
        if (const FilterRowOptions& options = (*this)[row];
            row.kind == FilterRowKind::PastDraws && options.on) {
            // The largest window counts and not the sum: rows with windows 60 and 10 need 60
            // draws, and with none switched on the result is 0.
            needed = std::max(needed, options.window);
        }
    }
    return needed;
}

void FilterOptions::reset()
{
    for (FilterRowOptions& row : rows) {
        row.on = false;
        row.wrong = false;
        row.text.clear();
    }
    secondDrum = {};
    toleranceOn = false;
}

} // namespace kw::filtration
