#pragma once

#include "core/views/viewtable.h"

#include <string>

namespace kw::output {

/// The grid text a saved grid view is written as: a line of the visible columns' headings,
/// then one line per row; every field in double quotes and followed by ",", lines ending
/// in CR LF. Hidden columns are left out. A table's note follows its rows after an empty line, as a
/// line of one field.
std::string gridText(const views::ViewTable& table);

} // namespace kw::output
