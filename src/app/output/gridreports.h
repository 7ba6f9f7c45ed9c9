#pragma once

#include "core/output/gridreport.h"

#include <QString>

class QTableView;

namespace kw::app {

/// The reports of a grid that shows a view built by the core: every row of it (Print All), or the
/// rows the screen shows whole, from the top one (Print Current View). Only the columns the grid
/// shows are printed, with their colours and fonts.
struct GridReports {
    /// The view the grid shows; an empty one for a grid that shows no view.
    static const views::ViewTable& tableOf(const QTableView& grid);
    static output::GridReport allRows(const QTableView& grid, const QString& title, bool centred);
    static output::GridReport rowsOnShow(const QTableView& grid, const QString& title, bool centred);
};

} // namespace kw::app
