#pragma once

#include "core/filtration/combinations/record.h"
#include "core/filtration/filters/filteroptions.h"
#include "core/filtration/filters/filterrows.h"
#include "core/metrics/drawmetrics.h"
#include "core/model/combination.h"

#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace kw::filtration::test {

/// The value a filter row's metric takes, as the full metric computation finds it.
inline int referenceValue(FilterMetric metric, const metrics::DrawMetrics& m)
{
    switch (metric) {
    case FilterMetric::MaxNumber:
        return m.rank.back();
    case FilterMetric::MinNumber:
        return m.rank[0];
    case FilterMetric::OddCount:
        return m.oddCount;
    case FilterMetric::BigCount:
        return m.bigCount;
    case FilterMetric::PrimeCount:
        return m.primeCount;
    case FilterMetric::Sum:
        return m.sum;
    case FilterMetric::SumUnits:
        return m.sum % 10;
    case FilterMetric::RemainderSum10:
        return m.remainderSum10;
    case FilterMetric::MaxSpan:
        return m.maxSpan;
    case FilterMetric::Type0Count:
        return m.type0Count;
    case FilterMetric::Type1Count:
        return m.type1Count;
    case FilterMetric::Type2Count:
        return m.type2Count;
    case FilterMetric::LargeBandCount:
        return m.largeBandCount;
    case FilterMetric::MiddleBandCount:
        return m.middleBandCount;
    case FilterMetric::SmallBandCount:
        return m.smallBandCount;
    case FilterMetric::RemainderSum3:
        return m.remainderSum3;
    case FilterMetric::RemainderSum4:
        return m.remainderSum4;
    case FilterMetric::RemainderSum5:
        return m.remainderSum5;
    case FilterMetric::RemainderSum6:
        return m.remainderSum6;
    case FilterMetric::Average:
        return (m.sum + static_cast<int>(m.rank.size()) / 2) / static_cast<int>(m.rank.size());
    case FilterMetric::AcValue:
        return m.acValue;
    case FilterMetric::SerialCount:
        return m.serialCount;
    case FilterMetric::SerialGroupCount:
        return m.serialGroupCount;
    case FilterMetric::SameUnitsCount:
        return m.sameUnitsCount;
    case FilterMetric::SameUnitsGroupCount:
        return m.sameUnitsGroupCount;
    case FilterMetric::MaxAdjacentSpan:
        return m.maxAdjacentSpan;
    case FilterMetric::MinAdjacentSpan:
        return m.minAdjacentSpan;
    case FilterMetric::AdjacentSpanCount:
        return m.adjacentSpanCount;
    case FilterMetric::Numbers:
    case FilterMetric::Type012:
    case FilterMetric::SmallMiddleLarge:
        break; // no filter row tests these
    }
    return -1;
}

/// The filter rules applied the plain way, one record and one row at a time, to the rows' texts:
/// the list membership by text, the metrics of the full metric computation, the Adv Numbers groups
/// and the number-units entries cut from their texts, the past draws compared one by one, and the
/// Second Drum row's list read as text. The engine must agree with it on every record of any shape.
class ReferenceFilter {
public:
    ReferenceFilter(const FilterOptions& options, int ballCount, std::vector<MainNumbers> newestFirst)
        : m_options(options), m_bounds(metrics::boundariesFor(ballCount)), m_past(std::move(newestFirst))
    {
    }
    ReferenceFilter(const FilterOptions& options, int ballCount, std::span<const Combination> newestFirst)
        : ReferenceFilter(options, ballCount,
                          std::vector<MainNumbers>(newestFirst.begin(), newestFirst.end()))
    {
    }

    bool keeps(const Combination& a) const { return keeps(Record::of(a)); }

