#include "core/filtration/combinations/resultpaging.h"

namespace kw::filtration {

std::uint64_t ResultPaging::pageCountFor(std::uint64_t count)
{
    return count == 0 ? 1 : (count - 1) / kPageSize + 1;
}

void ResultPaging::publish(std::uint64_t count)
{
    m_count = count;
    m_maximum = pageCountFor(count);
    m_current = 1;
    m_published = true;
}

void ResultPaging::next()
{
    if (m_current < m_maximum) {
        ++m_current;
    }
}

void ResultPaging::previous()
{
    if (m_current > minimum()) {
        --m_current;
    }
}

void ResultPaging::jumpTo(std::int64_t typed)
{
    m_current = clamp(typed);
}

std::uint64_t ResultPaging::clamp(std::int64_t typed) const
{
    if (typed < static_cast<std::int64_t>(minimum())) {
        return minimum();
    }
    const auto value = static_cast<std::uint64_t>(typed);
    return value > m_maximum ? m_maximum : value;
}

} // namespace kw::filtration
