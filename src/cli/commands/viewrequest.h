#pragma once

#include "core/model/game.h"
#include "core/views/charts/chartspec.h"
#include "core/views/viewtable.h"

#include <QString>

namespace kw::cli {

class CommandContext;

/// Everything the `view` command was asked for; each family reads the options it uses.
struct ViewRequest {
    int viewCode = 0;
    Game game;
    QString from; ///< empty: from the oldest draw
    QString to;   ///< empty: up to the newest draw
    int interval = 1;
    int order = 0;
    int pageSize = 50;
    QString lines; ///< empty: every line of a trendline chart
};

/// Builds a grid view of one family.
using GridBuilder = views::ViewTable (*)(CommandContext& context, const ViewRequest& request);
/// Builds a chart view of one family.
using ChartBuilder = views::ChartSpec (*)(CommandContext& context, const ViewRequest& request);

} // namespace kw::cli
