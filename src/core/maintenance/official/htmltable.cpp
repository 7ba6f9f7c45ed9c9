/*
 * Turns the first table of a page into rows of cell texts in one forward pass. readHtmlTable cuts
 * the page into tags and the text between them and feeds both to TableBuilder, which gathers the
 * raw text of the open cell and cleans it only when that cell ends. The encoding is settled once
 * for the whole page before the pass, and cellText depends on that answer. A depth counter keeps
 * nested tables apart: their text joins the outer cell, but their row and cell tags are ignored.
 */
#include "core/maintenance/official/htmltable.h"

#include <algorithm>
#include <cstdint>

namespace kw::maintenance {

namespace {

// The most rows and columns one cell may span, as browsers take them.
constexpr int kMostRowSpan = 65534;
constexpr int kMostColumnSpan = 1000;

// Changes ASCII letters only, whatever the locale, so the bytes of other characters stay as they
// are.
char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// `start` must be in lower case already, as only the text is lowered. `at` may not lie past the
// end of the text, or the unsigned subtraction would wrap round.
bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view start)
{
    if (text.size() - at < start.size()) {
        return false;
    }
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (lower(text[at + i]) != start[i]) {
            return false;
        }
    }
    return true;
}

// The high bits of the first byte give the length of each character, and the bytes after it must
// look like 10xxxxxx. A Latin-1 0xE9 followed by an ASCII letter fails: it announces three bytes,
// and the letter is no continuation.
bool isValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80           ? 1
                                   : (byte >> 5) == 0x6  ? 2
                                   : (byte >> 4) == 0xE  ? 3
                                   : (byte >> 3) == 0x1E ? 4
                                                         : 0;
        // Length 0 is a byte that can start no character; the other test catches a character cut
        // off by the end of the text.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

void appendUtf8(std::string& out, std::uint32_t code)
{
    // Zero, the surrogates and codes past the last Unicode character become the replacement
    // character, so that a bad numeric reference cannot make the output invalid UTF-8.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = 0xFFFD;
    }
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // For 0xE9 this gives 0xC3 (0xC0 with 0xE9 >> 6 = 3), then 0xA9 (0x80 with the low six
        // bits, 0x29).
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The character of the reference that starts at text[at] ('&'), and how many bytes it takes; 0 bytes
// when it is none the program reads (the '&' then stands for itself).
std::size_t readReference(std::string_view text, std::size_t at, std::uint32_t& code)
{
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '#') {
        ++i;
        const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
        i += hex ? 1 : 0;
        std::uint32_t value = 0;
        const std::size_t digits = i;
        // Eight digits at most, so the value fits 32 bits in either base; appendUtf8 deals with
        // those too large to be characters.
        for (; i < text.size() && i - digits < 8; ++i) {
            const char c = lower(text[i]);
            const int digit = c >= '0' && c <= '9'          ? c - '0'
                              : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                            : -1;
            if (digit < 0) {
                break;
            }
            value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        }
        if (i == digits) {
            return 0;
        }
        code = value;
        // The semicolon is counted only when it is there: "&#233;" takes 6 bytes, "&#233" before a
        // blank takes 5.
        return i - at + (i < text.size() && text[i] == ';' ? 1 : 0);
    }
    struct Named {
        std::string_view name;
        std::uint32_t code;
    };
    // No name here is the beginning of another, so their order does not matter. They are compared
    // in exact case.
    static constexpr Named kNames[] = {{"nbsp", 0xA0}, {"amp", '&'},  {"lt", '<'},
                                       {"gt", '>'},    {"quot", '"'}, {"apos", '\''}};
    for (const Named& named : kNames) {
        if (text.substr(i, named.name.size()) != named.name) {
            continue;
        }
        // Old pages leave the semicolon out ("&nbsp"), and browsers read the name all the same.
        const std::size_t end = i + named.name.size();
        code = named.code;
        return end - at + (end < text.size() && text[end] == ';' ? 1 : 0);
    }
    return 0;
}

