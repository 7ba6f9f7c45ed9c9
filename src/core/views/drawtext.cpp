#include "core/views/drawtext.h"

#include <algorithm>

namespace kw::views {

std::string shortDate(std::string_view date)
{
    // The century is dropped so that the column stays narrow.
    return std::string(date.substr(std::min<std::size_t>(2, date.size()), 8));
}

} // namespace kw::views
