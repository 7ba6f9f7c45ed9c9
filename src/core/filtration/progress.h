#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

namespace kw::filtration {

/// Receives the percent done of a long file operation, 0..97; called only when the value changes.
/// (The last percents are the caller's: showing the new result page.)
using ProgressCallback = std::function<void(int percent)>;

inline constexpr int kLastWorkPercent = 97;

/// Turns "done out of total" into percents and passes each new value on once.
class ProgressMeter {
public:
    ProgressMeter(const ProgressCallback& callback, std::uint64_t total)
        : m_callback(callback), m_total(total)
    {
        report(0);
    }

    void report(std::uint64_t done)
    {
        if (!m_callback || m_total == 0) {
            return;
        }
        const int percent = static_cast<int>(std::min(done, m_total) * kLastWorkPercent / m_total);
        if (percent != m_percent) {
            m_percent = percent;
            m_callback(percent);
        }
    }

private:
    const ProgressCallback& m_callback;
    std::uint64_t m_total;
    int m_percent = -1;
};

} // namespace kw::filtration
