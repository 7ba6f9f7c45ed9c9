#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/text/jsonvalue.h"

namespace kw::maintenance {

/// Reads the Korean Lotto 6/45 results of dhlottery's `selectPstLt645Info` service: `data.list[]`
/// (or that list alone), one draw per item oldest first: `ltEpsd` (the draw number), `ltRflYmd`
/// (yyyymmdd), `tm1WnNo`..`tm6WnNo`, the bonus number `bnsWnNo` and, per prize rank 1..5, the
/// winners `rnkNWnNope` and the amount paid each `rnkNWnAmt` (in won). Items are counted from 1.
Expected<OfficialReading> readDhLotteryJson(const JsonValue& results, const OfficialGame& game);

} // namespace kw::maintenance
