#pragma once

#include <QString>
#include <cstdint>

namespace kw::app {

/// A count with the word it counts, in the singular for one: "1 ticket", "38,760 tickets" (the
/// count with the locale's digit grouping).
QString countedText(std::uint64_t count, const QString& one, const QString& many);

} // namespace kw::app
