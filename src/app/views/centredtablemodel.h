#pragma once

#include "app/views/viewtablemodel.h"

namespace kw::app {

/// A grid view whose every cell is centred, as the frequency tables are shown.
class CentredTableModel : public ViewTableModel {
    Q_OBJECT

public:
    using ViewTableModel::ViewTableModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

} // namespace kw::app
