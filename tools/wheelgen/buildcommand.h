#pragma once

#include <string>
#include <vector>

namespace kw::wheelgen {

/// `build`: checks the committed data files and writes the wheel database from them.
int runBuildCommand(int argc, char** argv, const std::vector<std::string>& args);

} // namespace kw::wheelgen
