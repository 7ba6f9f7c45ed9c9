#pragma once

#include "core/views/viewcodes.h"

#include <span>
#include <string_view>
#include <vector>

namespace kw::app {

/// The radio button that picks an analysis view on its family's panel: the object name it has always
/// had and the tab of the family's option pages it stands on (0 for a family without tabs). Its
/// caption is the view's name.
struct ViewButton {
    views::ViewCode view;
    int tab;
    std::string_view objectName;
};

/// The Frequency panel's tab of the pair tables.
inline constexpr int kPairsTab = 3;

/// The family's buttons in the order they stand on screen, top to bottom, tab after tab.
std::span<const ViewButton> viewButtonsOf(views::ViewFamily family);

/// The views whose buttons a toolbar button tests, in its fixed order, to find the family's selected
/// one.
std::vector<views::ViewCode> toolbarTestOrder(views::ViewFamily family);

/// The family's view whose button is checked when the program starts.
views::ViewCode defaultViewOf(views::ViewFamily family);

} // namespace kw::app
