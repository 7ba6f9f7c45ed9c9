#pragma once

#include "core/filtration/combinations/record.h"
#include "core/filtration/combinations/recordlayout.h"
#include "core/model/combination.h"

#include <optional>
#include <string>
#include <string_view>

namespace kw::filtration {

/// The "Drawings" cell of the result grid: two blanks, then the main numbers, and for a game with a
/// second drum " + " and its numbers: "  03 11 24 40 62 + 17".
std::string drawingsText(const Record& record);
std::string drawingsText(const Combination& record);

/// One line of a result text file, without its line end: one blank, then the main numbers, and for a
/// game with a second drum " + " and its numbers: " 03 11 24 40 62 + 17".
std::string resultLineText(const Record& record);
std::string resultLineText(const Combination& record);

/// Reads a result text line for a game of ballCount numbers: the record holds every v in 1..N
/// whose two-digit form occurs in the line, whatever stands around them. Empty unless exactly six
/// such values occur.
std::optional<Combination> parseResultLine(std::string_view line, int ballCount);

/// Reads a result text line of a layout the same way: exactly k values of 01..N. With a second drum
/// the line is read on each side of its first "+": exactly k values of 01..N before it and exactly s
/// of 01..M after it; a line without "+" holds no record.
std::optional<Record> parseResultLine(std::string_view line, const RecordLayout& layout);

} // namespace kw::filtration
