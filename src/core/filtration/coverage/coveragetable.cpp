#include "core/filtration/coverage/coveragetable.h"

#include "core/text/decimaltext.h"

namespace kw::filtration {

double CoverageTable::share(std::size_t row) const
{
    return draws == 0 ? 0.0 : static_cast<double>(covered.at(row)) / static_cast<double>(draws);
}

std::string coverageCsv(const CoverageTable& table)
{
    std::string csv = "match,covered,draws,share\n";
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        csv += std::to_string(table.match(row)) + ',' + std::to_string(table.covered[row]) + ',' +
               std::to_string(table.draws) + ',' + fixedText(table.share(row), 6) + '\n';
    }
    return csv;
}

std::string coveragePercent(const CoverageTable& table, std::size_t row)
{
    const std::uint64_t covered = table.covered.at(row);
    const std::string text = percentText(table.share(row) * 100, 2);
    if (covered < table.draws && text == "100.00%") {
        return ">99.99%";
    }
    if (covered > 0 && text == "0.00%") {
        return "<0.01%";
    }
    return text;
}

views::ViewTable coverageView(const CoverageTable& table)
{
    views::ViewTable view({{"Match", 60}, {"Covered", 110}, {"Draws", 110}, {"Share", 90}});
    view.setRowCount(static_cast<int>(table.rowCount()));
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        const int r = static_cast<int>(row);
        view.cell(r, 0).text = std::to_string(table.match(row));
        view.cell(r, 1).text = std::to_string(table.covered[row]);
        view.cell(r, 2).text = std::to_string(table.draws);
        view.cell(r, 3).text = coveragePercent(table, row);
    }
    return view;
}

} // namespace kw::filtration
