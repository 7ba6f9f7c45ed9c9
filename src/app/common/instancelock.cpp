#include "app/common/instancelock.h"

#include "app/common/messageboxes.h"

#include <QCoreApplication>
#include <QDir>

namespace kw::app {

InstanceLock::InstanceLock(const workspace::AppPaths& paths)
    : m_paths(paths), m_lock(paths.instanceLockFile())
{
    // The lock is held for as long as the window is open, so its age says nothing: only a holder
    // that no longer runs leaves a stale lock.
    m_lock.setStaleLockTime(0);
}

bool InstanceLock::claim(QWidget* parent)
{
    m_paths.ensureDataDir(); // a new folder has none yet
    if (m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError) {
        return true;
    }
    MessageBoxes::information(parent, refusal());
    return false;
}

QString InstanceLock::refusal() const
{
    qint64 pid = 0;
    const QString folder = QDir::toNativeSeparators(m_paths.root());
    if (m_lock.getLockInfo(&pid, nullptr, nullptr)) {
        return QCoreApplication::translate("InstanceLock",
                                           "Kestrelwing is already open on this folder (process %1):\n%2\n\n"
                                           "Use that window, or close it before you start the program on "
                                           "this folder again.")
            .arg(pid)
            .arg(folder);
    }
    return QCoreApplication::translate(
               "InstanceLock", "Kestrelwing is already open on this folder:\n%1\n\nUse that window, or "
                               "close it before you start the program on this folder again.")
        .arg(folder);
}

} // namespace kw::app
