#pragma once

#include <string>

namespace kw {

/// "12.24" for 12.2449 with 2 decimals: a fixed-point text with a full stop as the decimal separator,
/// whatever the locale, so that the ordering reads back exactly what was written. A negative value
/// keeps its sign even when its digits round to zero ("-0.00").
std::string fixedText(double value, int decimals);

/// "12.24%": a share in percent as the frequency tables write it.
std::string percentText(double percent, int decimals);

} // namespace kw
