/*
 * Describes prize tiers by the matches they need, and converts them to and from short names,
 * captions and words. Reading a name consumes it from the front, part by part, and succeeds only
 * when nothing is left over. Scoring walks a list in order and stops at the first tier satisfied,
 * so the order of a list decides which prize a ticket gets.
 */
#include "core/tickets/prizetier.h"

#include <algorithm>

namespace kw::tickets {

namespace {

constexpr std::string_view kPickSixPrefix = "match";

/// A whole number at the front of text, written without a leading zero, taken off the text.
std::optional<int> takeNumber(std::string_view& text)
{
    // Three digits at most keep the value within an int; a fourth stays in the text and makes the
    // name unreadable, as "m1234" leaves "4". "0" is a number but "05" is not, so each number has
    // one spelling.
    std::size_t length = 0;
    while (length < text.size() && length < 3 && text[length] >= '0' && text[length] <= '9') {
        ++length;
    }
    if (length == 0 || (length > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(length);
    return value;
}

// The text is shortened only on a match, so a caller can try one prefix after another.
bool takePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

// The bonus count is a minimum but the second drum's is exact: "m4" takes a ticket whatever it
// matched there, "m4s0" only one that matched none.
bool PrizeTier::takes(int main, int bonusMatched, int secondMatched) const
{
    return main >= fewestMain && main <= mostMain && bonusMatched >= bonus &&
           (second < 0 || secondMatched == second);
}

bool PrizeTier::canBeMetIn(const GameShape& shape) const
{
    // Only the lower end of the range has to fit, as one winning ticket is enough. With six main
    // numbers, "m6b" can never be met, since no number of the ticket is left to match a bonus.
    const bool main = fewestMain <= mostMain && fewestMain >= 0 && fewestMain <= shape.mainCount;
    // A bonus number is matched by a number of the ticket that is no main number of the draw.
    const bool bonusNumbers = bonus <= std::min(shape.bonusCount, shape.mainCount - fewestMain);
    // A tier that asks for 0 second-drum numbers still needs a game that has such a drum.
    const bool secondNumbers = second < 0 || (shape.hasSecondDrum() && second <= shape.secondCount);
    return main && bonusNumbers && secondNumbers;
}

// Leaves out pickSixName, which operator== does compare; prizes move between differently named
// lists on this.
bool PrizeTier::sameMatchesAs(const PrizeTier& other) const
{
    return fewestMain == other.fewestMain && mostMain == other.mostMain && bonus == other.bonus &&
           second == other.second;
}

std::optional<PrizeTier> prizeTierNamed(std::string_view name)
{
    PrizeTier tier;
    // "match" is tried first because it begins with "m" too: taking "m" from "match5" would leave
    // "atch5".
    tier.pickSixName = takePrefix(name, kPickSixPrefix);
    if (!tier.pickSixName && !takePrefix(name, "m")) {
        return std::nullopt;
    }
    const std::optional<int> main = takeNumber(name);
    if (!main) {
        return std::nullopt;
    }
    tier.fewestMain = tier.mostMain = *main;
    // The upper end must be greater than the lower, so "m2-2" is refused in favour of "m2".
    if (!tier.pickSixName && takePrefix(name, "-")) {
        const std::optional<int> most = takeNumber(name);
        if (!most || *most <= *main) {
            return std::nullopt;
        }
        tier.mostMain = *most;
    }
    if (takePrefix(name, "b")) {
        tier.bonus = 1;
        // A bare "b" means one bonus number, so a written count starts at 2. An "s" straight after
        // it opens the second-drum part, as in "m5bs1", and is not read as a count.
        if (!tier.pickSixName && !name.empty() && name.front() != 's') {
            const std::optional<int> bonus = takeNumber(name);
            if (!bonus || *bonus < 2) {
                return std::nullopt;
            }
            tier.bonus = *bonus;
        }
    }
    if (!tier.pickSixName && takePrefix(name, "s")) {
        const std::optional<int> second = takeNumber(name);
        if (!second) {
            return std::nullopt;
        }
        tier.second = *second;
    }
    // Catches whatever the parts above did not take, such as the "s1" of "match5s1", where the
    // pick-six form allows no second-drum part.
    if (!name.empty()) {
        return std::nullopt;
    }
    return tier;
}

// Writes the parts in the order prizeTierNamed reads them. A count of one bonus number stays
// unwritten, because "b1" would not be read back.
std::string prizeTierName(const PrizeTier& tier)
{
    std::string name(tier.pickSixName ? kPickSixPrefix : "m");
    name += std::to_string(tier.fewestMain);
    if (tier.mostMain != tier.fewestMain) {
        name += '-' + std::to_string(tier.mostMain);
    }
    if (tier.bonus > 0) {
        name += 'b';
        if (tier.bonus > 1) {
            name += std::to_string(tier.bonus);
        }
    }
    if (tier.second >= 0) {
        name += 's' + std::to_string(tier.second);
    }
    return name;
}

namespace {

/// The tier's main numbers as its caption starts: "5", "1-2".
std::string mainCaption(const PrizeTier& tier)
{
    std::string caption = std::to_string(tier.fewestMain);
    if (tier.mostMain != tier.fewestMain) {
        caption += '-' + std::to_string(tier.mostMain);
    }
    return caption;
}

} // namespace

WindowText prizeTierCaptionText(const PrizeTier& tier)
{
    // Left empty for a tier that takes any second-drum result, so that the last placeholder adds
    // nothing; a tier needing none shows "+0".
    const std::string second = tier.second >= 0 ? '+' + std::to_string(tier.second) : std::string();
    if (tier.bonus == 1) {
        return {KW_TRANSLATE_NOOP("Tickets", "%1+B%2"), {mainCaption(tier), second}};
    }
    if (tier.bonus > 1) {
        return {KW_TRANSLATE_NOOP("Tickets", "%1+%2B%3"),
                {mainCaption(tier), std::to_string(tier.bonus), second}};
    }
    // Figures only: nothing to translate.
    return {{"", "%1"}, {mainCaption(tier) + second}};
}

std::string prizeTierCaption(const PrizeTier& tier)
{
    return prizeTierCaptionText(tier).english();
}

std::vector<WindowText> prizeTierPhrases(const PrizeTier& tier)
{
    const std::string fewest = std::to_string(tier.fewestMain);
    const std::string most = std::to_string(tier.mostMain);
    // The noun follows the upper end of the range: "1 number" and "0 or 1 number", but "1 or 2
    // numbers".
    const bool one = tier.mostMain == 1;
    std::vector<WindowText> phrases;
    if (tier.mostMain == tier.fewestMain) {
        phrases.emplace_back(one ? KW_TRANSLATE_NOOP("Tickets", "%1 number")
                                 : KW_TRANSLATE_NOOP("Tickets", "%1 numbers"),
                             std::vector{fewest});
    } else if (tier.mostMain == tier.fewestMain + 1) {
        phrases.emplace_back(one ? KW_TRANSLATE_NOOP("Tickets", "%1 or %2 number")
                                 : KW_TRANSLATE_NOOP("Tickets", "%1 or %2 numbers"),
                             std::vector{fewest, most});
    } else {
        phrases.emplace_back(KW_TRANSLATE_NOOP("Tickets", "%1 to %2 numbers"), std::vector{fewest, most});
    }
    // Each further phrase takes the words before it as its %1.
    if (tier.bonus == 1) {
        // The empty first value holds the place of the words before it, which the caller fills in.
        phrases.emplace_back(KW_TRANSLATE_NOOP("Tickets", "%1 + bonus"), std::vector<std::string>{{}});
    } else if (tier.bonus > 1) {
        phrases.emplace_back(KW_TRANSLATE_NOOP("Tickets", "%1 + %2 bonus numbers"),
                             std::vector<std::string>{{}, std::to_string(tier.bonus)});
    }
    if (tier.second == 0) {
        phrases.emplace_back(KW_TRANSLATE_NOOP("Tickets", "%1, none of the second drum"),
                             std::vector<std::string>{{}});
    } else if (tier.second > 0) {
        phrases.emplace_back(KW_TRANSLATE_NOOP("Tickets", "%1 + %2 of the second drum"),
                             std::vector<std::string>{{}, std::to_string(tier.second)});
    }
    return phrases;
}

// Builds the sentence from the inside out: for "m5b" the first phrase gives "5 numbers", which
// becomes %1 of the next and gives "5 numbers + bonus".
std::string prizeTierWords(const PrizeTier& tier)
{
    std::string words;
    for (const WindowText& phrase : prizeTierPhrases(tier)) {
        std::vector<std::string> values = phrase.values();
        // The first phrase has nothing before it and must keep its own first value, the count of
        // main numbers.
        if (!words.empty()) {
            values.front() = words;
        }
        words = WindowText(phrase.source(), std::move(values)).english();
    }
    return words;
}

// With "m5b" ahead of "m5", five numbers and the bonus reach the first and five alone the second.
// In the reverse order "m5" would take both, as its bonus minimum is 0.
std::optional<std::size_t> tierReached(const TierList& tiers, int main, int bonusMatched, int secondMatched)
{
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (tiers[i].takes(main, bonusMatched, secondMatched)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<TierList> tiersNamed(std::string_view names)
{
    TierList tiers;
    while (!names.empty()) {
        const std::size_t blank = names.find(' ');
        const std::string_view name = names.substr(0, blank);
        // At the last name there is no blank to skip, so the whole rest is dropped; this ends the
        // loop.
        names.remove_prefix(blank == std::string_view::npos ? names.size() : blank + 1);
        // Leading or doubled blanks yield empty names, which are skipped. A text of blanks alone
        // gives an empty list, not a failure.
        if (name.empty()) {
            continue;
        }
        const std::optional<PrizeTier> tier = prizeTierNamed(name);
        if (!tier) {
            return std::nullopt;
        }
        tiers.push_back(*tier);
    }
    return tiers;
}

} // namespace kw::tickets
