#pragma once

#include "workspace/appfolder.h"

#include <QLockFile>
#include <QString>

class QWidget;

namespace kw::app {

/// Keeps a second desktop program off an application folder: two windows on one folder would
/// share the Filtration work files, each overwriting the other's result and deleting the other's
/// files when it closes. The lock file lies in `data/` and is held from before the first file is
/// touched until the window has closed.
class InstanceLock {
public:
    explicit InstanceLock(const workspace::AppPaths& paths);

    /// Takes the lock and returns true when this start may go on. A lock left behind by a run that
    /// ended without releasing it (a crash) is taken over. When another running program holds it,
    /// says so in a message and returns false. A folder where no lock can be made (one that cannot
    /// be written) is not refused: there are no work files to protect.
    bool claim(QWidget* parent = nullptr);
    bool isHeld() const { return m_lock.isLocked(); }

private:
    QString refusal() const;

    workspace::AppPaths m_paths;
    QLockFile m_lock;
};

} // namespace kw::app
