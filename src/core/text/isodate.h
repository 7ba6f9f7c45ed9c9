#pragma once

#include <string_view>

namespace kw {

/// True for a real calendar date written yyyy-mm-dd.
bool isIsoDate(std::string_view text);

} // namespace kw
