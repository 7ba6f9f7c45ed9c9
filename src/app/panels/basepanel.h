#pragma once

#include "app/panels/analysispanel.h"

class QSpinBox;
class QTableView;

namespace kw::app {

class ViewTableModel;

/// The Base analysis panel `panelGridData`: one row per draw of a date range with the metrics of
/// the chosen family of columns.
class BasePanel : public AnalysisPanel {
    Q_OBJECT

public:
    BasePanel(AppContext& context, QWidget* parent);

    QTableView* grid() const { return m_grid; }
    const QTableView* shownGrid() const override { return m_grid; }

protected:
    Expected<void> build(views::ViewCode view) override;

private:
    QTableView* m_grid;
    ViewTableModel* m_model;
    QSpinBox* m_intervalSpin;
};

} // namespace kw::app
