#pragma once

#include <string>
#include <vector>

namespace kw::wheelgen {

/// `search`: looks for small wheels offline and writes one data file per pool size.
int runSearchCommand(const std::vector<std::string>& args);

} // namespace kw::wheelgen
