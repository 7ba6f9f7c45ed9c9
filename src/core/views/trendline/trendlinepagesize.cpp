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

WindowText trendlinePageSizeText(int pageSize)
{
    return {KW_TRANSLATE_NOOP("Analysis", "%1/Page"), {std::to_string(pageSize)}};
}

} // namespace kw::views
