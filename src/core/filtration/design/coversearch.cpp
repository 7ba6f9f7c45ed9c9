#include "core/filtration/design/coversearch.h"

#include "core/filtration/wheels/nearestswap.h"
#include "core/filtration/wheels/subsetindex.h"

#include <algorithm>
#include <barrier>
#include <bit>
#include <limits>
#include <thread>

namespace kw::filtration {

namespace {

/// Keeping every ticket's gain up to date costs a ball of tickets for each draw: past this much
/// work, or past this many tickets to keep gains for, the greedy start samples its tickets.
constexpr double kExactGreedyWork = 3e8;
constexpr std::uint64_t kExactGreedyTickets = std::uint64_t{1} << 22;
/// The sampled start weighs about this many ball members in all.
constexpr double kSampledGreedyWork = 2e7;
constexpr int kMinSamples = 2;
constexpr int kMaxSamples = 200;
/// Members of a ball for one more thread to weigh the samples of a pick.
constexpr std::uint64_t kBallPerThread = 2000;
/// The temperature of the wheel searches' annealing.
constexpr double kTemperature = 0.3;
/// Tickets between two looks at the clock while pruning.
constexpr std::size_t kPruneInterval = 64;

std::uint64_t bit(int position)
{
    return std::uint64_t{1} << position;
}

} // namespace

CoverSearch::CoverSearch(const UniverseIndex& universe, int guarantee, std::uint64_t seed)
    : m_universe(universe), m_balls(universe, guarantee), m_guarantee(guarantee),
      m_mainCount(universe.mainCount()), m_keys(universe.keys()), m_poolBits(universe.poolBits()),
      m_random(seed), m_cover(universe.size(), 0), m_coverXor(universe.size(), 0),
      m_uncovered(universe.size()), m_uncoveredByKept(universe.size())
{
    for (std::uint32_t draw = 0; draw < universe.size(); ++draw) {
        m_uncovered.insert(draw);
    }
    m_acceptance.setTemperature(kTemperature);
}

template <class Visit> void CoverSearch::forEachDrawInBall(std::uint64_t ticket, Visit&& visit) const
{
    if (m_tables && subsetmasks::bitCount(ticket) == m_mainCount && (ticket & m_keys) == m_keys) {
        for (const std::uint32_t draw : m_tables->drawsOf(subsetmasks::rank(ticket))) {
            visit(draw);
        }
        return;
    }
    m_balls.forEachDraw(ticket, visit);
}

std::uint64_t CoverSearch::weightOf(std::uint32_t draw) const
{
    if (m_weight.empty()) {
        return 1;
    }
    return m_cover[draw] == 0 ? m_weight[draw] + (m_step - m_uncoveredAt[draw]) : m_weight[draw];
}

void CoverSearch::coverOnce(std::uint32_t draw, std::uint64_t ticket, std::uint32_t slot)
{
    const std::uint32_t before = m_cover[draw]++;
    if (before < 2) {
        coverChanges(draw, before, slot);
    }
    m_coverXor[draw] ^= ticket;
}

void CoverSearch::coverChanges(std::uint32_t draw, std::uint32_t before, std::uint32_t slot)
{
    if (before == 0) {
        m_uncovered.erase(draw);
        if (!m_weight.empty()) {
            // The weight stops growing, and the tickets whose ball holds the draw lose it.
            const std::int64_t base =
                static_cast<std::int64_t>(m_weight[draw]) - static_cast<std::int64_t>(m_uncoveredAt[draw]);
            if (!m_scores.empty()) {
                addToScores(draw, base, -1);
            }
            m_weight[draw] += m_step - m_uncoveredAt[draw];
        }
        if (slot < kKept) {
            m_loss[slot] += coveredWeight(draw);
        }
    } else {
        // The xor is the one ticket that covered the draw alone until now.
        const std::uint32_t sole = m_slots.find(m_coverXor[draw]);
        if (sole < kKept) {
            m_loss[sole] -= coveredWeight(draw);
        }
    }
}

void CoverSearch::uncoverOnce(std::uint32_t draw, std::uint64_t ticket, std::uint32_t slot)
{
    m_coverXor[draw] ^= ticket;
    const std::uint32_t after = --m_cover[draw];
    if (after < 2) {
        uncoverChanges(draw, after, slot);
    }
}

void CoverSearch::uncoverChanges(std::uint32_t draw, std::uint32_t after, std::uint32_t slot)
{
    // Still the weight it had while covered.
    const std::uint64_t weight = coveredWeight(draw);
    if (after == 0) {
        if (slot < kKept) {
            m_loss[slot] -= weight;
        }
        m_uncovered.insert(draw);
        if (!m_weight.empty()) {
            m_uncoveredAt[draw] = m_step;
            if (!m_scores.empty()) {
                addToScores(draw, static_cast<std::int64_t>(weight) - static_cast<std::int64_t>(m_step), 1);
            }
        }
    } else {
        const std::uint32_t sole = m_slots.find(m_coverXor[draw]);
        if (sole < kKept) {
            m_loss[sole] += weight;
        }
    }
}

void CoverSearch::addToScores(std::uint32_t draw, std::int64_t base, std::int64_t sign)
{
    const std::int64_t change = sign * (base * (std::int64_t{1} << m_countBits) + 1);
    std::int64_t* const scores = m_scores.data();
    // The ranks of a draw are distinct: no write waits for another, and the loop has no branch.
    m_tables->withTicketsOf(draw, [scores, change](auto ranks) {
        // Held here, not read through the lambda, which a write to the scores might alias.
        std::int64_t* const to = scores;
        const std::int64_t by = change;
        for (const auto rank : ranks) {
            to[rank] += by;
        }
    });
}

void CoverSearch::setTicket(std::uint64_t ticket, bool present)
{
    if (!m_present.empty()) {
        m_present[subsetmasks::rank(ticket)] = present ? 1 : 0;
    }
}

void CoverSearch::keep(std::uint64_t positions)
{
    if (subsetmasks::bitCount(positions) == m_mainCount && !m_slots.contains(positions)) {
        m_slots.set(positions, kKept);
    }
    forEachDrawInBall(positions, [&](std::uint32_t draw) { coverOnce(draw, positions, kKept); });
    m_keptTickets.push_back(positions);
    ++m_keptCount;
    m_uncoveredByKept = static_cast<std::uint32_t>(m_uncovered.size());
}

bool CoverSearch::add(std::uint64_t ticket)
{
    if (m_slots.contains(ticket)) {
        return false;
    }
    const auto slot = static_cast<std::uint32_t>(m_tickets.size());
    m_slots.set(ticket, slot);
    setTicket(ticket, true);
    m_tickets.push_back(ticket);
    m_loss.push_back(0);
    m_joined.push_back(m_step);
    forEachDrawInBall(ticket, [&](std::uint32_t draw) { coverOnce(draw, ticket, slot); });
    return true;
}

void CoverSearch::remove(std::uint32_t slot)
{
    const std::uint64_t ticket = m_tickets[slot];
    forEachDrawInBall(ticket, [&](std::uint32_t draw) { uncoverOnce(draw, ticket, slot); });
    m_slots.erase(ticket);
    setTicket(ticket, false);
    const std::size_t last = m_tickets.size() - 1;
    if (slot != last) {
        m_tickets[slot] = m_tickets[last];
        m_loss[slot] = m_loss[last];
        m_joined[slot] = m_joined[last];
        m_slots.set(m_tickets[slot], slot);
    }
    m_tickets.pop_back();
    m_loss.pop_back();
    m_joined.pop_back();
}

std::size_t CoverSearch::floorSize() const
{
    const std::uint64_t ball = ballSize();
    return m_keptCount + static_cast<std::size_t>((m_uncoveredByKept + ball - 1) / ball);
}

void CoverSearch::pruneRedundant(DesignControl& control)
{
    // Every weight is still 1 here, so a loss of 0 means that no draw depends on the ticket alone.
    for (std::size_t slot = m_tickets.size(); slot-- > 0;) {
        if (slot % kPruneInterval == 0 && (control.stopped() || control.startTimeUp())) {
            return; // a covering still, with some redundant tickets left
        }
        if (m_loss[slot] == 0) {
            remove(static_cast<std::uint32_t>(slot));
        }
    }
}

std::uint32_t CoverSearch::lightestExcept(std::uint64_t spared) const
{
    std::uint32_t lightest = 0;
    bool found = false;
    for (std::uint32_t slot = 0; slot < m_tickets.size(); ++slot) {
        if (m_tickets[slot] == spared && m_tickets.size() > 1) {
            continue;
        }
        if (!found || m_loss[slot] < m_loss[lightest] ||
            (m_loss[slot] == m_loss[lightest] && m_joined[slot] < m_joined[lightest])) {
            lightest = slot;
            found = true;
        }
    }
    return lightest;
}

bool CoverSearch::completeGreedily(DesignControl& control, unsigned threads)
{
    if (covers()) {
        return true;
    }
    const std::uint64_t ticketSpace = subsetmasks::binomial(m_universe.poolSize(), m_mainCount);
    const double work = static_cast<double>(m_uncovered.size()) * static_cast<double>(ballSize());
    return ticketSpace <= kExactGreedyTickets && work <= kExactGreedyWork ? greedyByGains(control)
                                                                          : greedyBySamples(control, threads);
}

bool CoverSearch::greedyByGains(DesignControl& control)
{
    // gain[rank]: the uncovered draws in the ball of the ticket of that rank.
    std::vector<std::uint32_t> gain(subsetmasks::binomial(m_universe.poolSize(), m_mainCount), 0);
    for (std::size_t i = 0; i < m_uncovered.size(); ++i) {
        m_balls.forEachTicketNear(m_universe.draw(m_uncovered[i]),
                                  [&gain](std::uint64_t ticket) { ++gain[subsetmasks::rank(ticket)]; });
    }
    std::vector<std::uint64_t> candidates;
    std::uint32_t top = 0;
    for (std::uint64_t ticket = subsetmasks::lowest(m_mainCount); ticket <= m_poolBits;
         ticket = subsetmasks::next(ticket)) {
        const std::uint32_t g = gain[subsetmasks::rank(ticket)];
        if (g > 0 && (ticket & m_keys) == m_keys && !m_slots.contains(ticket)) {
            candidates.push_back(ticket);
            top = std::max(top, g);
        }
    }
    std::shuffle(candidates.begin(), candidates.end(), m_random);
    // One bucket per gain, ties in the shuffled order; an entry may sit above its gain until met.
    std::vector<std::vector<std::uint64_t>> buckets(top + 1);
    for (const std::uint64_t ticket : candidates) {
        buckets[gain[subsetmasks::rank(ticket)]].push_back(ticket);
    }
    std::uint32_t level = top;
    while (!covers()) {
        if (control.stopped()) {
            return false;
        }
        if (control.startTimeUp()) {
            finishWithDraws();
            return true;
        }
        while (buckets[level].empty()) {
            --level;
        }
        const std::uint64_t ticket = buckets[level].back();
        buckets[level].pop_back();
        const std::uint32_t g = gain[subsetmasks::rank(ticket)];
        if (g != level) {
            if (g > 0) {
                buckets[g].push_back(ticket);
            }
            continue;
        }
        forEachDrawInBall(ticket, [&](std::uint32_t draw) {
            if (m_cover[draw] == 0) {
                m_balls.forEachTicketNear(m_universe.draw(draw),
                                          [&gain](std::uint64_t near) { --gain[subsetmasks::rank(near)]; });
            }
        });
        add(ticket);
        control.report({WheelDesignPhase::Start, m_universe.size(), 0, 0, 0});
    }
    return true;
}

bool CoverSearch::greedyBySamples(DesignControl& control, unsigned threads)
{
    // The picks are about as many as the draws over a ball, so the work grows with the draws. The
    // threads weigh the samples of a pick side by side, as many as the balls are worth waiting for.
    threads = std::clamp(static_cast<unsigned>(ballSize() / kBallPerThread), 1U, threads);
    const double draws = static_cast<double>(m_uncovered.size()) + 1.0;
    const int samples =
        std::max(std::clamp(static_cast<int>(kSampledGreedyWork / draws), kMinSamples, kMaxSamples),
                 static_cast<int>(threads));
    std::vector<std::uint64_t> candidates(static_cast<std::size_t>(samples));
    std::vector<int> gains(candidates.size());
    auto weigh = [&](std::size_t first) {
        for (std::size_t i = first; i < candidates.size(); i += threads) {
            int gain = 0;
            forEachDrawInBall(candidates[i], [&](std::uint32_t draw) { gain += m_cover[draw] == 0 ? 1 : 0; });
            gains[i] = gain;
        }
    };
    // Each pick: the helpers wait for the candidates, weigh their share and wait for the others.
    std::barrier picked(static_cast<std::ptrdiff_t>(threads));
    bool done = false;
    std::vector<std::thread> helpers;
    for (unsigned first = 1; first < threads; ++first) {
        helpers.emplace_back([&, first] {
            for (;;) {
                picked.arrive_and_wait();
                if (done) {
                    return;
                }
                weigh(first);
                picked.arrive_and_wait();
            }
        });
    }
    auto release = [&] {
        done = true;
        picked.arrive_and_wait();
        for (std::thread& helper : helpers) {
            helper.join();
        }
    };

    while (!covers()) {
        if (control.stopped()) {
            release();
            return false;
        }
        if (control.startTimeUp()) {
            release();
            finishWithDraws();
            return true;
        }
        for (std::uint64_t& candidate : candidates) {
            candidate = m_universe.draw(m_uncovered[m_random() % m_uncovered.size()]);
        }
        picked.arrive_and_wait();
        weigh(0);
        picked.arrive_and_wait();
        // An uncovered draw covers at least itself.
        add(candidates[static_cast<std::size_t>(std::max_element(gains.begin(), gains.end()) -
                                                gains.begin())]);
        control.report({WheelDesignPhase::Start, m_universe.size(), 0, 0, 0});
    }
    release();
    return true;
}

void CoverSearch::finishWithDraws()
{
    // An uncovered draw holds the keys and is no ticket yet, or it would be covered.
    while (!covers()) {
        add(m_universe.draw(m_uncovered[0]));
    }
}

void CoverSearch::step(CoverMoves moves)
{
    if (moves == CoverMoves::Exchange) {
        exchange();
    } else if (m_guarantee == m_mainCount - 1) {
        moveOneSwapAway();
    } else {
        moveNearestTicket();
    }
}

void CoverSearch::moveOneSwapAway()
{
    const std::uint64_t draw = m_universe.draw(m_uncovered[m_random() % m_uncovered.size()]);
    // A target whose ball holds the draw: the draw itself or one of its neighbours, a number of it
    // (not a key) swapped for one from outside.
    const int outsideCount = m_universe.poolSize() - m_mainCount;
    const std::uint64_t swappable = draw & ~m_keys;
    const std::uint64_t outside = m_poolBits & ~draw;
    const std::uint64_t pick =
        m_random() % (1 + static_cast<std::uint64_t>(subsetmasks::bitCount(swappable)) * outsideCount);
    std::uint64_t target = draw;
    if (pick > 0) {
        const int out = SubsetIndex::nthPosition(swappable, static_cast<int>((pick - 1) / outsideCount));
        const int in = SubsetIndex::nthPosition(outside, static_cast<int>((pick - 1) % outsideCount));
        target = (draw & ~bit(out)) | bit(in);
    }
    if (m_slots.contains(target)) {
        return;
    }
    // Tickets of the search one swap away from the target move there.
    m_sources.clear();
    const std::uint64_t around = m_poolBits & ~target;
    for (std::uint64_t leave = target & ~m_keys; leave != 0; leave &= leave - 1) {
        const std::uint64_t kept = target & ~(leave & (~leave + 1));
        for (std::uint64_t join = around; join != 0; join &= join - 1) {
            const std::uint32_t slot = m_slots.find(kept | (join & (~join + 1)));
            if (slot < kKept) {
                m_sources.push_back(slot);
            }
        }
    }
    if (m_sources.empty()) {
        return;
    }
    const std::uint32_t slot = m_sources[m_random() % m_sources.size()];
    const std::uint64_t source = m_tickets[slot];
    tryMove(slot, source & target, std::countr_zero(source & ~target), std::countr_zero(target & ~source));
}

void CoverSearch::moveNearestTicket()
{
    const std::uint64_t draw = m_universe.draw(m_uncovered[m_random() % m_uncovered.size()]);
    // Neither the leaving number nor the joining one is a key: the keys are in every ticket and in
    // the draw alike.
    const auto swap = nearestSwap(
        m_tickets, draw, [](std::uint32_t) { return false; }, m_sources, m_random);
    if (!swap) {
        return;
    }
    const std::uint64_t kept = m_tickets[swap->slot] & ~bit(swap->leaving);
    if (m_slots.contains(kept | bit(swap->joining))) {
        return;
    }
    tryMove(swap->slot, kept, swap->leaving, swap->joining);
}

void CoverSearch::tryMove(std::uint32_t slot, std::uint64_t kept, int leaving, int joining)
{
    // Only the draws in one of the two balls change their cover.
    std::int64_t extra = 0;
    m_lost.clear();
    m_gained.clear();
    m_balls.forEachLeaving(kept, leaving, joining, [&](std::uint32_t draw) {
        m_lost.push_back(draw);
        extra += m_cover[draw] == 1 ? 1 : 0;
    });
    m_balls.forEachLeaving(kept, joining, leaving, [&](std::uint32_t draw) {
        m_gained.push_back(draw);
        extra -= m_cover[draw] == 0 ? 1 : 0;
    });
    if (!m_acceptance.accepts(extra, m_random)) {
        return;
    }
    const std::uint64_t source = kept | bit(leaving);
    const std::uint64_t target = kept | bit(joining);
    for (const std::uint32_t draw : m_lost) {
        uncoverOnce(draw, source, slot);
    }
    m_slots.erase(source);
    setTicket(source, false);
    m_slots.set(target, slot);
    setTicket(target, true);
    m_tickets[slot] = target;
    for (const std::uint32_t draw : m_gained) {
        coverOnce(draw, target, slot);
    }
}

std::shared_ptr<const BallTables> CoverSearch::tablesFor(const UniverseIndex& universe, int guarantee)
{
    return BallTables::build(universe, BallWalk(universe, guarantee));
}

void CoverSearch::beginWeights()
{
    m_weight.assign(m_cover.size(), 1);
    m_uncoveredAt.assign(m_cover.size(), m_step);
    if (!m_tables) {
        return;
    }
    m_scores.assign(m_tables->ticketCount(), 0);
    m_present.assign(m_tables->ticketCount(), 0);
    m_countBits = static_cast<int>(std::bit_width(ballSize()));
    for (const std::uint64_t ticket : m_tickets) {
        setTicket(ticket, true);
    }
    for (const std::uint64_t ticket : m_keptTickets) {
        if (subsetmasks::bitCount(ticket) == m_mainCount) {
            setTicket(ticket, true);
        }
    }
    for (std::size_t i = 0; i < m_uncovered.size(); ++i) {
        const std::uint32_t draw = m_uncovered[i];
        addToScores(draw, static_cast<std::int64_t>(m_weight[draw]) - static_cast<std::int64_t>(m_step), 1);
    }
}

void CoverSearch::exchange()
{
    std::uint64_t dropped = 0;
    if (!m_tickets.empty()) {
        // The ticket added in the step before is spared, or the search would undo it at once.
        const std::uint32_t slot = lightestExcept(m_lastAdded);
        dropped = m_tickets[slot];
        remove(slot);
    }
    const std::uint32_t target = m_uncovered[m_random() % m_uncovered.size()];
    const std::uint64_t chosen = bestCandidate(target, dropped);
    // The target itself is a candidate, but for the ticket just dropped.
    m_lastAdded = chosen != 0 ? chosen : m_universe.draw(target);
    add(m_lastAdded);
}

std::uint64_t CoverSearch::bestCandidate(std::uint32_t target, std::uint64_t dropped)
{
    std::uint64_t chosen = 0;
    std::int64_t chosenGain = 0;
    std::uint64_t ties = 0;
    auto weigh = [&](std::uint64_t candidate, std::int64_t gain) {
        if (chosen == 0 || gain > chosenGain) {
            chosen = candidate;
            chosenGain = gain;
            ties = 1;
        } else if (gain == chosenGain && m_random() % ++ties == 0) {
            chosen = candidate;
        }
    };
    if (m_tables) {
        const auto now = static_cast<std::int64_t>(m_step);
        const std::int64_t countMask = (std::int64_t{1} << m_countBits) - 1;
        // The candidates go by rank + 1, so that 0 is none still; only the chosen one's mask is read.
        const std::uint64_t droppedId = dropped != 0 ? std::uint64_t{subsetmasks::rank(dropped)} + 1 : 0;
        m_tables->withTicketsOf(target, [&](auto ranks) {
            for (const auto rank : ranks) {
                const std::uint64_t id = std::uint64_t{rank} + 1;
                if (m_present[rank] == 0 && id != droppedId) {
                    const std::int64_t score = m_scores[rank];
                    weigh(id, (score >> m_countBits) + now * (score & countMask));
                }
            }
        });
        return chosen != 0 ? m_tables->mask(static_cast<std::uint32_t>(chosen - 1)) : 0;
    }
    // Only uncovered draws within two ball radii of the target can lie in a candidate's ball.
    const std::uint64_t targetBits = m_universe.draw(target);
    const int nearShared = 2 * m_guarantee - m_mainCount;
    m_near.clear();
    m_nearWeight.clear();
    for (std::size_t i = 0; i < m_uncovered.size(); ++i) {
        const std::uint64_t draw = m_universe.draw(m_uncovered[i]);
        if (subsetmasks::bitCount(draw & targetBits) >= nearShared) {
            m_near.push_back(draw);
            m_nearWeight.push_back(weightOf(m_uncovered[i]));
        }
    }
    m_balls.forEachTicketNear(targetBits, [&](std::uint64_t candidate) {
        if (candidate == dropped || m_slots.contains(candidate)) {
            return;
        }
        std::uint64_t gain = 0;
        for (std::size_t i = 0; i < m_near.size(); ++i) {
            if (subsetmasks::missesAtMost(m_near[i], candidate, m_mainCount - m_guarantee)) {
                gain += m_nearWeight[i];
            }
        }
        weigh(candidate, static_cast<std::int64_t>(gain));
    });
    return chosen;
}

} // namespace kw::filtration
