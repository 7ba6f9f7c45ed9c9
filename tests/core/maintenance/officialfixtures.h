#pragma once

#include "core/maintenance/official/officialdraw.h"

#include <algorithm>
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

/// A draw of the seed's history of a game: its date and its numbers, ascending.
struct SeedDraw {
    std::string date;
    std::vector<int> numbers = std::vector<int>(6);
};

/// The seed's history of the game (data/seed/draws/SHORT.csv), oldest first.
inline std::vector<SeedDraw> seedHistory(const std::string& shortName)
{
    std::ifstream in(std::string(KW_SOURCE_DIR) + "/data/seed/draws/" + shortName + ".csv");
    EXPECT_TRUE(in.good()) << shortName;
    std::vector<SeedDraw> draws;
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        SeedDraw draw;
        std::getline(fields, draw.date, ',');
        for (int& number : draw.numbers) {
            std::string field;
            std::getline(fields, field, ',');
            number = std::stoi(field);
        }
        draws.push_back(std::move(draw));
    }
    return draws;
}

/// Checks that each draw read from a Mega-Sena results file is the seed's concurso of its number
/// (the seed holds concursos 1, 2 ... in order): its date, and its numbers once put in order.
inline void expectSeedsMegaSena(const kw::maintenance::OfficialReading& reading)
{
    static const std::vector<SeedDraw> seed = seedHistory("BRMEGASENA");
    for (const kw::maintenance::OfficialDraw& draw : reading.draws) {
        ASSERT_GE(draw.drawNumber, 1);
        ASSERT_LE(draw.drawNumber, int(seed.size()));
        const SeedDraw& stored = seed[std::size_t(draw.drawNumber - 1)];
        std::vector<int> numbers = draw.numbers;
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(draw.date, stored.date) << "concurso " << draw.drawNumber;
        EXPECT_EQ(numbers, stored.numbers) << "concurso " << draw.drawNumber;
        EXPECT_EQ(draw.round, 1) << "concurso " << draw.drawNumber;
        EXPECT_TRUE(draw.bonus.empty()) << "concurso " << draw.drawNumber;
    }
}

} // namespace officialtest
