#include "core/output/paneloutput.h"

namespace kw::output {

std::optional<PanelOutput> panelOutput(int panelCode)
{
    switch (panelCode) {
    case 1:
        return PanelOutput{"Base Analysis", SavedObject::Grid, "*.csv", "csv"};
    case 2:
        return PanelOutput{"Statistical Analysis", SavedObject::Chart, "*.bmp", "bmp"};
    case 3:
        return PanelOutput{"Trendline Analysis", SavedObject::Chart, "*.bmp", "bmp"};
    case 4:
        return PanelOutput{"Frequence Analysis", SavedObject::Grid, "*.csv", "csv", true};
    case 5:
        return PanelOutput{"Filter Result", SavedObject::ResultPage, "*.csv", "csv"};
    case 6:
        return PanelOutput{"Advanced Analysis", SavedObject::Grid, "*.csv", "csv"};
    default:
        return std::nullopt;
    }
}

std::string saveDialogTitle(const PanelOutput& output)
{
    return "Save " + std::string(output.name);
}

int panelCodeOf(views::ViewFamily family)
{
    switch (family) {
    case views::ViewFamily::Base:
        return 1;
    case views::ViewFamily::Statistical:
        return 2;
    case views::ViewFamily::Trendline:
        return 3;
    case views::ViewFamily::Frequency:
        return 4;
    case views::ViewFamily::Advanced:
        return 6;
    }
    return 0;
}

std::string viewReportTitle(const std::string& game, int viewCode)
{
    const auto view = views::viewFor(viewCode);
    if (!view)
        return game;
    std::string title = game.empty() ? std::string() : game + " - ";
    const std::string_view family = panelOutput(panelCodeOf(view->family))->name;
    title += family;
    // The Base family's first view is named after the family.
    if (view->caption != family)
        title += " - " + std::string(view->caption);
    return title;
}

} // namespace kw::output
