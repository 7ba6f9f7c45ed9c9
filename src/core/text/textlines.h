#pragma once

#include <string_view>
#include <vector>

namespace kw {

/// The lines of a text, split at LF, without their line-end CRs (CRLF, LF and CR CR LF files read
/// alike). Line i of the text is element i - 1; a final line end gives no empty last line.
std::vector<std::string_view> textLines(std::string_view text);

} // namespace kw
