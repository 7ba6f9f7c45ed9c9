#pragma once

#include "data/appfolderchoice.h"
#include "data/apppaths.h"

namespace kw::workspace {

/// For the front ends: which application folder one start uses (`--app-dir`, the portable folder
/// beside the executable, or the per-user one, which prepare() makes and seeds), and the paths of
/// the files in it.
using data::AppFolderChoice;
using data::AppPaths;

} // namespace kw::workspace
