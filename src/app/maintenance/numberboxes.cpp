/*
 * Builds three rows of two-digit boxes once, at their greatest length, and from then on only
 * shows, hides and limits them to suit a game. setShape stores in each row's `shown` how many
 * boxes are in use; numbers, bonusTexts and focusFirstBox go by that count, so setShape has to run
 * before them. Showing a draw writes to hidden boxes as well, while reading back stops at the
 * shown ones.
 */
#include "app/maintenance/numberboxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace kw::app {

/// Takes the numbers 1..last of a drum, written with up to two digits ("7" or "07"), and refuses any
/// keystroke that would make another.
class DrumNumberValidator : public QValidator {
public:
    explicit DrumNumberValidator(QObject* parent) : QValidator(parent) {}

    void setLast(int last) { m_last = last; }

    State validate(QString& input, int& /*position*/) const override
    {
        // Intermediate rather than Invalid, so that a box can be cleared again.
        if (input.isEmpty()) {
            return Intermediate;
        }
        const bool digits = std::all_of(input.begin(), input.end(), [](QChar c) { return c.isDigit(); });
        const int number = input.toInt();
        if (!digits || input.size() > 2 || number > m_last) {
            return Invalid;
        }
        // A lone 0 is let through as unfinished, since 07 starts with it. With a last number of
        // 49, "4" and "49" are Acceptable, "0" is Intermediate and "50" was refused above.
        return number >= 1 ? Acceptable : Intermediate;
    }

private:
    int m_last = 99;
};

namespace {

// A 0, or a place past the end of the list, empties the box, so nothing of an earlier draw stays
// behind: 5, 12, 30 in six boxes leaves the last three empty.
template <class Numbers> void fill(const std::vector<QLineEdit*>& boxes, const Numbers& numbers)
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int number = i < numbers.size() ? int(numbers[i]) : 0;
        boxes[i]->setText(number > 0 ? QString::number(number) : QString());
    }
}

} // namespace

NumberBoxes::NumberBoxes(const QString& prefix, QWidget* parent)
    : QWidget(parent), m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(4);
    m_main = addRow(0, tr("Numbers:"), prefix + QStringLiteral("Number"), kMaxMainCount);
    m_bonus = addRow(1, tr("Bonus:"), prefix + QStringLiteral("Bonus"), kMaxBonusCount);
    m_second = addRow(2, tr("Second drum:"), prefix + QStringLiteral("Second"), kMaxSecondCount);
    // The column after the last main box takes the spare width, which keeps the fixed-width boxes
    // together on the left.
    m_grid->setColumnStretch(kMaxMainCount + 1, 1);
}

// Boxes and validators are appended in pairs, so one index finds both; showRow relies on that. The
// validator is a child of its box and the box of this widget, so Qt deletes them.
NumberBoxes::Row NumberBoxes::addRow(int row, const QString& caption, const QString& prefix, int count)
{
    Row built;
    built.caption = new QLabel(caption, this);
    m_grid->addWidget(built.caption, row, 0);
    for (int i = 0; i < count; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(prefix + QString::number(i + 1));
        // A number outside the drum's range cannot be typed.
        auto* range = new DrumNumberValidator(box);
        box->setValidator(range);
        box->setMaxLength(2);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(32);
        m_grid->addWidget(box, row, i + 1);
        built.boxes.push_back(box);
        built.ranges.push_back(range);
    }
    return built;
}

void NumberBoxes::showRow(Row& row, int count, int last)
{
    // A count beyond the boxes built is cut down here, which keeps the loops up to `shown` within
    // the vector.
    row.shown = std::clamp(count, 0, int(row.boxes.size()));
    row.caption->setVisible(row.shown > 0);
    for (int i = 0; i < int(row.boxes.size()); ++i) {
        row.boxes[std::size_t(i)]->setVisible(i < row.shown);
        row.ranges[std::size_t(i)]->setLast(last);
    }
}

void NumberBoxes::setShape(const GameShape& shape, Rows rows)
{
    const bool all = rows == Rows::All;
    showRow(m_main, all ? shape.mainCount : 0, shape.ballCount);
    // Bonus numbers take the limit of the main drum; the second drum has its own. A count of 0, as
    // BonusOnly passes for the other two rows, hides the caption along with the boxes.
    showRow(m_bonus, shape.bonusCount, shape.ballCount);
    showRow(m_second, all ? shape.secondCount : 0, shape.secondBallCount);
    for (int i = 0; i < m_bonus.shown; ++i) {
        m_bonus.boxes[std::size_t(i)]->setToolTip(tr("Bonus number %1 of the draw, 01 to %2")
                                                      .arg(i + 1)
                                                      .arg(shape.ballCount, 2, 10, QLatin1Char('0')));
    }
}

void NumberBoxes::showDraw(const Draw& draw)
{
    fill(m_main.boxes, draw.numbers);
    fill(m_bonus.boxes, draw.bonus);
    fill(m_second.boxes, draw.second);
}

// Falls back to the bonus row when the main row is hidden, as it is with Rows::BonusOnly.
void NumberBoxes::focusFirstBox()
{
    (m_main.shown > 0 ? m_main : m_bonus).boxes.front()->setFocus();
}

// An empty box keeps its place in the list: 3, nothing, 17 is returned as 3, 0, 17. Hidden rows
// give empty lists.
maintenance::BoxedNumbers NumberBoxes::numbers() const
{
    const auto valuesOf = [](const Row& row) {
        std::vector<int> values;
        for (int i = 0; i < row.shown; ++i) {
            values.push_back(row.boxes[std::size_t(i)]->text().toInt()); // an empty box is 0
        }
        return values;
    };
    return {valuesOf(m_main), valuesOf(m_bonus), valuesOf(m_second)};
}

QStringList NumberBoxes::bonusTexts() const
{
    QStringList texts;
    for (int i = 0; i < m_bonus.shown; ++i) {
        texts << m_bonus.boxes[std::size_t(i)]->text();
    }
    return texts;
}

} // namespace kw::app
