#pragma once

#include <QWidget>
#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace kw::app {

class GoldenNumberDialog;
class NumberPoolView;

/// The "1) Select" column of the Filtration panel: the number pool, All/None, the random pool
/// maker, the five selection modes on two pages with their parameters, and Select >>.
class SelectColumn : public QWidget {
    Q_OBJECT

public:
    explicit SelectColumn(QWidget* parent);

    /// A game was loaded: panels 1..N shown and not selected, the count label under the last row.
    /// Mode, golden numbers and mode parameters stay.
    void resetPool(int ballCount);

    /// The pool list: the selected numbers, ascending.
    std::vector<int> pool() const;
    /// The mode as the caption of `labSType`.
    QString modeCaption() const;
    QString goldenCondition() const;
    int randomDrawCount() const;
    /// "In Results" counts only when it is both checked and enabled.
    bool inResults() const;
    /// The table suffix of the wheel type chosen in `cmbSXZJZ`.
    QString wheelSuffix() const;
    /// The guarantee of the wheel type chosen: 5, 4 or 3 (if 6).
    int wheelGuarantee() const;

    /// Opens the golden-number dialog on the current pool for the condition held in `target`,
    /// which OK overwrites: the golden numbers here, the "Adv Numbers" filter elsewhere.
    void openConditionDialog(QLineEdit* target, const QString& caption);

signals:
    void selectRequested();
    /// "Design Wheel..." beside the wheel type.
    void designWheelRequested();

private:
    QWidget* buildPoolArea();
    QTabWidget* buildModePages();
    QToolButton* buildOperationList();
    void pMnuS1ClearClick();
    void pMnuS1SaveFltClick();
    void pMnuS1OpenFltClick();
    void pnSRedClick();
    void cmdSRedAllClick();
    void cmdSRedResetClick();
    void cmdSRandomClick();
    void setMode(const QString& caption, int page);
    /// Unchecks the mode radio buttons of every page of pgeS1 but page p (1-based).
    void UncheckOtherModePages(int p);
    void showSelectedCount(int count);

    NumberPoolView* m_pool = nullptr;
    QLabel* m_selectedCountLabel = nullptr;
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
