#include "core/filtration/filters/filtersettings.h"

#include <algorithm>
#include <optional>

namespace kw::filtration {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

unsigned digitBits(std::string_view text)
{
    unsigned bits = 0;
    for (const char c : text) {
        if (isDigit(c)) {
            bits |= 1U << (c - '0');
        }
    }
    return bits;
}

} // namespace

std::optional<std::size_t> plainDecimal(std::string_view piece)
{
    if (piece.empty() || piece.size() > 3 || (piece.size() > 1 && piece.front() == '0')) {
        return std::nullopt;
    }
    std::size_t value = 0;
    for (const char c : piece) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value < ValueSet().size() ? std::optional(value) : std::nullopt;
}

std::optional<ValueRun> valueRun(std::string_view piece)
{
    const std::size_t dash = piece.find('-');
    if (dash == std::string_view::npos) {
        const std::optional<std::size_t> value = plainDecimal(piece);
        return value ? std::optional<ValueRun>({*value, *value}) : std::nullopt;
    }
    const std::optional<std::size_t> first = plainDecimal(piece.substr(0, dash));
    const std::optional<std::size_t> last = plainDecimal(piece.substr(dash + 1));
    if (!first || !last || *last < *first) {
        return std::nullopt;
    }
    return ValueRun{*first, *last};
}

ValueSet parseValueList(std::string_view list)
{
    ValueSet values;
    while (true) {
        const std::size_t comma = list.find(',');
        if (const std::optional<ValueRun> run = valueRun(list.substr(0, comma))) {
            for (std::size_t value = run->first; value <= run->last; ++value) {
                values.set(value);
            }
        }
        if (comma == std::string_view::npos) {
            return values;
        }
        list.remove_prefix(comma + 1);
    }
}

std::string compactValueList(std::string_view list)
{
    const ValueSet values = parseValueList(list);
    std::string text;
    const auto add = [&text](std::size_t first, std::size_t last) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(first);
        if (last >= first + 2) {
            text += '-' + std::to_string(last);
        } else if (last == first + 1) {
            text += ',' + std::to_string(last);
        }
    };
    for (std::size_t value = 0; value < values.size(); ++value) {
        if (!values.test(value)) {
            continue;
        }
        std::size_t last = value;
        while (last + 1 < values.size() && values.test(last + 1)) {
            ++last;
        }
        add(value, last);
        value = last;
    }
    return text;
}

std::vector<NumberUnitsEntry> parseNumberUnits(std::string_view text)
{
    std::vector<NumberUnitsEntry> entries;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty()) {
            const std::size_t bar = piece.find('|');
            const std::string_view digits =
                bar == std::string_view::npos ? std::string_view() : piece.substr(0, bar);
            const std::string_view counts = bar == std::string_view::npos ? piece : piece.substr(bar + 1);
            entries.push_back(
                {digitBits(digits), digitBits(counts), counts.find("-W") != std::string_view::npos});
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return entries;
}

int FilterSettings::pastDrawsNeeded() const
{
    int needed = 0;
    for (const PastRow& row : past) {
        if (row.enabled) {
            needed = std::max(needed, row.window);
        }
    }
    return needed;
}

Expected<FilterSettings> filterSettingsOf(const FilterOptions& options)
{
    FilterSettings settings;
    for (int metric = 0; metric < kFilterMetricCount; ++metric) {
        const FilterRowInfo& info = rowOfMetric(static_cast<FilterMetric>(metric));
        if (const FilterRowOptions& row = options[info]; row.on) {
            settings.valueRows.push_back({info.metric, row.wrong, parseValueList(row.text)});
        }
    }
    for (const FilterRowInfo& info : filterRows()) {
        const FilterRowOptions& row = options[info];
        if (!row.on) {
            continue;
        }
        switch (info.kind) {
        case FilterRowKind::AdvNumbers: {
            std::optional<GoldenCondition> condition = GoldenCondition::parse(row.text);
            if (!condition) {
                return Failure(std::string(kBadAdvNumbersMessage));
            }
            settings.advNumbers = {true, row.wrong, std::move(*condition)};
            break;
        }
        case FilterRowKind::NumberUnits:
            settings.numberUnitsEnabled = true;
            settings.numberUnits = parseNumberUnits(row.text);
            break;
        case FilterRowKind::PastDraws:
            settings.past[pastIndex(info.pastMatch)] = {true, row.wrong, row.window};
            break;
        case FilterRowKind::ValueList:
        case FilterRowKind::SecondDrum:
            break;
        }
    }
    if (options.secondDrum.on) {
        settings.secondDrum = {true, options.secondDrum.wrong, parseValueList(options.secondDrum.text)};
    }
    settings.toleranceEnabled = options.toleranceOn;
    settings.tolerance = options.tolerance;
    return settings;
}

} // namespace kw::filtration
