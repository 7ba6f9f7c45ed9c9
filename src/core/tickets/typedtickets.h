#pragma once

#include "core/model/combination.h"
#include "core/model/expected.h"

#include <string_view>
#include <vector>

namespace kw::tickets {

/// Tickets typed as the winning-number editor takes a draw, "01,06,12,20,31,46" (in any order, leading
/// zeros optional), one after another separated by line breaks, blanks or ";". Refuses the whole
/// text, naming the first ticket that is not six distinct numbers in 1..ballCount, and a text that
/// holds none.
Expected<std::vector<Combination>> parseTypedTickets(std::string_view text, int ballCount);

} // namespace kw::tickets
