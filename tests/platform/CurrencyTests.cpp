// Money in ten-thousandths: read from Singles and text, added and multiplied without drift,
// shown through the Format masks and stored back as the nearest Single.
#include "platform/Currency.h"
#include "platform/OldRuntime.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using plat::Currency;

namespace {

Currency cents(int64_t c)
{
    return Currency::fromCount(c * 100);
}

} // namespace

// A Single counts by the decimal its print form shows, not by its binary value.
TEST(Currency, ReadsASingleByItsPrintedDecimal)
{
    const struct {
        float single;
        int64_t count;
    } cases[] = {
        {13.4f, 134000},       // binary 13.3999996
        {66.99999f, 670000},   // " 66.99999" to four places
        {0.5f, 5000},
        {-12.35f, -123500},
        {402.1f, 4021000},
        {1234567.0f, 12345670000},
        {0.00001f, 0},         // " 1E-05": below a ten-thousandth
        {0.00015f, 2},         // " 1.5E-04": a tie, to the even count
        {1.0e7f, 100000000000}, // " 1E+07"
        {0.0f, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromSingle(c.single).count(), c.count) << c.single;
}

// Text is read by its leading number as Val reads it, without a Double on the way.
TEST(Currency, ReadsTextByItsLeadingNumber)
{
    const struct {
        const char* text;
        int64_t count;
    } cases[] = {
        {"12.5x", 125000},
        {" 1 2.50", 125000}, // blanks inside the number are passed over
        {"-.25", -2500},
        {"+3", 30000},
        {"1.3.72", 13000},
        {"abc", 0},
        {"", 0},
        {".00", 0},
        {"1E3", 10000000},
        {"2.5D-1", 2500},
        {"0.00005", 0},      // a tie below a ten-thousandth goes to the even count
        {"0.00015", 2},
        {"0.000051", 1},
        {"99999999999999999999", std::numeric_limits<int64_t>::max()}, // held at the limit
        {"-99999999999999999999", std::numeric_limits<int64_t>::min()},
        {"922337203685477.5807", std::numeric_limits<int64_t>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromText(QString::fromLatin1(c.text)).count(), c.count) << c.text;
}

// Sums and products are exact where Singles drift.
TEST(Currency, AddsAndMultipliesWithoutDrift)
{
    EXPECT_EQ(Currency::fromText(u"10.10") * 7, cents(7070));

    const Currency fee = Currency::fromSingle(402.10f);
    Currency sum;
    float singleSum = 0;
    for (int i = 0; i < 870; ++i) {
        sum += fee;
        singleSum += 402.10f;
    }
    EXPECT_EQ(sum, fee * 870);
    EXPECT_EQ(plat::Format(sum, u"###,###.00"), "349,827.00");
    EXPECT_EQ(plat::Format(static_cast<double>(singleSum), u"###,###.00"), "349,823.97"); // a Single total

    // 13.40 owed for 6 weeks, 13.40 paid: 67.00 left, where Singles leave 66.99999.
    const Currency weekly = Currency::fromSingle(13.40f);
    EXPECT_EQ(weekly * 6 - weekly, cents(6700));
    EXPECT_EQ((weekly * 6 - weekly).fix(), cents(6700));

    EXPECT_EQ(-cents(5), cents(-5));
    EXPECT_LT(cents(-1), Currency());
    EXPECT_EQ(Currency::fromWhole(41), cents(4100));
    // Beyond the range a result holds at the limit instead of wrapping to the other sign.
    const Currency top = Currency::fromCount(std::numeric_limits<int64_t>::max());
    EXPECT_EQ((top + cents(1)).count(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ((top * -2).count(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ((Currency() - top - top).count(), std::numeric_limits<int64_t>::min());
}

TEST(Currency, CutsAndRoundsToWholeNumbers)
{
    const struct {
        const char* text;
        int64_t fixed;   // Fix, in whole units
        int64_t rounded; // CInt, halves to even
    } cases[] = {
        {"41.67", 41, 42}, {"500.5", 500, 500}, {"501.5", 501, 502}, {"-2.5", -2, -2},
        {"-3.5", -3, -4},  {"-0.4", 0, 0},      {"7", 7, 7},
    };
    for (const auto& c : cases) {
        const Currency v = Currency::fromText(QString::fromLatin1(c.text));
        EXPECT_EQ(v.fix(), Currency::fromWhole(c.fixed)) << c.text;
        EXPECT_EQ(v.roundWhole(), c.rounded) << c.text;
    }
}

// Shown through Str$ and the Format masks on the exact decimal.
TEST(Currency, ShowsThroughStrAndFormat)
{
    const struct {
        int64_t count;
        const char* str;
        const char* money;  // "###.00"
        const char* large;  // "###,###.00"
    } cases[] = {
        {0, " 0", ".00", ".00"},
        {5000, " .5", ".50", ".50"},
        {707000, " 70.7", "70.70", "70.70"},
        {-2500, "-.25", "-.25", "-.25"},
        {669950, " 66.995", "67.00", "67.00"}, // half a cent goes away from zero, as Format does
        {-669950, "-66.995", "-67.00", "-67.00"},
        {49, " .0049", ".00", ".00"},
        {-49, "-.0049", ".00", ".00"},          // rounds to zero: no minus sign
        {3498270000, " 349827", "349827.00", "349,827.00"},
        {std::numeric_limits<int64_t>::max(), " 922337203685477.5807", "922337203685477.58",
         "922,337,203,685,477.58"},
    };
    for (const auto& c : cases) {
        const Currency v = Currency::fromCount(c.count);
        EXPECT_EQ(plat::Str(v), QString::fromLatin1(c.str)) << c.count;
        EXPECT_EQ(plat::Format(v, u"###.00"), QString::fromLatin1(c.money)) << c.count;
        EXPECT_EQ(plat::Format(v, u"###,###.00"), QString::fromLatin1(c.large)) << c.count;
    }
}

// Stored back as the nearest Single: the file then prints the amount as typed.
TEST(Currency, StoresBackAsTheNearestSingle)
{
    const struct {
        int64_t count;
        const char* printed;
    } cases[] = {
        {707000, " 70.7"}, {134000, " 13.4"}, {-2500, "-.25"}, {3498270000, " 349827"},
        {1, " .0001"},     {0, " 0"},         {123456789, " 12345.68"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::Str(Currency::fromCount(c.count).toSingle()), QString::fromLatin1(c.printed)) << c.count;
    EXPECT_EQ((Currency::fromText(u"10.10") * 7).toSingle(), 70.7f);
    // Round trip of cents up to 1000.00: a Single read back gives the same amount.
    for (int64_t c = -100000; c <= 100000; c += 7)
        ASSERT_EQ(Currency::fromSingle(cents(c).toSingle()), cents(c)) << c;
}
