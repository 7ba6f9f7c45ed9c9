#include "app/tickets/tickettexts.h"

#include "app/common/coretext.h"
#include "core/tickets/ticketviews.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace kw::app {

namespace {

/// A text of the ticket views kept as its English, in the user's language; any other text (a date, a
/// file's name) as it stands.
QString shownTicketText(const std::string& english)
{
    return shownText(TextSource{"Tickets", english.c_str()});
}

} // namespace

QString shownTierWords(const tickets::PrizeTier& tier)
{
    QString words;
    for (const WindowText& phrase : tickets::prizeTierPhrases(tier)) {
        std::vector<std::string> values = phrase.values();
        if (!words.isEmpty()) {
            values.front() = words.toStdString();
        }
        words = shownText(WindowText(phrase.source(), std::move(values)));
    }
    return words;
}

views::ViewTable shownTicketTable(views::ViewTable table, const tickets::TierList& tiers)
{
    std::map<std::string, std::string> captions;
    for (const tickets::PrizeTier& tier : tiers) {
        captions[tickets::prizeTierCaption(tier)] =
            shownText(tickets::prizeTierCaptionText(tier)).toStdString();
    }
    const auto shown = [&captions](std::string& text) {
        // A text without a letter is a count, a date or a caption of figures.
        if (std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); })) {
            return;
        }
        const auto caption = captions.find(text);
        text = caption != captions.end() ? caption->second : shownTicketText(text).toStdString();
    };
    for (int column = 0; column < table.columnCount(); ++column) {
        shown(table.column(column).heading);
        for (int row = 0; row < table.rowCount(); ++row) {
            views::ViewCell& cell = table.cell(row, column);
            // A count or an amount stays as it is written.
            if (!cell.value) {
                shown(cell.text);
            }
        }
    }
    return table;
}

views::ChartSpec shownBalanceChart(views::ChartSpec chart, const std::string& gameName)
{
    chart.title = shownText(tickets::balanceChartTitle(gameName)).toStdString();
    for (views::ChartSeries& series : chart.series) {
        series.name = shownTicketText(series.name).toStdString();
    }
    for (views::LegendEntry& entry : chart.legend) {
        entry.text = shownTicketText(entry.text).toStdString();
    }
    return chart;
}

} // namespace kw::app
