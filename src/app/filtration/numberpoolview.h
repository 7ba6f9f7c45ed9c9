#pragma once

#include "app/filtration/numberpanel.h"
#include "core/model/pick.h"

#include <QWidget>
#include <array>
#include <vector>

namespace kw::app {

/// The number panels of a pool, pnSRed1..pnSRed90, in numeric order; panels 1..N shown, the rest
/// hidden. A click on a shown panel toggles its number.
class NumberPoolView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPanelCount = kMaxDrumBallCount;

    /// How the panels of a drum of N numbers stand: for at most 60, ten to a row 24 pixels apart in
    /// room for six rows, as they always have; for more, twelve to a row 20 pixels apart, so that
    /// ninety take eight rows of the width of ten.
    struct Grid {
        int perRow = 10;
        int pitch = NumberPanel::kPitch;
        int side = NumberPanel::kSize;
        int rows = 6; ///< the rows the view has room for
    };
    static Grid gridFor(int ballCount);

    /// The panels are named `panelName` and their number.
    NumberPoolView(const NumberPanel::Look& look, QWidget* parent,
                   const QString& panelName = QStringLiteral("pnSRed"));

    /// Lays the panels out for N numbers and sizes the view to them: panels 1..N shown, the rest
    /// hidden, nothing selected.
    void setBallCount(int ballCount);
    int ballCount() const { return m_ballCount; }
    /// The height of the rows that hold panels 1..N.
    int rowsHeight() const;

    /// The selected numbers of 1..N, ascending: the pool list.
    std::vector<int> selectedNumbers() const;
    int selectedCount() const;
    void setSelected(int number, bool selected);
    void selectAll();
    void clearSelection();
    /// Selects these numbers of 1..N and no other.
    void setSelection(const std::vector<int>& numbers);

    NumberPanel* panel(int number) const { return m_panels[static_cast<std::size_t>(number - 1)]; }

signals:
    /// After a click toggled a number.
    void toggled(int number);

private:
    std::array<NumberPanel*, kPanelCount> m_panels{};
    int m_ballCount = 0;
};

} // namespace kw::app