// The text of a cell as the table gives it: references read, blanks run together, none at either end.
std::string cellText(std::string_view raw, bool latin1)
{
    std::string text;
    bool blank = false;
    // A blank is only remembered, and written once another character follows it. Blanks at either
    // end therefore vanish and runs become one: " 12 &nbsp; 7 " gives "12 7".
    const auto put = [&](std::uint32_t code) {
        if (code == ' ' || code == 0xA0 || (code < 0x80 && isBlank(static_cast<char>(code)))) {
            blank = !text.empty();
            return;
        }
        if (blank) {
            text += ' ';
            blank = false;
        }
        appendUtf8(text, code);
    };
    for (std::size_t i = 0; i < raw.size();) {
        std::uint32_t code = 0;
        if (raw[i] == '&') {
            if (const std::size_t length = readReference(raw, i, code); length > 0) {
                put(code);
                i += length;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(raw[i]);
        // In Latin-1 the value of a byte is its character code, so it can go through `put` as it
        // is: 0xE9 comes out as two bytes of UTF-8, and 0xA0 counts as a blank.
        if (byte < 0x80 || latin1) {
            put(byte);
            ++i;
            continue;
        }
        // A character of UTF-8 (checked beforehand) goes through whole.
        std::size_t end = i + 1;
        while (end < raw.size() && (static_cast<unsigned char>(raw[end]) & 0xC0) == 0x80) {
            ++end;
        }
        // These bytes bypass `put`, so a blank still waiting has to be written here.
        if (blank) {
            text += ' ';
            blank = false;
        }
        text.append(raw.substr(i, end - i));
        i = end;
    }
    return text;
}

// One tag of the page.
struct Tag {
    std::string name; ///< in lower case; empty for a comment, a declaration or a stray '<'
    bool closing = false;
    std::string_view attributes = {};
    std::size_t end = 0; ///< just past its '>'
};

// Reads the tag that starts at page[at] ('<').
Tag readTag(std::string_view page, std::size_t at)
{
    Tag tag;
    // Comments are handled first because they may hold '>' and quotes; one that is never closed
    // takes the rest of the page.
    if (page.substr(at, 4) == "<!--") {
        const std::size_t close = page.find("-->", at + 4);
        tag.end = close == std::string_view::npos ? page.size() : close + 3;
        return tag;
    }
    std::size_t i = at + 1;
    if (i < page.size() && page[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < page.size() && isLetterOrDigit(page[i])) {
        tag.name += lower(page[i++]);
    }
    // A declaration such as "<!DOCTYPE html>" has no name either but is read on to its '>'. The
    // caller tells it from a stray '<' by `end`, which for the latter is just one past the '<'.
    if (i == nameStart && !(i < page.size() && (page[i] == '!' || page[i] == '?'))) {
        tag.end = at + 1; // a '<' that opens no tag is text
        return tag;
    }
    // Up to the '>' that is not inside a quoted value.
    const std::size_t attributes = i;
    // The quote character that opened a value is kept until the same one closes it, so the '>' in
    // title="a > b" does not end the tag.
    char quote = 0;
    for (; i < page.size(); ++i) {
        if (quote != 0) {
            quote = page[i] == quote ? 0 : quote;
        } else if (page[i] == '"' || page[i] == '\'') {
            quote = page[i];
        } else if (page[i] == '>') {
            break;
        }
    }
    tag.attributes = page.substr(attributes, i - attributes);
    // A tag without its '>' runs to the end of the page, and `end` must not point past it.
    tag.end = std::min(i + 1, page.size());
    return tag;
}

// The value of a whole-number attribute (rowspan="2", colspan=3) within 1..most; 1 when it is not
// given, `most` for 0 ("to the end").
int spanOf(std::string_view attributes, std::string_view name, int most)
{
    std::string lowered;
    for (char c : attributes) {
        lowered += lower(c);
    }
    // A find may be the tail of a longer name, or a name without '=', so the search goes on until
    // one is followed by a value.
    for (std::size_t at = lowered.find(name); at != std::string::npos; at = lowered.find(name, at + 1)) {
        if (at > 0 && isLetterOrDigit(lowered[at - 1])) {
            continue;
        }
        std::size_t i = at + name.size();
        while (i < lowered.size() && isBlank(lowered[i])) {
            ++i;
        }
        if (i >= lowered.size() || lowered[i] != '=') {
            continue;
        }
        ++i;
        while (i < lowered.size() && (isBlank(lowered[i]) || lowered[i] == '"' || lowered[i] == '\'')) {
            ++i;
        }
        long value = 0;
        const std::size_t digits = i;
        // Stopping once the value passes `most` keeps a long run of digits from overflowing.
        for (; i < lowered.size() && lowered[i] >= '0' && lowered[i] <= '9' && value <= most; ++i) {
            value = value * 10 + (lowered[i] - '0');
        }
        // A value that does not start with a digit, such as colspan="" or colspan="-2", counts as
        // not given.
        if (i == digits) {
            return 1;
        }
        // With `most` at 1000, "0" and "2000" both give 1000, and "3" gives 3.
        return value == 0 ? most : static_cast<int>(std::min<long>(value, most));
    }
    return 1;
}

// Builds the rows of the table cell by cell.
class TableBuilder {
public:
    explicit TableBuilder(bool latin1) : m_latin1(latin1) {}

    // Ends the row before it, since a page may leave out `</tr>`. The position goes up for each
    // row started, so the rows kept still carry their place in the page when rows without text are
    // dropped.
    void startRow()
    {
        endRow();
        ++m_position;
        m_inRow = true;
        m_column = 0;
        // The columns that cells of the rows above still cover in this one.
        m_covered.assign(m_coveredRowsLeft.size(), false);
        // m_covered is a copy for this row, taken while the counters go down by one. The row's own
        // cells can then raise the counters for the rows below without seeming to be covered
        // themselves. A cell with rowspan 3 leaves 2 here, which covers the next two rows.
        for (std::size_t c = 0; c < m_coveredRowsLeft.size(); ++c) {
            if (m_coveredRowsLeft[c] > 0) {
                m_covered[c] = true;
                --m_coveredRowsLeft[c];
            }
        }
    }

    void startCell(int rowSpan, int columnSpan)
    {
        // The cell before must end first, as endCell still needs its spans and raw text, which are
        // overwritten below. This also serves pages that leave out `</td>`.
        endCell();
        if (!m_inRow) {
            startRow();
        }
        m_inCell = true;
        m_rowSpan = rowSpan;
        m_columnSpan = columnSpan;
        m_raw.clear();
    }

    void text(std::string_view raw)
    {
        // Text between the cells of a row, or outside its rows, belongs to no cell and is dropped.
        if (m_inCell) {
            m_raw.append(raw);
        }
    }

    void endCell()
    {
        if (!m_inCell) {
            return;
        }
        m_inCell = false;
        // Steps over the columns taken from above: if column 0 is covered, the first cell written
        // in this row lands in column 1, after an empty one.
        while (m_column < m_covered.size() && m_covered[m_column]) {
            place({});
        }
        const std::size_t first = m_column;
        place(cellText(m_raw, m_latin1));
        // The text has filled the first column, so colspan 3 adds two empty cells.
        for (int k = 1; k < m_columnSpan; ++k) {
            place({});
        }
        // The counters grow with the widest row met and never shrink, as a narrow row must not
        // lose the cover of the columns to its right.
        if (m_coveredRowsLeft.size() < m_column) {
            m_coveredRowsLeft.resize(m_column, 0);
        }
        for (std::size_t c = first; c < m_column; ++c) {
            // This row is already filled, hence the 1 taken off. The larger count wins where a
            // wide cell reaches a column that a longer cell above still covers.
            m_coveredRowsLeft[c] = std::max(m_coveredRowsLeft[c], m_rowSpan - 1);
        }
    }

    // Does nothing when no row is open, so `</tr>`, the next `<tr>` and the end of the page can
    // each call it.
    void endRow()
    {
        endCell();
        if (!m_inRow) {
            return;
        }
        m_inRow = false;
        const bool holdsText =
            std::any_of(m_row.begin(), m_row.end(), [](const std::string& cell) { return !cell.empty(); });
        if (holdsText) {
            m_table.rows.push_back({m_position, std::move(m_row)});
        }
        // The row may have been moved from, so it is cleared to be surely empty for the next one.
        m_row.clear();
    }

    // Empty cells made by spans count as well, and so do those of rows dropped for lack of text.
    bool tooLarge() const { return m_cells > kMostTableCells; }
    // Moves the table out, so it is called once, after the last endRow.
    ResultsTable take() { return std::move(m_table); }

private:
    void place(std::string text)
    {
        m_row.push_back(std::move(text));
        ++m_column;
        ++m_cells;
    }

    bool m_latin1;
    ResultsTable m_table;
    std::vector<std::string> m_row;
    std::vector<int> m_coveredRowsLeft; ///< by column: the rows below that a cell above still covers
    std::vector<bool> m_covered;        ///< by column: covered in this row by a cell above
    std::size_t m_column = 0;
    std::size_t m_cells = 0;
    int m_position = 0;
    bool m_inRow = false;
    bool m_inCell = false;
    int m_rowSpan = 1;
    int m_columnSpan = 1;
    std::string m_raw;
};

Failure tooLargeFailure()
{
    return Failure("the page's table holds more than " + std::to_string(kMostTableCells) +
                   " cells, more than any results table");
}

} // namespace

Expected<ResultsTable> readHtmlTable(std::string_view page)
{
    // One byte sequence that is not UTF-8 makes the whole page Latin-1.
    TableBuilder table(!isValidUtf8(page));
    int depth = 0; // of tables, the results' one being 1
    bool found = false;
    std::size_t i = 0;
    while (i < page.size()) {
        const std::size_t open = page.find('<', i);
        if (depth > 0) {
            // Inline tags add nothing between the pieces of text, so "<b>1</b>2" becomes "12".
            table.text(page.substr(i, (open == std::string_view::npos ? page.size() : open) - i));
        }
        if (open == std::string_view::npos) {
            break;
        }
        const Tag tag = readTag(page, open);
        i = tag.end;
        if (tag.name.empty()) {
            // A stray '<' goes back into the cell as text, while comments and declarations leave
            // no trace.
            if (depth > 0 && tag.end == open + 1) {
                table.text("<");
            }
            continue;
        }
        // A '<' in a script or style sheet opens no tag, so only the closing tag of the same name
        // is looked for. When it is missing, the rest of the page is passed over.
        if (!tag.closing && (tag.name == "script" || tag.name == "style")) {
            // Their text is no text of the page.
            std::size_t close = i;
            while ((close = page.find("</", close)) != std::string_view::npos &&
                   !startsWithIgnoringCase(page, close + 2, tag.name)) {
                close += 2;
            }
            i = close == std::string_view::npos ? page.size() : readTag(page, close).end;
            continue;
        }
        if (tag.name == "table") {
            if (!tag.closing) {
                found = true;
                ++depth;
            } else if (depth > 0 && --depth == 0) {
                break;
            }
            continue;
        }
        if (depth != 1) {
            continue;
        }
        if (tag.name == "tr") {
            if (tag.closing) {
                table.endRow();
            } else {
                table.startRow();
            }
        } else if (tag.name == "td" || tag.name == "th") {
            if (tag.closing) {
                table.endCell();
            } else {
                table.startCell(spanOf(tag.attributes, "rowspan", kMostRowSpan),
                                spanOf(tag.attributes, "colspan", kMostColumnSpan));
            }
        } else if (tag.name == "br" || tag.name == "p" || tag.name == "div") {
            // These break the line on the screen, so a blank must part the texts around them:
            // "1<br>2" is "1 2", not "12".
            table.text(" ");
        }
        if (table.tooLarge()) {
            return tooLargeFailure();
        }
    }
    if (!found) {
        return Failure("the page holds no table");
    }
    // Ends a cell and row still open when the page or table stops without closing them. That can
    // add cells, so the limit is tested once more.
    table.endRow();
    if (table.tooLarge()) {
        return tooLargeFailure();
    }
    return table.take();
}

} // namespace kw::maintenance
