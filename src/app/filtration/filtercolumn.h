#pragma once

#include "core/filtration/filters/filteroptions.h"
#include "core/filtration/filters/filterrows.h"
#include "core/model/gameshape.h"

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace kw::app {

class SelectColumn;
class ValueKeyFilter;
class ValueListDialog;

/// The "2) Filter" column of the Filtration panel: the thirty-four filter rows on three tabs, each
/// switched on by its check box, the tolerance "Max permit wrong <=", Filter >> and the Operation
/// List that resets, saves and opens the filter options. The filter lives in the controls; the
/// column hands it out and takes it back as FilterOptions.
class FilterColumn : public QWidget {
    Q_OBJECT

public:
    /// select is the column whose golden-number dialog edits the "Adv Numbers" condition.
    FilterColumn(SelectColumn* select, QWidget* parent);

    /// The current game's shape: the rows' captions, the values the Set dialogs offer, the values a
    /// field takes, the Second Drum row of a game with a second drum and the shape of a filter file.
    void setShape(const GameShape& shape);
    /// The same for a six-number game of N numbers.
    void setBallCount(int ballCount);
    int ballCount() const { return m_shape.ballCount; }

    /// What the controls hold, each field's text as it stands.
    filtration::FilterOptions options() const;
    /// The options, for a run: nothing when the field of a row switched on cannot be read, after the
    /// field was brought into view with the reason at it.
    std::optional<filtration::FilterOptions> checkedOptions();
    /// Sets every control of the column; a row switches on or off with its check box.
    void setOptions(const filtration::FilterOptions& options);

    /// "Reset Filter Option (&R)": every check box unticked and every edit emptied; the Delete
    /// Past Num windows and the tolerance value stay.
    void resetFilterOptions();
    /// "Save Filter Option (&S)": the filter file of the options.
    void saveFilterOptions();
    /// "Open Filter Option (&O)": the options reset, then set from a filter file.
    void openFilterOptions();

    QMenu* operationList() const { return m_operations; }

signals:
    /// "Filter >>" was pressed.
    void filterRequested();
    /// "Backtest Filter Option (&B)": the options on show are to be tried on the latest draws.
    void backtestRequested();

private:
    /// The controls of one row; those the row does not have are null.
    struct Row {
        const filtration::FilterRowInfo* info = nullptr;
        QCheckBox* check = nullptr;
        QLineEdit* edit = nullptr;
        QPushButton* set = nullptr;
        QComboBox* combo = nullptr;
        QCheckBox* wrong = nullptr;
    };

    QWidget* buildTab(int tab);
    Row buildRow(const filtration::FilterRowInfo& info, QWidget* page, QGridLayout* grid, int line);
    QToolButton* buildOperationList();
    /// The click handler of a row's check box: the row's other controls follow it.
    void rowCheckToggled(const Row& row);
    /// The Set button of a row: its option dialog edits the row's text.
    void editRowText(const Row& row);
    /// Frames the field of a row switched on that cannot be read in red, with the reason in its
    /// tooltip and under the tabs; clears the frame of any other. False when the field is framed.
    bool showFieldProblem(const Row& row, bool frame);
    void showFieldProblems();
    /// The first reason of the framed fields, in the order of the rows, under the tabs.
    void showFirstProblem();

    /// Where the reason a row's field cannot be read is kept: the rows in order, then the Second Drum row.
    static std::size_t problemIndex(const Row& row);

    SelectColumn* m_select;
    GameShape m_shape;
    std::vector<Row> m_rows;
    ValueKeyFilter* m_keyFilter;
    QTabWidget* m_pages = nullptr;
    QCheckBox* m_toleranceCheck = nullptr;
    QSpinBox* m_toleranceSpin = nullptr;
    QMenu* m_operations = nullptr;
    ValueListDialog* m_valueDialog = nullptr;
    QLabel* m_fieldProblem = nullptr;                                       ///< `filterFieldProblem`
    std::array<QString, filtration::kFilterRowCount + 1> m_fieldProblems{}; ///< by problemIndex; empty: none
};

} // namespace kw::app
