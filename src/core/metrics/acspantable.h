#pragma once

#include <cstdint>

namespace kw::metrics {

/// The AC value depends only on the five adjacent spans, not on where the set starts. This is the number
/// of span vectors (d1..d5, each at least 1) adding up to `maxSpan` whose six numbers have `acValue`;
/// each such vector fits N - maxSpan times into 1..N, which gives the AC count table of every N.
/// maxSpan 5..59, acValue 0..10; 0 outside.
std::int64_t acSpanVectorCount(int maxSpan, int acValue);

} // namespace kw::metrics
