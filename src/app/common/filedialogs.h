#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kw::app {

/// The open and save dialogs of the program. A save asks before replacing a file that exists, in
/// the program's own words. Tests replace the dialogs with a hook that answers with a file name.
class FileDialogs {
public:
    enum class Mode { Open, Save };

    /// What the user chose in a dialog: the file name, empty for Cancel, and the file type (one of the
    /// dialog's filters, such as "*.png"); an empty type stands for the dialog's first one.
    struct Choice {
        QString name;
        QString filter;
    };
    /// A hook sees each dialog instead of the window and returns the chosen name, empty for Cancel.
    using Hook = std::function<QString(Mode mode, const QString& title)>;
    static void setHook(Hook hook);
    /// A hook that also sees the dialog's filters and chooses the file type.
    using ChoosingHook = std::function<Choice(Mode mode, const QString& title, const QString& filters)>;
    static void setChoosingHook(ChoosingHook hook);

    /// The file chosen to open; empty when the user cancelled. filter is "*.sfs" or the like; the
    /// dialog starts in `folder`, or where the platform chooses when it is empty. `chosenFilter`, when
    /// given, gets the file type the user chose (a hook leaves it as it is).
    static QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                                const QString& folder = QString(), QString* chosenFilter = nullptr);

    /// The file chosen to write: a name typed without an extension gets the extension of the file
    /// type chosen in the dialog ("*.png" gives ".png"), or defaultSuffix ("sfs") when that type has
    /// none; when the file exists the user confirms "A file already exists there. " / "Do you really want to
    /// replace it?  ". Empty when the user cancelled either step.
    static QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                const QString& defaultSuffix);
};

} // namespace kw::app
