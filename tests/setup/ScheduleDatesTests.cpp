// Week dates as day numbers.
#include "setup/ScheduleDates.h"

#include <gtest/gtest.h>

#include <QDate>

// Checks the conversion between MM/dd/yyyy text and day numbers in both directions. Fixed examples
// cover adding days and odd input, a day-by-day walk compares the numbers with QDate's Julian
// days, and the last test covers how date text is padded and cut.
TEST(ScheduleDates, DayNumbersOfKnownDates)
{
    EXPECT_EQ(DateToDayNumber(QStringLiteral("01/01/2000")), 2451545);
    // 2004 is a leap year, so 02/29 lies between these dates and the difference is 2, not 1.
    EXPECT_EQ(DateToDayNumber(QStringLiteral("03/01/2004")) - DateToDayNumber(QStringLiteral("02/28/2004")), 2);
    EXPECT_EQ(DayNumberToDate(DateToDayNumber(QStringLiteral("02/29/2004"))), "02/29/2004");

    struct Case {
        const char* from;
        int days;
        const char* to;
    };
    const Case cases[] = {
        {"12/30/1999", 7, "01/06/2000"},
        {"02/28/2001", 1, "03/01/2001"},
        {"09/06/2004", 31 * 7, "04/11/2005"},
        {"01/01/2004", 31 * 7, "08/05/2004"},
        // Month and day are not checked: they run on into the next month or year.
        {"02/30/2004", 0, "03/01/2004"},
        {"13/45/2004", 0, "02/14/2005"},
        // Blanks before a number are passed over; separators are not looked at.
        {" 9- 6-2004", 0, "09/06/2004"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayNumberToDate(DateToDayNumber(QString::fromLatin1(c.from)) + c.days), QString::fromLatin1(c.to))
            << c.from << " + " << c.days;
}

TEST(ScheduleDates, EveryDateFrom1900To2100RoundTrips)
{
    // The range takes in 1900 and 2100, which have no 02/29, and 2000, which has one.
    const QDate last(2100, 12, 31);
    // Seeded with the day before the loop starts, so the first pass can also check for a step of
    // exactly one.
    int32_t previous = DateToDayNumber(QStringLiteral("12/31/1899"));
    for (QDate d(1900, 1, 1); d <= last; d = d.addDays(1)) {
        const QString text = d.toString(QStringLiteral("MM/dd/yyyy"));
        const int32_t n = DateToDayNumber(text);
        ASSERT_EQ(n, previous + 1) << text.toStdString();
        ASSERT_EQ(n, d.toJulianDay()) << text.toStdString();
        ASSERT_EQ(DayNumberToDate(n), text);
        previous = n;
    }
}

TEST(ScheduleDates, DateTextKeepsTheRightmostDigits)
{
    EXPECT_EQ(MakeDateText(9, 6, 2004), "09/06/2004");
    EXPECT_EQ(MakeDateText(1, 2, 12345), "01/02/2345");
    EXPECT_EQ(MakeDateText(123, 7, 5), "23/07/0005");
    // Text without digits gives the same number as all-zero fields, so a caller gets no error from
    // it.
    EXPECT_EQ(DateToDayNumber(QStringLiteral("nonsense")), DateToDayNumber(QStringLiteral("00/00/0000")));
}
