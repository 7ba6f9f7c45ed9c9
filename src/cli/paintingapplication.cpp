#include "cli/paintingapplication.h"

#include "cli/cliapp.h"

#include <QApplication>
#include <cstdio>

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

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv)
{
    // Read as QCoreApplication::arguments() reads them, before there is one to ask.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (!drawsPages(arguments))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(reportFailuresOnly);
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace kw::cli
