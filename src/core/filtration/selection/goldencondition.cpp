#include "core/filtration/selection/goldencondition.h"

#include "core/text/numbertext.h"

namespace kw::filtration {

namespace {

std::optional<int> digitAt(std::string_view text, std::size_t index)
{
    if (index >= text.size() || text[index] < '0' || text[index] > '9') {
        return std::nullopt;
    }
    return text[index] - '0';
}

std::optional<GoldenCondition::Group> parseGroup(std::string_view text)
{
    const std::size_t bar = text.find('|');
    const std::size_t dash = text.find('-');
    if (bar == std::string_view::npos || dash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> low = digitAt(text, bar + 1);
    const std::optional<int> high = digitAt(text, dash + 1);
    if (!low || !high) {
        return std::nullopt;
    }
    GoldenCondition::Group group;
    group.low = *low;
    group.high = *high;
    const std::string_view list = text.substr(0, bar);
    for (int value = 1; value <= kMaxDrumBallCount; ++value) {
        if (list.find(twoDigits(value)) != std::string_view::npos) {
            group.members |= metrics::numberBit(value);
        }
    }
    return group;
}

} // namespace

std::optional<GoldenCondition> GoldenCondition::parse(std::string_view text)
{
    GoldenCondition condition;
    if (text.empty()) {
        return condition;
    }
    while (true) {
        const std::size_t end = text.find(';');
        const std::optional<Group> group = parseGroup(text.substr(0, end));
        if (!group) {
            return std::nullopt;
        }
        condition.m_groups.push_back(*group);
        if (end == std::string_view::npos) {
            return condition;
        }
        text.remove_prefix(end + 1);
    }
}

GoldenCondition::Group GoldenCondition::Group::of(std::span<const int> numbers, int low, int high)
{
    Group group;
    for (const int number : numbers) {
        if (number >= 1 && number <= kMaxDrumBallCount) {
            group.members |= metrics::numberBit(number);
        }
    }
    group.low = low;
    group.high = high;
    return group;
}

std::vector<int> GoldenCondition::Group::numbers() const
{
    std::vector<int> numbers;
    for (int value = 1; value <= kMaxDrumBallCount; ++value) {
        if ((members >> value) & 1U) {
            numbers.push_back(value);
        }
    }
    return numbers;
}

std::string GoldenCondition::Group::text() const
{
    std::string text;
    for (const int number : numbers()) {
        if (!text.empty()) {
            text += ',';
        }
        text += twoDigits(number);
    }
    text += '|';
    text += std::to_string(low);
    text += '-';
    text += std::to_string(high);
    return text;
}

std::string GoldenCondition::text() const
{
    std::string text;
    for (const Group& group : m_groups) {
        if (!text.empty()) {
            text += ';';
        }
        text += group.text();
    }
    return text;
}

} // namespace kw::filtration
