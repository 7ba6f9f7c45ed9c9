#include "core/text/isodate.h"

#include "core/text/wholenumber.h"

namespace kw {

bool isIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    if (!readWholeNumber(text.substr(0, 4), year) || !readWholeNumber(text.substr(5, 2), month) ||
        !readWholeNumber(text.substr(8, 2), day) || year < 1 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

} // namespace kw
