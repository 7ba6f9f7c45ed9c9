#pragma once

#include "core/model/game.h"

#include <QByteArray>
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

/// Builds a view of one family and returns the content of the file to write.
using ViewRenderer = QByteArray (*)(CommandContext& context, const ViewRequest& request);

} // namespace kw::cli
