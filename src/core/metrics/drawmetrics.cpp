#include "core/metrics/drawmetrics.h"

#include <algorithm>
#include <bit>

namespace kw::metrics {

namespace {

// The prime list ",1,2,3,5,7,11,13,17,19,23,29,31,37,41,43,47,53,59,61,67,71,73,79,83,89,"; it counts 1
// as prime.
constexpr std::array<bool, kMaxDrumBallCount + 1> kListedPrimes = [] {
    std::array<bool, kMaxDrumBallCount + 1> listed{};
    for (int n :
         {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89}) {
        listed[static_cast<std::size_t>(n)] = true;
    }
    return listed;
}();

// Both numbers of a neighbouring pair one apart are part of a run.
std::array<bool, kMaxMainCount> serialMarks(const MainNumbers& numbers)
{
    std::array<bool, kMaxMainCount> marked{};
    for (std::size_t k = 0; k + 1 < numbers.size(); ++k) {
        if (numbers[k + 1] - numbers[k] == 1) {
            marked[k] = true;
            marked[k + 1] = true;
        }
    }
    return marked;
}

// A marked number ends its run when its successor value is not among the numbers.
bool endsRun(const MainNumbers& numbers, std::size_t k)
{
    return k + 1 == numbers.size() || numbers[k + 1] != numbers[k] + 1;
}

std::array<int, 10> unitsDigitCounts(const MainNumbers& numbers)
{
    std::array<int, 10> counts{};
    for (int n : numbers) {
        ++counts[static_cast<std::size_t>(n % 10)];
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
    return n >= 0 && n <= kMaxDrumBallCount && kListedPrimes[static_cast<std::size_t>(n)];
}

DrawMetrics computeMetrics(const MainNumbers& numbers, const Boundaries& bounds)
{
    DrawMetrics m;
    const int count = static_cast<int>(numbers.size());
    const int largeFrom = bounds.ballCount - bounds.band + 1;
    for (int n : numbers) {
        m.rank.push_back(n);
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
    m.evenCount = count - m.oddCount;
    m.smallCount = count - m.bigCount;
    m.maxSpan = numbers.back() - numbers.front();

    // The differences 1..89 as bits of two words.
    std::array<std::uint64_t, 2> differences{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            const int difference = numbers[j] - numbers[i];
            differences[static_cast<std::size_t>(difference / 64)] |= std::uint64_t{1} << (difference % 64);
        }
    }
    const int distinctDifferences = std::popcount(differences[0]) + std::popcount(differences[1]);
    m.acValue = distinctDifferences - (count - 1);

    InlineList<int, kMaxMainCount - 1> slots;
    for (std::size_t k = 0; k + 1 < numbers.size(); ++k) {
        const int span = numbers[k + 1] - numbers[k];
        m.adjacentSpans.push_back(span);
        if (std::find(slots.begin(), slots.end(), span) == slots.end()) {
            slots.push_back(span);
        }
    }
    m.adjacentSpanCount = static_cast<int>(slots.size());
    m.maxAdjacentSpan = *std::max_element(m.adjacentSpans.begin(), m.adjacentSpans.end());
    m.minAdjacentSpan = *std::min_element(m.adjacentSpans.begin(), m.adjacentSpans.end());

    const auto marked = serialMarks(numbers);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (marked[k]) {
            ++m.serialCount;
            m.serialGroupCount += endsRun(numbers, k) ? 1 : 0;
        }
    }

    for (int digitCount : unitsDigitCounts(numbers)) {
        if (digitCount >= 2) {
            ++m.sameUnitsGroupCount;
            m.sameUnitsCount += digitCount;
        }
    }

    // The sum over k rounded half up.
    m.average = (m.sum + count / 2) / count;
    m.sumUnits = m.sum % 10;
    m.sumParity = m.sum % 2;
    m.sumResidue = m.sum % 3;
    m.averageParity = m.average % 2;
    m.averageResidue = m.average % 3;
    return m;
}

std::string serialText(const MainNumbers& numbers)
{
    const auto marked = serialMarks(numbers);
    std::string text;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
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

std::string sameUnitsText(const MainNumbers& numbers)
{
    const std::array<int, 10> counts = unitsDigitCounts(numbers);
    std::string text;
    for (int digit = 0; digit < 10; ++digit) {
        if (counts[static_cast<std::size_t>(digit)] < 2) {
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

int patternIndex(int c1, int c2, int mainCount)
{
    int index = c2;
    for (int j = 0; j < c1; ++j) {
        index += mainCount + 1 - j;
    }
    return index;
}

Pattern patternAt(int index, int mainCount)
{
    int c1 = 0;
    while (c1 < mainCount && index >= mainCount + 1 - c1) {
        index -= mainCount + 1 - c1;
        ++c1;
    }
    return Pattern{c1, index, mainCount - c1 - index};
}

} // namespace kw::metrics
