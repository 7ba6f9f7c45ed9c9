#pragma once

namespace kw::data {

/// The program's version, shown by the About box and by `--version` of every executable. It is the
/// project version of the top-level CMakeLists.txt, the one place where it is set.
inline constexpr const char* kProgramVersion = KW_VERSION;

} // namespace kw::data
