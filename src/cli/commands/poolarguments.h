#pragma once

#include <QString>
#include <vector>

namespace kw::cli {

/// The pool of `--pool LIST` (or of the option named): numbers 1..ballCount joined by commas,
/// ascending afterwards. Throws UsageError for a number out of range or named twice.
std::vector<int> poolFromList(const QString& list, int ballCount,
                              const QString& option = QStringLiteral("--pool"));

/// The pool of `--pool-file F.sfs`, a selection file for a game of ballCount numbers; 0 takes the
/// ball count the file names. Throws Failure when the file cannot be read or is for another game.
std::vector<int> poolFromFile(const QString& path, int ballCount);

} // namespace kw::cli
