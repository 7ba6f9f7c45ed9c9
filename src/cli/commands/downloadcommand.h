#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `download`: adds the draws the download service has after the newest stored one.
Command downloadCommand();

} // namespace kw::cli
