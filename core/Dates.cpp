#include "core/Dates.h"

#include "core/State.h"
#include "platform/Clock.h"
#include "platform/OldRuntime.h"

#include <QDate>
#include <QStringList>

#include <array>
#include <optional>
#include <cmath>

namespace {

const QString kNoDate = QStringLiteral("00/00/0000");

bool allDigits(const QString& text, int minLength, int maxLength)
{
    if (text.size() < minLength || text.size() > maxLength)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// A month-first date, "m/d/yyyy" with slashes or dashes; an invalid QDate when it is none.
QDate readMonthFirst(const QString& text)
{
    const QStringList parts = text.trimmed().split(text.contains(u'-') ? u'-' : u'/');
    if (parts.size() != 3 || !allDigits(parts[0], 1, 2) || !allDigits(parts[1], 1, 2) || !allDigits(parts[2], 4, 4))
        return {};
    return QDate(parts[2].toInt(), parts[0].toInt(), parts[1].toInt());
}

} // namespace

void FormatWeekDate()
{
    const QString mm = WeekDate.mid(0, 2);
    const QString dd = WeekDate.mid(3, 2);
    const QString yyyy = WeekDate.mid(6, 4);
    DateText = LeagueConst.EuroDates != 0 ? dd + u'/' + mm + u'/' + yyyy : mm + u'/' + dd + u'/' + yyyy;
}

QString MonthAbbrev(QString& dateText)
{
    static const std::array<const char*, 12> names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (dateText.size() != 10)
        dateText = QStringLiteral("mm/dd/yyyy");
    const QString month = dateText.left(2);
    if (allDigits(month, 2, 2)) {
        const int m = month.toInt();
        if (m >= 1 && m <= 12)
            return QString::fromLatin1(names[m - 1]);
    }
    return QStringLiteral("?MonthName?");
}

void ComputeAge()
{
    if (BirthDateText.trimmed().isEmpty() || BirthDateText == kNoDate || BirthDateText.contains(u'_')) {
        AgeYears = 0;
        BirthDateText = kNoDate;
        return;
    }
    const QDate birthday = readMonthFirst(BirthDateText);
    if (!birthday.isValid()) {
        BirthDateText = kNoDate;
        return;
    }
    const qint64 days = birthday.daysTo(plat::today());
    AgeYears = static_cast<float>(std::floor(static_cast<double>(days) / 365.25));
}

namespace {

std::optional<int> wholeNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > 4)
        return std::nullopt;
    int v = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

} // namespace

// Older editions wrote dates with dashes ("10-12-2004", "10-12-04"); they become "10/12/2004".
// A text that is no such date stays as it is.
QString SlashDate(const QString& text)
{
    const QList<QStringView> parts = QStringView(text).trimmed().split(u'-');
    if (parts.size() != 3)
        return text;
    auto a = wholeNumber(parts[0]), b = wholeNumber(parts[1]), c = wholeNumber(parts[2]);
    if (!a || !b || !c)
        return text;
    int month = *a, day = *b, year = *c;
    if (parts[0].size() == 4) { // year first
        year = *a;
        month = *b;
        day = *c;
    } else if (parts[2].size() <= 2) {
        year += year < 30 ? 2000 : 1900;
    }
    if (!QDate(year, month, day).isValid())
        return text;
    return MonthFirstDate(month, day, year);
}

QString MonthFirstDate(int month, int day, int year)
{
    return plat::Format(month, u"00") + u'/' + plat::Format(day, u"00") + u'/' + plat::Format(year, u"0");
}

QString FormatDateText(const QString& text, bool dayFirst)
{
    const QDate date = readMonthFirst(text);
    if (!date.isValid())
        return text;
    return dayFirst ? MonthFirstDate(date.day(), date.month(), date.year())
                    : MonthFirstDate(date.month(), date.day(), date.year());
}
