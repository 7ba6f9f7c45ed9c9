#pragma once

#include "app/filtration/numberpanel.h"

#include <QWidget>
#include <array>
#include <vector>

namespace kw::app {

/// The sixty number panels pnSRed1..pnSRed60, ten to a row in numeric order; panels 1..N shown,
/// the rest hidden. A click on a shown panel toggles its number.
class NumberPoolView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPanelCount = 60;

    NumberPoolView(const NumberPanel::Look& look, QWidget* parent);

    /// Shows panels 1..N, hides the rest, selects nothing.
    void setBallCount(int ballCount);
    int ballCount() const { return m_ballCount; }

    /// The selected numbers of 1..N, ascending: the pool list.
    std::vector<int> selectedNumbers() const;
    int selectedCount() const;
    void setSelected(int number, bool selected);
    void selectAll();
    void clearSelection();

    NumberPanel* panel(int number) const { return m_panels[static_cast<std::size_t>(number - 1)]; }

signals:
    /// After a click toggled a number.
    void toggled(int number);

private:
    std::array<NumberPanel*, kPanelCount> m_panels{};
    int m_ballCount = 0;
};

} // namespace kw::app
