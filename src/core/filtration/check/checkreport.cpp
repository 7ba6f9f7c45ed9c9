#include "core/filtration/check/checkreport.h"

#include "core/text/numbertext.h"
#include "core/views/drawtext.h"

namespace kw::filtration {

namespace {

constexpr int kDateWidth = 80;

} // namespace

std::string checkCsv(const TicketCheck& check)
{
    std::string text = "date,numbers,match6,match5,match4,match3\n";
    for (const DrawCheck& draw : check.draws) {
        text += draw.draw.date + ',' + numbersText(sixNumbers(draw.draw));
        for (int m = 6; m >= 3; --m) {
            text += ',' + std::to_string(draw.hits[static_cast<std::size_t>(m)]);
        }
        text += '\n';
    }
    text += "total,";
    for (int m = 6; m >= 3; --m) {
        text += ',' + std::to_string(check.total(m));
    }
    text += '\n';
    return text;
}

views::ViewTable checkTable(const TicketCheck& check)
{
    views::ViewTable table({{"Date", kDateWidth},
                            {"Numbers", 130},
                            {"6", 60},
                            {"5", 60},
                            {"4", 70},
                            {"3", 80},
                            {"Best Ticket", 80},
                            {"Best Numbers", 130},
                            {"Best Hits", 60}});
    table.setRowCount(static_cast<int>(check.draws.size()) + 1);
    int row = 0;
    for (const DrawCheck& draw : check.draws) {
        table.cell(row, 0).text = draw.draw.date;
        if (views::sharesItsDate(check.draws, std::size_t(row),
                                 [](const DrawCheck& item) -> const Draw& { return item.draw; })) {
            table.cell(row, 0).text = views::withRoundMark(draw.draw.date, draw.draw.round);
            table.column(0).width = kDateWidth + views::kRoundMarkWidth;
        }
        table.cell(row, 1).text = numbersText(sixNumbers(draw.draw));
        for (int m = 6; m >= 3; --m) {
            table.cell(row, 8 - m).text = std::to_string(draw.hits[static_cast<std::size_t>(m)]);
        }
        if (check.tickets > 0) {
            table.cell(row, 6).text = std::to_string(draw.bestTicket);
            table.cell(row, 7).text = numbersText(draw.bestNumbers);
            table.cell(row, 8).text = std::to_string(draw.bestHits);
        }
        ++row;
    }
    table.cell(row, 0).text = "Total";
    for (int m = 6; m >= 3; --m) {
        table.cell(row, 8 - m).text = std::to_string(check.total(m));
        table.cell(row, 8 - m).bold = true;
    }
    table.cell(row, 0).bold = true;
    return table;
}

} // namespace kw::filtration
