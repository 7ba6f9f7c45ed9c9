#include "core/filtration/check/checkreport.h"

#include "core/text/numbertext.h"
#include "core/views/drawtext.h"

namespace kw::filtration {

namespace {

constexpr int kDateWidth = 80;
constexpr int kSmallestMatch = 3;

/// The width of the Numbers columns: six numbers have always had 130 pixels.
int numbersWidth(int mainCount)
{
    return mainCount <= 6 ? 130 : 150;
}

/// The width of the column of the tickets with m numbers: 60, and more for the counts that run high.
int matchWidth(int match)
{
    return match >= 5 ? 60 : match == 4 ? 70 : 80;
}

} // namespace

std::string checkCsv(const TicketCheck& check)
{
    const int k = check.mainCount;
    std::string text = "date,numbers";
    for (int m = k; m >= kSmallestMatch; --m) {
        text += ",match" + std::to_string(m);
    }
    text += '\n';
    for (const DrawCheck& draw : check.draws) {
        text += draw.draw.date + ',' + numbersText(draw.draw.numbers);
        for (int m = k; m >= kSmallestMatch; --m) {
            text += ',' + std::to_string(draw.hits[static_cast<std::size_t>(m)]);
        }
        text += '\n';
    }
    text += "total,";
    for (int m = k; m >= kSmallestMatch; --m) {
        text += ',' + std::to_string(check.total(m));
    }
    text += '\n';
    return text;
}

views::ViewTable checkTable(const TicketCheck& check)
{
    const int k = check.mainCount;
    std::vector<views::ViewColumn> columns{{"Date", kDateWidth}, {"Numbers", numbersWidth(k)}};
    for (int m = k; m >= kSmallestMatch; --m) {
        columns.push_back({std::to_string(m), matchWidth(m)});
    }
    const int best = static_cast<int>(columns.size());
    columns.push_back({"Best Ticket", 80});
    columns.push_back({"Best Numbers", numbersWidth(k)});
    columns.push_back({"Best Hits", 60});
    views::ViewTable table(std::move(columns));
    table.setRowCount(static_cast<int>(check.draws.size()) + 1);
    const auto matchColumn = [k](int m) { return 2 + k - m; };
    int row = 0;
    for (const DrawCheck& draw : check.draws) {
        table.cell(row, 0).text = draw.draw.date;
        if (views::sharesItsDate(check.draws, std::size_t(row),
                                 [](const DrawCheck& item) -> const Draw& { return item.draw; })) {
            table.cell(row, 0).text = views::withRoundMark(draw.draw.date, draw.draw.round);
            table.column(0).width = kDateWidth + views::kRoundMarkWidth;
        }
        table.cell(row, 1).text = numbersText(draw.draw.numbers);
        for (int m = k; m >= kSmallestMatch; --m) {
            table.cell(row, matchColumn(m)).text = std::to_string(draw.hits[static_cast<std::size_t>(m)]);
        }
        if (check.tickets > 0) {
            table.cell(row, best).text = std::to_string(draw.bestTicket);
            table.cell(row, best + 1).text = numbersText(draw.bestNumbers.numbers);
            table.cell(row, best + 2).text = std::to_string(draw.bestHits);
        }
        ++row;
    }
    table.cell(row, 0).text = "Total";
    for (int m = k; m >= kSmallestMatch; --m) {
        table.cell(row, matchColumn(m)).text = std::to_string(check.total(m));
        table.cell(row, matchColumn(m)).bold = true;
    }
    table.cell(row, 0).bold = true;
    return table;
}

} // namespace kw::filtration
