#include "core/output/gridtext.h"

#include <vector>

namespace kw::output {

namespace {

void appendField(std::string& out, const std::string& text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += "\",";
}

} // namespace

std::string gridText(const views::ViewTable& table)
{
    std::vector<int> visible;
    for (int column = 0; column < table.columnCount(); ++column) {
        if (table.column(column).visible)
            visible.push_back(column);
    }

    std::string out;
    for (const int column : visible)
        appendField(out, table.column(column).heading);
    out += "\r\n";
    for (int row = 0; row < table.rowCount(); ++row) {
        for (const int column : visible)
            appendField(out, table.cell(row, column).text);
        out += "\r\n";
    }
    if (!table.note().empty()) {
        out += "\r\n";
        appendField(out, table.note());
        out += "\r\n";
    }
    return out;
}

} // namespace kw::output
