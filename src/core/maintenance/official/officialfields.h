#pragma once

#include "core/text/jsonvalue.h"
#include "core/text/textlines.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kw::maintenance {

/// The small pieces of text and JSON reading the readers of the operators' results formats share.

/// The text without a UTF-8 byte order mark at its start.
std::string_view withoutByteOrderMark(std::string_view text);

/// Splits a CSV line at its commas (or at another separator, as the ';' of the French files); a field
/// may be quoted ("a, b", with "" for a quote). Blanks around a field are dropped. False when a
/// quoted field is not closed on the line.
bool splitCsvLine(std::string_view line, std::vector<std::string>& fields, char separator = ',');

/// Reads a whole number of decimal digits only, blanks around it allowed.
bool readWholeField(std::string_view text, int& value);

/// Reads a field that must hold a whole number; why it does not ("the bonus number "x" is no whole
/// number", with the field quoted), or empty.
std::string readNumberField(std::string_view field, std::string_view what, int& value);

/// Reads an amount like "$1,207,031.01", "397025.97" or "40" as hundredths of the currency unit.
bool readAmountCents(std::string_view text, std::int64_t& cents);

/// yyyy-mm-dd from the parts; not checked.
std::string isoDate(int year, int month, int day);

/// Which part of a date written with slashes comes first: "27/09/2016" (day) or "09/27/2016" (month).
enum class DateOrder { DayFirst, MonthFirst };

/// yyyy-mm-dd from dd/mm/yyyy or mm/dd/yyyy; empty when the text is not a real date written so.
std::string slashedDate(std::string_view text, DateOrder order);

/// yyyy-mm-dd from eight digits yyyymmdd; empty when the text is not eight digits.
std::string isoDateFromDigits(std::string_view text);

/// yyyy-mm-dd of a day number of a workbook, as a date cell holds it: in the 1900 date system day 1
/// is 1900-01-01 and day 61 is 1900-03-01 (day 60 is the 29 February 1900 that never was), in the 1904
/// system day 0 is 1904-01-01. Empty for a day that is none of these.
std::string isoDateFromDayNumber(long long day, bool dates1904);

bool sameTextIgnoringCase(std::string_view a, std::string_view b);

/// Why the bytes are a web page and not a results file ("the site answered a Cloudflare check page,
/// not results"), as when a site answers a download with its error or bot-check page; empty when
/// they are not an HTML page.
std::string webPageProblem(std::string_view bytes);

/// A whole number in JSON: a number without a fraction, or a text of digits ("07") where `text` is
/// allowed. False for anything else, and for a missing value (nullptr).
bool readJsonWholeNumber(const JsonValue* value, std::int64_t& number, bool text = false);

/// A JSON amount (a number, or a text of digits with an optional fraction) as hundredths.
bool readJsonAmountCents(const JsonValue* value, std::int64_t& cents);

/// A JSON value as a message names it: "missing" (nullptr), "null", "true", "the number -1", "the text
/// "07"" (quoted short), "a list" or "an object".
std::string jsonValueText(const JsonValue* value);

/// The text of a JSON string member of `object`; empty when it is missing or no string.
std::string jsonText(const JsonValue& object, std::string_view name);

} // namespace kw::maintenance
