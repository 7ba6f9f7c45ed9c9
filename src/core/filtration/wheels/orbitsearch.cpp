#include "core/filtration/wheels/orbitsearch.h"

#include "core/filtration/wheels/coolingschedule.h"
#include "core/filtration/wheels/searchbudget.h"
#include "core/model/failure.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace kw::filtration {

OrbitSearch::OrbitSearch(const SubsetIndex& index, std::mt19937_64& random, int cycleLength, int cycleCount)
    : m_index(index), m_random(random), m_cycleLength(cycleLength), m_cycleCount(cycleCount),
      m_cover(index.count(), 0), m_uncovered(index.count())
{
    if (cycleLength < 2 || cycleCount < 1 || cycleLength * cycleCount > index.poolSize()) {
        throw Failure("the cycles of the rotation do not fit the pool");
    }
    for (std::uint32_t draw = 0; draw < index.count(); ++draw) {
        m_uncovered.insert(draw);
    }
}

std::uint64_t OrbitSearch::turn(std::uint64_t bits, int times) const
{
    const std::uint64_t cycleBits = (std::uint64_t{1} << m_cycleLength) - 1;
    std::uint64_t turned = bits & ~((std::uint64_t{1} << (m_cycleLength * m_cycleCount)) - 1);
    for (int cycle = 0; cycle < m_cycleCount; ++cycle) {
        const std::uint64_t part = (bits >> (cycle * m_cycleLength)) & cycleBits;
        const std::uint64_t rotated =
            times == 0 ? part : ((part << times) | (part >> (m_cycleLength - times))) & cycleBits;
        turned |= rotated << (cycle * m_cycleLength);
    }
    return turned;
}

int OrbitSearch::positionTurned(int position, int times) const
{
    if (position >= m_cycleLength * m_cycleCount) {
        return position;
    }
    const int cycle = position / m_cycleLength;
    return cycle * m_cycleLength + (position % m_cycleLength + times) % m_cycleLength;
}

void OrbitSearch::countUp(std::uint32_t draw)
{
    if (m_cover[draw]++ == 0) {
        m_uncovered.erase(draw);
    }
}

void OrbitSearch::countDown(std::uint32_t draw)
{
    if (--m_cover[draw] == 0) {
        m_uncovered.insert(draw);
    }
}

void OrbitSearch::addBall(std::uint64_t ticket)
{
    m_index.forEachInBall(m_index.unrank(m_index.rankOfMask(ticket)),
                          [this](std::uint32_t draw, std::uint64_t) { countUp(draw); });
}

void OrbitSearch::removeBall(std::uint64_t ticket)
{
    m_index.forEachInBall(m_index.unrank(m_index.rankOfMask(ticket)),
                          [this](std::uint32_t draw, std::uint64_t) { countDown(draw); });
}

void OrbitSearch::addOrbit(std::uint64_t base, int turns)
{
    m_bases.push_back(base);
    m_turns.push_back(turns);
    for (int times = 0; times < turns; ++times) {
        addBall(turn(base, times));
    }
}

void OrbitSearch::removeOrbit(std::size_t slot)
{
    for (int times = 0; times < m_turns[slot]; ++times) {
        removeBall(turn(m_bases[slot], times));
    }
    m_bases[slot] = m_bases.back();
    m_turns[slot] = m_turns.back();
    m_bases.pop_back();
    m_turns.pop_back();
}

void OrbitSearch::greedyStart(int samples, int freeTickets)
{
    // The free tickets first, so that the orbits cover what they leave.
    for (int added = 0; !covers(); ++added) {
        const int turns = added < freeTickets ? 1 : m_cycleLength;
        std::uint64_t best = 0;
        std::size_t bestLeft = std::numeric_limits<std::size_t>::max();
        for (int i = 0; i < samples; ++i) {
            const std::uint64_t candidate =
                SubsetIndex::mask(m_index.unrank(m_uncovered[m_random() % m_uncovered.size()]));
            addOrbit(candidate, turns);
            if (m_uncovered.size() < bestLeft) {
                best = candidate;
                bestLeft = m_uncovered.size();
            }
            removeOrbit(m_bases.size() - 1);
        }
        addOrbit(best, turns);
    }
}

void OrbitSearch::addOrbitsOf(const std::vector<std::uint64_t>& tickets)
{
    std::vector<std::uint64_t> seen;
    for (const std::uint64_t ticket : tickets) {
        if (std::find(seen.begin(), seen.end(), ticket) != seen.end()) {
            continue;
        }
        for (int times = 0; times < m_cycleLength; ++times) {
            seen.push_back(turn(ticket, times));
        }
        addOrbit(ticket, m_cycleLength);
    }
}

std::size_t OrbitSearch::orbitCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_turns.begin(), m_turns.end(), [this](int turns) { return turns > 1; }));
}

