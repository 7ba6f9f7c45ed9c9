#include "core/filtration/filters/filtercontrols.h"

#include "core/filtration/filters/filterrows.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace kw::filtration {

namespace {

constexpr std::array<int, 16> kWindows6{5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};
constexpr std::array<int, 28> kWindows5{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 15, 20, 25, 30,
                                        35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100};
constexpr std::array<int, 16> kWindows4{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40};
constexpr std::array<int, 15> kWindows3{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

int indexOf(std::span<const int> entries, int value)
{
    return static_cast<int>(std::find(entries.begin(), entries.end(), value) - entries.begin());
}

const FilterRowInfo* pastRowOf(int match)
{
    for (const FilterRowInfo& row : filterRows()) {
        if (row.kind == FilterRowKind::PastDraws && row.pastMatch == match) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

std::optional<int> parseInteger(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::span<const int> pastWindowEntries(int match)
{
    switch (match) {
    case 6:
        return kWindows6;
    case 5:
        return kWindows5;
    case 4:
        return kWindows4;
    case 3:
        return kWindows3;
    default:
        return {};
    }
}

int defaultPastWindowIndex(int match)
{
    switch (match) {
    case 6:
        return indexOf(kWindows6, 60);
    case 5:
        return indexOf(kWindows5, 40);
    case 4:
        return indexOf(kWindows4, 10);
    case 3:
        return indexOf(kWindows3, 3);
    default:
        return 0;
    }
}

bool isFilterControl(std::string_view name)
{
    if (name == kToleranceCheck || name == kToleranceEdit) {
        return true;
    }
    for (const FilterRowInfo& row : filterRows()) {
        if (name == row.checkName() || (row.hasWrongBox() && name == row.wrongName())) {
            return true;
        }
        if (row.kind == FilterRowKind::PastDraws ? name == row.comboName() : name == row.editName()) {
            return true;
        }
    }
    return false;
}

FilterControls defaultFilterControls()
{
    FilterControls controls;
    controls[std::string(kToleranceEdit)] = std::to_string(kToleranceDefault);
    for (const FilterRowInfo& row : filterRows()) {
        if (row.kind == FilterRowKind::PastDraws) {
            controls[row.comboName()] = std::to_string(defaultPastWindowIndex(row.pastMatch));
        } else {
            controls[row.editName()] = std::string();
        }
    }
    return controls;
}

void resetFilterControls(FilterControls& controls)
{
    for (auto it = controls.begin(); it != controls.end();) {
        const std::string_view name = it->first;
        if (name.starts_with("chk")) {
            it = controls.erase(it);
            continue;
        }
        if (name.starts_with("txt") && name != kToleranceEdit) {
            it->second.clear();
        }
        ++it;
    }
}

bool isTicked(const FilterControls& controls, std::string_view name)
{
    const auto it = controls.find(std::string(name));
    return it != controls.end() && it->second == kTrue;
}

std::string textOf(const FilterControls& controls, std::string_view name)
{
    const auto it = controls.find(std::string(name));
    return it == controls.end() ? std::string() : it->second;
}

int toleranceOf(const FilterControls& controls)
{
    const std::optional<int> value = parseInteger(textOf(controls, kToleranceEdit));
    return value ? std::clamp(*value, kToleranceMinimum, kToleranceMaximum) : kToleranceDefault;
}

int pastWindowOf(const FilterControls& controls, int match)
{
    const FilterRowInfo* row = pastRowOf(match);
    const std::span<const int> entries = pastWindowEntries(match);
    int index = defaultPastWindowIndex(match);
    if (row != nullptr) {
        const std::optional<int> chosen = parseInteger(textOf(controls, row->comboName()));
        if (chosen && *chosen >= 0 && *chosen < static_cast<int>(entries.size())) {
            index = *chosen;
        }
    }
    return entries.empty() ? 0 : entries[static_cast<std::size_t>(index)];
}

} // namespace kw::filtration
