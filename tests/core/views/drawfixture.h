#pragma once

#include "core/model/draw.h"

#include <string>

namespace kw::testing {

inline Draw makeDraw(std::string date, int a1, int a2, int a3, int a4, int a5, int a6)
{
    Draw draw;
    draw.date = std::move(date);
    draw.numbers = {static_cast<std::uint8_t>(a1), static_cast<std::uint8_t>(a2),
                    static_cast<std::uint8_t>(a3), static_cast<std::uint8_t>(a4),
                    static_cast<std::uint8_t>(a5), static_cast<std::uint8_t>(a6)};
    return draw;
}

/// Draws dated 2006-01-01, 2006-01-02 ... whose first number tells them apart (1 for the first).
inline DrawList numberedDraws(int count)
{
    DrawList draws;
    for (int i = 0; i < count; ++i) {
        std::string date = "2006-01-";
        if (i + 1 < 10)
            date += '0';
        date += std::to_string(i + 1);
        draws.push_back(makeDraw(date, i + 1, 41, 42, 43, 44, 45));
    }
    return draws;
}

} // namespace kw::testing
