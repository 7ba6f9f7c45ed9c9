#include "core/views/viewtable.h"

#include "core/model/failure.h"

#include <stdexcept>

namespace kw::views {

ViewCell textCell(std::string text)
{
    ViewCell cell;
    cell.text = std::move(text);
    return cell;
}

ViewCell numberCell(std::string text, double value)
{
    ViewCell cell = textCell(std::move(text));
    cell.value = value;
    return cell;
}

ViewTable::ViewTable(std::vector<ViewColumn> columns) : m_columns(std::move(columns)) {}

void ViewTable::setRowCount(int rows)
{
    if (rows < 0)
        throw Failure("negative row count");
    m_rowCount = rows;
    m_cells.resize(static_cast<std::size_t>(rows) * m_columns.size());
}

void ViewTable::appendColumn(ViewColumn column)
{
    std::vector<ViewCell> cells;
    cells.reserve(static_cast<std::size_t>(m_rowCount) * (m_columns.size() + 1));
    for (int row = 0; row < m_rowCount; ++row) {
        for (int c = 0; c < columnCount(); ++c) {
            cells.push_back(std::move(cell(row, c)));
        }
        cells.emplace_back();
    }
    m_columns.push_back(std::move(column));
    m_cells = std::move(cells);
}

ViewTable ViewTable::withRows(const std::vector<int>& rows) const
{
    ViewTable chosen(m_columns);
    chosen.setRowCount(static_cast<int>(rows.size()));
    chosen.m_note = m_note;
    chosen.m_noteSentences = m_noteSentences;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int c = 0; c < columnCount(); ++c) {
            chosen.cell(static_cast<int>(i), c) = cell(rows[i], c);
        }
    }
    return chosen;
}

void ViewTable::setNote(std::string note)
{
    m_note = std::move(note);
    m_noteSentences.clear();
}

void ViewTable::setNote(std::vector<WindowText> sentences)
{
    m_note.clear();
    for (const WindowText& sentence : sentences) {
        if (!m_note.empty())
            m_note += ' ';
        m_note += sentence.english();
    }
    m_noteSentences = std::move(sentences);
}

bool ViewTable::isBold(int row, int column) const
{
    return cell(row, column).bold || m_columns.at(column).bold;
}

Rgb ViewTable::backgroundOf(int row, int column) const
{
    return cell(row, column).background.value_or(m_columns.at(column).background);
}

std::size_t ViewTable::index(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= columnCount())
        throw std::out_of_range("view table cell out of range");
    return static_cast<std::size_t>(row) * m_columns.size() + static_cast<std::size_t>(column);
}

} // namespace kw::views
