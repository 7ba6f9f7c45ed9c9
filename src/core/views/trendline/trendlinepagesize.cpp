#include "core/views/trendline/trendlinepagesize.h"

#include <algorithm>

namespace kw::views {

int widerTrendlinePage(int pageSize)
{
    return std::min(pageSize + kTrendlinePageSizeStep, kMaxTrendlinePageSize);
}

int narrowerTrendlinePage(int pageSize)
{
    return std::max(pageSize - kTrendlinePageSizeStep, kMinTrendlinePageSize);
}

std::string trendlinePageSizeText(int pageSize)
{
    return std::to_string(pageSize) + "/Page";
}

} // namespace kw::views
