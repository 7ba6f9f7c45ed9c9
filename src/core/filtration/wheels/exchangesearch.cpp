#include "core/filtration/wheels/exchangesearch.h"

#include "core/filtration/wheels/searchbudget.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace kw::filtration {

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
// Weights are halved past this, or past the share of 32 bits that one draw of a large ball may
// have, so a ticket's loss over its ball stays inside 32 bits.
constexpr std::uint32_t kWeightLimit = std::uint32_t{1} << 22;

std::uint32_t weightLimitOf(const SubsetIndex& index)
{
    return std::min(kWeightLimit, std::numeric_limits<std::uint32_t>::max() /
                                      static_cast<std::uint32_t>(index.ballSize() + 1));
}

} // namespace

ExchangeSearch::ExchangeSearch(const SubsetIndex& index, std::mt19937_64& random)
    : m_index(index), m_random(random), m_weightLimit(weightLimitOf(index)), m_tickets(index.count()),
      m_cover(index.count(), 0), m_coverSum(index.count(), 0), m_weight(index.count(), 1),
      m_moved(index.count(), 0), m_uncoveredSlot(index.count(), kNone)
{
    m_uncovered.reserve(index.count());
    m_uncoveredBits.reserve(index.count());
    for (std::uint32_t draw = 0; draw < index.count(); ++draw) {
        markUncovered(draw, SubsetIndex::mask(index.unrank(draw)));
    }
}

void ExchangeSearch::add(std::uint32_t ticket)
{
    std::uint32_t loss = 0;
    m_index.forEachInBall(m_index.unrank(ticket), [&](std::uint32_t draw, std::uint64_t) {
        const std::uint16_t before = m_cover[draw]++;
        if (before == 0) {
            markCovered(draw);
            loss += m_weight[draw];
        } else if (before == 1) {
            m_tickets.subtractLoss(m_coverSum[draw], m_weight[draw]);
        }
        m_coverSum[draw] += ticket;
    });
    m_tickets.push(ticket, loss, m_step);
    m_moved[ticket] = m_step;
}

void ExchangeSearch::remove(std::uint32_t ticket)
{
    m_tickets.erase(ticket);
    m_moved[ticket] = m_step;
    m_index.forEachInBall(m_index.unrank(ticket), [&](std::uint32_t draw, std::uint64_t bits) {
        const std::uint16_t after = --m_cover[draw];
        m_coverSum[draw] -= ticket;
        if (after == 0) {
            markUncovered(draw, bits);
        } else if (after == 1) {
            m_tickets.addLoss(m_coverSum[draw], m_weight[draw]);
        }
    });
}

void ExchangeSearch::pruneRedundant()
{
    // Every ticket's loss counts each draw once until the first exchange step, so loss 0 means
    // that no draw depends on the ticket alone.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
    for (const LossHeap::Entry& entry : m_tickets.entries()) {
        order.emplace_back(entry.joined, entry.ticket);
    }
    std::sort(order.begin(), order.end());
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (m_tickets.loss(it->second) == 0) {
            remove(it->second);
        }
    }
}

std::vector<std::uint32_t> ExchangeSearch::tickets() const
{
    std::vector<std::uint32_t> ranks;
    ranks.reserve(m_tickets.size());
    for (const LossHeap::Entry& entry : m_tickets.entries()) {
        ranks.push_back(entry.ticket);
    }
    return ranks;
}

std::vector<std::uint32_t> ExchangeSearch::run(const WheelSearchParams& params, WheelSearchResult& result)
{
    std::vector<std::uint32_t> best = tickets();
    const std::uint64_t floor = m_index.fewestTickets();
    SearchBudget budget(params);
    std::uint64_t steps = 0;
    while (!budget.exhausted(steps) && best.size() > floor) {
        ++steps;
        ++m_step;
        while (covers()) {
            if (size() < best.size()) {
                best = tickets();
                result.lastImprovementStep = steps;
            }
            remove(m_tickets.lightestExcept(kNone));
        }
        exchange();
        if (budget.stoppedByCaller(steps, best.size())) {
            break;
        }
    }
    if (covers() && size() < best.size()) {
        best = tickets();
        result.lastImprovementStep = steps;
    }
    result.steps = steps;
    return best;
}

