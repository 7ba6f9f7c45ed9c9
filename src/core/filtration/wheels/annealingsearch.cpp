#include "core/filtration/wheels/annealingsearch.h"

#include "core/filtration/wheels/searchbudget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kw::filtration {

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

} // namespace

AnnealingSearch::AnnealingSearch(const SixSubsetIndex& index, std::mt19937_64& random)
    : m_index(index), m_random(random), m_cover(index.count(), 0), m_ticketSlot(index.count(), kNone),
      m_uncoveredSlot(index.count(), kNone)
{
    m_uncovered.reserve(index.count());
    for (std::uint32_t draw = 0; draw < index.count(); ++draw) {
        markUncovered(draw);
    }
}

void AnnealingSearch::add(std::uint32_t ticket)
{
    m_ticketSlot[ticket] = static_cast<std::uint32_t>(m_tickets.size());
    m_tickets.push_back(ticket);
    m_index.forEachInBall(m_index.unrank(ticket), [this](std::uint32_t draw, std::uint64_t) {
        if (m_cover[draw]++ == 0) {
            markCovered(draw);
        }
    });
}

void AnnealingSearch::remove(std::uint32_t ticket)
{
    const std::uint32_t slot = m_ticketSlot[ticket];
    const std::uint32_t last = m_tickets.back();
    m_tickets[slot] = last;
    m_ticketSlot[last] = slot;
    m_tickets.pop_back();
    m_ticketSlot[ticket] = kNone;
    m_index.forEachInBall(m_index.unrank(ticket), [this](std::uint32_t draw, std::uint64_t) {
        if (--m_cover[draw] == 0) {
            markUncovered(draw);
        }
    });
}

void AnnealingSearch::pruneRedundant()
{
    const std::vector<std::uint32_t> order = m_tickets;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (soleCoverCount(*it) == 0) {
            remove(*it);
        }
    }
}

std::vector<std::uint32_t> AnnealingSearch::run(const WheelSearchParams& params, WheelSearchResult& result)
{
    std::vector<std::uint32_t> best = m_tickets;
    // No wheel can be smaller than this: each ticket covers one ball.
    const std::uint64_t floor = (m_index.count() + m_index.ballSize() - 1) / m_index.ballSize();
    SearchBudget budget(params);
    std::uint64_t steps = 0;
    while (!budget.exhausted(steps) && best.size() > floor) {
        if (steps % kCoolingInterval == 0) {
            const double cooled =
                params.coolingSteps == 0
                    ? 1.0
                    : std::min(1.0, static_cast<double>(steps) / static_cast<double>(params.coolingSteps));
            setTemperature(params.firstTemperature *
                           std::pow(params.lastTemperature / params.firstTemperature, cooled));
        }
        ++steps;
        while (covers()) {
            if (size() < best.size()) {
                best = m_tickets;
                result.lastImprovementStep = steps;
            }
            dropLightest();
        }
        move();
        if (params.progress && params.progressInterval > 0 && steps % params.progressInterval == 0 &&
            !params.progress({steps, best.size()})) {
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

void AnnealingSearch::setTemperature(double temperature)
{
    m_acceptBelow[0] = std::numeric_limits<std::uint64_t>::max();
    for (int extra = 1; extra < kThresholds; ++extra) {
        m_acceptBelow[extra] = static_cast<std::uint64_t>(std::ldexp(std::exp(-extra / temperature), 64));
    }
}

void AnnealingSearch::markUncovered(std::uint32_t draw)
{
    m_uncoveredSlot[draw] = static_cast<std::uint32_t>(m_uncovered.size());
    m_uncovered.push_back(draw);
}

void AnnealingSearch::markCovered(std::uint32_t draw)
{
    const std::uint32_t slot = m_uncoveredSlot[draw];
    const std::uint32_t last = m_uncovered.back();
    m_uncovered[slot] = last;
    m_uncoveredSlot[last] = slot;
    m_uncovered.pop_back();
    m_uncoveredSlot[draw] = kNone;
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
        if (m_ticketSlot[rank] != kNone) {
            m_sources.push_back(rank);
        }
    });
    if (m_sources.empty()) {
        return;
    }
    const std::uint32_t source = m_sources[m_random() % m_sources.size()];

    int extra = 0;
    m_index.forEachInBall(m_index.unrank(source), [&](std::uint32_t rank, std::uint64_t bits) {
        if (m_cover[rank] == 1 && !SixSubsetIndex::missesAtMost<1>(bits, targetBits)) {
            ++extra;
        }
    });
    m_index.forEachInBall(m_index.unrank(target), [&](std::uint32_t rank, std::uint64_t) {
        if (m_cover[rank] == 0) {
            --extra;
        }
    });
    if (extra <= 0 || m_random() < m_acceptBelow[std::min(extra, kThresholds - 1)]) {
        remove(source);
        add(target);
    }
}

} // namespace kw::filtration
