#pragma once

#include "core/filtration/filters/filtershape.h"
#include "core/model/failure.h"
#include "core/model/pick.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kw::filtration {

/// The main numbers of past draws as the engine of a shape compares them; throws Failure for a draw
/// of another count of numbers.
template <class Shape>
std::vector<typename Shape::Numbers> pastNumbersOf(const std::vector<MainNumbers>& draws)
{
    std::vector<typename Shape::Numbers> numbers;
    numbers.reserve(draws.size());
    for (const MainNumbers& draw : draws) {
        if (draw.size() != static_cast<std::size_t>(Shape::kMain)) {
            throw Failure("a past draw of " + std::to_string(draw.size()) + " main numbers in a game of " +
                          std::to_string(Shape::kMain));
        }
        typename Shape::Numbers& into = numbers.emplace_back();
        std::copy(draw.begin(), draw.end(), into.begin());
    }
    return numbers;
}

} // namespace kw::filtration
