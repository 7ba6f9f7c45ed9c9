#pragma once

#include <QDate>
#include <QWidget>

class QSpinBox;

namespace kw::app {

class DateField;

/// The draws tickets are played for, as the two ticket dialogs ask them: the date of the first draw
/// (`firstDrawDate`, the tickets play the first draw dated on or after it) and how many draws in a
/// row (`drawCountBox`, 1 at first).
class DrawsToPlayFields : public QWidget {
    Q_OBJECT

public:
    explicit DrawsToPlayFields(QWidget* parent);

    /// An invalid date while the text is no real date.
    QDate firstDate() const;
    /// False, after saying so, while the date is no real date.
    bool checkFirstDate();
    void setFirstDate(const QDate& date);
    int drawCount() const;
    void setDrawCount(int count);

private:
    DateField* m_firstDate;
    QSpinBox* m_drawCount;
};

} // namespace kw::app
