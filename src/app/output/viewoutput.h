#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace kw::app {

class AppContext;
class ShownView;

/// Runs Save and the two Print entries on what the panel in front shows at that moment: the grid of a
/// grid view, the chart of a chart view, the page of the Filtration result. Grids are saved as grid
/// text and charts as pictures; every printout goes through the print preview.
class ViewOutput : public QObject {
    Q_OBJECT

public:
    /// `inFront` tells which panel's view is on show; its dialogs open over `window`.
    ViewOutput(AppContext& context, QWidget* window, std::function<const ShownView&()> inFront);

    /// Save: the grid as grid text, the chart as a picture, the Filtration page as grid text.
    void saveView();
    /// Print Current View: the rows of a grid the screen shows whole, or the chart on its page.
    void printCurrentView();
    /// Print All: every row of a grid, or the first 200 records of the Filtration result.
    void printAll();

private:
    QString viewTitle() const;

    AppContext& m_context;
    QWidget* m_window;
    std::function<const ShownView&()> m_inFront;
};

} // namespace kw::app
