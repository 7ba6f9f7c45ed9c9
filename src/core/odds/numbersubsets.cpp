/*
 * Lists the set bits of a mask by testing each from 0 up to kLargestNumber.
 */
#include "core/odds/numbersubsets.h"

namespace kw::odds {

std::vector<int> numbersOf(WideMask mask)
{
    std::vector<int> numbers;
    for (int n = 0; n <= kLargestNumber; ++n) {
        if ((mask >> n) & 1) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

} // namespace kw::odds