void ExchangeSearch::markUncovered(std::uint32_t draw, std::uint64_t bits)
{
    m_uncoveredSlot[draw] = static_cast<std::uint32_t>(m_uncovered.size());
    m_uncovered.push_back(draw);
    m_uncoveredBits.push_back(bits);
}

void ExchangeSearch::markCovered(std::uint32_t draw)
{
    const std::uint32_t slot = m_uncoveredSlot[draw];
    const std::uint32_t last = m_uncovered.back();
    m_uncovered[slot] = last;
    m_uncoveredBits[slot] = m_uncoveredBits.back();
    m_uncoveredSlot[last] = slot;
    m_uncovered.pop_back();
    m_uncoveredBits.pop_back();
    m_uncoveredSlot[draw] = kNone;
}

void ExchangeSearch::exchange()
{
    std::uint32_t dropped = kNone;
    if (!m_tickets.empty()) {
        // The ticket added in the step before is spared, or the search would undo it at once.
        std::uint32_t previous = kNone;
        const LossHeap::Entry& top = m_tickets.entries().front();
        if (top.joined + 1 == m_step) {
            previous = top.ticket;
        }
        dropped = m_tickets.lightestExcept(previous);
        remove(dropped);
    }
    const std::uint32_t chosen = bestCandidateFor(m_random() % m_uncovered.size(), dropped);
    add(chosen);
    raiseUncoveredWeights();
}

std::uint32_t ExchangeSearch::bestCandidateFor(std::size_t uncoveredSlot, std::uint32_t excluded)
{
    const std::uint64_t targetBits = m_uncoveredBits[uncoveredSlot];
    // Only uncovered draws within two ball radii of the target can lie in a candidate's ball.
    const bool oneSwap = m_index.oneSwapBalls();
    const int nearShared = 2 * m_index.guarantee() - m_index.subsetSize();
    m_near.clear();
    for (std::size_t i = 0; i < m_uncovered.size(); ++i) {
        if (oneSwap ? SubsetIndex::missesAtMost<2>(m_uncoveredBits[i], targetBits)
                    : std::popcount(m_uncoveredBits[i] & targetBits) >= nearShared) {
            m_near.push_back(static_cast<std::uint32_t>(i));
        }
    }
    std::uint32_t chosen = kNone;
    std::uint64_t chosenGain = 0;
    m_index.forEachInBall(m_index.unrank(m_uncovered[uncoveredSlot]),
                          [&](std::uint32_t candidate, std::uint64_t bits) {
                              if (candidate == excluded) {
                                  return;
                              }
                              std::uint64_t gain = 0;
                              for (std::uint32_t i : m_near) {
                                  if (oneSwap ? SubsetIndex::missesAtMost<1>(m_uncoveredBits[i], bits)
                                              : m_index.inBall(m_uncoveredBits[i], bits)) {
                                      gain += m_weight[m_uncovered[i]];
                                  }
                              }
                              if (chosen == kNone || gain > chosenGain ||
                                  (gain == chosenGain && m_moved[candidate] < m_moved[chosen])) {
                                  chosen = candidate;
                                  chosenGain = gain;
                              }
                          });
    return chosen;
}

void ExchangeSearch::raiseUncoveredWeights()
{
    bool heavy = false;
    for (std::uint32_t draw : m_uncovered) {
        heavy = ++m_weight[draw] > m_weightLimit || heavy;
    }
    if (!heavy) {
        return;
    }
    for (std::uint32_t& weight : m_weight) {
        weight = (weight + 1) / 2;
    }
    m_tickets.recompute([this](std::uint32_t ticket) {
        std::uint32_t loss = 0;
        m_index.forEachInBall(m_index.unrank(ticket), [&](std::uint32_t draw, std::uint64_t) {
            if (m_cover[draw] == 1) {
                loss += m_weight[draw];
            }
        });
        return loss;
    });
}

} // namespace kw::filtration
