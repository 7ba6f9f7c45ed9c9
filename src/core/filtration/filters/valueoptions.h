#pragma once

#include "core/model/pick.h"
#include "core/model/windowtext.h"

#include <optional>
#include <string>
#include <vector>

namespace kw::filtration {

/// What the value-list dialog offers for one option code and ball count: its label, the values
/// first..last in ascending order, the values that cannot be checked, and the list's column count.
struct ValueOptions {
    std::string label;    ///< "Odd Count Option"
    TextSource labelText; ///< the label as the window's catalogues hold it
    int first = 0;
    int last = 0;
    std::vector<int> disabled; ///< ascending
    int columns = 1;

    bool isDisabled(int value) const;
    std::vector<int> values() const;
};

/// The options of a value-list row's code (1..29 as the rows use them) for a game of k numbers of 1..N
/// (a ball count alone: six numbers), from the row's metric and its count table for (k, N); nothing for
/// a code no row uses.
std::optional<ValueOptions> valueOptionsFor(int optionCode, Pick pick);

/// What the dialog offers the Second Drum row of a game whose second drum holds 1..M: each number.
ValueOptions secondDrumValues(int secondBallCount);

} // namespace kw::filtration
