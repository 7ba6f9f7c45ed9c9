#include "app/maintenance/numberboxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace kw::app {

namespace {

/// Takes the numbers 1..last of a drum, written with up to two digits ("7" or "07"), and refuses any
/// keystroke that would make another.
class DrumNumberValidator : public QValidator {
public:
    DrumNumberValidator(int last, QObject* parent) : QValidator(parent), m_last(last) {}

    State validate(QString& input, int& /*position*/) const override
    {
        if (input.isEmpty()) {
            return Intermediate;
        }
        const bool digits = std::all_of(input.begin(), input.end(), [](QChar c) { return c.isDigit(); });
        const int number = input.toInt();
        if (!digits || input.size() > 2 || number > m_last) {
            return Invalid;
        }
        return number >= 1 ? Acceptable : Intermediate;
    }

private:
    int m_last;
};

std::vector<int> valuesOf(const std::vector<QLineEdit*>& boxes)
{
    std::vector<int> values;
    for (const QLineEdit* box : boxes) {
        values.push_back(box->text().toInt()); // an empty box is 0
    }
    return values;
}

template <class Numbers> void fill(const std::vector<QLineEdit*>& boxes, const Numbers& numbers)
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int number = i < numbers.size() ? int(numbers[i]) : 0;
        boxes[i]->setText(number > 0 ? QString::number(number) : QString());
    }
}

} // namespace

NumberBoxes::NumberBoxes(QWidget* parent) : QWidget(parent), m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(4);
}

std::vector<QLineEdit*> NumberBoxes::addRow(int row, const QString& caption, const QString& prefix, int count,
                                            int last)
{
    std::vector<QLineEdit*> boxes;
    if (count == 0) {
        return boxes;
    }
    m_grid->addWidget(new QLabel(caption, this), row, 0);
    for (int i = 0; i < count; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(prefix + QString::number(i + 1));
        // A number outside the drum's range cannot be typed.
        box->setValidator(new DrumNumberValidator(last, box));
        box->setMaxLength(2);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(32);
        m_grid->addWidget(box, row, i + 1);
        boxes.push_back(box);
    }
    return boxes;
}

void NumberBoxes::setShape(const GameShape& shape)
{
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_main = addRow(0, QStringLiteral("Numbers:"), QStringLiteral("mainNumberBox"), shape.mainCount,
                    shape.ballCount);
    m_bonus = addRow(1, QStringLiteral("Bonus:"), QStringLiteral("bonusNumberBox"), shape.bonusCount,
                     shape.ballCount);
    m_second = addRow(2, QStringLiteral("Second drum:"), QStringLiteral("secondNumberBox"), shape.secondCount,
                      shape.secondBallCount);
    m_grid->setColumnStretch(kMaxMainCount + 1, 1);
}

void NumberBoxes::showDraw(const Draw& draw)
{
    fill(m_main, draw.numbers);
    fill(m_bonus, draw.bonus);
    fill(m_second, draw.second);
}

void NumberBoxes::focusFirstBox()
{
    if (!m_main.empty()) {
        m_main.front()->setFocus();
    }
}

maintenance::BoxedNumbers NumberBoxes::numbers() const
{
    return {valuesOf(m_main), valuesOf(m_bonus), valuesOf(m_second)};
}

} // namespace kw::app
