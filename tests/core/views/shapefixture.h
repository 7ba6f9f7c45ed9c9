#pragma once

#include "core/model/draw.h"
#include "core/model/gameshape.h"
#include "core/views/viewtable.h"
#include "views/chartdrawfixture.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace kw::testing {

/// The shapes of the games the views are tried on: five numbers and a second drum of one, five and a
/// second drum of two, seven with a bonus number, and six of 90 with a bonus and a second drum.
inline constexpr GameShape kPowerball{5, 69, 0, 1, 26};
inline constexpr GameShape kEuroMillions{5, 50, 0, 2, 12};
inline constexpr GameShape kLottoMax{7, 50, 1, 0, 0};
inline constexpr GameShape kSuperEnalotto{6, 90, 1, 1, 90};

/// A draw of any shape: its main numbers ascending, its bonus numbers in drawn order, its second
/// drum's ascending.
inline Draw shapeDraw(std::string date, std::initializer_list<int> numbers,
                      std::initializer_list<int> bonus = {}, std::initializer_list<int> second = {})
{
    Draw draw;
    draw.date = std::move(date);
    for (const int n : numbers)
        draw.numbers.push_back(static_cast<std::uint8_t>(n));
    for (const int n : bonus)
        draw.bonus.push_back(static_cast<std::uint8_t>(n));
    for (const int n : second)
        draw.second.push_back(static_cast<std::uint8_t>(n));
    return draw;
}

/// `count` daily draws of a game of the shape, newest first; the same draws on every machine.
inline DrawList shapeDraws(int count, const GameShape& shape)
{
    FixedRandom random(20240101);
    // `taken` numbers of 1..balls, the first `sorted` of them ascending.
    const auto drawn = [&random](int balls, int taken, int sorted) {
        std::vector<int> all(static_cast<std::size_t>(balls));
        for (int n = 0; n < balls; ++n)
            all[static_cast<std::size_t>(n)] = n + 1;
        for (int k = 0; k < taken; ++k)
            std::swap(all[static_cast<std::size_t>(k)],
                      all[static_cast<std::size_t>(k + random.below(balls - k))]);
        std::sort(all.begin(), all.begin() + sorted);
        all.resize(static_cast<std::size_t>(taken));
        return all;
    };
    DrawList draws;
    for (int i = count - 1; i >= 0; --i) {
        Draw draw;
        draw.date = dayAfterNewYear2006(i);
        const std::vector<int> main =
            drawn(shape.ballCount, shape.mainCount + shape.bonusCount, shape.mainCount);
        for (int k = 0; k < shape.mainCount + shape.bonusCount; ++k) {
            const auto n = static_cast<std::uint8_t>(main[static_cast<std::size_t>(k)]);
            if (k < shape.mainCount)
                draw.numbers.push_back(n);
            else
                draw.bonus.push_back(n);
        }
        if (shape.hasSecondDrum()) {
            for (const int n : drawn(shape.secondBallCount, shape.secondCount, shape.secondCount))
                draw.second.push_back(static_cast<std::uint8_t>(n));
        }
        draws.push_back(draw);
    }
    return draws;
}

/// The headings of the columns a grid shows, left to right.
inline std::vector<std::string> shownHeadings(const views::ViewTable& table)
{
    std::vector<std::string> headings;
    for (const views::ViewColumn& column : table.columns()) {
        if (column.visible)
            headings.push_back(column.heading);
    }
    return headings;
}

/// The texts of one row in the columns a grid shows, left to right.
inline std::vector<std::string> shownTexts(const views::ViewTable& table, int row)
{
    std::vector<std::string> texts;
    for (int column = 0; column < table.columnCount(); ++column) {
        if (table.column(column).visible)
            texts.push_back(table.cell(row, column).text);
    }
    return texts;
}

/// C(n, k) counted here on its own, for the expected figures the tests work out.
inline double choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    double value = 1;
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

} // namespace kw::testing
