#include "core/model/failure.h"
#include "feed/feedlistener.h"
#include "feed/feedserver.h"
#include "workspace/appfolder.h"
#include "workspace/programversion.h"
#include "workspace/text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

// 6/49: easy to remember, and out of the way of the usual web ports.
constexpr quint16 kDefaultPort = 8649;

void printLine(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

int usageError(const QCommandLineParser& parser, const QString& message)
{
    printLine(stderr, QStringLiteral("kestrelwing-feed: %1\n%2").arg(message, parser.helpText()));
    return 2;
}

int failure(const QString& message)
{
    printLine(stderr, QStringLiteral("kestrelwing-feed: %1").arg(message));
    return 1;
}

// Every connection holds a descriptor: the soft limit, often 1024, is raised as far as the hard one
// allows. Returns the limit then in force.
rlim_t raiseDescriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return 1024;
    }
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            return raised.rlim_cur;
        }
    }
    return limit.rlim_cur;
}

// The connections served at once: half of the descriptors left after those the service needs besides,
// so that the connections being turned away (as many again at most) still find descriptors.
int connectionLimit(rlim_t descriptors)
{
    constexpr rlim_t kOtherDescriptors = 32;
    const rlim_t spare = descriptors > kOtherDescriptors + 2 ? (descriptors - kOtherDescriptors) / 2 : 1;
    return int(std::min<rlim_t>(spare, kw::feed::FeedListener::kDefaultConnectionLimit));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrelwing-feed"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kw::workspace::kProgramVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Serves the draws of a Kestrelwing lottery database to the program's Data Download."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption appDir(QStringLiteral("app-dir"),
                                    QStringLiteral("The application folder whose data/db.sqlite is served "
                                                   "(default: the one the desktop program would use)."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption listen(QStringLiteral("listen"),
                                    QStringLiteral("The address to listen on (default: 127.0.0.1)."),
                                    QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(
        QStringLiteral("port"),
        QStringLiteral("The port to listen on; 0 picks a free one (default: %1).").arg(kDefaultPort),
        QStringLiteral("PORT"), QString::number(kDefaultPort));
    parser.addOptions({appDir, listen, port});
    if (!parser.parse(QCoreApplication::arguments())) {
        return usageError(parser, parser.errorText());
    }
    if (parser.isSet(QStringLiteral("help"))) {
        printLine(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        printLine(stdout, QStringLiteral("kestrelwing-feed %1").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return usageError(parser, QStringLiteral("unexpected argument %1")
                                      .arg(kw::workspace::quoted(parser.positionalArguments().front())));
    }
    const QHostAddress address(parser.value(listen));
    if (address.isNull()) {
        return usageError(
            parser,
            QStringLiteral("%1 is not an IP address").arg(kw::workspace::quoted(parser.value(listen))));
    }
    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    if (!portOk || portNumber > 65535) {
        return usageError(
            parser, QStringLiteral("%1 is not a port number").arg(kw::workspace::quoted(parser.value(port))));
    }

    // The service only reads: it neither creates nor seeds an application folder, and an empty
    // database, such as opening a missing file would create, is no feed of anyone's draws.
    const auto choice =
        kw::workspace::AppFolderChoice::choose(parser.value(appDir), QCoreApplication::applicationDirPath());
    const kw::workspace::AppPaths paths(choice.folder());
    if (!QFileInfo(paths.root()).isDir()) {
        return failure(QStringLiteral("the application folder %1 does not exist")
                           .arg(kw::workspace::quoted(QDir::toNativeSeparators(paths.root()))));
    }
    try {
        kw::workspace::Workspace workspace(paths.root(), kw::workspace::Workspace::Access::ReadOnly);
        kw::feed::FeedServer server(workspace);
        server.setLog([](const QString& line) { printLine(stdout, line); });
        server.setConnectionLimit(connectionLimit(raiseDescriptorLimit()));
        const quint16 bound = server.listen(address, quint16(portNumber));
        if (bound == 0) {
            return failure(
                QStringLiteral("cannot listen on %1 port %2").arg(address.toString()).arg(portNumber));
        }
        QUrl base;
        base.setScheme(QStringLiteral("http"));
        base.setHost(address.toString());
        base.setPort(bound);
        base.setPath(QStringLiteral("/"));
        printLine(stdout, QStringLiteral("kestrelwing-feed: serving %1 at %2")
                              .arg(paths.lotteryDatabase(), base.toString()));
        printLine(stdout,
                  QStringLiteral("kestrelwing-feed: at most %1 connections at once, each closed after "
                                 "the answer or %2 s without traffic")
                      .arg(server.connectionLimit())
                      .arg(server.idleTimeout() / 1000));
        return QCoreApplication::exec();
    } catch (const kw::Failure& error) {
        return failure(QString::fromStdString(error.message()));
    }
}
