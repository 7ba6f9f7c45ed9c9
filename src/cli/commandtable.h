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
};

/// Every command, in the order the usage lists them. Each command's file pair supplies its entry.
const std::vector<Command>& commandTable();
const Command* findCommand(const QString& name);

} // namespace kw::cli
