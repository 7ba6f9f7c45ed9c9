#include "core/output/resultreport.h"

#include "core/filtration/combinations/combinationtext.h"
#include "core/filtration/combinations/resultrow.h"

namespace kw::output {

namespace {

constexpr int kPerLine = 5;
constexpr int kLabelWidth = 60;
constexpr int kFirstDrawingsWidth = 131;
constexpr int kDrawingsPrintWidth = 130;

} // namespace

views::ViewTable resultPageTable(std::uint64_t firstIndex, const std::vector<filtration::Record>& records)
{
    std::vector<views::ViewColumn> columns;
    for (const filtration::ResultColumnInfo& column : filtration::kResultColumns) {
        columns.push_back({std::string(column.heading), column.width});
    }
    views::ViewTable table(std::move(columns));
    table.setRowCount(int(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const filtration::ResultRow row{firstIndex + i + 1, records[i]};
        for (std::size_t c = 0; c < filtration::kResultColumns.size(); ++c) {
            table.cell(int(i), int(c)).text = row.text(filtration::kResultColumns[c].column);
        }
    }
    return table;
}

std::string groupLabel(int group)
{
    return (group <= 9 ? "Group   " : "Group  ") + std::to_string(group) + " : ";
}

views::ViewTable resultPrintTable(const std::vector<filtration::Record>& records)
{
    std::vector<views::ViewColumn> columns{{"", kLabelWidth}, {"Drawings", kFirstDrawingsWidth}};
    for (int i = 1; i < kPerLine; ++i)
        columns.push_back({"Drawings", kDrawingsPrintWidth});
    views::ViewTable table(std::move(columns));

    const int count = int(records.size());
    const int groups = (count + kPerLine - 1) / kPerLine;
    table.setRowCount(groups + 2);
    for (int group = 1; group <= groups; ++group)
        table.cell(group - 1, 0).text = groupLabel(group);
    for (int k = 0; k < count; ++k)
        table.cell(k / kPerLine, k % kPerLine + 1).text = filtration::drawingsText(records[std::size_t(k)]);
    table.cell(groups + 1, kPerLine).text = "Total: " + std::to_string(count);
    return table;
}

std::string resultReportTitle(const std::string& game, std::uint64_t firstIndex, std::size_t shown,
                              std::uint64_t total)
{
    std::string title = game.empty() ? std::string() : game + " - ";
    title += "Filter Result";
    if (shown > 0) {
        title += " - Records " + std::to_string(firstIndex + 1) + " to " +
                 std::to_string(firstIndex + shown) + " of " + std::to_string(total);
    }
    return title;
}

GridReport resultPrintReport(const std::string& game, std::uint64_t firstIndex,
                             const std::vector<filtration::Record>& records, std::uint64_t total,
                             std::string printTime)
{
    return {resultReportTitle(game, firstIndex, records.size(), total),
            std::move(printTime),
            resultPrintTable(records),
            true,
            0,
            static_cast<int>(records.size())};
}

} // namespace kw::output
