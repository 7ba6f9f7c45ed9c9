#pragma once

#include "core/filtration/selection/generation.h"
#include "core/filtration/selection/goldencondition.h"
#include "core/filtration/selection/selectionmode.h"
#include "core/filtration/wheels/wheeltable.h"
#include "core/model/gameshape.h"

#include <QWidget>
#include <map>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabBar;
class QTabWidget;
class QToolButton;

namespace kw::app {

class GoldenNumberDialog;
class NumberPoolView;

/// The "1) Select" column of the Filtration panel: the number pool, All/None, the random pool
/// maker, the five selection modes on two pages with their parameters, and Select >>. A game with a
/// second drum has a second pool beside the first, on a tab of its own, with the choice of how its
/// picks go onto the tickets.
class SelectColumn : public QWidget {
    Q_OBJECT

public:
    explicit SelectColumn(QWidget* parent);

    /// A game was loaded: panels 1..N shown and not selected, the count label under the last row;
    /// for a game with a second drum its pool of all of 1..M. Mode, golden numbers and mode
    /// parameters stay; the wheel types are those of the game's k.
    void resetPool(const GameShape& shape);
    /// The same for a six-number game of N numbers.
    void resetPool(int ballCount);

    /// The pool list: the selected numbers, ascending.
    std::vector<int> pool() const;
    /// Makes these numbers of 1..N the pool, and no other.
    void setPool(const std::vector<int>& numbers);
    /// The second drum's pool, ascending numbers of 1..M; empty for a game without a second drum.
    std::vector<int> secondPool() const;
    /// Makes these numbers of 1..M the second pool, and no other.
    void setSecondPool(const std::vector<int>& numbers);
    /// How the second drum's picks join the combinations, as `secondDrumMode` chooses.
    filtration::SecondDrumMode secondMode() const;
    /// The mode of the radio button checked last, which `labSType` shows.
    filtration::SelectionMode mode() const { return m_mode; }
    /// The golden numbers, which `txtSFZDJ` shows.
    const filtration::GoldenCondition& goldenCondition() const { return m_goldenCondition; }
    void setGoldenCondition(filtration::GoldenCondition condition);
    int randomDrawCount() const;
    /// "In Results" counts only when it is both checked and enabled.
    bool inResults() const;
    /// The wheel type chosen in `cmbSXZJZ`.
    filtration::WheelType wheelType() const;

    /// Opens the golden-number dialog on the current pool with `condition`: the condition OK leaves,
    /// nothing on Cancel. It edits the golden numbers here and the "Adv Numbers" filter elsewhere.
    std::optional<filtration::GoldenCondition> editCondition(const filtration::GoldenCondition& condition,
                                                             const QString& caption);

signals:
    void selectRequested();
    /// "Design Wheel..." beside the wheel type.
    void designWheelRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// "Set" beside the golden numbers: the dialog on the pool edits them.
    void editGoldenCondition();
    QWidget* buildPoolArea();
    /// Places the pool's controls for the shape of the game: as they have always stood for a game of
    /// at most 60 numbers without a second drum, else closer together, with a tab for each drum.
    void layOutPool(const GameShape& shape);
    /// The drum whose pool All and None work on: the one on show.
    NumberPoolView* shownPool() const;
    QTabWidget* buildModePages();
    QToolButton* buildOperationList();
    /// "Save Select Option (&S)": the selection file of the pool.
    void saveSelection();
    /// "Open Select Option (&O)": the pool emptied, then set from a selection file.
    void openSelection();
    void countSelected();
    /// "All": on the pool on show.
    void selectAll();
    /// "None": on the pool on show.
    void selectNone();
    /// "Reset Select Option (&R)": the main pool emptied.
    void clearPool();
    /// "Make": a random pool of the count of `txtSRandom`.
    void makeRandomPool();
    void setMode(filtration::SelectionMode mode, int page);
    /// Unchecks the mode radio buttons of every page of pgeS1 but `page` (from 1).
    void uncheckOtherModePages(int page);
    void showSelectedCount(int count);
    void countSecondSelected();

    filtration::SelectionMode m_mode = filtration::SelectionMode::All;
    filtration::GoldenCondition m_goldenCondition;
    int m_mainCount = 6;
    NumberPoolView* m_pool = nullptr;
    QWidget* m_poolArea = nullptr;
    QLabel* m_poolCaption = nullptr;
    QPushButton* m_allButton = nullptr;
    QPushButton* m_noneButton = nullptr;
    QLabel* m_selectedCountLabel = nullptr;
    QTabBar* m_drumTabs = nullptr;
    NumberPoolView* m_secondPool = nullptr;
    QLabel* m_secondCountLabel = nullptr;
    QComboBox* m_secondModeCombo = nullptr;
    QTabWidget* m_modePages = nullptr;
    QLabel* m_modeLabel = nullptr;
    QRadioButton* m_allModeButton = nullptr;
    QRadioButton* m_goldenModeButton = nullptr;
    QRadioButton* m_randomModeButton = nullptr;
    QRadioButton* m_randomDrawsModeButton = nullptr;
    QRadioButton* m_wheelModeButton = nullptr;
    QLineEdit* m_goldenConditionEdit = nullptr;
    QSpinBox* m_randomCountSpin = nullptr;
    QSpinBox* m_randomDrawCountSpin = nullptr;
    QCheckBox* m_inResultsCheck = nullptr;
    QComboBox* m_wheelTypeCombo = nullptr;
    GoldenNumberDialog* m_goldenDialog = nullptr;
    std::multimap<int, QRadioButton*> m_modeRadios; ///< the mode buttons of each page, from 1
};

} // namespace kw::app
