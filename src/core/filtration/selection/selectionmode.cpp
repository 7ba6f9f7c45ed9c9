#include "core/filtration/selection/selectionmode.h"

#include <array>
#include <utility>

namespace kw::filtration {

namespace {

constexpr std::array<std::pair<SelectionMode, std::string_view>, 5> kCaptions{{
    {SelectionMode::All, "All"},
    {SelectionMode::GoldenNum, "Golden Num"},
    {SelectionMode::Random, "Random"},
    {SelectionMode::RandomDraws, "Random Draws"},
    {SelectionMode::Wheel, "Wheel"},
}};

} // namespace

std::string_view modeCaption(SelectionMode mode)
{
    for (const auto& [candidate, caption] : kCaptions) {
        if (candidate == mode) {
            return caption;
        }
    }
    return {};
}

} // namespace kw::filtration
