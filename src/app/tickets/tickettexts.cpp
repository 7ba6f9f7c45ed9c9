#include "app/tickets/tickettexts.h"

#include "app/common/coretext.h"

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

bool hasLetter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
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
    // The captions with a word in them ("5+B"); a caption of figures ("6", "4+1") stays.
    std::map<std::string, std::string> captions;
    for (const tickets::PrizeTier& tier : tiers) {
        if (const std::string caption = tickets::prizeTierCaption(tier); hasLetter(caption)) {
            captions[caption] = shownText(tickets::prizeTierCaptionText(tier)).toStdString();
        }
    }
    for (int column = 0; column < table.columnCount(); ++column) {
        std::string& heading = table.column(column).heading;
        if (const auto caption = captions.find(heading); caption != captions.end()) {
            heading = caption->second;
        }
        for (int row = 0; row < table.rowCount(); ++row) {
            std::string& text = table.cell(row, column).text;
            // A count or an amount stays as it is written, and so does a date.
            if (table.cell(row, column).value || !hasLetter(text)) {
                continue;
            }
            const auto caption = captions.find(text);
            text = caption != captions.end() ? caption->second : shownTicketText(text).toStdString();
        }
    }
    return table;
}

} // namespace kw::app
