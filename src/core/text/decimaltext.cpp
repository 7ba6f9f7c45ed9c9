#include "core/text/decimaltext.h"

#include <array>
#include <charconv>

namespace kw {

std::string fixedText(double value, int decimals)
{
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    return std::string(buffer.data(), end);
}

std::string percentText(double percent, int decimals)
{
    return fixedText(percent, decimals) + '%';
}

} // namespace kw
