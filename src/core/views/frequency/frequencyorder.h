#pragma once

#include "core/views/viewtable.h"

namespace kw::views {

/// The largest frequency order; 0 is the listing order of the view.
inline constexpr int kLastFrequencyOrder = 4;

/// Reorders the rows of a frequency table or a pair table, largest key first, by order 1 (Amount),
/// 2 (Probability; a pair table's Expected), 3 (Difference) or 4 (NowMiss). Rows with equal keys keep
/// the order they stood in, so a second order refines the first. Keys are compared in single
/// precision, as they are shown. The red of a negative difference travels with its row. Throws
/// Failure for any other order.
void sortFrequencyTable(ViewTable& table, int order);

} // namespace kw::views
