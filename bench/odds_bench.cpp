// The draws in which a set of tickets wins, counted over every draw: random sets of 10, 100 and 1,000
// tickets of Lotto 6/49, 100 of Powerball (the second drum decides the low tiers), 20 of Oz Lotto
// (three supplementary numbers decide "3 + supplementary") and 100 of a 6/60 game, on all cores.

#include "benchsupport.h"
#include "core/odds/ticketsetdraws.h"
#include "core/tickets/tierlists.h"

#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

namespace {

using namespace kw::odds;
using kw::tickets::TierList;
using kw::tickets::tiersNamed;

WideMask randomNumbers(std::mt19937& engine, int n, int size)
{
    std::vector<int> numbers(static_cast<std::size_t>(n));
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), engine);
    WideMask mask = 0;
    for (int i = 0; i < size; ++i) {
        mask |= bitOf(numbers[static_cast<std::size_t>(i)]);
    }
    return mask;
}

} // namespace

int main()
{
    struct Case {
        const char* name;
        DrawShape shape;
        const char* tiers;
        int tickets;
    };
    const Case cases[] = {
        {"Lotto 6/49, 10 tickets", {6, 49, 1, 0, 0}, "match6 match5b match5 match4 match3", 10},
        {"Lotto 6/49, 100 tickets", {6, 49, 1, 0, 0}, "match6 match5b match5 match4 match3", 100},
        {"Lotto 6/49, 1,000 tickets", {6, 49, 1, 0, 0}, "match6 match5b match5 match4 match3", 1000},
        {"6/60, 100 tickets", {6, 60, 2, 0, 0}, "match6 match5b match5 match4 match3", 100},
        {"Powerball, 100 tickets", {5, 69, 0, 1, 26}, "m5s1 m5s0 m4s1 m4s0 m3s1 m3s0 m2s1 m1s1 m0s1", 100},
        {"Oz Lotto, 20 tickets", {7, 47, 3, 0, 0}, "m7 m6b m6 m5b m5 m4 m3b", 20},
    };
    for (const Case& c : cases) {
        std::mt19937 engine(20260316);
        std::vector<PlayedTicket> tickets;
        for (int t = 0; t < c.tickets; ++t) {
            tickets.push_back({randomNumbers(engine, c.shape.ballCount, c.shape.mainCount),
                               randomNumbers(engine, c.shape.secondBallCount, c.shape.secondCount)});
        }
        const TierList tiers = *tiersNamed(c.tiers);
        DrawCount won = 0;
        const double cpuBefore = kw::bench::cpuSeconds();
        const double milliseconds = kw::bench::medianMilliseconds(3, [&] {
            won = drawsWinningAny(c.shape, tiers, tickets);
            return static_cast<std::size_t>(won != 0);
        });
        std::printf("%s: %.0f ms (%.0f ms of processor time a run), any prize in %s of %s draws\n", c.name,
                    milliseconds, (kw::bench::cpuSeconds() - cpuBefore) * 1000 / 3, countText(won).c_str(),
                    countText(c.shape.allDraws()).c_str());
    }
    return 0;
}
