#pragma once

#include "workspace/filtration/universe.h"

namespace kw::cli {

class Arguments;
class CommandContext;

/// The draws that `wheel` designs for and `coverage` measures on: the pool of `--pool LIST` or
/// `--pool-file F.sfs`, the key numbers of `--keys LIST` (1 to 3 numbers joined by commas) and the
/// filter options of `--filters F.sfl`, for the game of `--game SHORT` or the current game. Without
/// filters or `--game` the draws are those of a six-number game, and the pool may hold any numbers of
/// 1..60; `--game` alone names the game whose draws (of its k main numbers) are meant. Throws
/// UsageError for wrong arguments and Failure for a pool or filter file that cannot be read.
workspace::UniverseRequest universeOf(CommandContext& context, const Arguments& arguments);

/// Once the universe's draws were read: the warning about the game's damaged stored draws, when its
/// filter options read any.
void warnAboutDamagedPastDraws(CommandContext& context, const workspace::UniverseRequest& request);

} // namespace kw::cli
