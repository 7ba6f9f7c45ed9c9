#pragma once

#include "core/views/charts/chartspec.h"
#include "core/views/viewtable.h"

#include <QString>
#include <string>

namespace kw::app {

/// A kept English text of an analysis view (a heading, a legend, a line's name) in the user's language;
/// a text that is no marked text (a number, a date) as it stands.
QString shownViewText(const std::string& english);

/// The note under a grid's rows in the user's language, sentence by sentence; a note set as plain
/// English as it stands.
QString shownNote(const views::ViewTable& table);

/// The chart as the window draws it: its title, series and legend in the user's language. The chart
/// built by the core keeps its English for the files and the command line.
views::ChartSpec shownChart(views::ChartSpec chart);

} // namespace kw::app
