#pragma once

#include "core/filtration/design/balltables.h"
#include "core/filtration/design/ballwalk.h"
#include "core/filtration/design/designcontrol.h"
#include "core/filtration/design/tickettable.h"
#include "core/filtration/design/universeindex.h"
#include "core/filtration/wheels/drawset.h"
#include "core/filtration/wheels/moveacceptance.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace kw::filtration {

/// The local searches of the designer, as in the wheel searches.
enum class CoverMoves {
    /// Weighted exchange: the lightest ticket is swapped for the ticket that best covers a random
    /// uncovered draw, and draws that stay uncovered grow heavier. Strongest on small universes.
    Exchange,
    /// Simulated annealing: a ticket moves one number towards a random uncovered draw.
    Annealing,
};

/// The smallest covering of a universe's draws by ticket balls that the search finds: a ticket
/// covers the draws it shares at least the guarantee's positions with. Kept tickets (any positions of
/// the pool) stay as they are; the others (k positions holding the keys) are the search's to add,
/// move and drop. For each draw the search keeps the number of tickets covering it and the xor of
/// their masks, which names the ticket when there is one; so each ticket's loss (the weight of the
/// draws only it covers) is kept up to date as tickets come, go and move, and the draws no ticket
/// covers are kept in a set to pick from.
///
/// The start is greedy: each time the ticket that covers the most uncovered draws, its gain kept up
/// to date as draws get covered while that is cheap enough, else the best of a sample of uncovered
/// draws taken as tickets. The local search drops the lightest ticket whenever every draw is
/// covered and then moves tickets to cover again with one ticket less:
/// - annealing: a move takes a random uncovered draw and swaps one number of a ticket so that its
///   ball holds that draw; it is taken when it uncovers no more draws than it covers, else with the
///   chance exp(-extra / temperature). For t = k - 1 ("5 if 6") the ticket is one swap away from a random
///   ticket whose ball holds the draw; for the smaller guarantees, whose balls are far larger and
///   whose tickets are few, one of the tickets nearest to the draw;
/// - exchange: the lightest ticket (but the one just added) is dropped and the ticket whose ball
///   holds a random uncovered draw and the most weight of uncovered draws is added. A draw weighs 1
///   and one more for each step it stays uncovered; the weights grow by the step count, not draw by
///   draw. On small universes the balls are written out (BallTables) and every ticket's weight of
///   uncovered draws is kept up to date, so that a step reads one number per candidate.
class CoverSearch {
public:
    CoverSearch(const UniverseIndex& universe, int guarantee, std::uint64_t seed);
    /// A copy goes on from the same covering; with reseed() it goes its own way.
    CoverSearch(const CoverSearch&) = default;
    void reseed(std::uint64_t seed) { m_random.seed(seed); }
    /// The annealing's temperature: a move that uncovers `extra` draws more than it covers is taken
    /// with the chance exp(-extra / temperature).
    void setTemperature(double temperature) { m_acceptance.setTemperature(temperature); }

    /// A ticket that stays: the positions of its numbers in the pool, however many.
    void keep(std::uint64_t positions);
    /// A ticket of the search: k positions holding the keys. False, and nothing added, when it is
    /// one already.
    bool add(std::uint64_t ticket);

    /// Adds tickets greedily until every draw is covered, on up to `threads` threads. When the time
    /// is up first, the draws still uncovered become tickets themselves, which is quick. False,
    /// leaving the covering incomplete, when the caller stopped it.
    bool completeGreedily(DesignControl& control, unsigned threads);
    /// Drops the search's tickets whose every draw is covered by another ticket too, the latest
    /// added first, for as long as the time lasts.
    void pruneRedundant(DesignControl& control);

    bool covers() const { return m_uncovered.empty(); }
    std::size_t keptCount() const { return m_keptCount; }
    /// The search's tickets, not the kept ones.
    const std::vector<std::uint64_t>& tickets() const { return m_tickets; }
    std::size_t size() const { return m_keptCount + m_tickets.size(); }
    /// No covering holds fewer tickets than this: the kept tickets, and one ball for each draw they
    /// leave uncovered at most. Taken once the kept tickets are in.
    std::size_t floorSize() const;
    /// The combinatorial ball of a ticket holding the keys, whatever of it lies in the universe.
    std::uint64_t ballSize() const { return m_balls.ballSize(); }

    /// The balls written out for the exchange, which searches of the same universe and guarantee
    /// can share; nothing for a universe too large for them.
    static std::shared_ptr<const BallTables> tablesFor(const UniverseIndex& universe, int guarantee);
    void useTables(std::shared_ptr<const BallTables> tables) { m_tables = std::move(tables); }

    struct Run {
        std::vector<std::uint64_t> best; ///< the search's tickets of the smallest covering met
        std::uint64_t steps = 0;
        WheelDesignStop stop = WheelDesignStop::TimeUp;
    };
    /// From a covering: runs the moves until the covering has `goal` tickets or fewer (a Target
    /// stop), or until stop(steps, smallest size so far), asked every few steps, gives a reason.
    template <class Stop> Run run(CoverMoves moves, std::size_t goal, Stop&& stop);

private:
    template <class Visit> void forEachDrawInBall(std::uint64_t ticket, Visit&& visit) const;

