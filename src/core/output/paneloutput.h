#pragma once

#include "core/model/windowtext.h"
#include "core/output/panel.h"
#include "core/views/viewcodes.h"

#include <optional>
#include <string>
#include <string_view>

namespace kw::output {

/// What the Save entry writes for a panel.
enum class SavedObject {
    Grid,       ///< the panel's grid as grid text
    Chart,      ///< the chart on show as a picture
    ResultPage, ///< the page of the Filtration result on show, as grid text
};

/// What the panel in front saves and prints, and under which name.
struct PanelOutput {
    std::string_view name; ///< "Base Analysis": the report's title
    TextSource saveTitle;  ///< "Save Base Analysis": the save dialog's title
    SavedObject object;
    std::string_view pattern;   ///< the save dialog's filter, "*.csv"
    std::string_view extension; ///< given to a name typed without one, "csv"
    bool centred = false;       ///< the grid's cells are centred, on screen and printed
};

/// What a panel saves and prints.
PanelOutput panelOutput(Panel panel);

/// "Save Base Analysis", in English.
std::string saveDialogTitle(const PanelOutput& output);

/// "Canadian Lotto 6/49 - Base Analysis - Sum": what a printed view is headed with; a view named
/// like its family is not named twice.
std::string viewReportTitle(const std::string& game, views::ViewCode view);

} // namespace kw::output
