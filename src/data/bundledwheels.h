#pragma once

#include "core/model/failure.h"

#include <QString>

namespace kw::data {

/// Writes the wheel database built into the program to `targetPath` when no file is there, so that
/// a fresh application folder has its wheels. Written under a temporary name and renamed when
/// complete. Throws Failure when it cannot be written.
void installBundledWheelDatabase(const QString& targetPath);

} // namespace kw::data
