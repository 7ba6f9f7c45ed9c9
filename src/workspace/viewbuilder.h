#pragma once

#include "core/model/draw.h"
#include "core/model/expected.h"
#include "core/model/game.h"
#include "core/views/charts/chartspec.h"
#include "core/views/drum.h"
#include "core/views/pairs/pairtally.h"
#include "core/views/viewcodes.h"
#include "core/views/viewtable.h"

#include <QString>
#include <variant>
#include <vector>

namespace kw::workspace {

class Workspace;

/// What an analysis view is asked for; each family reads the fields it uses.
struct ViewRequest {
    views::ViewCode view = views::ViewCode::BaseAnalysis;
    Game game;               ///< an empty game (no short name) stands for the window on no database
    QString from;            ///< empty: from the oldest draw
    QString to;              ///< empty: up to the newest draw
    int interval = 1;        ///< base grids
    int frequencyOrder = 0;  ///< frequency tables and pair tables
    int companionOf = 1;     ///< the companions table: the number whose pairs it lists
    int pageSize = 50;       ///< trendline charts: draws a page
    std::vector<bool> lines; ///< trendline charts: the lines shown; empty shows every line
};

/// A built view: a grid or a chart.
using BuiltView = std::variant<views::ViewTable, views::ChartSpec>;

/// The draws a view reads, in the order its family takes them: the range from..to newest first (base,
/// statistical, frequency) or oldest first (advanced), or the newest 800 draws (trendline). This is
/// the one place that knows which draws each family reads. None for a request without a game; a
/// failure when the draws cannot be read.
Expected<DrawList> viewDraws(Workspace& workspace, const ViewRequest& request);

/// The view of draws that viewDraws read for the request: for a panel that draws a view again (another
/// page size, other lines) without reading the draws again. A failure for a request the view's builder
/// refuses (a page size below 1, line flags that do not match the view's lines, a frequency order
/// outside 0..4 ...).
Expected<BuiltView> buildViewOf(const ViewRequest& request, const DrawList& draws);

/// Reads the view's draws and builds it. A statistical view's open range ends are the game's oldest
/// and newest draw, as its title names them.
Expected<BuiltView> buildView(Workspace& workspace, ViewRequest request);

/// What a pair table is asked for: the sets of numbers drawn together over a range of a game.
struct PairTableRequest {
    Game game;
    QString from;                         ///< empty: from the oldest draw
    QString to;                           ///< empty: up to the newest draw
    int size = 2;                         ///< 2: pairs, 3: triples
    int with = 0;                         ///< only the sets holding this number; 0: all
    views::Drum drum = views::Drum::Main; ///< the second drum's pairs where the game draws two of it
};

/// The pair or triple table of the range, read newest first as the frequency tables read theirs. Fails
/// for the second drum of a game that draws fewer than two numbers of it, and as tallyPairs refuses.
Expected<std::vector<views::PairRow>> buildPairTable(Workspace& workspace, const PairTableRequest& request);

} // namespace kw::workspace
