#include "data/resultsfile.h"

#include "data/officialresults.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw::data {

namespace {

// What a file that is not a regular one is, as a message names it.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return QStringLiteral("a folder");
    }
    if (S_ISFIFO(mode)) {
        return QStringLiteral("a named pipe");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QStringLiteral("a device");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("a socket");
    }
    return QStringLiteral("no regular file");
}

QString tooLarge(const QString& path, qint64 size)
{
    return QStringLiteral("%1 is %2 MB, more than any results file (at most %3 MB): give the results "
                          "file saved from the operator's site")
        .arg(path)
        .arg(double(size) / (1024 * 1024), 0, 'f', 1)
        .arg(kLargestResults >> 20);
}

struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

} // namespace

Expected<QByteArray> readResultsFile(const QString& path)
{
    // Opened without waiting, so that a named pipe is told for what it is instead of read from; what
    // the path is, is asked of the file opened, so that nothing can be put in its place in between.
    Descriptor file;
    file.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file.fd < 0) {
        return Failure(
            QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) {
        return Failure(
            QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (!S_ISREG(status.st_mode)) {
        return Failure(QStringLiteral("%1 is %2, not a results file: give the file the results were saved in")
                           .arg(path, kindOf(status.st_mode)));
    }
    if (status.st_size > kLargestResults) {
        return Failure(tooLarge(path, status.st_size));
    }
    // The file may grow while it is read: no more than one byte past the largest is ever read.
    QByteArray bytes;
    bytes.resize(qsizetype(status.st_size) + 1);
    qint64 total = 0;
    while (total < bytes.size()) {
        const ssize_t read = ::read(file.fd, bytes.data() + total, std::size_t(bytes.size() - total));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            return Failure(
                QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        }
        if (read == 0) {
            break;
        }
        total += read;
        if (total == bytes.size() && total <= kLargestResults) {
            bytes.resize(std::min<qint64>(total * 2, kLargestResults + 1));
        }
    }
    if (total > kLargestResults) {
        return Failure(tooLarge(path, total));
    }
    bytes.resize(qsizetype(total));
    return bytes;
}

} // namespace kw::data
