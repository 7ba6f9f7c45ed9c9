#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kw::app {

/// Every message the program shows goes through here: a box titled "Information", as the program has
/// always shown them, with the icon of its kind: information for what was done, a question for a
/// confirmation, a warning for what was refused or is amiss, an error for a failure. Tests replace the
/// boxes with a hook that records them.
class MessageBoxes {
public:
    enum class Kind { Information, Confirmation, Error, Warning };

    /// A hook sees each message instead of a box and answers a confirmation with true (OK) or false.
    using Hook = std::function<bool(Kind kind, const QString& text)>;
    static void setHook(Hook hook);

    static void information(QWidget* parent, const QString& text);
    /// OK and Cancel; true for OK.
    static bool confirm(QWidget* parent, const QString& text);
    /// A failure of the database or the platform.
    static void error(QWidget* parent, const QString& text);
    /// An entry refused, or something amiss in what was done.
    static void warning(QWidget* parent, const QString& text);
};

} // namespace kw::app
