#pragma once

#include "app/panels/analysispanel.h"

class QTableView;

namespace kw::app {

class ViewTableModel;

/// The Advanced analysis panel `panelAd`: for one metric, how long each value has been absent.
class AdvancedPanel : public AnalysisPanel {
    Q_OBJECT

public:
    AdvancedPanel(AppContext& context, QWidget* parent);

    QTableView* grid() const { return m_grid; }
    const QTableView* shownGrid() const override { return m_grid; }

protected:
    Expected<void> build(views::ViewCode view) override;

private:
    QTableView* m_grid;
    ViewTableModel* m_model;
};

} // namespace kw::app
