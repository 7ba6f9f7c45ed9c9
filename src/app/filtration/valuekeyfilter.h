#pragma once

#include <QObject>

namespace kw::app {

/// The key filter of the value edits (`txtSPDTKeyPress`): of the keys that type something, only the
/// digits, "," and "-" (of a range such as 120-180) and backspace reach the edit; Enter, Tab, Escape
/// and the keys that only move the cursor pass as well. One filter can watch many edits. With
/// Rule::SingleDigits only digits and "," reach it, and a digit beside a digit and a "," beside a ","
/// are dropped too, so that the edit holds single digits separated by commas.
class ValueKeyFilter : public QObject {
    Q_OBJECT

public:
    enum class Rule { Values, SingleDigits };

    explicit ValueKeyFilter(QObject* parent, Rule rule = Rule::Values);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Rule m_rule;
};

} // namespace kw::app
