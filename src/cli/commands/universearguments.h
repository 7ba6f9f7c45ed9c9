#pragma once

#include "core/filtration/design/drawuniverse.h"

#include <optional>
#include <string>
#include <vector>

namespace kw::cli {

class Arguments;
class CommandContext;

/// The draws that `wheel` designs for and `coverage` measures on: the pool of `--pool LIST` or
/// `--pool-file F.sfs`, the key numbers of `--keys LIST` (1 to 3 numbers joined by commas) and the
/// filter settings of `--filters F.sfl`, for the game of `--game SHORT` or the current game, with the
/// game's newest draws for Delete Past Num. Without filters the pool may hold any numbers of 1..60.
/// Throws UsageError for wrong arguments and Failure for a universe that cannot be set up, with
/// the refusal of `poolRefusal` first when it refuses the pool.
filtration::DrawUniverse
universeOf(CommandContext& context, const Arguments& arguments,
           std::optional<std::string> (*poolRefusal)(const std::vector<int>&) = nullptr);

/// True when the arguments narrow the universe: keys or filter settings.
bool narrowsUniverse(const Arguments& arguments);

} // namespace kw::cli
