#pragma once

#include "core/filtration/combinations/record.h"
#include "core/output/gridreport.h"
#include "core/views/viewtable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kw::output {

/// The result grid as it shows a page of records: "Serial", each record's 1-based position in the
/// result, and "Drawings", its numbers. `firstIndex` is the 0-based position of the page's first record.
views::ViewTable resultPageTable(std::uint64_t firstIndex, const std::vector<filtration::Record>& records);

/// "Group   9 : ", "Group  10 : ": the label of group row n (from 1), its number lined up with those
/// of the rows around it.
std::string groupLabel(int group);

/// A page of records laid out for printing, five to a line: a row per group of five records (the
/// last may be short), the group label in the first column and the records' "Drawings" in the five
/// after it; then an empty row and a last row with "Total: " and the record count in the last column.
views::ViewTable resultPrintTable(const std::vector<filtration::Record>& records);

/// "Canadian Lotto 6/49 - Filter Result - Records 201 to 400 of 1000".
std::string resultReportTitle(const std::string& game, std::uint64_t firstIndex, std::size_t shown,
                              std::uint64_t total);

/// The report Print All prints for a page of a result of `total` records: the page laid out five
/// to a line (resultPrintTable), centred, under resultReportTitle.
GridReport resultPrintReport(const std::string& game, std::uint64_t firstIndex,
                             const std::vector<filtration::Record>& records, std::uint64_t total,
                             std::string printTime);

} // namespace kw::output
