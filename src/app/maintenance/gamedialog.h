#pragma once

#include "core/model/expected.h"
#include "core/model/game.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace kw::app {

/// Adds a game of any shape to the catalogue, or changes one, from the Lottery Set: its short name
/// (which names its draw table, so it is given once), its name and country, and what it draws: k main
/// numbers of 1..N, b bonus numbers from the same drum and s numbers of a second drum of 1..M. OK hands
/// the game to `save`; a game it refuses (a name in use, a shape no game can have) is named in a
/// message and the dialog stays open.
class GameDialog : public QDialog {
    Q_OBJECT

public:
    using Save = std::function<Expected<Game>(const Game& game)>;

    GameDialog(QWidget* parent, Save save);

    /// Shows the dialog modally for a new game of today's shape, six numbers of 1..49.
    int showNew();
    /// Shows the dialog modally for changing `game`.
    int showChange(const Game& game);
    /// The game stored by the last OK.
    const Game& saved() const { return m_saved; }

    void accept() override;

private:
    void showGame(const Game& game);
    Game enteredGame() const;

    Save m_save;
    Game m_saved;
    QLineEdit* m_shortName;
    QLineEdit* m_name;
    QComboBox* m_country;
    QSpinBox* m_mainCount;
    QSpinBox* m_ballCount;
    QSpinBox* m_bonusCount;
    QSpinBox* m_secondCount;
    QSpinBox* m_secondBallCount;
};

} // namespace kw::app
