#pragma once

#include "core/maintenance/official/officialdraw.h"

#include <string>
#include <string_view>

namespace kw::maintenance {

/// Reads the National Lottery's Lotto draw-history CSV in any of its layouts: header `DrawDate,Ball
/// 1,..,Ball 6,Bonus Ball,Ball Set,Machine,DrawNumber`, with a quoted `Raffles` column (2014-2019),
/// or with `Round` after the date and a `Guaranteed Millionaire Maker` column (since 2026-06-10, when
/// each draw date got two rounds). Columns are found by their names; dates are written 18-Jun-2022;
/// the rows run newest first and are given in that order, each round a draw of its own. Every row has
/// as many fields as the header.
Expected<OfficialReading> readUkCsv(std::string_view text, const OfficialGame& game);

/// yyyy-mm-dd from the UK files' `18-Jun-2022`; empty when the text is not a date written so.
std::string dateFromDayMonthName(std::string_view text);

} // namespace kw::maintenance
