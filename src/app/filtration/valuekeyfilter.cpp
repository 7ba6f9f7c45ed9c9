#include "app/filtration/valuekeyfilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kw::app {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isValueCharacter(QChar c, ValueKeyFilter::Rule rule)
{
    return isDigit(c) || c == QLatin1Char(',') ||
           (rule == ValueKeyFilter::Rule::Values && c == QLatin1Char('-'));
}

/// Keys the edit or its dialog needs whatever they type.
bool passesAlways(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

/// Whether typing c into the edit would put it beside a character of its own kind.
bool besideItsKind(const QLineEdit* edit, QChar c)
{
    const QString text = edit->text();
    const bool selecting = edit->hasSelectedText();
    const qsizetype start = selecting ? edit->selectionStart() : edit->cursorPosition();
    const qsizetype end = selecting ? start + edit->selectedText().size() : start;
    const auto sameKind = [c](QChar other) { return isDigit(c) ? isDigit(other) : other == c; };
    return (start > 0 && sameKind(text.at(start - 1))) || (end < text.size() && sameKind(text.at(end)));
}

} // namespace

ValueKeyFilter::ValueKeyFilter(QObject* parent, Rule rule) : QObject(parent), m_rule(rule) {}

bool ValueKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (passesAlways(key->key()) || text.isEmpty()) {
        return false;
    }
    if (text.size() != 1 || !isValueCharacter(text.front(), m_rule)) {
        return true;
    }
    if (m_rule == Rule::SingleDigits) {
        if (const auto* edit = qobject_cast<const QLineEdit*>(watched)) {
            return besideItsKind(edit, text.front());
        }
    }
    return false;
}

} // namespace kw::app
