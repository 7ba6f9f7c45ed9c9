#include "core/metrics/drawmetrics.h"

#include <algorithm>

namespace kw::metrics {

namespace {

// The prime list ",1,2,3,5,7,11,13,17,19,23,29,31,37,41,43,47,53,59,61," as bits; it counts 1 as prime.
constexpr std::uint64_t kListedPrimes = [] {
    std::uint64_t bits = 0;
    for (int n : {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61}) {
        bits |= std::uint64_t{1} << n;
    }
    return bits;
}();

// Both numbers of a neighbouring pair one apart are part of a run.
std::array<bool, 6> serialMarks(const Combination& numbers)
{
    std::array<bool, 6> marked{};
    for (int k = 0; k < 5; ++k) {
        if (numbers[k + 1] - numbers[k] == 1) {
            marked[k] = true;
            marked[k + 1] = true;
        }
    }
    return marked;
}

// A marked number ends its run when its successor value is not among the six.
bool endsRun(const Combination& numbers, int k)
{
    return k == 5 || numbers[k + 1] != numbers[k] + 1;
}

std::array<int, 10> unitsDigitCounts(const Combination& numbers)
{
    std::array<int, 10> counts{};
    for (int n : numbers) {
        ++counts[n % 10];
    }
    return counts;
}

} // namespace

Boundaries boundariesFor(int ballCount)
{
    Boundaries bounds;
    bounds.ballCount = ballCount;
    bounds.big = ballCount / 2;
    bounds.band = ballCount / 3 + (ballCount % 3 == 2 ? 1 : 0);
    return bounds;
}

bool isListedPrime(int n)
{
    return n >= 0 && n < 64 && ((kListedPrimes >> n) & 1) != 0;
}

DrawMetrics computeMetrics(const Combination& numbers, const Boundaries& bounds)
{
    DrawMetrics m;
    const int largeFrom = bounds.ballCount - bounds.band + 1;
    for (int k = 0; k < 6; ++k) {
        const int n = numbers[k];
        m.rank[k] = n;
        m.sum += n;
        if (n % 2 == 1) {
            ++m.oddCount;
            m.oddSum += n;
        } else {
            m.evenSum += n;
        }
        if (n > bounds.big) {
            ++m.bigCount;
            m.bigSum += n;
        } else {
            m.smallSum += n;
        }
        if (isListedPrime(n)) {
            ++m.primeCount;
        }
        switch (n % 3) {
        case 0:
            ++m.type0Count;
            m.type0Sum += n;
            break;
        case 1:
            ++m.type1Count;
            m.type1Sum += n;
            break;
        default:
            ++m.type2Count;
            m.type2Sum += n;
            break;
        }
        if (n <= bounds.band) {
            ++m.smallBandCount;
            m.smallBandSum += n;
        } else if (n < largeFrom) {
            ++m.middleBandCount;
            m.middleBandSum += n;
        } else {
            ++m.largeBandCount;
            m.largeBandSum += n;
        }
        m.remainderSum3 += n % 3;
        m.remainderSum4 += n % 4;
        m.remainderSum5 += n % 5;
        m.remainderSum6 += n % 6;
        m.remainderSum10 += n % 10;
        m.numberUnits = static_cast<std::uint16_t>(m.numberUnits | (1u << (n % 10)));
    }
    m.evenCount = 6 - m.oddCount;
    m.smallCount = 6 - m.bigCount;
    m.maxSpan = numbers[5] - numbers[0];

    std::array<bool, kMaxBallCount> differenceSeen{};
    int distinctDifferences = 0;
    for (int i = 0; i < 6; ++i) {
        for (int j = i + 1; j < 6; ++j) {
            bool& seen = differenceSeen[numbers[j] - numbers[i]];
            distinctDifferences += seen ? 0 : 1;
            seen = true;
        }
    }
    m.acValue = distinctDifferences - 5;

    std::array<int, 5> slots{};
    for (int k = 0; k < 5; ++k) {
        const int span = numbers[k + 1] - numbers[k];
        m.adjacentSpans[k] = span;
        if (std::find(slots.begin(), slots.begin() + m.adjacentSpanCount, span) ==
            slots.begin() + m.adjacentSpanCount) {
            slots[m.adjacentSpanCount++] = span;
        }
    }
    m.maxAdjacentSpan = *std::max_element(m.adjacentSpans.begin(), m.adjacentSpans.end());
    m.minAdjacentSpan = *std::min_element(m.adjacentSpans.begin(), m.adjacentSpans.end());

    const std::array<bool, 6> marked = serialMarks(numbers);
    for (int k = 0; k < 6; ++k) {
        if (marked[k]) {
            ++m.serialCount;
            m.serialGroupCount += endsRun(numbers, k) ? 1 : 0;
        }
    }

    for (int count : unitsDigitCounts(numbers)) {
        if (count >= 2) {
            ++m.sameUnitsGroupCount;
            m.sameUnitsCount += count;
        }
    }

    m.average = (m.sum + 3) / 6;
    m.sumUnits = m.sum % 10;
    m.sumParity = m.sum % 2;
    m.sumResidue = m.sum % 3;
    m.averageParity = m.average % 2;
    m.averageResidue = m.average % 3;
    return m;
}

std::string serialText(const Combination& numbers)
{
    const std::array<bool, 6> marked = serialMarks(numbers);
    std::string text;
    for (int k = 0; k < 6; ++k) {
        if (marked[k]) {
            text += std::to_string(numbers[k]);
            text += endsRun(numbers, k) ? '|' : ',';
        }
    }
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

std::string sameUnitsText(const Combination& numbers)
{
    const std::array<int, 10> counts = unitsDigitCounts(numbers);
    std::string text;
    for (int digit = 0; digit < 10; ++digit) {
        if (counts[digit] < 2) {
            continue;
        }
        if (!text.empty()) {
            text += '|';
        }
        bool first = true;
        for (int n : numbers) {
            if (n % 10 == digit) {
                if (!first) {
                    text += ',';
                }
                text += std::to_string(n);
                first = false;
            }
        }
    }
    return text;
}

int patternIndex(int c1, int c2)
{
    int index = c2;
    for (int j = 0; j < c1; ++j) {
        index += 7 - j;
    }
    return index;
}

Pattern patternAt(int index)
{
    int c1 = 0;
    while (c1 < 6 && index >= 7 - c1) {
        index -= 7 - c1;
        ++c1;
    }
    return Pattern{c1, index, 6 - c1 - index};
}

} // namespace kw::metrics
