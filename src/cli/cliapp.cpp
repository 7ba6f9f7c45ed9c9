#include "cli/cliapp.h"

#include "cli/arguments.h"
#include "cli/commandcontext.h"
#include "cli/commandtable.h"
#include "core/model/failure.h"
#include "workspace/appfolder.h"
#include "workspace/programversion.h"
#include "workspace/text.h"

#include <cstdio>

namespace kw::cli {

namespace {

/// A failure is one line on stderr: whatever text of the user's a message carries, its control
/// characters are shown escaped.
QString oneLine(QString message)
{
    for (qsizetype i = 0; i < message.size(); ++i) {
        const char16_t c = message.at(i).unicode();
        if (c < 0x20 || c == 0x7F) {
            const QString escaped = QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
            message.replace(i, 1, escaped);
            i += escaped.size() - 1;
        }
    }
    return message;
}

void printTo(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

QString generalUsage()
{
    QString text = QStringLiteral("usage: kestrelwing-cli [--app-dir DIR] COMMAND [ARGS]\n"
                                  "       kestrelwing-cli --version\n\ncommands:\n");
    for (const Command& command : commandTable()) {
        text += QStringLiteral("  %1  %2\n").arg(command.name, -14).arg(command.summary);
    }
    text += QStringLiteral("\n'kestrelwing-cli COMMAND --help' shows the options of a command.\n");
    return text;
}

QString commandUsage(const Command& command)
{
    return QStringLiteral("usage: kestrelwing-cli [--app-dir DIR] %1\n").arg(command.usage);
}

/// The synopses of a family of commands, one a line.
QString familyUsage(const std::vector<const Command*>& family)
{
    QString text;
    for (const Command* command : family) {
        text += (text.isEmpty() ? QStringLiteral("usage: ") : QStringLiteral("       ")) +
                QStringLiteral("kestrelwing-cli [--app-dir DIR] %1\n").arg(command->usage);
    }
    return text;
}

int usageError(const QString& message, const QString& usage)
{
    printTo(stderr, QStringLiteral("kestrelwing-cli: %1\n%2").arg(oneLine(message), usage));
    return 2;
}

/// A command line read up to the command's own arguments, before anything runs or is printed.
struct CommandLine {
    enum class Kind { Run, GeneralHelp, Version, FamilyHelp, UsageError };
    Kind kind = Kind::Run;
    QString appFolder;                  ///< empty: the folder rule chooses
    const Command* command = nullptr;   ///< for Run
    QStringList arguments;              ///< for Run: the command's own
    std::vector<const Command*> family; ///< for FamilyHelp, and a UsageError that names a family
    QString message;                    ///< for UsageError
};

CommandLine usageErrorLine(const QString& message, std::vector<const Command*> family = {})
{
    CommandLine line;
    line.kind = CommandLine::Kind::UsageError;
    line.message = message;
    line.family = std::move(family);
    return line;
}

CommandLine readCommandLine(const QStringList& arguments)
{
    CommandLine line;
    qsizetype i = 0;
    for (; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--app-dir")) {
            if (i + 1 >= arguments.size()) {
                return usageErrorLine(QStringLiteral("--app-dir needs a folder"));
            }
            line.appFolder = arguments.at(++i);
        } else if (arg.startsWith(QLatin1String("--app-dir="))) {
            line.appFolder = arg.mid(10);
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            line.kind = CommandLine::Kind::GeneralHelp;
            return line;
        } else if (arg == QLatin1String("--version")) {
            line.kind = CommandLine::Kind::Version;
            return line;
        } else {
            break;
        }
    }
    if (i >= arguments.size()) {
        return usageErrorLine(QStringLiteral("no command given"));
    }
    // A command of two words is named by both ("tickets add").
    const QString word = arguments.at(i);
    const QString next = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
    const Command* command = findCommand(word + QLatin1Char(' ') + next);
    const qsizetype words = command ? 2 : 1;
    command = command ? command : findCommand(word);
    if (!command) {
        std::vector<const Command*> family = commandsOf(word);
        if (family.empty()) {
            return usageErrorLine(QStringLiteral("unknown command %1").arg(workspace::quoted(word)));
        }
        if (next == QLatin1String("--help") || next == QLatin1String("-h")) {
            line.kind = CommandLine::Kind::FamilyHelp;
            line.family = std::move(family);
            return line;
        }
        QStringList names;
        for (const Command* member : family) {
            names << member->name.mid(word.size() + 1);
        }
        return usageErrorLine(
            QStringLiteral("%1 needs one of %2").arg(word, names.join(QStringLiteral(", "))),
            std::move(family));
    }
    line.command = command;
    line.arguments = arguments.mid(i + words);
    return line;
}

} // namespace

int runCli(const QStringList& arguments, const QString& executableDir)
{
    const CommandLine line = readCommandLine(arguments);
    switch (line.kind) {
    case CommandLine::Kind::GeneralHelp:
        printTo(stdout, generalUsage());
        return 0;
    case CommandLine::Kind::Version:
        printTo(stdout,
                QStringLiteral("kestrelwing-cli %1\n").arg(QLatin1String(workspace::kProgramVersion)));
        return 0;
    case CommandLine::Kind::FamilyHelp:
        printTo(stdout, familyUsage(line.family));
        return 0;
    case CommandLine::Kind::UsageError:
        return usageError(line.message, line.family.empty() ? generalUsage() : familyUsage(line.family));
    case CommandLine::Kind::Run:
        break;
    }
    const Command& command = *line.command;
    try {
        const Arguments parsed = Arguments::parse(line.arguments, command.spec);
        if (parsed.wantsHelp()) {
            printTo(stdout, commandUsage(command));
            return 0;
        }
        const auto choice = workspace::AppFolderChoice::choose(line.appFolder, executableDir);
        choice.prepare();
        CommandContext context(choice.folder());
        return command.run(context, parsed);
    } catch (const UsageError& error) {
        return usageError(QString::fromStdString(error.message()), commandUsage(command));
    } catch (const Failure& error) {
        printTo(
            stderr,
            QStringLiteral("kestrelwing-cli: %1\n").arg(oneLine(QString::fromStdString(error.message()))));
    } catch (const std::exception& error) {
        printTo(stderr,
                QStringLiteral("kestrelwing-cli: %1\n").arg(oneLine(QString::fromUtf8(error.what()))));
    }
    return 1;
}

bool drawsPages(const QStringList& arguments)
{
    const CommandLine line = readCommandLine(arguments);
    if (line.kind != CommandLine::Kind::Run || !line.command->paints) {
        return false;
    }
    try {
        const Arguments parsed = Arguments::parse(line.arguments, line.command->spec);
        return !parsed.wantsHelp() && line.command->paints(parsed);
    } catch (const UsageError&) {
        return false;
    }
}

} // namespace kw::cli