std::vector<std::uint64_t> OrbitSearch::tickets() const
{
    std::vector<std::uint64_t> all;
    for (std::size_t slot = 0; slot < m_bases.size(); ++slot) {
        for (int times = 0; times < m_turns[slot]; ++times) {
            all.push_back(turn(m_bases[slot], times));
        }
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

void OrbitSearch::swapInOrbit(std::size_t slot, int leaving, int joining)
{
    const std::uint64_t base = m_bases[slot];
    // Each turn of the base moves by the turned swap, one ticket at a time, so every step is a
    // single swap whose changed draws are those of the two leaving balls.
    for (int times = 0; times < m_turns[slot]; ++times) {
        const int out = positionTurned(leaving, times);
        const int in = positionTurned(joining, times);
        const std::uint64_t kept = turn(base, times) & ~(std::uint64_t{1} << out);
        m_index.forEachLeavingBall(kept, out, in,
                                   [this](std::uint32_t draw, std::uint64_t) { countDown(draw); });
        m_index.forEachLeavingBall(kept, in, out,
                                   [this](std::uint32_t draw, std::uint64_t) { countUp(draw); });
    }
    m_bases[slot] = (base & ~(std::uint64_t{1} << leaving)) | (std::uint64_t{1} << joining);
}

void OrbitSearch::dropLightest()
{
    std::size_t lightest = 0;
    std::size_t lightestLoss = std::numeric_limits<std::size_t>::max();
    for (std::size_t slot = 0; slot < m_bases.size(); ++slot) {
        if (m_turns[slot] == 1) {
            continue;
        }
        const std::size_t before = m_uncovered.size();
        const std::uint64_t base = m_bases[slot];
        for (int times = 0; times < m_cycleLength; ++times) {
            removeBall(turn(base, times));
        }
        const std::size_t loss = m_uncovered.size() - before;
        for (int times = 0; times < m_cycleLength; ++times) {
            addBall(turn(base, times));
        }
        if (loss < lightestLoss) {
            lightest = slot;
            lightestLoss = loss;
        }
    }
    removeOrbit(lightest);
}

void OrbitSearch::move()
{
    const std::uint64_t drawBits =
        SubsetIndex::mask(m_index.unrank(m_uncovered[m_random() % m_uncovered.size()]));
    // The tickets nearest to the uncovered draw, as (orbit, turn) pairs.
    int nearest = -1;
    std::vector<std::pair<std::size_t, int>> sources;
    for (std::size_t slot = 0; slot < m_bases.size(); ++slot) {
        for (int times = 0; times < m_turns[slot]; ++times) {
            const int shared = std::popcount(turn(m_bases[slot], times) & drawBits);
            if (shared > nearest) {
                nearest = shared;
                sources.clear();
            }
            if (shared == nearest) {
                sources.emplace_back(slot, times);
            }
        }
    }
    if (sources.empty()) {
        return;
    }
    const auto [slot, times] = sources[m_random() % sources.size()];
    const std::uint64_t ticket = turn(m_bases[slot], times);
    const std::uint64_t leavable = ticket & ~drawBits;
    const std::uint64_t joinable = drawBits & ~ticket;
    const int leaving =
        SubsetIndex::nthPosition(leavable, static_cast<int>(m_random() % std::popcount(leavable)));
    const int joining =
        SubsetIndex::nthPosition(joinable, static_cast<int>(m_random() % std::popcount(joinable)));
    // The same swap on the base: turned back by `times` places.
    const int back = (m_cycleLength - times) % m_cycleLength;
    const int baseLeaving = positionTurned(leaving, back);
    const int baseJoining = positionTurned(joining, back);

    const std::size_t before = m_uncovered.size();
    swapInOrbit(slot, baseLeaving, baseJoining);
    const auto extra = static_cast<std::int64_t>(m_uncovered.size()) - static_cast<std::int64_t>(before);
    if (!m_acceptance.accepts(extra, m_random)) {
        swapInOrbit(slot, baseJoining, baseLeaving);
    }
}

std::vector<std::uint64_t> OrbitSearch::run(const WheelSearchParams& params, WheelSearchResult& result)
{
    std::vector<std::uint64_t> best = tickets();
    const std::uint64_t floor = m_index.fewestTickets();
    SearchBudget budget(params);
    CoolingSchedule cooling(params);
    std::uint64_t steps = 0;
    while (!budget.exhausted(steps) && best.size() > floor) {
        if (const std::optional<double> temperature = cooling.temperatureAt(steps)) {
            m_acceptance.setTemperature(*temperature);
        }
        ++steps;
        while (covers() && orbitCount() > 1) {
            const std::vector<std::uint64_t> now = tickets();
            if (now.size() < best.size()) {
                best = now;
                result.lastImprovementStep = steps;
            }
            dropLightest();
            cooling.restart(steps);
        }
        if (covers()) {
            break;
        }
        move();
        if (budget.stoppedByCaller(steps, best.size())) {
            break;
        }
    }
    if (covers() && tickets().size() < best.size()) {
        best = tickets();
        result.lastImprovementStep = steps;
    }
    result.steps = steps;
    return best;
}

} // namespace kw::filtration
