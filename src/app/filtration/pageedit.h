#pragma once

#include <QLineEdit>

namespace kw::app {

/// The page edit `txtSCurrentPage`: a whole number in plain digits, as the page count beside it. Any number
/// can be typed; the result column clamps it to the page range when it is used.
class PageEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit PageEdit(QWidget* parent);

    /// The typed number, 0 when nothing is typed.
    qint64 value() const;
    void setValue(qint64 value);
};

} // namespace kw::app
