#include "core/views/rangeselectors.h"

#include "core/text/isodate.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace kw::views {

namespace {

struct PairRule {
    std::string_view firstDate;                       // dates before it are left out; empty takes all
    std::function<bool(const std::string&)> fromTest; // the From default is the newest date passing it
};

bool before(const std::string& date, std::string_view limit)
{
    return date < limit;
}

RangePair makePair(const std::vector<std::string>& datesNewestFirst, const PairRule& rule)
{
    RangePair pair;
    for (auto it = datesNewestFirst.rbegin(); it != datesNewestFirst.rend(); ++it) {
        if (rule.firstDate.empty() || *it >= rule.firstDate) {
            pair.dates.push_back(*it);
        }
    }
    if (pair.dates.empty()) {
        return pair;
    }
    pair.toIndex = static_cast<int>(pair.dates.size()) - 1;
    pair.fromIndex = 0;
    if (rule.fromTest) {
        for (int i = pair.toIndex; i >= 0; --i) {
            if (rule.fromTest(pair.dates[static_cast<std::size_t>(i)])) {
                pair.fromIndex = i;
                break;
            }
        }
    }
    return pair;
}

} // namespace

RangeSelectors fillRangeSelectors(const std::vector<std::string>& datesNewestFirst, RangeFillVariant variant)
{
    const auto before2006 = [](const std::string& d) { return before(d, "2006-01-01"); };
    const auto upTo2006 = [](const std::string& d) { return d <= "2006-01-01"; };
    const auto before2005 = [](const std::string& d) { return before(d, "2005-01-01"); };

    PairRule base{"", before2006};
    PairRule advanced{"", before2006};
    switch (variant) {
    case RangeFillVariant::StartUp:
        base.firstDate = "2005-01-01";
        advanced.firstDate = "2002-01-01";
        break;
    case RangeFillVariant::GameSwitch:
        base = {"2005-01-01", upTo2006};
        advanced = {"2002-01-01", before2005};
        break;
    case RangeFillVariant::AfterDrawChange:
        break;
    }
    const PairRule whole{"", nullptr};

    RangeSelectors selectors;
    selectors[kBasePair] = makePair(datesNewestFirst, base);
    selectors[kStatisticalPair] = makePair(datesNewestFirst, whole);
    selectors[kAdvancedPair] = makePair(datesNewestFirst, advanced);
    selectors[kFrequencyPair] = makePair(datesNewestFirst, whole);
    return selectors;
}

RangeIndices keepRangeOrdered(const std::vector<std::string>& dates, RangeIndices selected, RangeEnd changed)
{
    const int count = static_cast<int>(dates.size());
    if (selected.fromIndex < 0 || selected.toIndex < 0 || selected.fromIndex >= count ||
        selected.toIndex >= count) {
        return selected;
    }
    if (dates[static_cast<std::size_t>(selected.fromIndex)] >
        dates[static_cast<std::size_t>(selected.toIndex)]) {
        if (changed == RangeEnd::From) {
            selected.toIndex = count - 1;
        } else {
            selected.fromIndex = 0;
        }
    }
    return selected;
}

namespace {

/// Days since 1970-01-01 of a yyyy-mm-dd date (the civil calendar's day count).
long long dayNumber(int year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::optional<long long> dayNumberOf(std::string_view text)
{
    std::string iso(text);
    if (iso.size() == 8 && iso.find('-') == std::string::npos) {
        iso = iso.substr(0, 4) + '-' + iso.substr(4, 2) + '-' + iso.substr(6, 2);
    }
    if (!isIsoDate(iso)) {
        return std::nullopt;
    }
    return dayNumber(std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2)));
}

} // namespace

std::optional<int> nearestDateIndex(const std::vector<std::string>& dates, std::string_view typed)
{
    const std::optional<long long> wanted = dayNumberOf(typed);
    if (!wanted) {
        return std::nullopt;
    }
    std::optional<int> nearest;
    long long nearestDistance = 0;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        const std::optional<long long> day = dayNumberOf(dates[i]);
        if (!day) {
            continue;
        }
        const long long distance = *day > *wanted ? *day - *wanted : *wanted - *day;
        const bool later = !nearest || dates[i] > dates[static_cast<std::size_t>(*nearest)];
        if (!nearest || distance < nearestDistance || (distance == nearestDistance && later)) {
            nearest = static_cast<int>(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace kw::views
