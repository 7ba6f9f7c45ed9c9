#pragma once

#include <cstdint>
#include <vector>

namespace kw::filtration {

/// The tickets of a wheel under search, ordered by loss (the weight of the draws only they cover)
/// and then by the step they joined, so the exchange search finds the lightest ticket at once and
/// keeps the order as losses change. Tickets are subset ranks below the given bound.
class LossHeap {
public:
    struct Entry {
        std::uint32_t ticket = 0;
        std::uint32_t loss = 0;
        std::uint64_t joined = 0;
    };

    explicit LossHeap(std::uint32_t rankBound) : m_slot(rankBound, kAbsent) {}

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const std::vector<Entry>& entries() const { return m_entries; }
    std::uint32_t loss(std::uint32_t ticket) const { return m_entries[m_slot[ticket]].loss; }

    void push(std::uint32_t ticket, std::uint32_t loss, std::uint64_t joined)
    {
        m_slot[ticket] = static_cast<std::uint32_t>(m_entries.size());
        m_entries.push_back({ticket, loss, joined});
        siftUp(m_entries.size() - 1);
    }

    void erase(std::uint32_t ticket)
    {
        const std::size_t slot = m_slot[ticket];
        m_slot[ticket] = kAbsent;
        const Entry last = m_entries.back();
        m_entries.pop_back();
        if (slot < m_entries.size()) {
            place(slot, last);
            siftUp(slot);
            siftDown(m_slot[last.ticket]);
        }
    }

    void addLoss(std::uint32_t ticket, std::uint32_t amount)
    {
        const std::size_t slot = m_slot[ticket];
        m_entries[slot].loss += amount;
        siftDown(slot);
    }

    void subtractLoss(std::uint32_t ticket, std::uint32_t amount)
    {
        const std::size_t slot = m_slot[ticket];
        m_entries[slot].loss -= amount;
        siftUp(slot);
    }

    /// The lightest ticket that is not `spared`; `spared` itself when it is the only one.
    std::uint32_t lightestExcept(std::uint32_t spared) const
    {
        if (m_entries.front().ticket != spared || m_entries.size() == 1) {
            return m_entries.front().ticket;
        }
        if (m_entries.size() == 2 || lighter(m_entries[1], m_entries[2])) {
            return m_entries[1].ticket;
        }
        return m_entries[2].ticket;
    }

    /// Replaces every loss at once, as after the weights were rescaled.
    template <class LossOf> void recompute(LossOf&& lossOf)
    {
        for (Entry& entry : m_entries) {
            entry.loss = lossOf(entry.ticket);
        }
        for (std::size_t slot = m_entries.size() / 2; slot-- > 0;) {
            siftDown(slot);
        }
    }

private:
    static constexpr std::uint32_t kAbsent = 0xffffffffU;

    static bool lighter(const Entry& a, const Entry& b)
    {
        return a.loss < b.loss || (a.loss == b.loss && a.joined < b.joined);
    }

    void place(std::size_t slot, const Entry& entry)
    {
        m_entries[slot] = entry;
        m_slot[entry.ticket] = static_cast<std::uint32_t>(slot);
    }

    void siftUp(std::size_t slot)
    {
        const Entry entry = m_entries[slot];
        while (slot > 0) {
            const std::size_t parent = (slot - 1) / 2;
            if (!lighter(entry, m_entries[parent])) {
                break;
            }
            place(slot, m_entries[parent]);
            slot = parent;
        }
        place(slot, entry);
    }

    void siftDown(std::size_t slot)
    {
        const Entry entry = m_entries[slot];
        const std::size_t count = m_entries.size();
        for (;;) {
            std::size_t child = 2 * slot + 1;
            if (child >= count) {
                break;
            }
            if (child + 1 < count && lighter(m_entries[child + 1], m_entries[child])) {
                ++child;
            }
            if (!lighter(m_entries[child], entry)) {
                break;
            }
            place(slot, m_entries[child]);
            slot = child;
        }
        place(slot, entry);
    }

    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_slot; ///< position of each ticket in m_entries, kAbsent outside
};

} // namespace kw::filtration
