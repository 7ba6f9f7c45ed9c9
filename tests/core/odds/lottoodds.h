#pragma once

#include "core/odds/oddstable.h"
#include "core/tickets/tierlists.h"

namespace kw::odds::testing {

using tickets::kPickSixTiers;
using tickets::operatorTiers;

/// One ticket of a Lotto 6/49 with a bonus number: a jackpot of 5,000,000, 250,000.50 for five and the
/// bonus, no prize for five, 10 for four and 5 for three; a ticket costs 3.
inline OddsParams lotto649()
{
    OddsParams params;
    params.shape = {6, 49, 1, 0, 0};
    params.tiers = operatorTiers(kPickSixTiers);
    params.prizes = {500'000'000, 25'000'050, std::nullopt, 1'000, 500};
    params.price = 300;
    return params;
}

} // namespace kw::odds::testing
