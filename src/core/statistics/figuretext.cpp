#include "core/statistics/figuretext.h"

#include <array>
#include <charconv>

namespace kw::statistics {

std::string significantText(double value)
{
    std::array<char, 64> buffer{};
    // to_chars with a precision writes what printf's %.*g writes, in the C locale.
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 6);
    if (error != std::errc()) {
        return {};
    }
    return std::string(buffer.data(), end);
}

} // namespace kw::statistics
