#include "core/filtration/filters/backtestreport.h"

#include "core/filtration/filters/filterrows.h"
#include "core/text/decimaltext.h"

namespace kw::filtration {

namespace {

/// The caption of the row whose check box this is.
WindowText captionOf(const std::string& checkName)
{
    const FilterRowInfo* row = findFilterRow(std::string_view(checkName).substr(3));
    return row ? WindowText(row->captionText()) : WindowText({"", "%1"}, {checkName});
}

WindowText countOf(int count, int draws)
{
    return {KW_TRANSLATE_NOOP("Backtest", "%1 of %2"), {std::to_string(count), std::to_string(draws)}};
}

std::string percentOf(double share)
{
    return percentText(share * 100, 2);
}

} // namespace

std::string backtestCsv(const BacktestResult& result)
{
    std::string text = "draws,survived,kept_share,ratio\n";
    text += std::to_string(result.draws) + ',' + std::to_string(result.survived) + ',' +
            fixedText(result.keptShare, 6) + ',' + fixedText(result.ratio, 4) + "\n\n";
    text += "row,removed,removed_share\n";
    for (const BacktestRow& row : result.rows) {
        text += row.checkName + ',' + std::to_string(row.removedDraws) + ',' +
                fixedText(row.removedShare, 6) + '\n';
    }
    return text;
}

views::ViewTable backtestTable(const BacktestResult& result, const TextShown& shown)
{
    const auto text = [&shown](const WindowText& words) { return shown ? shown(words) : words.english(); };
    // The grid's model shows the headings in the window's language under this context.
    views::ViewTable table({{KW_TRANSLATE_NOOP("Analysis", "Filter Option").english, 150},
                            {KW_TRANSLATE_NOOP("Analysis", "Draws Removed").english, 100},
                            {KW_TRANSLATE_NOOP("Analysis", "Combinations Removed").english, 150}});
    table.setRowCount(static_cast<int>(result.rows.size()) + 2);
    int r = 0;
    for (const BacktestRow& row : result.rows) {
        table.cell(r, 0).text = text(captionOf(row.checkName));
        table.cell(r, 1).text = text(countOf(row.removedDraws, result.draws));
        table.cell(r, 2).text = percentOf(row.removedShare);
        ++r;
    }
    table.cell(r, 0).text = text(KW_TRANSLATE_NOOP("Backtest", "All options: kept"));
    table.cell(r, 1).text = text(countOf(result.survived, result.draws));
    table.cell(r, 2).text = percentOf(result.keptShare);
    ++r;
    table.cell(r, 0).text = text(KW_TRANSLATE_NOOP("Backtest", "Kept draws / chance"));
    table.cell(r, 1).text = fixedText(result.ratio, 4);
    for (int c = 0; c < 3; ++c) {
        table.cell(r - 1, c).bold = true;
        table.cell(r, c).bold = true;
    }
    return table;
}

} // namespace kw::filtration
