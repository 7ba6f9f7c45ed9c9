#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `select`: turns a pool and a selection mode into a result file, as Select >> does.
Command selectCommand();

} // namespace kw::cli
