#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `print-result --in FILE --pdf OUT`: the first page of a result laid out five to a line, as Print
/// All prints the Filtration result, as a PDF.
Command printResultCommand();

} // namespace kw::cli