    std::uint64_t weightOf(std::uint32_t draw) const;
    /// The weight of a draw that a ticket covers: it does not grow.
    std::uint64_t coveredWeight(std::uint32_t draw) const { return m_weight.empty() ? 1 : m_weight[draw]; }
    /// The draw gains a ticket, or loses one; the losses of the tickets that cover it alone follow.
    void coverOnce(std::uint32_t draw, std::uint64_t ticket, std::uint32_t slot);
    void uncoverOnce(std::uint32_t draw, std::uint64_t ticket, std::uint32_t slot);
    /// Apart from the quick count above: what follows when the draw had no ticket or one before
    /// (`before`), or has none or one after (`after`).
    void coverChanges(std::uint32_t draw, std::uint32_t before, std::uint32_t slot);
    void uncoverChanges(std::uint32_t draw, std::uint32_t after, std::uint32_t slot);
    /// With the tables: the draw, of this weight less the step it was uncovered at, joins the
    /// uncovered draws of every ticket whose ball holds it (sign 1) or leaves them (sign -1).
    void addToScores(std::uint32_t draw, std::int64_t base, std::int64_t sign);
    void remove(std::uint32_t slot);
    std::uint32_t lightestExcept(std::uint64_t spared) const;
    void setTicket(std::uint64_t ticket, bool present);

    bool greedyByGains(DesignControl& control);
    bool greedyBySamples(DesignControl& control, unsigned threads);
    void finishWithDraws();

    void step(CoverMoves moves);
    void moveOneSwapAway();
    void moveNearestTicket();
    /// Moves the ticket of `slot`, which holds `kept` and `leaving`, to `kept` and `joining` when the
    /// annealing rule takes it.
    void tryMove(std::uint32_t slot, std::uint64_t kept, int leaving, int joining);
    void beginWeights();
    void exchange();
    std::uint64_t bestCandidate(std::uint32_t target, std::uint64_t dropped);

    static constexpr std::uint32_t kKept = TicketTable::kAbsent - 1;

    const UniverseIndex& m_universe;
    BallWalk m_balls;
    int m_guarantee;
    int m_mainCount; ///< k, the positions of a ticket
    std::uint64_t m_keys;
    std::uint64_t m_poolBits;
    std::mt19937_64 m_random;
    MoveAcceptance m_acceptance{64};
    std::shared_ptr<const BallTables> m_tables;

    std::vector<std::uint32_t> m_cover;    ///< by draw: the tickets whose ball holds it
    std::vector<std::uint64_t> m_coverXor; ///< by draw: the masks of those tickets, xor-ed
    DrawSet m_uncovered;

    std::vector<std::uint64_t> m_tickets; ///< the search's tickets, by slot
    std::vector<std::uint64_t> m_loss;    ///< by slot: the weight of the draws only that ticket covers
    std::vector<std::uint64_t> m_joined;  ///< by slot: the step it came, so ties go to the oldest
    TicketTable m_slots;                  ///< every ticket of k positions: its slot, kKept for kept ones
    std::vector<std::uint64_t> m_keptTickets;
    std::size_t m_keptCount = 0;
    std::uint32_t m_uncoveredByKept = 0;
    std::uint64_t m_step = 0;
    std::uint64_t m_lastAdded = 0;

    // The exchange's weights: a draw's weight when it was last uncovered (or for good, while it is
    // covered) and the step it was uncovered at. Empty until the exchange begins: every weight is 1.
    std::vector<std::uint64_t> m_weight;
    std::vector<std::uint64_t> m_uncoveredAt;
    /// With the tables, by ticket rank: the weight of its uncovered draws is base + m_step * count,
    /// kept as the one number base * 2^m_countBits + count, so that a draw that changes state adds to
    /// one word for each ticket of its ball. The count never passes the ball's size, and the base is
    /// at most count * m_step below 0, which leaves room for 2^(63 - m_countBits) / ball steps.
    std::vector<std::int64_t> m_scores;
    std::vector<std::uint8_t> m_present; ///< by ticket rank: a ticket already
    int m_countBits = 0;

    std::vector<std::uint32_t> m_sources;
    std::vector<std::uint32_t> m_lost;   ///< the draws the move under test takes out of reach
    std::vector<std::uint32_t> m_gained; ///< and those it brings into reach
    std::vector<std::uint64_t> m_near;   ///< uncovered draws that a candidate may cover
    std::vector<std::uint64_t> m_nearWeight;
};

template <class Stop> CoverSearch::Run CoverSearch::run(CoverMoves moves, std::size_t goal, Stop&& stop)
{
    // Steps between two looks at the clock and the caller.
    constexpr std::uint64_t kStopInterval = 64;
    if (moves == CoverMoves::Exchange) {
        beginWeights();
    }
    Run result;
    result.best = m_tickets;
    for (std::uint64_t steps = 0;; ++steps) {
        while (covers()) {
            if (m_tickets.size() < result.best.size()) {
                result.best = m_tickets;
            }
            if (size() <= goal || m_tickets.empty()) {
                result.stop = WheelDesignStop::Target;
                result.steps = steps;
                return result;
            }
            remove(lightestExcept(0));
        }
        if (steps % kStopInterval == 0) {
            if (const std::optional<WheelDesignStop> reason = stop(steps, m_keptCount + result.best.size())) {
                result.stop = *reason;
                result.steps = steps;
                return result;
            }
        }
        ++m_step;
        step(moves);
    }
}

} // namespace kw::filtration
