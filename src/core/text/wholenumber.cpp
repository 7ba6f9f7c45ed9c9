#include "core/text/wholenumber.h"

#include <charconv>

namespace kw {

bool readWholeNumber(std::string_view text, int& value)
{
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return false;
    }
    int read = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = read;
    return true;
}

} // namespace kw
