#pragma once

#include "core/model/game.h"
#include "core/tickets/prizetable.h"

#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace kw::app {

/// The game's list of prize tiers (`tierListBox`: the lists that fit the game), the ticket price and
/// the fixed prize of each tier of the list chosen, as amounts typed with at most two decimals; an
/// empty field is an amount not set. Choosing another list carries each amount typed to the tier of
/// the new list that needs the same matches. "Save Prizes" asks for them to be kept.
class PrizesEditor : public QWidget {
    Q_OBJECT

public:
    PrizesEditor(const Game& game, QWidget* parent);

    void setPrizes(const tickets::PrizeTable& prizes);
    /// The list chosen and the amounts typed; nothing, after saying which one is wrong, when one is no
    /// amount.
    std::optional<tickets::PrizeTable> prizes();

signals:
    void saveRequested();

private:
    /// Lays out a field for each tier of the list chosen, each holding the text given for its tier's name
    /// or, failing that, for a tier that needs the same matches.
    void showTiers(const std::vector<std::pair<std::string, QString>>& texts);
    void chooseTierList();
    std::string chosenList() const;

    QComboBox* m_tierListBox;
    QLineEdit* m_priceEdit;
    QFormLayout* m_form;
    tickets::TierList m_tiers;            ///< the tiers on show
    std::vector<QLineEdit*> m_prizeEdits; ///< one for each of them
    QPushButton* m_saveButton;
};

} // namespace kw::app
