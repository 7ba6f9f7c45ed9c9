#pragma once

#include <string_view>

namespace kw {

/// Reads a whole number written with decimal digits only, no sign and no blanks; `value` is left as
/// it was when the text is not one.
bool readWholeNumber(std::string_view text, int& value);

} // namespace kw
