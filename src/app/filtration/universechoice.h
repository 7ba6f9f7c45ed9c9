#pragma once

#include "core/filtration/design/drawuniverse.h"
#include "core/filtration/filters/filtercontrols.h"

#include <QWidget>
#include <optional>
#include <vector>

class QCheckBox;
class QLineEdit;

namespace kw::app {

class AppContext;

/// Which draws inside the pool a wheel is designed for, or a set of tickets is measured on: the key
/// numbers every draw must hold (none to three, typed "7, 19") and whether only the draws that the
/// filter column's settings keep count.
class UniverseChoice : public QWidget {
    Q_OBJECT

public:
    explicit UniverseChoice(QWidget* parent);

    QLineEdit* keysEdit() const { return m_keys; }
    QCheckBox* filteredCheck() const { return m_filtered; }

    /// The draws chosen inside the pool, the filter settings run with the game's newest draws for
    /// Delete Past Num; nothing, after saying why over `messageParent`, when they cannot be.
    std::optional<filtration::DrawUniverse> universe(AppContext& context, const std::vector<int>& pool,
                                                     const filtration::FilterControls& controls,
                                                     QWidget* messageParent) const;

    /// "every draw inside the pool", "the draws holding 7 and 19 that the filters keep" ...
    static QString describe(const filtration::DrawUniverse& universe);

private:
    QLineEdit* m_keys;
    QCheckBox* m_filtered;
};

} // namespace kw::app
