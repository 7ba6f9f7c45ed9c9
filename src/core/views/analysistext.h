#pragma once

#include "core/model/windowtext.h"

#include <string>

namespace kw::views {

/// The context of the analysis views' own texts in the window's catalogues: the grid headings, chart
/// titles, legends, series and view names that the views and the metrics write as
/// KW_TRANSLATE_NOOP("Analysis", "English") and keep as their English, for files and the command line.
inline constexpr char kAnalysisContext[] = "Analysis";

/// A kept English text of a view as the window looks it up to show it: a marked text comes out in the
/// user's language, any other (a number, a date) as it stands. The text must outlive the source.
inline TextSource analysisText(const std::string& english)
{
    return {kAnalysisContext, english.c_str()};
}

} // namespace kw::views
