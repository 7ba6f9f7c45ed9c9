#include "core/metrics/metricsinput.h"

#include "core/metrics/drawmetrics.h"

namespace kw::metrics {

std::optional<std::string> validateBallCount(int ballCount)
{
    if (ballCount < kMinBallCount || ballCount > kMaxBallCount) {
        return "ball count " + std::to_string(ballCount) + " is out of range " +
               std::to_string(kMinBallCount) + ".." + std::to_string(kMaxBallCount);
    }
    return std::nullopt;
}

std::optional<std::string> validateNumbers(const std::array<int, 6>& numbers, int ballCount)
{
    for (int n : numbers) {
        if (n < 1 || n > ballCount) {
            return "number " + std::to_string(n) + " is out of range 1.." + std::to_string(ballCount);
        }
    }
    for (std::size_t k = 1; k < numbers.size(); ++k) {
        if (numbers[k] == numbers[k - 1]) {
            return "number " + std::to_string(numbers[k]) + " is given twice";
        }
        if (numbers[k] < numbers[k - 1]) {
            return "numbers must ascend: " + std::to_string(numbers[k]) + " follows " +
                   std::to_string(numbers[k - 1]);
        }
    }
    return std::nullopt;
}

} // namespace kw::metrics
