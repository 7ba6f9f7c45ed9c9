#pragma once

#include <QString>

class QAction;
class QMainWindow;
class QToolButton;

namespace kw::app {

/// The actions of the menu bar. Toolbar buttons run the same actions as their menu entries.
struct MainActions {
    QAction* lotterySet = nullptr;
    QAction* winningNumber = nullptr;
    QAction* importDraws = nullptr;
    QAction* importOfficialResults = nullptr;
    QAction* save = nullptr;
    QAction* printCurrentView = nullptr;
    QAction* printAll = nullptr;
    QAction* exit = nullptr;
    QAction* baseAnalysis = nullptr;
    QAction* advancedAnalysis = nullptr;
    QAction* statisticalAnalysis = nullptr;
    QAction* trendlineAnalysis = nullptr;
    QAction* frequencyAnalysis = nullptr;
    QAction* filtration = nullptr;
    QAction* download = nullptr;
    QAction* updateOfficialResults = nullptr;
    QAction* myTickets = nullptr;
    QAction* odds = nullptr;
    QAction* options = nullptr;
    QAction* help = nullptr;
    QAction* web = nullptr;
    QAction* about = nullptr;
};

/// Builds the menu bar and the toolbar of the main window and returns their actions, unconnected.
MainActions buildMenusAndToolbar(QMainWindow& window);

} // namespace kw::app
