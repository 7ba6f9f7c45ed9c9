#pragma once

#include <optional>

namespace kw::app {

/// Answers `--version` and `--help` of the desktop program on standard output, before any window is
/// made, so that both work without a display. Returns the exit status when one of them was given.
std::optional<int> answerInfoOption(int argc, char** argv);

} // namespace kw::app
