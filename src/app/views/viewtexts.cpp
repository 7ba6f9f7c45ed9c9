/*
 * Turns the core's English view texts into the user's language by way of shownText(), working on
 * copies or new strings so that the core's own table and chart stay English.
 */
#include "app/views/viewtexts.h"

#include "app/common/coretext.h"
#include "core/views/analysistext.h"

#include <QStringList>

namespace kw::app {

QString shownViewText(const std::string& english)
{
    return shownText(views::analysisText(english));
}

QString shownNote(const views::ViewTable& table)
{
    if (table.noteSentences().empty())
        return QString::fromStdString(table.note());
    QStringList sentences;
    for (const WindowText& sentence : table.noteSentences())
        sentences << shownText(sentence);
    return sentences.join(QLatin1Char(' '));
}

views::ChartSpec shownChart(views::ChartSpec chart)
{
    const auto shown = [](std::string& text) {
        if (!text.empty())
            text = shownViewText(text).toStdString();
    };
    // With an empty marked title, chart.title stays as the caller set it.
    if (chart.titleText.source().english[0] != '\0')
        chart.title = shownText(chart.titleText).toStdString();
    for (views::ChartSeries& series : chart.series)
        shown(series.name);
    for (views::LegendEntry& entry : chart.legend)
        shown(entry.text);
    return chart;
}

} // namespace kw::app
