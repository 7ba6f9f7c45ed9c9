#pragma once

#include "core/tickets/prizetable.h"

#include <QWidget>
#include <array>
#include <optional>

class QLineEdit;
class QPushButton;

namespace kw::app {

/// The game's ticket price and the fixed prize of each tier, as amounts typed with at most two
/// decimals; an empty field is an amount not set. "Save Prizes" asks for them to be kept.
class PrizesEditor : public QWidget {
    Q_OBJECT

public:
    explicit PrizesEditor(QWidget* parent);

    void setPrizes(const tickets::PrizeTable& prizes);
    /// The amounts typed; nothing, after saying which one is wrong, when one is no amount.
    std::optional<tickets::PrizeTable> prizes();

signals:
    void saveRequested();

private:
    QLineEdit* m_priceEdit;
    std::array<QLineEdit*, tickets::kTierCount> m_prizeEdits{};
    QPushButton* m_saveButton;
};

} // namespace kw::app
