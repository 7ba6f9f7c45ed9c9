#pragma once

#include "core/views/viewtable.h"
#include "views/drawfixture.h"

#include <string>
#include <vector>

namespace kw::testing {

/// Five draws of a 49-number game, newest first, whose frequency tables are worked out by hand.
inline DrawList workedExampleDraws()
{
    return {makeDraw("2006-01-05", 1, 6, 12, 20, 31, 46), makeDraw("2006-01-04", 3, 4, 5, 17, 18, 40),
            makeDraw("2006-01-03", 1, 7, 13, 22, 35, 44), makeDraw("2006-01-02", 6, 11, 19, 28, 36, 45),
            makeDraw("2006-01-01", 1, 2, 14, 25, 33, 49)};
}

/// The texts of one column, top to bottom.
inline std::vector<std::string> columnTexts(const views::ViewTable& table, int column)
{
    std::vector<std::string> texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts.push_back(table.cell(row, column).text);
    return texts;
}

/// The texts of one row, left to right.
inline std::vector<std::string> rowTexts(const views::ViewTable& table, int row)
{
    std::vector<std::string> texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts.push_back(table.cell(row, column).text);
    return texts;
}

} // namespace kw::testing
