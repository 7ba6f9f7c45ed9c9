#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kw::testing {

/// What one run of kestrelwing-cli printed and returned.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs kestrelwing-cli with `--app-dir folder` and the arguments, in this process's environment with
/// the "NAME=value" settings of `environment` on top ("LC_ALL=en_CA.UTF-8").
CliRun runCli(const QString& folder, const QStringList& arguments, const QStringList& environment = {});

/// The whole content of a file; empty when it cannot be read.
QByteArray readAll(const QString& path);

/// Writes a file below the folder and returns its path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content);

} // namespace kw::testing
