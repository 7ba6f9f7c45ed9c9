#pragma once

#include "core/model/expected.h"
#include "core/views/viewtable.h"
#include "workspace/viewbuilder.h"

namespace kw::workspace {

/// The frequency table of the numbers as the window shows it, with what chance says of each number.
struct NumberChanceRequest {
    ViewRequest view;             ///< the numbers' frequency view of a game over a range, and its order
    bool significantOnly = false; ///< only the numbers whose adjusted p is below the level
};

/// The table the view builder gives for the request, with each number's z, p and adjusted p after
/// its columns (views::appendChanceColumns) and, as its note, what the chi-square of the counts says
/// in words; when only the significant numbers are asked for, the others are left out and the note
/// says how many there are. A range without draws keeps the table as the view builder gives it, the
/// reason in its note. Fails as buildView fails, and for any other view.
Expected<views::ViewTable> numberChanceTable(Workspace& workspace, const NumberChanceRequest& request);

} // namespace kw::workspace
