#include "core/views/pairs/pairtally.h"

#include "core/metrics/binomial.h"
#include "core/model/combination.h"
#include "core/model/failure.h"
#include "core/text/decimaltext.h"
#include "core/text/numbertext.h"
#include "core/views/drawshapecheck.h"
#include "core/views/frequency/frequencytally.h"

#include <stdexcept>

namespace kw::views {

namespace {

/// The sets of `size` numbers of 1..N in ascending order, and the place of each set in that order,
/// found by a look-up, so that a draw's sets are counted by their place in one table.
class SetIndex {
public:
    SetIndex(int ballCount, int size)
        : m_side(static_cast<std::size_t>(ballCount) + 1),
          m_places(m_side * m_side * (size == 2 ? 1 : m_side), -1)
    {
        for (int a = 1; a <= ballCount; ++a) {
            for (int b = a + 1; b <= ballCount; ++b) {
                if (size == 2) {
                    add({a, b, 0});
                    continue;
                }
                for (int c = b + 1; c <= ballCount; ++c) {
                    add({a, b, c});
                }
            }
        }
    }

    int count() const { return static_cast<int>(m_sets.size()); }
    const std::array<int, 3>& set(int place) const { return m_sets[static_cast<std::size_t>(place)]; }
    /// The place of an ascending set (the third number 0 for a pair).
    int placeOf(int a, int b, int c) const { return m_places[key(a, b, c)]; }

private:
    // A pair's third number is 0, so pairs need no room for a third.
    std::size_t key(int a, int b, int c) const
    {
        const std::size_t pair = static_cast<std::size_t>(a) * m_side + static_cast<std::size_t>(b);
        return c == 0 ? pair : pair * m_side + static_cast<std::size_t>(c);
    }
    void add(const std::array<int, 3>& set)
    {
        m_places[key(set[0], set[1], set[2])] = count();
        m_sets.push_back(set);
    }

    std::size_t m_side;
    std::vector<int> m_places;
    std::vector<std::array<int, 3>> m_sets;
};

} // namespace

PairChance pairChance(Pick pick, int size)
{
    return {metrics::binomial(pick.ballCount - size, pick.count - size),
            metrics::binomial(pick.ballCount, pick.count)};
}

std::vector<PairRow> tallyPairs(const DrawList& newestFirst, const PairTableRequest& request)
{
    if (request.size != 2 && request.size != 3) {
        throw Failure("a pair table lists sets of 2 or 3 numbers");
    }
    const Pick pick = request.pick;
    const bool main = request.drum == Drum::Main;
    if (main ? !isPlayable(pick)
             : pick.count < 1 || pick.count > kMaxSecondCount || pick.ballCount < pick.count ||
                   pick.ballCount > kMaxDrumBallCount) {
        throw Failure("a pair table needs the numbers of a game's drum");
    }
    if (request.size > pick.count) {
        throw Failure("the drum draws " + std::to_string(pick.count) + " numbers, too few for sets of " +
                      std::to_string(request.size));
    }
    if (request.with < 0 || request.with > pick.ballCount) {
        throw Failure("the number of the companions is outside the game's numbers");
    }
    const SetIndex sets(pick.ballCount, request.size);
    FrequencyTally tally(0, sets.count() - 1);
    const auto k = static_cast<std::size_t>(pick.count);
    int position = 0;
    for (const Draw& draw : newestFirst) {
        ++position;
        if (main) {
            requireMainNumbers(draw, pick);
        } else {
            requireSecondNumbers(draw, pick);
        }
        const auto* n = main ? draw.numbers.begin() : draw.second.begin();
        for (std::size_t a = 0; a < k; ++a) {
            for (std::size_t b = a + 1; b < k; ++b) {
                if (request.size == 2) {
                    tally.count(sets.placeOf(n[a], n[b], 0), position);
                    continue;
                }
                for (std::size_t c = b + 1; c < k; ++c) {
                    tally.count(sets.placeOf(n[a], n[b], n[c]), position);
                }
            }
        }
    }
    const int draws = position;
    tally.finish(draws);

    const PairChance chance = pairChance(pick, request.size);
    // The exact count divided once, so that the figure is the nearest to the true fraction.
    const double expected = static_cast<double>(static_cast<std::int64_t>(draws) * chance.sets) /
                            static_cast<double>(chance.draws);
    std::vector<PairRow> rows;
    for (int place = 0; place < sets.count(); ++place) {
        const std::array<int, 3>& set = sets.set(place);
        if (request.with != 0 && set[0] != request.with && set[1] != request.with &&
            (request.size < 3 || set[2] != request.with)) {
            continue;
        }
        const ValueTally& counted = tally.of(place);
        PairRow row;
        row.numbers = set;
        row.size = request.size;
        row.draws = draws;
        row.amount = counted.amount;
        row.expected = expected;
        row.nowMiss = counted.nowMiss;
        row.maxMiss = counted.maxMiss;
        rows.push_back(row);
    }
    return rows;
}

std::string pairText(const PairRow& row)
{
    std::string text;
    for (int i = 0; i < row.size; ++i) {
        if (i > 0) {
            text += '-';
        }
        appendTwoDigits(text, row.numbers[static_cast<std::size_t>(i)]);
    }
    return text;
}

std::string fourDecimals(double value)
{
    return fixedText(value, 4);
}

} // namespace kw::views
