#include "app/filtration/numberpoolview.h"

#include <algorithm>

namespace kw::app {

NumberPoolView::NumberPoolView(const NumberPanel::Look& look, QWidget* parent) : QWidget(parent)
{
    for (int number = 1; number <= kPanelCount; ++number) {
        auto* panel = new NumberPanel(number, look, this);
        panel->move((number - 1) % 10 * NumberPanel::kPitch, (number - 1) / 10 * NumberPanel::kPitch);
        connect(panel, &NumberPanel::clicked, this, [this, panel](int clicked) {
            if (panel->isEnabled()) {
                panel->setSelected(!panel->isSelected());
                emit toggled(clicked);
            }
        });
        m_panels[static_cast<std::size_t>(number - 1)] = panel;
    }
    setFixedSize(9 * NumberPanel::kPitch + NumberPanel::kSize, 5 * NumberPanel::kPitch + NumberPanel::kSize);
}

void NumberPoolView::setBallCount(int ballCount)
{
    m_ballCount = std::clamp(ballCount, 0, kPanelCount);
    for (NumberPanel* panel : m_panels) {
        panel->setSelected(false);
        panel->setVisible(panel->number() <= m_ballCount);
    }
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

void NumberPoolView::clearSelection()
{
    for (int number = 1; number <= m_ballCount; ++number) {
        panel(number)->setSelected(false);
    }
}

} // namespace kw::app
