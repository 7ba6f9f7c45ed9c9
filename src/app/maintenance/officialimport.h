#pragma once

#include "core/maintenance/official/officialformat.h"

#include <QString>
#include <optional>

class QWidget;

namespace kw::app {

class AppContext;

/// Adds the draws of a results file saved from a lottery operator's site to the current game, in
/// `format` or in the format its content shows. Shows what happened over `parent`; returns how many
/// draws were added.
int importOfficialResultsFile(AppContext& context, QWidget* parent, const QString& path,
                              std::optional<maintenance::OfficialFormat> format);

/// "Import Official Results File...": asks for the file, and for its format by the file type chosen
/// (the first type lets the content tell), and imports it; 0 when the user cancels or nothing was added.
int chooseAndImportOfficialResultsFile(AppContext& context, QWidget* parent);

} // namespace kw::app
