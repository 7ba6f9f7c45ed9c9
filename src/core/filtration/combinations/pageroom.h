#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace kw::filtration {

/// Room for records read from or written to a file, starting on a page. The system copies a file's
/// cached pages several times more slowly into room that starts 8 or 16 bytes past a cache line, where
/// the heap puts a large allocation, and copies out of such room with more work too. Left as it is allocated: pages never written are never touched.
template <typename T> class PageRoom {
public:
    static constexpr std::align_val_t kAlignment{4096};

    PageRoom() = default;
    explicit PageRoom(std::size_t count)
        : m_items(static_cast<T*>(::operator new[](count * sizeof(T), kAlignment)))
    {
    }

    T* get() const { return m_items.get(); }
    explicit operator bool() const { return m_items != nullptr; }

private:
    struct Release {
        void operator()(T* items) const { ::operator delete[](items, kAlignment); }
    };
    std::unique_ptr<T[], Release> m_items;
};

} // namespace kw::filtration
