#include "core/output/paneloutput.h"

namespace kw::output {

PanelOutput panelOutput(Panel panel)
{
    switch (panel) {
    case Panel::Base:
        return {"Base Analysis", KW_TRANSLATE_NOOP("PanelOutput", "Save Base Analysis"), SavedObject::Grid,
                "*.csv", "csv"};
    case Panel::Statistical:
        return {"Statistical Analysis", KW_TRANSLATE_NOOP("PanelOutput", "Save Statistical Analysis"),
                SavedObject::Chart, "*.bmp", "bmp"};
    case Panel::Trendline:
        return {"Trendline Analysis", KW_TRANSLATE_NOOP("PanelOutput", "Save Trendline Analysis"),
                SavedObject::Chart, "*.bmp", "bmp"};
    case Panel::Frequency:
        return {"Frequency Analysis",
                KW_TRANSLATE_NOOP("PanelOutput", "Save Frequency Analysis"),
                SavedObject::Grid,
                "*.csv",
                "csv",
                true};
    case Panel::Filtration:
        return {"Filter Result", KW_TRANSLATE_NOOP("PanelOutput", "Save Filter Result"),
                SavedObject::ResultPage, "*.csv", "csv"};
    case Panel::Advanced:
        break;
    }
    return {"Advanced Analysis", KW_TRANSLATE_NOOP("PanelOutput", "Save Advanced Analysis"),
            SavedObject::Grid, "*.csv", "csv"};
}

std::string saveDialogTitle(const PanelOutput& output)
{
    return output.saveTitle.english;
}

std::string viewReportTitle(const std::string& game, views::ViewCode view)
{
    std::string title = game.empty() ? std::string() : game + " - ";
    const std::string_view family = panelOutput(panelOf(views::familyOf(view))).name;
    title += family;
    // The Base family's first view is named after the family.
    if (views::viewName(view) != family)
        title += " - " + std::string(views::viewName(view));
    return title;
}

} // namespace kw::output
