#include "app/filtration/numberpoolview.h"

#include <algorithm>

namespace kw::app {

NumberPoolView::Grid NumberPoolView::gridFor(int ballCount)
{
    if (ballCount <= 60) {
        return {};
    }
    constexpr int perRow = 12;
    return {perRow, 20, 18, (ballCount + perRow - 1) / perRow};
}

NumberPoolView::NumberPoolView(const NumberPanel::Look& look, QWidget* parent, const QString& panelName)
    : QWidget(parent)
{
    for (int number = 1; number <= kPanelCount; ++number) {
        auto* panel = new NumberPanel(number, look, panelName, this);
        connect(panel, &NumberPanel::clicked, this, [this, panel](int clicked) {
            if (panel->isEnabled()) {
                panel->setSelected(!panel->isSelected());
                emit toggled(clicked);
            }
        });
        m_panels[static_cast<std::size_t>(number - 1)] = panel;
    }
    setBallCount(0);
}

void NumberPoolView::setBallCount(int ballCount)
{
    m_ballCount = std::clamp(ballCount, 0, kPanelCount);
    const Grid grid = gridFor(m_ballCount);
    for (NumberPanel* panel : m_panels) {
        const int place = panel->number() - 1;
        panel->setSide(grid.side);
        panel->move(place % grid.perRow * grid.pitch, place / grid.perRow * grid.pitch);
        panel->setSelected(false);
        panel->setVisible(panel->number() <= m_ballCount);
    }
    setFixedSize((grid.perRow - 1) * grid.pitch + grid.side, (grid.rows - 1) * grid.pitch + grid.side);
}

int NumberPoolView::rowsHeight() const
{
    const Grid grid = gridFor(m_ballCount);
    const int rows = (std::max(m_ballCount, 1) + grid.perRow - 1) / grid.perRow;
    return (rows - 1) * grid.pitch + grid.side;
}

std::vector<int> NumberPoolView::selectedNumbers() const
{
    std::vector<int> numbers;
    for (int number = 1; number <= m_ballCount; ++number) {
        if (panel(number)->isSelected()) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

int NumberPoolView::selectedCount() const
{
    return static_cast<int>(selectedNumbers().size());
}

void NumberPoolView::setSelected(int number, bool selected)
{
    if (number >= 1 && number <= kPanelCount) {
        panel(number)->setSelected(selected);
    }
}

void NumberPoolView::selectAll()
{
    for (int number = 1; number <= m_ballCount; ++number) {
        panel(number)->setSelected(true);
    }
}

void NumberPoolView::setSelection(const std::vector<int>& numbers)
{
    clearSelection();
    for (const int number : numbers) {
        if (number <= m_ballCount) {
            setSelected(number, true);
        }
    }
}

void NumberPoolView::clearSelection()
{
    for (int number = 1; number <= m_ballCount; ++number) {
        panel(number)->setSelected(false);
    }
}

} // namespace kw::app
