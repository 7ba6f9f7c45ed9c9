#pragma once

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace kw::test {

/// The expected output kept in tests/core/output/golden/, byte for byte.
inline std::string golden(const std::string& name)
{
    std::ifstream in(std::string(KW_SOURCE_DIR) + "/tests/core/output/golden/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace kw::test
