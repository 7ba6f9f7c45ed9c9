#include "core/filtration/selection/selectionmode.h"

#include <array>
#include <utility>

namespace kw::filtration {

namespace {

constexpr std::array<std::pair<SelectionMode, TextSource>, 5> kCaptions{{
    {SelectionMode::All, KW_TRANSLATE_NOOP("Selection", "All")},
    {SelectionMode::GoldenNum, KW_TRANSLATE_NOOP("Selection", "Golden Num")},
    {SelectionMode::Random, KW_TRANSLATE_NOOP("Selection", "Random")},
    {SelectionMode::RandomDraws, KW_TRANSLATE_NOOP("Selection", "Random Draws")},
    {SelectionMode::Wheel, KW_TRANSLATE_NOOP("Selection", "Wheel")},
}};

} // namespace

TextSource modeCaptionText(SelectionMode mode)
{
    for (const auto& [candidate, caption] : kCaptions) {
        if (candidate == mode) {
            return caption;
        }
    }
    return {};
}

std::string_view modeCaption(SelectionMode mode)
{
    return modeCaptionText(mode).english;
}

} // namespace kw::filtration
