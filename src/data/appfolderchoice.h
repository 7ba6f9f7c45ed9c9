#pragma once

#include "core/model/failure.h"

#include <QString>

namespace kw::data {

/// Which application folder one start of the program uses. `--app-dir DIR` wins. Without it, the
/// executable's own folder when it is a portable application folder (it holds a `data/` folder and
/// both can be written, as the build lays it out); otherwise, as for an installed program, the
/// per-user folder `$XDG_DATA_HOME/Kestrelwing` (`~/.local/share/Kestrelwing`), which `prepare()`
/// creates and seeds from the files installed beside the program.
class AppFolderChoice {
public:
    /// `appDirArgument` is the value of `--app-dir`, empty when none was given.
    static AppFolderChoice choose(const QString& appDirArgument, const QString& executableDir);

    QString folder() const { return m_folder; }
    bool isPerUser() const { return !m_seed.isEmpty(); }
    /// For the per-user folder: creates it and copies in what the installed seed holds (see
    /// seedAppFolder). Nothing for the other folders. Throws Failure.
    void prepare() const;

    /// The per-user folder; the same folder as QStandardPaths::AppDataLocation of an application
    /// named Kestrelwing, whichever executable asks.
    static QString perUserFolder();

private:
    AppFolderChoice(QString folder, QString seed);

    /// True when `dir` holds a `data/` folder and both can be written.
    static bool isPortable(const QString& dir);
    /// Where an installed program keeps the read-only seed of the per-user folder: `share/kestrelwing`
    /// beside the `bin` folder of the executable (the install rules use the same layout).
    static QString installedSeed(const QString& executableDir);

    QString m_folder;
    QString m_seed; ///< empty unless the folder is the per-user one
};

} // namespace kw::data
