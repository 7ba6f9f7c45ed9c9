#pragma once

#include "core/model/pick.h"

#include <string>

namespace kw {

/// "07" for 7: a number as the grids, the number lists and the files show it, two digits at least.
std::string twoDigits(int number);

/// Appends twoDigits(number) to text.
void appendTwoDigits(std::string& text, int number);

/// "01 06 12 20 31 46": the numbers, two digits each, joined by one blank.
std::string numbersText(const MainNumbers& numbers);

/// "six" for 6: a count of numbers written out in the program's messages, "no" for 0; digits past
/// seven.
std::string countWord(int count);

} // namespace kw
