#pragma once

#include <QStringList>

namespace kw::cli {

/// Runs kestrelwing-cli on its arguments (without the program name) and returns the exit status:
/// 0 success, 2 wrong usage, 1 any other failure. `executableDir` is the executable's folder, from
/// which the application folder rule starts when no `--app-dir` is given.
int runCli(const QStringList& arguments, const QString& executableDir);

/// Whether the run of these arguments (without the program name) draws pages: its command's
/// `paints` says so for the arguments given. A line that runs no command draws none.
bool drawsPages(const QStringList& arguments);

} // namespace kw::cli
