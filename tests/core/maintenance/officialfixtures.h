#pragma once

#include "core/maintenance/official/officialdraw.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace officialtest {

/// The day the tests read results on: after the newest draw of every sample, and fixed, so that the
/// tests read alike whatever day they run.
inline const std::string kTestDay = "2027-01-01";

/// The game of this shape, read on kTestDay.
inline kw::maintenance::OfficialGame gameOf(const kw::GameShape& shape)
{
    return {shape, kTestDay};
}

/// The six-number game of `ballCount` numbers and `bonusCount` bonus balls, read on kTestDay.
inline kw::maintenance::OfficialGame gameOf(int ballCount, int bonusCount)
{
    return gameOf(kw::GameShape{6, ballCount, bonusCount});
}

/// The bytes of a sample of an operator's results file in tests/fixtures/official.
inline std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(KW_SOURCE_DIR) + "/tests/fixtures/official/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// The text with its 1-based line `line` replaced (its line end kept), or with `replacement` put
/// before that line when `insert` is set.
inline std::string withLine(const std::string& text, int line, const std::string& replacement,
                            bool insert = false)
{
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) {
        start = text.find('\n', start) + 1;
    }
    if (insert) {
        return text.substr(0, start) + replacement + "\n" + text.substr(start);
    }
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end;
    if (end > start && text[end - 1] == '\r') {
        --end;
    }
    return text.substr(0, start) + replacement + text.substr(end);
}

/// What a test expects of one draw.
struct ExpectedDraw {
    std::string date;
    int round;
    std::vector<int> numbers;
    std::vector<int> bonus;
    int drawNumber;
    std::vector<int> second = {};
};

inline void expectDraw(const kw::maintenance::OfficialDraw& draw, const ExpectedDraw& expected,
                       const std::string& where)
{
    EXPECT_EQ(draw.date, expected.date) << where;
    EXPECT_EQ(draw.round, expected.round) << where;
    EXPECT_EQ(draw.numbers, expected.numbers) << where;
    EXPECT_EQ(draw.bonus, expected.bonus) << where;
    EXPECT_EQ(draw.drawNumber, expected.drawNumber) << where;
    EXPECT_EQ(draw.second, expected.second) << where;
}

} // namespace officialtest
