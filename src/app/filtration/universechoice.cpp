#include "app/filtration/universechoice.h"

#include "app/common/messageboxes.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace kw::app {

namespace {

/// The numbers of a list typed with commas or blanks between them; nothing when it holds anything else.
std::optional<std::vector<int>> numbersOf(const QString& text)
{
    std::vector<int> numbers;
    for (const QString& item :
         text.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = item.toInt(&ok);
        if (!ok) {
            return std::nullopt;
        }
        numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QString listOf(const std::vector<int>& numbers)
{
    QStringList items;
    for (int number : numbers) {
        items << QString::number(number);
    }
    if (items.size() <= 1) {
        return items.join(QString());
    }
    const QString last = items.takeLast();
    return items.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

UniverseChoice::UniverseChoice(QWidget* parent)
    : QWidget(parent), m_keys(new QLineEdit(this)),
      m_filtered(new QCheckBox(QStringLiteral("Only draws my filters keep"), this))
{
    m_keys->setObjectName(QStringLiteral("keyNumbers"));
    m_keys->setPlaceholderText(QStringLiteral("none"));
    m_keys->setToolTip(
        QStringLiteral("Up to three numbers of the pool that every draw, and every ticket, holds"));
    m_keys->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,\\s]{0,20}")), m_keys));
    m_filtered->setObjectName(QStringLiteral("filteredDraws"));
    m_filtered->setToolTip(
        QStringLiteral("Only the draws inside the pool that Filter >> with the settings of "
                       "the filter column keeps"));
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(QStringLiteral("Key numbers:"), m_keys);
    layout->addRow(m_filtered);
}

std::optional<workspace::UniverseRequest> UniverseChoice::request(const Game& game,
                                                                  const std::vector<int>& pool,
                                                                  const filtration::FilterOptions& options,
                                                                  QWidget* messageParent) const
{
    const std::optional<std::vector<int>> keys = numbersOf(m_keys->text());
    if (!keys || keys->size() > std::size_t(filtration::DrawUniverse::kMaxKeys) ||
        std::adjacent_find(keys->begin(), keys->end()) != keys->end()) {
        MessageBoxes::information(
            messageParent, QStringLiteral("Please enter up to three different key numbers of the pool, "
                                          "separated by commas."));
        return std::nullopt;
    }
    workspace::UniverseRequest request;
    request.pool = pool;
    request.keys = *keys;
    if (m_filtered->isChecked()) {
        request.filter = options;
    }
    request.game = game;
    return request;
}

QString UniverseChoice::describe(const workspace::UniverseRequest& universe)
{
    if (universe.keys.empty() && !universe.filter) {
        return QStringLiteral("every draw inside the pool");
    }
    QString text = QStringLiteral("the draws inside the pool");
    if (!universe.keys.empty()) {
        text += QStringLiteral(" holding ") + listOf(universe.keys);
    }
    if (universe.filter) {
        text += QStringLiteral(" that the filters keep");
    }
    return text;
}

} // namespace kw::app
