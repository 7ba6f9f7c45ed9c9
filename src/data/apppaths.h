#pragma once

#include <QString>
#include <QStringList>

namespace kw::data {

/// Every file the program reads or writes lies below the application folder; this class forms
/// their paths. One lower-case `data` folder serves for the data files.
class AppPaths {
public:
    explicit AppPaths(QString root);

    /// The folder given by `--app-dir DIR` (or `--app-dir=DIR`) in the arguments (the program name
    /// first), empty when there is none.
    static QString appDirArgument(const QStringList& arguments);

    QString root() const { return m_root; }
    QString dataDir() const;
    QString lotteryDatabase() const;
    QString settingsFile() const;
    QString combinationFile() const;  ///< the current result of Filtration
    QString filterOutputFile() const; ///< what Filter >> writes before it replaces the result
    QString workingCopy() const;      ///< the copy that "In Results" samples from
    QString wheelDatabase() const;
    QString splashPicture() const;
    QString logoPicture() const;
    QString helpIndex() const;
    /// Held by the desktop program while its window is open, so that a second one keeps off the folder.
    QString instanceLockFile() const;

    /// Creates the data folder when it is missing; returns false when that fails.
    bool ensureDataDir() const;

private:
    QString m_root;
};

} // namespace kw::data
