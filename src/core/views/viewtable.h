#pragma once

#include "core/model/windowtext.h"
#include "core/views/rgb.h"

#include <optional>
#include <string>
#include <vector>

namespace kw::views {

/// One column of a grid view as the grid shows it.
struct ViewColumn {
    std::string heading;
    int width = 0; ///< pixels
    bool visible = true;
    bool bold = false; ///< the column's font
    Rgb background = kWhite;
};

/// One cell of a grid view. A cell without a colour of its own takes its column's background.
struct ViewCell {
    std::string text;
    /// The number behind the text, for a cell of a column of numbers (an amount of money in units):
    /// what ordering the rows by the column compares. Nothing for a text, and in the views that order
    /// by the number their texts show.
    std::optional<double> value;
    std::optional<Rgb> background;
    Rgb font = kBlack;
    bool bold = false;
};

/// A cell of a text, black on its column's background.
ViewCell textCell(std::string text);
/// A cell of a number: the text that shows it and the value behind it.
ViewCell numberCell(std::string text, double value);

/// A grid view as plain data: the columns and a rectangle of cells, row 0 at the top, and the note
/// that a few grids carry under their rows (what the figures of the whole table say in words).
/// Every grid of the program (analysis views, frequency tables) is built as one of these;
/// the widgets, the grid text export and the command line only read it.
class ViewTable {
public:
    ViewTable() = default;
    explicit ViewTable(std::vector<ViewColumn> columns);

    int columnCount() const { return static_cast<int>(m_columns.size()); }
    int rowCount() const { return m_rowCount; }

    const std::vector<ViewColumn>& columns() const { return m_columns; }
    const ViewColumn& column(int column) const { return m_columns.at(column); }
    ViewColumn& column(int column) { return m_columns.at(column); }

    /// Sets the number of rows; rows added are empty.
    void setRowCount(int rows);
    /// Adds a column at the right, its cells empty.
    void appendColumn(ViewColumn column);
    /// The table of these rows only, in this order, with the same columns and note.
    ViewTable withRows(const std::vector<int>& rows) const;

    const ViewCell& cell(int row, int column) const { return m_cells.at(index(row, column)); }
    ViewCell& cell(int row, int column) { return m_cells.at(index(row, column)); }

    /// A line under the rows, shown, saved and printed with them, in English; empty for most grids.
    const std::string& note() const { return m_note; }
    /// The note's sentences, which the window shows in the user's language; none for a note set as
    /// plain English.
    const std::vector<WindowText>& noteSentences() const { return m_noteSentences; }
    void setNote(std::string note);
    /// A note of whole sentences: its English is theirs, one after another.
    void setNote(std::vector<WindowText> sentences);

    /// Whether the cell's text is drawn bold: its own font or its column's.
    bool isBold(int row, int column) const;
    /// The colour the cell is painted in: its own or its column's.
    Rgb backgroundOf(int row, int column) const;

private:
    std::size_t index(int row, int column) const;

    std::vector<ViewColumn> m_columns;
    std::vector<ViewCell> m_cells;
    int m_rowCount = 0;
    std::string m_note;
    std::vector<WindowText> m_noteSentences;
};

} // namespace kw::views
