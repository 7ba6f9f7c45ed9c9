#include "core/filtration/wheels/wheelcover.h"

#include "core/filtration/wheels/subsetindex.h"

namespace kw::filtration {

bool isWheelTicket(const WheelTicket& ticket, int poolSize, int ticketSize)
{
    if (static_cast<int>(ticket.size()) != ticketSize) {
        return false;
    }
    int previous = 0;
    for (std::uint8_t p : ticket) {
        if (p <= previous || p > poolSize) {
            return false;
        }
        previous = p;
    }
    return true;
}

WheelCoverCheck checkWheelCover(const Wheel& wheel)
{
    WheelCoverCheck check;
    const int k = wheel.ticketSize;
    if (k < SubsetIndex::kMinSubsetSize || k > SubsetIndex::kMaxSubsetSize) {
        check.fault = "ticket size " + std::to_string(k) + " outside 5..7";
        return check;
    }
    if (wheel.poolSize < k || wheel.poolSize > SubsetIndex::kMaxPoolSize) {
        check.fault =
            "pool size " + std::to_string(wheel.poolSize) + " outside " + std::to_string(k) + "..64";
        return check;
    }
    if (wheel.guarantee < SubsetIndex::kMinGuarantee || wheel.guarantee >= k) {
        check.fault = "guarantee " + std::to_string(wheel.guarantee) + " outside 2.." + std::to_string(k - 1);
        return check;
    }
    for (std::size_t i = 0; i < wheel.tickets.size(); ++i) {
        if (!isWheelTicket(wheel.tickets[i], wheel.poolSize, k)) {
            check.fault = "ticket " + std::to_string(i + 1) + " does not hold " + std::to_string(k) +
                          " ascending positions 1.." + std::to_string(wheel.poolSize);
            return check;
        }
    }

    const SubsetIndex index(k, wheel.poolSize, wheel.guarantee);
    check.subsetCount = index.count();
    std::vector<std::uint8_t> marked(index.count(), 0);
    for (const WheelTicket& ticket : wheel.tickets) {
        index.forEachInBall(ticket, [&marked](std::uint32_t rank, std::uint64_t) { marked[rank] = 1; });
    }
    for (std::uint32_t rank = 0; rank < index.count(); ++rank) {
        if (marked[rank] == 0) {
            if (check.uncoveredCount == 0) {
                check.firstUncovered = index.unrank(rank);
            }
            ++check.uncoveredCount;
        }
    }
    return check;
}

} // namespace kw::filtration
