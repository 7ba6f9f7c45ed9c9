#pragma once

#include "data/programversion.h"

namespace kw::workspace {

/// For the front ends: the program's version, which the About box and every `--version` show.
using data::kProgramVersion;

} // namespace kw::workspace
