#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `view CODE ... --out FILE`: builds an analysis view and writes the file the GUI's Save writes;
/// with `--pdf FILE`, the PDF of what Print All prints for a grid view, or of the chart on a page.
Command viewCommand();

} // namespace kw::cli
