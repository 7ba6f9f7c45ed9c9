#pragma once

#include "workspace/filtration/universe.h"

namespace kw::cli {

class Arguments;
class CommandContext;

/// The draws that `wheel` designs for and `coverage` measures on: the pool of `--pool LIST` or
/// `--pool-file F.sfs`, the key numbers of `--keys LIST` (1 to 3 numbers joined by commas) and the
/// filter options of `--filters F.sfl`, for the game of `--game SHORT` or the current game. Without
/// filters the pool may hold any numbers of 1..60. gameAlone: `--game` may come without `--filters`,
/// naming the game whose draws are meant (coverage measures the draws of any game's shape). Throws
/// UsageError for wrong arguments and Failure for a pool or filter file that cannot be read.
workspace::UniverseRequest universeOf(CommandContext& context, const Arguments& arguments,
                                      bool gameAlone = false);

/// Once the universe's draws were read: the warning about the game's damaged stored draws, when its
/// filter options read any.
void warnAboutDamagedPastDraws(CommandContext& context, const workspace::UniverseRequest& request);

} // namespace kw::cli
