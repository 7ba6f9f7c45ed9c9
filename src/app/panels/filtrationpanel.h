#pragma once

#include <QWidget>

namespace kw::app {

class AppContext;

/// The Filtration panel `panelSelect`: the number pool and selection modes, the filters, and the
/// result page by page.
class FiltrationPanel : public QWidget {
    Q_OBJECT

public:
    FiltrationPanel(AppContext& context, QWidget* parent);

    /// Lays the pool out for a newly loaded game: numbers 1..N shown and not selected.
    void resetPool(int ballCount);

private:
    AppContext& m_context;
};

} // namespace kw::app
