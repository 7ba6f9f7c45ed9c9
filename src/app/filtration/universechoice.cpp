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
    return UniverseChoice::tr("%1 and %2").arg(items.join(QStringLiteral(", ")), last);
}

} // namespace

UniverseChoice::UniverseChoice(QWidget* parent)
    : QWidget(parent), m_keys(new QLineEdit(this)),
      m_filtered(new QCheckBox(tr("Only draws my filters keep"), this))
{
    m_keys->setObjectName(QStringLiteral("keyNumbers"));
    m_keys->setPlaceholderText(tr("none"));
    m_keys->setToolTip(tr("Up to three numbers of the pool that every draw, and every ticket, holds"));
    m_keys->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,\\s]{0,20}")), m_keys));
    m_filtered->setObjectName(QStringLiteral("filteredDraws"));
    m_filtered->setToolTip(
        tr("Only the draws inside the pool that Filter >> with the settings of the filter column keeps"));
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(tr("Key numbers:"), m_keys);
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
            messageParent,
            tr("Please enter up to three different key numbers of the pool, separated by commas."));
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
    if (universe.keys.empty()) {
        return universe.filter ? tr("the draws inside the pool that the filters keep")
                               : tr("every draw inside the pool");
    }
    return (universe.filter ? tr("the draws inside the pool holding %1 that the filters keep")
                            : tr("the draws inside the pool holding %1"))
        .arg(listOf(universe.keys));
}

} // namespace kw::app
