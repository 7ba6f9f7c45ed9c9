#include "core/maintenance/official/officialfields.h"

#include "core/maintenance/drawcheck.h"
#include "core/text/quotedinput.h"

#include <cmath>
#include <cstdio>

namespace kw::maintenance {

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

} // namespace

std::string_view withoutByteOrderMark(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    return text;
}

bool splitCsvLine(std::string_view line, std::vector<std::string>& fields, char separator)
{
    fields.clear();
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        std::string field;
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (true) {
                if (i >= line.size()) {
                    return false;
                }
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            const std::size_t comma = line.find(separator, i);
            if (!trimmed(line.substr(i, comma == std::string_view::npos ? comma : comma - i)).empty()) {
                return false; // text after the closing quote
            }
            i = comma;
        } else {
            const std::size_t comma = line.find(separator, i);
            field = std::string(trimmed(line.substr(i, comma == std::string_view::npos ? comma : comma - i)));
            i = comma;
        }
        fields.push_back(std::move(field));
        if (i == std::string_view::npos) {
            return true;
        }
        ++i;
    }
}

bool readWholeField(std::string_view text, int& value)
{
    return readWholeNumber(trimmed(text), value);
}

std::string readNumberField(std::string_view field, std::string_view what, int& value)
{
    if (readWholeField(field, value)) {
        return {};
    }
    return "the " + std::string(what) + " " + quotedInput(field) + " is no whole number";
}

bool readAmountCents(std::string_view text, std::int64_t& cents)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '$') {
        text.remove_prefix(1);
    }
    std::int64_t whole = 0;
    std::size_t i = 0;
    int digits = 0;
    for (; i < text.size() && text[i] != '.'; ++i) {
        if (text[i] == ',' && digits > 0) {
            continue;
        }
        if (text[i] < '0' || text[i] > '9' || digits >= 15) {
            return false;
        }
        whole = whole * 10 + (text[i] - '0');
        ++digits;
    }
    if (digits == 0) {
        return false;
    }
    std::int64_t fraction = 0;
    if (i < text.size()) {
        const std::string_view decimals = text.substr(i + 1);
        if (decimals.empty() || decimals.size() > 2) {
            return false;
        }
        for (char c : decimals) {
            if (c < '0' || c > '9') {
                return false;
            }
            fraction = fraction * 10 + (c - '0');
        }
        if (decimals.size() == 1) {
            fraction *= 10;
        }
    }
    cents = whole * 100 + fraction;
    return true;
}

std::string isoDate(int year, int month, int day)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string slashedDate(std::string_view text, DateOrder order)
{
    int first = 0;
    int second = 0;
    int year = 0;
    if (text.size() != 10 || text[2] != '/' || text[5] != '/' || !readWholeField(text.substr(0, 2), first) ||
        !readWholeField(text.substr(3, 2), second) || !readWholeField(text.substr(6), year)) {
        return {};
    }
    const std::string date =
        order == DateOrder::DayFirst ? isoDate(year, second, first) : isoDate(year, first, second);
    return isIsoDate(date) ? date : std::string();
}

std::string isoDateFromDigits(std::string_view text)
{
    if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(0, 4)) + "-" + std::string(text.substr(4, 2)) + "-" +
           std::string(text.substr(6, 2));
}

std::string isoDateFromDayNumber(long long day, bool dates1904)
{
    // Of the 1900 system's days 1..59, day 1 is 1900-01-01; from day 61 on it counts from 1899-12-30.
    if (day < (dates1904 ? 0 : 1) || (!dates1904 && day == 60) || day > 3'000'000) {
        return {};
    }
    // Days since 1970-01-01 of the day, then the civil date of that count.
    long long days = dates1904 ? day - 24107 : day < 60 ? day - 25568 : day - 25569;
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shifted = (5 * dayOfYear + 2) / 153;
    const int dayOfMonth = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return isoDate(year, month, dayOfMonth);
}

bool sameTextIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string webPageProblem(std::string_view bytes)
{
    std::string start;
    for (char c : withoutByteOrderMark(bytes).substr(0, 4096)) {
        start += lower(c);
    }
    const std::size_t first = start.find_first_not_of(" \t\r\n");
    const bool page = (first != std::string::npos && start[first] == '<') || contains(start, "<html") ||
                      contains(start, "<!doctype html");
    if (!page) {
        return {};
    }
    if (contains(start, "cloudflare") || contains(start, "just a moment") || contains(start, "cf-chl") ||
        contains(start, "attention required")) {
        return "the site answered a Cloudflare check page, not results: try again later, or save the "
               "results from a web browser and read that file";
    }
    return "the site answered a page, not results";
}

bool readJsonWholeNumber(const JsonValue* value, std::int64_t& number, bool text)
{
    if (value == nullptr) {
        return false;
    }
    if (value->isNumber()) {
        const double v = value->toNumber();
        if (!std::isfinite(v) || v != std::floor(v) || std::fabs(v) > 9.0e15) {
            return false;
        }
        number = static_cast<std::int64_t>(v);
        return true;
    }
    if (text && value->isString()) {
        const std::string_view digits = trimmed(value->toString());
        if (digits.empty() || digits.size() > 15 ||
            digits.find_first_not_of("0123456789") != std::string::npos) {
            return false;
        }
        std::int64_t read = 0;
        for (char c : digits) {
            read = read * 10 + (c - '0');
        }
        number = read;
        return true;
    }
    return false;
}

bool readJsonAmountCents(const JsonValue* value, std::int64_t& cents)
{
    if (value == nullptr) {
        return false;
    }
    if (value->isNumber()) {
        const double v = value->toNumber();
        if (!std::isfinite(v) || v < 0 || v > 9.0e13) {
            return false;
        }
        cents = std::llround(v * 100.0);
        return true;
    }
    return value->isString() && readAmountCents(value->toString(), cents);
}

std::string jsonValueText(const JsonValue* value)
{
    if (value == nullptr) {
        return "missing";
    }
    switch (value->kind()) {
    case JsonValue::Kind::Null:
        return "null";
    case JsonValue::Kind::Bool:
        return value->toBool() ? "true" : "false";
    case JsonValue::Kind::Number: {
        char text[32];
        std::snprintf(text, sizeof text, "%.15g", value->toNumber());
        return "the number " + std::string(text);
    }
    case JsonValue::Kind::String:
        return "the text " + quotedInput(value->toString());
    case JsonValue::Kind::Array:
        return "a list";
    case JsonValue::Kind::Object:
        break;
    }
    return "an object";
}

std::string jsonText(const JsonValue& object, std::string_view name)
{
    const JsonValue* value = object.member(name);
    return value != nullptr && value->isString() ? value->toString() : std::string();
}

} // namespace kw::maintenance
