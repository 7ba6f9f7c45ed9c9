#pragma once

#include <QString>

class QWidget;

namespace kw::app {

class AppContext;

/// "Import Draws": adds the draws of a CSV file (header `date,n1,..,n6,bonus1,bonus2`, or the fields
/// of the game's shape: `date,n1..nk,b1..bb,s1..ss`) to the current
/// game with the checks of `kestrelwing-cli import`: a file with a bad row adds nothing, and draws
/// whose date is stored already are skipped. Shows what happened over `parent`; returns how many draws
/// were added.
int importDrawFile(AppContext& context, QWidget* parent, const QString& path);

/// "1 draw", "12 draws": a count of draws in the messages of the window.
QString drawCountText(int count);

/// Asks for a CSV file and imports it; 0 when the user cancels or nothing was added.
int chooseAndImportDrawFile(AppContext& context, QWidget* parent);

} // namespace kw::app
