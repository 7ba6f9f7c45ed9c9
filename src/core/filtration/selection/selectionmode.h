#pragma once

#include "core/model/windowtext.h"

#include <string_view>

namespace kw::filtration {

/// How Select >> turns the pool into combinations.
enum class SelectionMode { All, GoldenNum, Random, RandomDraws, Wheel };

/// The caption the mode label shows: "All", "Golden Num", "Random", "Random Draws", "Wheel".
std::string_view modeCaption(SelectionMode mode);
/// The same, as the window's catalogues hold it.
TextSource modeCaptionText(SelectionMode mode);

} // namespace kw::filtration
