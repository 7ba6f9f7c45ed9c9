#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;

namespace kw::app {

class UniverseChoice;

/// "Wheel Coverage of Chosen Draws...": which draws inside the pool the tickets on show are measured
/// on (key numbers, the draws the filters keep), and whether the draws that no ticket matches in a
/// number of their numbers are written to a file as well.
class CoverageOptionsDialog : public QDialog {
    Q_OBJECT

public:
    /// For the draws of a game of `mainCount` main numbers: the uncovered draws miss a match of
    /// mainCount down to 3.
    explicit CoverageOptionsDialog(QWidget* parent, int mainCount = 6);

    UniverseChoice* universeChoice() const { return m_universe; }
    QCheckBox* writeUncoveredCheck() const { return m_writeUncovered; }
    /// The match the uncovered draws miss: 3..k.
    int uncoveredMatch() const;
    void setUncoveredMatch(int match);

private:
    UniverseChoice* m_universe;
    QCheckBox* m_writeUncovered;
    QComboBox* m_match;
};

} // namespace kw::app
