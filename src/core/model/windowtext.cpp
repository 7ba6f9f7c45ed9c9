/*
 * Puts values into the numbered places of an English text in a single pass, so a %1 that stands
 * inside a value is copied and not filled again.
 */
#include "core/model/windowtext.h"

namespace kw {

std::string fillPlaceholders(const char* source, const std::vector<std::string>& values)
{
    std::string filled;
    for (const char* at = source; *at != '\0'; ++at) {
        // At the last character this reads the terminating zero, which is no digit.
        const char next = at[1];
        if (*at == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < values.size()) {
            filled += values[static_cast<std::size_t>(next - '1')];
            ++at;
            continue;
        }
        filled += *at;
    }
    return filled;
}

std::string WindowText::english() const
{
    return fillPlaceholders(source_.english, values_);
}

} // namespace kw
