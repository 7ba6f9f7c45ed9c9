#include "core/maintenance/official/ukreader.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/official/csvrows.h"
#include "core/maintenance/official/officialfields.h"
#include "core/text/quotedinput.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace kw::maintenance {

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                      "jul", "aug", "sep", "oct", "nov", "dec"};

struct Columns {
    std::size_t date = 0;
    std::array<std::size_t, 6> balls{};
    std::size_t bonus = 0;
    std::optional<std::size_t> round;
    std::optional<std::size_t> drawNumber;
};

std::optional<std::size_t> column(const std::vector<std::string>& fields, std::string_view name)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (sameTextIgnoringCase(fields[i], name)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<Columns> readHeader(const std::vector<std::string>& fields)
{
    Columns columns;
    std::vector<std::optional<std::size_t>> required = {column(fields, "DrawDate"),
                                                        column(fields, "Bonus Ball")};
    for (int b = 1; b <= 6; ++b) {
        required.push_back(column(fields, "Ball " + std::to_string(b)));
    }
    if (std::find(required.begin(), required.end(), std::nullopt) != required.end()) {
        return std::nullopt;
    }
    columns.date = *required[0];
    columns.bonus = *required[1];
    for (std::size_t b = 0; b < 6; ++b) {
        columns.balls[b] = *required[b + 2];
    }
    columns.round = column(fields, "Round");
    columns.drawNumber = column(fields, "DrawNumber");
    return columns;
}

} // namespace

std::string dateFromDayMonthName(std::string_view text)
{
    const std::size_t first = text.find('-');
    const std::size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
    if (second == std::string_view::npos || second - first != 4 || text.size() - second != 5) {
        return {};
    }
    int day = 0;
    int year = 0;
    if (first < 1 || first > 2 || !readWholeField(text.substr(0, first), day) ||
        !readWholeField(text.substr(second + 1), year)) {
        return {};
    }
    for (std::size_t m = 0; m < kMonths.size(); ++m) {
        if (sameTextIgnoringCase(text.substr(first + 1, 3), kMonths[m])) {
            const std::string date = isoDate(year, static_cast<int>(m) + 1, day);
            return isIsoDate(date) ? date : std::string();
        }
    }
    return {};
}

Expected<OfficialReading> readUkCsv(std::string_view text, const OfficialGame& game)
{
    DrawCollector collector(OfficialFormat::Uk, game, DrawCollector::Positions::Lines);
    const std::optional<Columns> headerColumns = walkHeadedCsvRows<Columns>(
        text, collector, readHeader,
        "the header of a Lotto draw history (DrawDate,Ball 1,..,Ball 6,Bonus Ball,..)", "DrawDate",
        [&](const CsvRow& row, const Columns& columns) {
            const std::vector<std::string>& fields = row.fields;
            OfficialDraw draw;
            std::string problem;
            draw.date = dateFromDayMonthName(fields[columns.date]);
            if (draw.date.empty()) {
                problem = "the draw date " + quotedInput(fields[columns.date]) +
                          " is no real date written like 18-Jun-2022";
            }
            if (problem.empty() && columns.round) {
                problem = readNumberField(fields[*columns.round], "round", draw.round);
                if (problem.empty() && draw.round < 1) {
                    problem = "the round " + quotedInput(fields[*columns.round]) + " is not 1 or more";
                }
            }
            if (problem.empty() && columns.drawNumber) {
                problem = readNumberField(fields[*columns.drawNumber], "draw number", draw.drawNumber);
            }
            for (std::size_t n = 0; n < 6 && problem.empty(); ++n) {
                problem = readNumberField(fields[columns.balls[n]], "number", draw.numbers[n]);
            }
            int bonus = 0;
            if (problem.empty()) {
                problem = readNumberField(fields[columns.bonus], "bonus ball", bonus);
                draw.bonus = {bonus};
            }
            if (!problem.empty()) {
                collector.refuse(row.line, problem);
                return;
            }
            collector.add(row.line, std::move(draw));
        });
    if (!headerColumns && !collector.refused()) {
        collector.refuse(0, "the file is empty: it holds not even the header of a Lotto draw history");
    }
    return collector.finish(headerColumns && headerColumns->round ? DrawCollector::SecondDraws::ByRound
                                                                  : DrawCollector::SecondDraws::NotMarked);
}

} // namespace kw::maintenance
