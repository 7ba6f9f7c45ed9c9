#pragma once

#include <string>

namespace kw::statistics {

/// A probability or p value with 6 significant digits, as printf's %.6g writes it ("0.0388403",
/// "7.15112e-08", "1"), whatever the locale.
std::string significantText(double value);

} // namespace kw::statistics
