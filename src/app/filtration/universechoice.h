#pragma once

#include "core/filtration/filters/filteroptions.h"
#include "core/model/game.h"
#include "workspace/filtration/universe.h"

#include <QWidget>
#include <optional>
#include <vector>

class QCheckBox;
class QLineEdit;

namespace kw::app {

/// Which draws inside the pool a wheel is designed for, or a set of tickets is measured on: the key
/// numbers every draw must hold (none to three, typed "7, 19") and whether only the draws that the
/// filter column's options keep count.
class UniverseChoice : public QWidget {
    Q_OBJECT

public:
    explicit UniverseChoice(QWidget* parent);

    QLineEdit* keysEdit() const { return m_keys; }
    QCheckBox* filteredCheck() const { return m_filtered; }

    /// The draws chosen inside the pool of the game, with the filter column's options when only the
    /// draws they keep count; nothing, after saying why over `messageParent`, when the key numbers
    /// cannot be read.
    std::optional<workspace::UniverseRequest> request(const Game& game, const std::vector<int>& pool,
                                                      const filtration::FilterOptions& options,
                                                      QWidget* messageParent) const;

    /// "every draw inside the pool", "the draws holding 7 and 19 that the filters keep" ...
    static QString describe(const workspace::UniverseRequest& universe);

private:
    QLineEdit* m_keys;
    QCheckBox* m_filtered;
};

} // namespace kw::app
