#pragma once

#include "core/model/windowtext.h"

#include <cstdint>
#include <string_view>

namespace kw::filtration {

/// What Save, Check and the main window's Save say when the result is empty.
inline constexpr TextSource kNoResultText =
    KW_TRANSLATE_NOOP("Filtration", "The result is empty: make combinations with Select >> first.");
inline constexpr std::string_view kNoResultMessage = kNoResultText.english;

/// The page state of the result column: result count, current page, the page edit's range and the
/// enabled states of Previous, Next, Goto and the page edit. Every paging action of the panel is a
/// method here; the widgets only mirror the state and show the current page. Previous is enabled
/// only where there is a page before the current one and Next only where there is one after it, so
/// a result of one page has neither.
class ResultPaging {
public:
    static constexpr std::uint64_t kPageSize = 200;

    /// (count - 1) div 200 + 1, so an empty result still has one page.
    static std::uint64_t pageCountFor(std::uint64_t count);

    /// A new result replaced the combination file: page 1, Goto and the edit enabled.
    void publish(std::uint64_t count);

    void next();
    void previous();
    /// Goto, or Enter in the page edit: the typed page, clamped to the range.
    void jumpTo(std::int64_t typed);

    std::uint64_t count() const { return m_count; }
    std::uint64_t pageCount() const { return pageCountFor(m_count); }
    std::uint64_t currentPage() const { return m_current; }
    std::uint64_t minimum() const { return 1; }
    std::uint64_t maximum() const { return m_maximum; }
    /// 0-based index of the first record on the current page.
    std::uint64_t firstRecordIndex() const { return (m_current - 1) * kPageSize; }

    bool previousEnabled() const { return m_published && m_current > minimum(); }
    bool nextEnabled() const { return m_published && m_current < m_maximum; }
    bool gotoEnabled() const { return m_published; }
    bool editEnabled() const { return m_published; }

private:
    std::uint64_t clamp(std::int64_t typed) const;

    std::uint64_t m_count = 0;
    std::uint64_t m_current = 1;
    std::uint64_t m_maximum = 1;
    bool m_published = false; ///< a result was published: the paging controls are in use
};

} // namespace kw::filtration
