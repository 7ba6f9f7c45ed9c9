#include "workspace/operations/drawgap.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kw::workspace {

namespace {

// The newest stored dates the usual interval is taken from.
constexpr std::size_t kRhythmDraws = 100;
// A gap is a gap when it is more than this many usual intervals, and more than two weeks.
constexpr double kGapIntervals = 3.0;
constexpr qint64 kShortestGapDays = 14;
// A game with fewer draws than it takes to tell its rhythm is taken to draw once a week.
constexpr double kWeeklyDays = 7.0;

QDate dateOf(const Draw& draw)
{
    return QDate::fromString(QString::fromStdString(draw.date), Qt::ISODate);
}

// The dates of the draws, one per day, oldest first.
std::vector<QDate> daysOf(const DrawList& draws)
{
    std::vector<QDate> days;
    for (const Draw& draw : draws) {
        const QDate day = dateOf(draw);
        if (day.isValid() && (days.empty() || days.back() != day)) {
            days.push_back(day);
        }
    }
    return days;
}

// The mean interval in days over the newest `kRhythmDraws` of these days (a game that draws on
// Wednesdays and Saturdays: 3.5); 0 when there are fewer than two.
double usualInterval(const std::vector<QDate>& days)
{
    if (days.size() < 2) {
        return 0;
    }
    const std::size_t from = days.size() > kRhythmDraws ? days.size() - kRhythmDraws : 0;
    return double(days[from].daysTo(days.back())) / double(days.size() - 1 - from);
}

} // namespace

WindowText DrawGap::warning() const
{
    return {missing == 1
                ? KW_TRANSLATE_NOOP("DrawGap", "No draws between %1 and %2: about %3 is missing. Import a "
                                               "file that holds them to fill the gap.")
                : KW_TRANSLATE_NOOP("DrawGap", "No draws between %1 and %2: about %3 are missing. Import "
                                               "a file that holds them to fill the gap."),
            {after, before, std::to_string(missing)}};
}

std::optional<DrawGap> gapLeftByImport(const DrawList& stored, const DrawList& added)
{
    const std::vector<QDate> storedDays = daysOf(stored);
    std::vector<QDate> tail = daysOf(added);
    double usual = usualInterval(storedDays);
    usual = usual > 0 ? usual : usualInterval(tail);
    usual = usual > 0 ? usual : kWeeklyDays;
    if (!storedDays.empty()) {
        // Only what follows the newest stored draw: draws that fill older holes leave no gap.
        tail.erase(std::remove_if(tail.begin(), tail.end(),
                                  [&](const QDate& day) { return day <= storedDays.back(); }),
                   tail.end());
        tail.insert(tail.begin(), storedDays.back());
    }
    std::optional<DrawGap> widest;
    qint64 widestDays = 0;
    for (std::size_t i = 1; i < tail.size(); ++i) {
        const qint64 days = tail[i - 1].daysTo(tail[i]);
        if (days > widestDays && days > kShortestGapDays && double(days) > kGapIntervals * usual) {
            widestDays = days;
            widest = DrawGap{tail[i - 1].toString(Qt::ISODate).toStdString(),
                             tail[i].toString(Qt::ISODate).toStdString(),
                             std::max(1, int(std::lround(double(days) / usual)) - 1)};
        }
    }
    return widest;
}

} // namespace kw::workspace
