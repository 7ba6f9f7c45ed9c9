#pragma once

#include "core/output/reportpage.h"
#include "core/views/viewtable.h"

#include <optional>
#include <string>
#include <string_view>

namespace kw::output {

inline constexpr std::string_view kPrintTimeLabel = "Print Time : ";
inline constexpr std::string_view kPageLabel = "Page: ";
inline constexpr std::string_view kRecordCountLabel = " Records";
inline constexpr std::string_view kEndLabel = "**  Kestrelwing  **";

/// The print grid's geometry in pixels: heading, rows and the empty row bar at their left.
inline constexpr int kPrintHeadingHeight = 26;
inline constexpr int kPrintRowHeight = 16;
inline constexpr int kPrintRowBarWidth = 13;

/// A grid to print as a report: its visible columns with their headings, widths and colours, and
/// every row with its cells' colours and fonts.
struct GridReport {
    std::string title;
    std::string printTime; ///< "2024-11-05 14:03:22"
    views::ViewTable table;
    bool centred = false; ///< every cell centred, as the frequency tables show theirs
    int rowBarWidth = kPrintRowBarWidth;
    /// What the record count at the end counts, when it is not the grid's rows (a result laid out
    /// five combinations to a row counts the combinations).
    std::optional<int> records;
};

/// "Page: 2 of 5".
std::string pageLabel(int page, int pageCount);
/// "42 Records".
std::string recordCountText(int records);

/// Lays a grid out on A4 pages. The first page starts with the title section; every page has the
/// print time and its page number at the top and the column headings above its rows; the last
/// ends with the table's note, the record count (the grid's rows) and the end label. A grid wider
/// than the paper is printed across it (landscape), and smaller, as a whole, where it is wider still.
ReportDocument layoutGridReport(const GridReport& report);

} // namespace kw::output
