#pragma once

#include <filesystem>
#include <string>

namespace kw::filtration {

/// Throws Failure "<action> <path>: <the system's text for error>", e.g.
/// "Cannot write /x/zhtemp.tmp.part: No space left on device". An error of 0 reads as EIO.
[[noreturn]] void throwFileError(const std::string& action, const std::filesystem::path& path, int error);

} // namespace kw::filtration
