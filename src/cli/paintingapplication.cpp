#include "cli/paintingapplication.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace kw::cli {

namespace {

// The GUI library's notes about the session it runs in (no runtime folder, no screen) are not the
// command's output: only its failures reach standard error.
void reportFailuresOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "kestrelwing-cli: %s\n", message.toLocal8Bit().constData());
    }
}

} // namespace

bool drawsPages(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "print-result") == 0 || std::strcmp(argv[i], "--pdf") == 0 ||
            std::strncmp(argv[i], "--pdf=", 6) == 0) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv)
{
    if (!drawsPages(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(reportFailuresOnly);
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace kw::cli
