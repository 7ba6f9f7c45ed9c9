#include "app/panels/filtrationpanel.h"

#include "app/common/appcontext.h"

#include <QVBoxLayout>

namespace kw::app {

FiltrationPanel::FiltrationPanel(AppContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("panelSelect"));
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("pnS"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inner, 0, Qt::AlignHCenter | Qt::AlignTop);
}

void FiltrationPanel::resetPool(int /*ballCount*/) {}

} // namespace kw::app
