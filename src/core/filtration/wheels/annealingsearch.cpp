#include "core/filtration/wheels/annealingsearch.h"

#include "core/filtration/wheels/coolingschedule.h"
#include "core/filtration/wheels/nearestswap.h"
#include "core/filtration/wheels/searchbudget.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace kw::filtration {

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

} // namespace

AnnealingSearch::AnnealingSearch(const SubsetIndex& index, std::mt19937_64& random)
    : m_index(index), m_random(random), m_cover(index.count(), 0), m_ticketSlot(index.count(), kNone),
      m_uncovered(index.count()), m_kept(index.count(), 0)
{
    for (std::uint32_t draw = 0; draw < index.count(); ++draw) {
        m_uncovered.insert(draw);
    }
}

void AnnealingSearch::add(std::uint32_t ticket)
{
    m_ticketSlot[ticket] = static_cast<std::uint32_t>(m_tickets.size());
    m_tickets.push_back(ticket);
    m_ticketBits.push_back(SubsetIndex::mask(m_index.unrank(ticket)));
    m_index.forEachInBall(m_index.unrank(ticket), [this](std::uint32_t draw, std::uint64_t) {
        if (m_cover[draw]++ == 0) {
            m_uncovered.erase(draw);
        }
    });
}

void AnnealingSearch::remove(std::uint32_t ticket)
{
    const std::uint32_t slot = m_ticketSlot[ticket];
    const std::uint32_t last = m_tickets.back();
    m_tickets[slot] = last;
    m_ticketBits[slot] = m_ticketBits.back();
    m_ticketSlot[last] = slot;
    m_tickets.pop_back();
    m_ticketBits.pop_back();
    m_ticketSlot[ticket] = kNone;
    m_index.forEachInBall(m_index.unrank(ticket), [this](std::uint32_t draw, std::uint64_t) {
        if (--m_cover[draw] == 0) {
            m_uncovered.insert(draw);
        }
    });
}

void AnnealingSearch::keep(std::uint32_t ticket)
{
    add(ticket);
    m_kept[ticket] = 1;
}

void AnnealingSearch::pruneRedundant()
{
    const std::vector<std::uint32_t> order = m_tickets;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (m_kept[*it] == 0 && soleCoverCount(*it) == 0) {
            remove(*it);
        }
    }
}

std::vector<std::uint32_t> AnnealingSearch::run(const WheelSearchParams& params, WheelSearchResult& result)
{
    std::vector<std::uint32_t> best = m_tickets;
    const std::uint64_t floor = m_index.fewestTickets();
    SearchBudget budget(params);
    CoolingSchedule cooling(params);
    std::uint64_t steps = 0;
    while (!budget.exhausted(steps) && best.size() > floor) {
        if (const std::optional<double> temperature = cooling.temperatureAt(steps)) {
            m_acceptance.setTemperature(*temperature);
        }
        ++steps;
        while (covers()) {
            if (size() < best.size()) {
                best = m_tickets;
                result.lastImprovementStep = steps;
            }
            dropLightest();
            cooling.restart(steps);
        }
        move();
        if (budget.stoppedByCaller(steps, best.size())) {
            break;
        }
    }
    if (covers() && size() < best.size()) {
        best = m_tickets;
        result.lastImprovementStep = steps;
    }
    result.steps = steps;
    return best;
}

int AnnealingSearch::soleCoverCount(std::uint32_t ticket) const
{
    int count = 0;
    m_index.forEachInBall(m_index.unrank(ticket),
                          [&](std::uint32_t draw, std::uint64_t) { count += m_cover[draw] == 1 ? 1 : 0; });
    return count;
}

void AnnealingSearch::dropLightest()
{
    std::uint32_t lightest = kNone;
    int lightestCount = std::numeric_limits<int>::max();
    for (std::uint32_t ticket : m_tickets) {
        if (m_kept[ticket] != 0) {
            continue;
        }
        const int count = soleCoverCount(ticket);
        if (count < lightestCount) {
            lightest = ticket;
            lightestCount = count;
        }
    }
    remove(lightest);
}

