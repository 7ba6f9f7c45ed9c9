#pragma once

#include "core/model/failure.h"

#include <QString>

namespace kw::app {

/// The manual travels inside the program: its pages and the pictures they show. This lays them
/// into `helpDir` (an application folder's `help/`): every page the folder lacks, or holds in
/// another version, is written under a temporary name and renamed when complete, so that any
/// application folder, a new one included, has the manual the window opens. Throws Failure naming
/// the file that cannot be written.
void installBundledHelp(const QString& helpDir);

/// The first page of the manual in a language: `help/<language>/index.html` beside the English
/// first page `helpIndex` when the folder holds it, else `helpIndex` itself. Empty `language` is English.
QString helpIndexIn(const QString& helpIndex, const QString& language);

} // namespace kw::app
