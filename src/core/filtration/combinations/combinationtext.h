#pragma once

#include "core/model/combination.h"

#include <optional>
#include <string>
#include <string_view>

namespace kw::filtration {

/// The "Drawings" cell of the result grid: two blanks, then the six numbers.
std::string drawingsText(const Combination& record);

/// One line of a result text file, without its line end: one blank, then the six numbers.
std::string resultLineText(const Combination& record);

/// Reads a result text line for a game of ballCount numbers: the record holds every v in 1..N
/// whose two-digit form occurs in the line, whatever stands around them. Empty unless exactly six
/// such values occur.
std::optional<Combination> parseResultLine(std::string_view line, int ballCount);

} // namespace kw::filtration
