#pragma once

#include <QByteArray>
#include <utility>
#include <vector>

namespace kw::testing {

/// A zip archive of the named files, made with libzip as an operator's site makes its own.
QByteArray zipArchiveOf(const std::vector<std::pair<const char*, QByteArray>>& files);

} // namespace kw::testing
