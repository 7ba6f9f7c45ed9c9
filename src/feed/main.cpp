#include "data/appfolderchoice.h"
#include "data/apppaths.h"
#include "data/dataerror.h"
#include "data/programversion.h"
#include "feed/feedserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>
#include <cstdio>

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrelwing-feed"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kw::data::kProgramVersion));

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
        return usageError(parser,
                          QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().front()));
    }
    const QHostAddress address(parser.value(listen));
    if (address.isNull()) {
        return usageError(parser, QStringLiteral("%1 is not an IP address").arg(parser.value(listen)));
    }
    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    if (!portOk || portNumber > 65535) {
        return usageError(parser, QStringLiteral("%1 is not a port number").arg(parser.value(port)));
    }

    const auto choice =
        kw::data::AppFolderChoice::choose(parser.value(appDir), QCoreApplication::applicationDirPath());
    const kw::data::AppPaths paths(choice.folder());
    try {
        choice.prepare();
        paths.ensureDataDir();
        kw::feed::FeedServer server(paths.lotteryDatabase());
        server.setLog([](const QString& line) { printLine(stdout, line); });
        const quint16 bound = server.listen(address, quint16(portNumber));
        if (bound == 0) {
            printLine(stderr, QStringLiteral("kestrelwing-feed: cannot listen on %1 port %2")
                                  .arg(address.toString())
                                  .arg(portNumber));
            return 1;
        }
        QUrl base;
        base.setScheme(QStringLiteral("http"));
        base.setHost(address.toString());
        base.setPort(bound);
        base.setPath(QStringLiteral("/"));
        printLine(stdout, QStringLiteral("kestrelwing-feed: serving %1 at %2")
                              .arg(paths.lotteryDatabase(), base.toString()));
        return QCoreApplication::exec();
    } catch (const kw::data::DataError& error) {
        printLine(stderr, QStringLiteral("kestrelwing-feed: %1").arg(error.message()));
        return 1;
    }
}