void AnnealingSearch::move()
{
    if (!m_index.oneSwapBalls()) {
        moveNearestTicket();
        return;
    }
    const std::uint32_t draw = m_uncovered[m_random() % m_uncovered.size()];
    const std::uint64_t pick = m_random() % static_cast<std::uint64_t>(m_index.ballSize());
    std::uint32_t target = 0;
    std::uint64_t targetBits = 0;
    std::uint64_t seen = 0;
    m_index.forEachInBall(m_index.unrank(draw), [&](std::uint32_t rank, std::uint64_t bits) {
        if (seen++ == pick) {
            target = rank;
            targetBits = bits;
        }
    });
    // The target covers an uncovered draw, so it is no ticket yet; a ticket one swap away moves there.
    m_sources.clear();
    m_index.forEachInBall(m_index.unrank(target), [this](std::uint32_t rank, std::uint64_t) {
        if (m_ticketSlot[rank] != kNone && m_kept[rank] == 0) {
            m_sources.push_back(rank);
        }
    });
    if (m_sources.empty()) {
        return;
    }
    const std::uint32_t source = m_sources[m_random() % m_sources.size()];

    int extra = 0;
    m_index.forEachInBall(m_index.unrank(source), [&](std::uint32_t rank, std::uint64_t bits) {
        if (m_cover[rank] == 1 && !SubsetIndex::missesAtMost<1>(bits, targetBits)) {
            ++extra;
        }
    });
    m_index.forEachInBall(m_index.unrank(target), [&](std::uint32_t rank, std::uint64_t) {
        if (m_cover[rank] == 0) {
            --extra;
        }
    });
    if (m_acceptance.accepts(extra, m_random)) {
        remove(source);
        add(target);
    }
}

void AnnealingSearch::moveNearestTicket()
{
    const std::uint32_t draw = m_uncovered[m_random() % m_uncovered.size()];
    const std::uint64_t drawBits = SubsetIndex::mask(m_index.unrank(draw));
    const auto swap = nearestSwap(
        m_ticketBits, drawBits, [this](std::uint32_t slot) { return m_kept[m_tickets[slot]] != 0; },
        m_sources, m_random);
    if (!swap) {
        return;
    }
    const std::uint32_t slot = swap->slot;
    const int leaving = swap->leaving;
    const int joining = swap->joining;
    const std::uint64_t kept = m_ticketBits[slot] & ~(std::uint64_t{1} << leaving);
    const std::uint64_t targetBits = kept | (std::uint64_t{1} << joining);
    const std::uint32_t target = m_index.rankOfMask(targetBits);
    if (m_ticketSlot[target] != kNone) {
        return;
    }

    // Only the draws in one of the two balls change their cover. The buffers hold a whole ball, so
    // that the walks write their draws without a check for room.
    int extra = 0;
    m_lost.resize(static_cast<std::size_t>(m_index.ballSize()));
    m_gained.resize(static_cast<std::size_t>(m_index.ballSize()));
    std::uint32_t* lost = m_lost.data();
    std::uint32_t* gained = m_gained.data();
    m_index.forEachLeavingBall(kept, leaving, joining, [&](std::uint32_t rank, std::uint64_t) {
        *lost++ = rank;
        extra += m_cover[rank] == 1 ? 1 : 0;
    });
    m_index.forEachLeavingBall(kept, joining, leaving, [&](std::uint32_t rank, std::uint64_t) {
        *gained++ = rank;
        extra -= m_cover[rank] == 0 ? 1 : 0;
    });
    if (!m_acceptance.accepts(extra, m_random)) {
        return;
    }
    for (const std::uint32_t* rank = m_lost.data(); rank != lost; ++rank) {
        if (--m_cover[*rank] == 0) {
            m_uncovered.insert(*rank);
        }
    }
    for (const std::uint32_t* rank = m_gained.data(); rank != gained; ++rank) {
        if (m_cover[*rank]++ == 0) {
            m_uncovered.erase(*rank);
        }
    }
    const std::uint32_t source = m_tickets[slot];
    m_ticketSlot[source] = kNone;
    m_ticketSlot[target] = slot;
    m_tickets[slot] = target;
    m_ticketBits[slot] = targetBits;
}

} // namespace kw::filtration
