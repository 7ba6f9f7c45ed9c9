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
    m_gotoEnabled = true;
    m_nextEnabled = true;
    m_editEnabled = true;
}

void ResultPaging::next()
{
    if (m_maximum > m_current) {
        ++m_current;
    } else {
        m_current = pageCount();
    }
    if (m_current > minimum()) {
        m_previousEnabled = true;
    }
    if (m_current >= m_maximum) {
        m_nextEnabled = false;
    }
}

void ResultPaging::previous()
{
    if (m_current <= minimum()) {
        m_current = 1;
    } else {
        --m_current;
    }
    if (m_current < m_maximum) {
        m_nextEnabled = true;
    }
    if (m_current <= minimum()) {
        m_previousEnabled = false;
    }
}

void ResultPaging::gotoPage(std::int64_t typed)
{
    m_current = clamp(typed);
    if (m_maximum == 1) {
        m_previousEnabled = false;
        m_nextEnabled = false;
    } else if (m_current >= m_maximum) {
        m_previousEnabled = true;
        m_nextEnabled = false;
    } else if (m_current <= minimum()) {
        m_previousEnabled = false;
        m_nextEnabled = true;
    } else {
        m_previousEnabled = true;
        m_nextEnabled = true;
    }
}

void ResultPaging::enter(std::int64_t typed)
{
    m_current = clamp(typed);
    m_previousEnabled = m_current != minimum();
    m_nextEnabled = m_current != m_maximum;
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
