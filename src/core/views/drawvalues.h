#pragma once

#include "core/model/inlinelist.h"
#include "core/model/pick.h"

#include <algorithm>

namespace kw::views {

/// The values of a view's metric that one draw has: one for most metrics; each number for the views
/// of the numbers of a drum; each units digit present for the number units. Never more than the k
/// main numbers.
using DrawValues = InlineList<int, kMaxMainCount>;

/// The numbers of a drum as the values a draw has.
template <class Numbers> DrawValues valuesOf(const Numbers& numbers)
{
    DrawValues values;
    for (const auto number : numbers)
        values.push_back(number);
    return values;
}

inline bool holds(const DrawValues& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace kw::views
