#include "setup/ScheduleDates.h"

#include "platform/OldRuntime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A piece of the date text read as a whole number; a number that does not fit the stored width
// counts as 0 rather than wrapping.
int64_t pieceValue(const QString& text, qsizetype from, qsizetype length, int64_t limit)
{
    const double v = std::trunc(plat::Val(QStringView(text).mid(std::min(from, text.size()), length)));
    if (v > static_cast<double>(limit) || v < -static_cast<double>(limit))
        return 0;
    return static_cast<int64_t>(v);
}

QString digits(int64_t value, int width)
{
    QString text = QString::number(value < 0 ? -value : value);
    if (text.size() > width)
        text = text.right(width);
    return text.rightJustified(width, u'0');
}

} // namespace

int32_t DateToDayNumber(const QString& dateText)
{
    // Month and year are 16-bit, the day 32-bit, as the dates were always read.
    int64_t month = pieceValue(dateText, 0, 2, INT16_MAX);
    const int64_t day = pieceValue(dateText, 3, 2, INT32_MAX);
    int64_t year = pieceValue(dateText, 6, -1, INT16_MAX);
    // The year starts in March, so that the leap day is the year's last day.
    if (month < 3) {
        month += 9;
        year -= 1;
    } else {
        month -= 3;
    }
    const int64_t n = ((year / 100) * 146097) / 4 + ((year % 100) * 1461) / 4 + (153 * month + 2) / 5 + day + 1721119;
    return static_cast<int32_t>(n);
}

QString DayNumberToDate(int32_t dayNumber)
{
    int64_t t = 4 * static_cast<int64_t>(dayNumber) - 6884477;
    int64_t y = (t / 146097) * 100;
    int64_t d = (t % 146097) / 4;
    t = 4 * d + 3;
    y += t / 1461;
    d = (t % 1461) / 4 + 1;
    t = 5 * d - 3;
    const int64_t m = t / 153 + 1;
    const int64_t day = (t % 153) / 5 + 1;
    const int64_t month = m > 10 ? m - 10 : m + 2;
    const int64_t year = y + m / 11;
    return MakeDateText(month, day, year);
}

QString MakeDateText(int64_t month, int64_t day, int64_t year)
{
    return digits(month, 2) + u'/' + digits(day, 2) + u'/' + digits(year, 4);
}
