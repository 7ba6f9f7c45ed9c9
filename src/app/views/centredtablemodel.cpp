#include "app/views/centredtablemodel.h"

namespace kw::app {

QVariant CentredTableModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole && index.isValid())
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return ViewTableModel::data(index, role);
}

} // namespace kw::app
