#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `stats`: whether each number's count over a date range is more than chance.
Command statsCommand();

} // namespace kw::cli
