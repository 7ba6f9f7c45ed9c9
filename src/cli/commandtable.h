#pragma once

#include "cli/arguments.h"

#include <QString>
#include <vector>

namespace kw::cli {

class CommandContext;

/// One command of kestrelwing-cli.
struct Command {
    QString name;
    QString summary; ///< one line for the list of commands
    QString usage;   ///< the synopsis shown by --help and after a usage error
    ArgumentSpec spec;
    int (*run)(CommandContext& context, const Arguments& arguments);
    /// Whether a run with these arguments draws pages (a PDF), which takes a GUI application on the
    /// offscreen platform; none for a command that never draws any.
    bool (*paints)(const Arguments& arguments) = nullptr;
};

/// Every command, in the order the usage lists them. Each command's file pair supplies its entry. A
/// command of two words ("tickets add") is one of a family that shares its first word.
const std::vector<Command>& commandTable();
const Command* findCommand(const QString& name);
/// The commands of the family that the word begins ("tickets": tickets add, report and prizes).
std::vector<const Command*> commandsOf(const QString& word);

} // namespace kw::cli
