#pragma once

namespace kw::app {

/// Which print entries the panel in front allows.
struct PrintActionStates {
    bool printAll;
    bool printCurrentView;
};

/// Base, Frequency and Advanced print both ways; the charts only as the current view; Filtration
/// only prints all of its result.
constexpr PrintActionStates printActionsFor(int panelCode)
{
    switch (panelCode) {
    case 2:
    case 3:
        return {false, true};
    case 5:
        return {true, false};
    default:
        return {true, true};
    }
}

} // namespace kw::app
