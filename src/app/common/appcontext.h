#pragma once

#include "core/model/game.h"
#include "core/output/panel.h"
#include "core/views/viewcodes.h"
#include "workspace/appfolder.h"
#include "workspace/workspace.h"

#include <QString>

namespace kw::app {

/// What the window keeps while it runs: the workspace it works on (the application folder, the
/// settings, the database and the current game, shared with the other front ends), and the codes of
/// the panel and the view on show with the page size and order the views were last shown in.
class AppContext {
public:
    explicit AppContext(const QString& appFolder);

    workspace::Workspace& workspace() { return m_workspace; }
    const workspace::Workspace& workspace() const { return m_workspace; }
    const workspace::AppPaths& paths() const { return m_workspace.paths(); }
    /// The current game of the workspace; an empty game (N = 0) when none could be loaded.
    const Game& game() const { return m_workspace.currentGame(); }
    int ballCount() const { return game().ballCount; }

    views::ViewCode viewCode() const { return m_viewCode; }
    void setViewCode(views::ViewCode view) { m_viewCode = view; }
    output::Panel panel() const { return m_panel; }
    void setPanel(output::Panel panel) { m_panel = panel; }
    /// The panel in front as its panel code, 1..6.
    int panelCode() const { return output::codeOf(m_panel); }
    int trendlinePageSize() const { return m_trendlinePageSize; }
    void setTrendlinePageSize(int size) { m_trendlinePageSize = size; }
    int frequencyOrder() const { return m_frequencyOrder; }
    void setFrequencyOrder(int order) { m_frequencyOrder = order; }

private:
    workspace::Workspace m_workspace;
    views::ViewCode m_viewCode = views::ViewCode::BaseAnalysis;
    output::Panel m_panel = output::Panel::Base;
    int m_trendlinePageSize = 50;
    int m_frequencyOrder = 0;
};

} // namespace kw::app
