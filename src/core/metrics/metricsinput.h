#pragma once

#include <array>
#include <optional>
#include <string>

namespace kw::metrics {

/// The reason a ball count cannot be used (only 6..60 can); nothing when it can.
std::optional<std::string> validateBallCount(int ballCount);

/// The reason six numbers are not a set of the game, for a ball count that passed validateBallCount:
/// each must lie in 1..N and each must be greater than the one before. Nothing when they are.
std::optional<std::string> validateNumbers(const std::array<int, 6>& numbers, int ballCount);

} // namespace kw::metrics
