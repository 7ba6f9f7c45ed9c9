#include "core/metrics/metricsinput.h"

#include "core/model/failure.h"

#include <string>

namespace kw::metrics {

namespace {

void requireInRange(const char* what, int value, int first, int last)
{
    if (value < first || value > last) {
        throw Failure(std::string(what) + " " + std::to_string(value) + " is out of range " +
                      std::to_string(first) + ".." + std::to_string(last));
    }
}

} // namespace

void requireDescribable(Pick pick)
{
    requireInRange("main count", pick.count, kMinMainCount, kMaxMainCount);
    requireInRange("ball count", pick.ballCount, minBallCount(pick.count), kMaxDrumBallCount);
}

void requireSetOfGame(std::span<const int> numbers, int ballCount)
{
    for (int n : numbers) {
        requireInRange("number", n, 1, ballCount);
    }
    for (std::size_t k = 1; k < numbers.size(); ++k) {
        if (numbers[k] == numbers[k - 1]) {
            throw Failure("number " + std::to_string(numbers[k]) + " is given twice");
        }
        if (numbers[k] < numbers[k - 1]) {
            throw Failure("numbers must ascend: " + std::to_string(numbers[k]) + " follows " +
                          std::to_string(numbers[k - 1]));
        }
    }
}

} // namespace kw::metrics
