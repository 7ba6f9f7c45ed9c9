#pragma once

#include "data/savedfile.h"

namespace kw::workspace {

/// For the front ends: writes a whole file so that a failed save keeps the previous one; the reason
/// it failed, in the system's words, or empty.
using data::saveWholeFile;

} // namespace kw::workspace
