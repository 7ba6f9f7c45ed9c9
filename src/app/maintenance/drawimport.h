#pragma once

#include <QString>

class QWidget;

namespace kw::app {

class MainWindow;

/// "Import Draws": adds the draws of a CSV file (header `date,n1,..,n6,bonus1,bonus2`) to the current
/// game with the checks of `kestrelwing-cli import`: a file with a bad row adds nothing, and draws
/// whose date is stored already are skipped. Shows what happened and reloads the main window when
/// draws were added.
void importDrawFile(MainWindow& main, const QString& path);

/// Asks for a CSV file and imports it; nothing when the user cancels.
void chooseAndImportDrawFile(MainWindow& main);

} // namespace kw::app
