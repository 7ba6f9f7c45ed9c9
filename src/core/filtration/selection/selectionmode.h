#pragma once

#include <optional>
#include <string_view>

namespace kw::filtration {

/// How Select >> turns the pool into combinations.
enum class SelectionMode { All, GoldenNum, Random, RandomDraws, Wheel };

/// The caption the mode label shows: "All", "Golden Num", "Random", "Random Draws", "Wheel".
std::string_view modeCaption(SelectionMode mode);

/// The mode whose caption this is; nothing for any other text.
std::optional<SelectionMode> modeFromCaption(std::string_view caption);

} // namespace kw::filtration
