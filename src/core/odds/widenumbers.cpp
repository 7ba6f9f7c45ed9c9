/*
 * Writes a 128-bit count in decimal, last digit first; the do-while makes zero print as "0".
 */
#include "core/odds/widenumbers.h"

namespace kw::odds {

std::string countText(DrawCount count)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(count % 10)));
        count /= 10;
    } while (count != 0);
    return digits;
}

} // namespace kw::odds