    bool keeps(const Record& record) const
    {
        const MainNumbers& a = record.numbers;
        const metrics::DrawMetrics m = metrics::computeMetrics(a, m_bounds);
        int wrong = 0;
        const auto failed = [&](const FilterRowOptions& row) {
            if (!row.wrong) {
                return true;
            }
            ++wrong;
            return false;
        };
        for (int order = 0; order < kFilterMetricCount; ++order) {
            const FilterRowInfo& info = rowOfMetric(static_cast<FilterMetric>(order));
            const FilterRowOptions& row = m_options[info];
            if (!row.on) {
                continue;
            }
            const std::string list = "," + row.text + ",";
            const std::string value = "," + std::to_string(referenceValue(info.metric, m)) + ",";
            if (list.find(value) == std::string::npos && failed(row)) {
                return false;
            }
        }
        if (const FilterRowOptions& adv = row("SRedN");
            adv.on && !advNumbersHold(a, adv.text) && failed(adv)) {
            return false;
        }
        if (const FilterRowOptions& units = row("SRedW");
            units.on && !numberUnitsHold(a, units.text, wrong)) {
            return false;
        }
        if (!pastDrawsHold(a, wrong)) {
            return false;
        }
        if (const FilterRowOptions& second = m_options.secondDrum;
            second.on && !record.second.empty() && !secondDrumHolds(record.second, second.text) &&
            failed(second)) {
            return false;
        }
        return !(m_options.toleranceOn && wrong > m_options.tolerance);
    }

private:
    const FilterRowOptions& row(const std::string& mnemonic) const
    {
        return m_options[*findFilterRow(mnemonic)];
    }

    static bool secondDrumHolds(const SecondNumbers& second, const std::string& text)
    {
        const std::string list = "," + text + ",";
        for (const std::uint8_t n : second) {
            if (list.find("," + std::to_string(n) + ",") == std::string::npos) {
                return false;
            }
        }
        return true;
    }

    static bool advNumbersHold(const MainNumbers& a, std::string text)
    {
        while (!text.empty()) {
            const std::size_t end = text.find(';');
            const std::string group = text.substr(0, end);
            const std::string list = group.substr(0, group.find('|'));
            const int low = group[group.find('|') + 1] - '0';
            const int high = group[group.find('-') + 1] - '0';
            int count = 0;
            for (const std::uint8_t n : a) {
                char form[8];
                std::snprintf(form, sizeof form, "%.2d", n);
                count += list.find(form) != std::string::npos ? 1 : 0;
            }
            if (count < low || count > high) {
                return false;
            }
            text = end == std::string::npos ? std::string() : text.substr(end + 1);
        }
        return true;
    }

    bool numberUnitsHold(const MainNumbers& a, std::string text, int& wrong) const
    {
        while (!text.empty()) {
            const std::size_t end = text.find(';');
            const std::string entry = text.substr(0, end);
            text = end == std::string::npos ? std::string() : text.substr(end + 1);
            if (entry.empty()) {
                continue;
            }
            const std::string digits = entry.substr(0, entry.find('|'));
            const std::string counts = entry.substr(entry.find('|') + 1);
            bool marked[10] = {};
            for (const std::uint8_t n : a) {
                if (digits.find(static_cast<char>('0' + n % 10)) != std::string::npos) {
                    marked[n % 10] = true;
                }
            }
            int c = 0;
            for (const bool m : marked) {
                c += m ? 1 : 0;
            }
            if (counts.find(static_cast<char>('0' + c)) == std::string::npos) {
                if (counts.find("-W") == std::string::npos) {
                    return false;
                }
                ++wrong;
            }
        }
        return true;
    }

    /// The rows of (=6) .. (>=3) compare k, k - 1, k - 2 and k - 3 numbers in a game of k.
    bool pastDrawsHold(const MainNumbers& a, int& wrong) const
    {
        const int k = static_cast<int>(a.size());
        struct Row {
            int match;
            const FilterRowOptions& options;
            bool flag = false;
        };
        Row rows[] = {{3, row("SHisR3")}, {5, row("SHisR5")}, {4, row("SHisR4")}, {6, row("SHisR6")}};
        for (std::size_t j = 0; j < m_past.size(); ++j) {
            int common = 0;
            for (const std::uint8_t d : m_past[j]) {
                for (const std::uint8_t n : a) {
                    common += d == n ? 1 : 0;
                }
            }
            for (Row& past : rows) {
                if (past.options.on && !past.flag && past.options.window >= static_cast<int>(j) + 1) {
                    const int match = k - (6 - past.match);
                    past.flag = match == k ? m_past[j] == a : common >= match;
                }
            }
        }
        for (const Row& past : rows) {
            if (past.options.on && past.flag) {
                if (!past.options.wrong) {
                    return false;
                }
                ++wrong;
            }
        }
        return true;
    }

    FilterOptions m_options;
    metrics::Boundaries m_bounds;
    std::vector<MainNumbers> m_past;
};

} // namespace kw::filtration::test
