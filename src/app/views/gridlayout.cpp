#include "app/views/gridlayout.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QHeaderView>
#include <QTableView>

namespace kw::app {

namespace {

// Value columns of two characters are 25 pixels wide, narrower than the style allows by default.
constexpr int kNarrowestColumn = 12;
// The column widths were chosen for an 8 point sans serif font.
constexpr int kGridFontPixels = 11;

} // namespace

void setUpViewGrid(QTableView& grid, int headingHeight, int rowHeight)
{
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A highlighted row would paint over the cells' own colours and marks; the current row is
    // shown by the focus frame alone.
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.setWordWrap(false);
    grid.setTextElideMode(Qt::ElideNone);
    QFont font = grid.font();
    font.setPixelSize(kGridFontPixels);
    grid.setFont(font);
    // Fixed sizes keep the views from measuring thousands of rows on every build.
    QHeaderView* rows = grid.verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(rowHeight);
    rows->setMinimumSectionSize(rowHeight);
    QHeaderView* headings = grid.horizontalHeader();
    headings->setFixedHeight(headingHeight);
    headings->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    headings->setHighlightSections(false);
    headings->setMinimumSectionSize(kNarrowestColumn);
}

void applyColumnLayout(QTableView& grid, const views::ViewTable& table)
{
    for (int column = 0; column < table.columnCount(); ++column) {
        const auto& layout = table.column(column);
        grid.setColumnHidden(column, !layout.visible);
        grid.setColumnWidth(column, layout.width);
    }
}

void showLastRow(QTableView& grid)
{
    const QAbstractItemModel* model = grid.model();
    if (model == nullptr || model->rowCount() == 0)
        return;
    const int lastRow = model->rowCount() - 1;
    int firstVisible = 0;
    while (firstVisible < model->columnCount() && grid.isColumnHidden(firstVisible))
        ++firstVisible;
    const QModelIndex last = model->index(lastRow, firstVisible);
    grid.setCurrentIndex(last);
    grid.scrollTo(last, QAbstractItemView::PositionAtBottom);
}

} // namespace kw::app
