#pragma once

#include "core/views/viewtable.h"

#include <span>
#include <string_view>

namespace kw::views {

/// The largest frequency order; 0 is the listing order of the view.
inline constexpr int kLastFrequencyOrder = 4;

/// One entry of the frequency table's order menu.
struct FrequencyOrderInfo {
    int order;                   ///< 0..4
    std::string_view actionName; ///< objectName of the menu item
    std::string_view caption;
};

/// The entries of the order menu in the order they stand: the listing order, then orders 1..4.
std::span<const FrequencyOrderInfo> frequencyOrders();

/// Reorders the rows of a frequency table or a pair table, largest key first, by order 1 (Amount),
/// 2 (Probability; a pair table's Expected), 3 (Difference) or 4 (NowMiss). Rows with equal keys keep
/// the order they stood in, so a second order refines the first. Keys are compared in single
/// precision, as they are shown. The red of a negative difference travels with its row. Throws
/// Failure for any other order.
void sortFrequencyTable(ViewTable& table, int order);

/// Reorders the rows by one column, as a click on its heading does: by value where both cells are
/// numbers ("12", "3.5%", "-0.25"; a "-" for none counts least), else by text; stable, as
/// sortFrequencyTable.
void sortByColumn(ViewTable& table, int column, bool ascending);

} // namespace kw::views
