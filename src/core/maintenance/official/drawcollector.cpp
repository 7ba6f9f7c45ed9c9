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

bool sameNumbers(const OfficialDraw& a, const OfficialDraw& b)
{
    return a.numbers == b.numbers && a.bonus == b.bonus && a.second == b.second;
}

} // namespace

DrawCollector::DrawCollector(const GameShape& shape, Positions positions)
    : m_shape(shape), m_positions(positions)
{
}

bool DrawCollector::add(int position, OfficialDraw draw)
{
    if (refused()) {
        return false;
    }
    if (!isIsoDate(draw.date)) {
        refuse(position, "the date " + draw.date + " is no real date");
        return false;
    }
    std::vector<int> sorted = draw.numbers;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.size() != std::size_t(m_shape.mainCount) ||
        !numbersProblem(sorted, m_shape.ballCount).empty()) {
        refuse(position, "the main numbers " + numbersText(draw.numbers) + " are not " +
                             countWord(std::size_t(std::max(m_shape.mainCount, 0))) +
                             " distinct numbers within 1.." + std::to_string(m_shape.ballCount));
        return false;
    }
    if (draw.bonus.size() > static_cast<std::size_t>(std::max(m_shape.bonusCount, 0))) {
        draw.bonus.resize(static_cast<std::size_t>(std::max(m_shape.bonusCount, 0)));
    }
    for (int bonus : draw.bonus) {
        if (std::string problem = bonusProblem(bonus, m_shape.ballCount); !problem.empty()) {
            refuse(position, "the bonus number " + std::to_string(bonus) + " does not fit: " + problem);
            return false;
        }
    }
    const std::size_t second = std::size_t(std::max(m_shape.secondCount, 0));
    if (draw.second.size() != second) {
        refuse(position, "the draw holds " + countWord(draw.second.size()) +
                             " numbers of the second drum, the game " + countWord(second));
        return false;
    }
    if (std::string problem = secondProblem(draw.second, m_shape.secondBallCount); !problem.empty()) {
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
    return (m_positions == Positions::Lines ? "line " : "item ") + std::to_string(position);
}

Expected<OfficialReading> DrawCollector::finish(bool roundsGiven)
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
        std::vector<std::size_t> kept;
        for (std::size_t i : indices) {
            const OfficialDraw& draw = draws[i];
            const auto same = std::find_if(kept.begin(), kept.end(), [&](std::size_t k) {
                if (roundsGiven) {
                    return draws[k].round == draw.round;
                }
                return draw.drawNumber != 0 ? draws[k].drawNumber == draw.drawNumber
                                            : draws[k].drawNumber == 0 && sameNumbers(draws[k], draw);
            });
            if (same == kept.end()) {
                kept.push_back(i);
                continue;
            }
            const std::string earlier = place(m_drawPositions[*same]);
            if (!sameNumbers(draws[*same], draw)) {
                refuse(m_drawPositions[i],
                       "the draw of " + date + (roundsGiven ? " round " + std::to_string(draw.round) : "") +
                           " is given again with other numbers (first on " + earlier + ")");
                return m_outcome.failure();
            }
            repeated[i] = true;
            skip(m_drawPositions[i], "repeats the draw of " + earlier);
        }
        if (roundsGiven) {
            continue;
        }
        const bool numbered =
            std::all_of(kept.begin(), kept.end(), [&](std::size_t k) { return draws[k].drawNumber != 0; });
        if (numbered) {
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
