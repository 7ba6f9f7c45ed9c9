#pragma once

#include "core/model/windowtext.h"

namespace kw::views {

/// The trendline page size: how many draws a trendline page shows. It starts at 50 and the zoom buttons
/// move it in steps of 5 between 20 and 100.
inline constexpr int kDefaultTrendlinePageSize = 50;
inline constexpr int kMinTrendlinePageSize = 20;
inline constexpr int kMaxTrendlinePageSize = 100;
inline constexpr int kTrendlinePageSizeStep = 5;

/// Whether the zoom buttons can reach this page size: 20, 25 .. 100.
inline bool isTrendlinePageSize(int pageSize)
{
    return pageSize >= kMinTrendlinePageSize && pageSize <= kMaxTrendlinePageSize &&
           pageSize % kTrendlinePageSizeStep == 0;
}

/// More draws per page, at most 100.
int widerTrendlinePage(int pageSize);
/// Fewer draws per page, at least 20.
int narrowerTrendlinePage(int pageSize);
inline bool canWidenTrendlinePage(int pageSize)
{
    return pageSize < kMaxTrendlinePageSize;
}
inline bool canNarrowTrendlinePage(int pageSize)
{
    return pageSize > kMinTrendlinePageSize;
}

/// "50/Page".
WindowText trendlinePageSizeText(int pageSize);

} // namespace kw::views
