#pragma once

#include <string>

namespace kw::statistics {

/// A probability or p value with `digits` significant digits, as printf's %.*g writes it
/// ("0.0388403", "7.15112e-08", "1" with 6), whatever the locale.
std::string significantText(double value, int digits = 6);

/// A number's text with the digits before its decimal point in groups of three separated by commas:
/// "4,256", "13,983,816.00", "-1,200.5".
std::string groupedDigits(const std::string& number);

} // namespace kw::statistics
