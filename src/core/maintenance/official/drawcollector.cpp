#include "core/maintenance/official/drawcollector.h"

#include "core/maintenance/drawcheck.h"

#include <algorithm>
#include <map>

namespace kw::maintenance {

namespace {

std::string numbersText(const std::vector<int>& numbers)
{
    std::string text;
    for (int n : numbers) {
        text += (text.empty() ? "" : " ") + std::to_string(n);
    }
    return text;
}

// The numbers ascending, as the draw tables store them.
std::vector<int> ascending(std::vector<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The same draw, whatever order its main numbers and its second drum's are given in: both are stored
// ascending.
bool sameNumbers(const OfficialDraw& a, const OfficialDraw& b)
{
    return ascending(a.numbers) == ascending(b.numbers) && a.bonus == b.bonus &&
           ascending(a.second) == ascending(b.second);
}

int yearOf(const std::string& date)
{
    return std::stoi(date.substr(0, 4));
}

} // namespace

DrawCollector::DrawCollector(OfficialFormat format, const OfficialGame& game, Positions positions)
    : m_facts(factsOf(format)), m_game(game), m_positions(positions)
{
}

bool DrawCollector::takesDate(int position, const std::string& date)
{
    if (refused()) {
        return false;
    }
    if (!isIsoDate(date)) {
        refuse(position, "the date " + date + " is no real date");
        return false;
    }
    const int firstYear = std::max(m_facts.firstYear, kFirstDrawYear);
    if (yearOf(date) < firstYear) {
        refuse(position, "the date " + date + " is before " + std::to_string(firstYear) +
                             ", the year of the first draw of " + std::string(m_facts.game));
        return false;
    }
    if (date > m_game.today) {
        refuse(position,
               "the date " + date + " is after today, " + m_game.today + ": no draw has been held on it yet");
        return false;
    }
    return true;
}

bool DrawCollector::add(int position, OfficialDraw draw)
{
    if (!takesDate(position, draw.date)) {
        return false;
    }
    const std::vector<int> sorted = ascending(draw.numbers);
    const GameShape& shape = m_game.shape;
    if (sorted.size() != std::size_t(shape.mainCount) || !numbersProblem(sorted, shape.ballCount).empty()) {
        refuse(position, "the main numbers " + numbersText(draw.numbers) + " are not " +
                             countWord(std::size_t(std::max(shape.mainCount, 0))) +
                             " distinct numbers within 1.." + std::to_string(shape.ballCount));
        return false;
    }
    const std::size_t bonusKept = static_cast<std::size_t>(std::max(shape.bonusCount, 0));
    if (draw.bonus.size() > bonusKept) {
        draw.bonus.resize(bonusKept);
    }
    for (int bonus : draw.bonus) {
        if (std::string problem = bonusProblem(bonus, shape.ballCount); !problem.empty()) {
            refuse(position, "the bonus number " + std::to_string(bonus) + " does not fit: " + problem);
            return false;
        }
    }
    const std::size_t second = std::size_t(std::max(shape.secondCount, 0));
    if (draw.second.size() != second) {
        refuse(position, "the draw holds " + countWord(draw.second.size()) +
                             " numbers of the second drum, the game " + countWord(second));
        return false;
    }
    if (std::string problem = secondProblem(draw.second, shape.secondBallCount); !problem.empty()) {
        refuse(position, "the second drum's " + std::string(second == 1 ? "number " : "numbers ") +
                             numbersText(draw.second) + (second == 1 ? " does" : " do") +
                             " not fit: " + problem);
        return false;
    }
    m_reading.draws.push_back(std::move(draw));
    m_drawPositions.push_back(position);
    return true;
}

void DrawCollector::skip(int position, std::string reason)
{
    m_reading.skipped.push_back({position, std::move(reason)});
}

void DrawCollector::refuse(int position, std::string reason)
{
    if (refused()) {
        return;
    }
    m_outcome = Failure(position > 0 ? place(position) + ": " + reason : reason);
    m_reading.draws.clear();
    m_drawPositions.clear();
}

std::string DrawCollector::place(int position) const
{
    const char* kind = m_positions == Positions::Lines   ? "line "
                       : m_positions == Positions::Items ? "item "
                                                         : "row ";
    return kind + std::to_string(position);
}

bool DrawCollector::holdsTwoDraws(const std::string& date) const
{
    return m_facts.twoDrawsOn != nullptr && m_facts.twoDrawsOn(date);
}

std::string DrawCollector::drawsADay(const std::string& date) const
{
    const std::string game(m_facts.game);
    if (holdsTwoDraws(date)) {
        return game + " holds two draws a day";
    }
    return m_facts.twoDrawsOn == nullptr ? game + " holds one draw a day"
                                         : game + " held one draw a day on that date";
}

std::string DrawCollector::secondDrawProblem(const OfficialDraw& first, int firstPosition,
                                             const OfficialDraw& draw, SecondDraws marks) const
{
    const bool twoThen = holdsTwoDraws(draw.date);
    const bool marked = (marks == SecondDraws::ByRound && draw.round != first.round) ||
                        (marks == SecondDraws::ByDrawNumber && draw.drawNumber != first.drawNumber);
    const std::string earlier = place(firstPosition);
    if (!marked) {
        return "the draw of " + draw.date +
               (marks == SecondDraws::ByRound ? " round " + std::to_string(draw.round) : "") +
               " is given again with other numbers (first on " + earlier + ")" +
               (twoThen ? ", and the file does not mark it as a second draw of that date"
                        : "; " + drawsADay(draw.date));
    }
    if (!twoThen) {
        return "a second draw of " + draw.date + " is given (the first on " + earlier + "), and " +
               drawsADay(draw.date);
    }
    return {};
}

Expected<OfficialReading> DrawCollector::finish(SecondDraws marks)
{
    if (refused()) {
        return m_outcome.failure();
    }
    std::vector<OfficialDraw>& draws = m_reading.draws;
    std::map<std::string, std::vector<std::size_t>> byDate;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        byDate[draws[i].date].push_back(i);
    }
    std::vector<bool> repeated(draws.size(), false);
    for (auto& [date, indices] : byDate) {
        const std::size_t mostDraws = holdsTwoDraws(date) ? 2 : 1;
        std::vector<std::size_t> kept;
        for (std::size_t i : indices) {
            const OfficialDraw& draw = draws[i];
            const auto same = std::find_if(kept.begin(), kept.end(),
                                           [&](std::size_t k) { return sameNumbers(draws[k], draw); });
            if (same != kept.end()) {
                repeated[i] = true;
                skip(m_drawPositions[i], "repeats the draw of " + place(m_drawPositions[*same]));
                continue;
            }
            if (marks == SecondDraws::ByRound && draw.round > static_cast<int>(mostDraws)) {
                refuse(m_drawPositions[i],
                       "round " + std::to_string(draw.round) + " of " + date + ": " + drawsADay(date));
                return m_outcome.failure();
            }
            if (!kept.empty()) {
                // The draw it clashes with: the one of its own round or draw number, else the first.
                const auto partner = std::find_if(kept.begin(), kept.end(), [&](std::size_t k) {
                    return (marks == SecondDraws::ByRound && draws[k].round == draw.round) ||
                           (marks == SecondDraws::ByDrawNumber && draws[k].drawNumber == draw.drawNumber);
                });
                const std::size_t other = partner != kept.end() ? *partner : kept.front();
                std::string problem = secondDrawProblem(draws[other], m_drawPositions[other], draw, marks);
                if (problem.empty() && kept.size() >= mostDraws) {
                    problem = "a third draw of " + date + " is given (the others on " +
                              place(m_drawPositions[kept[0]]) + " and " + place(m_drawPositions[kept[1]]) +
                              "), and " + drawsADay(date);
                }
                if (!problem.empty()) {
                    refuse(m_drawPositions[i], problem);
                    return m_outcome.failure();
                }
            }
            kept.push_back(i);
        }
        if (marks == SecondDraws::ByRound) {
            continue;
        }
        if (marks == SecondDraws::ByDrawNumber) {
            std::stable_sort(kept.begin(), kept.end(), [&](std::size_t a, std::size_t b) {
                return draws[a].drawNumber < draws[b].drawNumber;
            });
        }
        for (std::size_t r = 0; r < kept.size(); ++r) {
            draws[kept[r]].round = static_cast<int>(r) + 1;
        }
    }
    std::vector<OfficialDraw> unique;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (!repeated[i]) {
            unique.push_back(std::move(draws[i]));
        }
    }
    draws = std::move(unique);
    std::stable_sort(m_reading.skipped.begin(), m_reading.skipped.end(),
                     [](const SkippedRecord& a, const SkippedRecord& b) { return a.position < b.position; });
    return m_reading;
}

} // namespace kw::maintenance
