#pragma once

namespace kw::views {

/// The page on show of a paged chart. A chart opens on its last page, the newest draws; paging
/// stops at the first and the last page, and a chart without pages has nowhere to go.
class PageCursor {
public:
    PageCursor() = default;
    explicit PageCursor(int pageCount) : m_pageCount(pageCount), m_page(pageCount) {}

    int pageCount() const { return m_pageCount; }
    int page() const { return m_page; } ///< 1..pageCount; 0 when there is no page

    bool canGoBack() const { return m_page > 1; }
    bool canGoForward() const { return m_page < m_pageCount; }
    void back()
    {
        if (canGoBack())
            --m_page;
    }
    void forward()
    {
        if (canGoForward())
            ++m_page;
    }

private:
    int m_pageCount = 0;
    int m_page = 0;
};

} // namespace kw::views
