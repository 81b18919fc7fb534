/*
 * Checks the reading and writing of text files made of items, against exact bytes and values. An
 * ItemReader goes through its bytes one item or line at a time, each call starting where the last
 * one stopped, so the reads in a test follow the layout of its text. A TextWriter gathers the same
 * kind of text in memory, and several tests hand its bytes to a reader to close the circle. The
 * random tests use fixed seeds, so a failure comes back on the next run.
 */
#include "platform/ItemReader.h"
#include "platform/TextWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <utility>
#include <vector>

using plat::ItemReader;
using plat::TextWriter;

TEST(ItemReader, HeaderLineWithOrWithoutBlanksAroundCommas)
{
    for (const char* header : {"QM , 1.3.72 , 10/05/2012\r\n 4 \r\n", "QM,1.3.72,10/05/2012\n 4 \n"}) {
        ItemReader r{QByteArray(header)};
        QString tag, version, date;
        int16_t n = 0;
        ASSERT_TRUE(r.readString(tag) && r.readString(version) && r.readString(date) && r.readInteger(n)) << header;
        EXPECT_EQ(tag, "QM");
        EXPECT_EQ(version, "1.3.72");
        EXPECT_EQ(date, "10/05/2012");
        EXPECT_EQ(n, 4);
        // Reading the 4 also takes the blank and line end behind it, so nothing is left over.
        EXPECT_TRUE(r.atEnd());
    }
}

TEST(ItemReader, QuotedAndUnquotedStrings)
{
    // A comma inside quotes belongs to the item, what stands between the closing quote and the
    // next comma ("junk") is dropped, and a doubled quote gives one. Blanks around an unquoted
    // item are cut off.
    ItemReader r{QByteArray("\"Smith, John\" junk ,  plain text  ,\"say \"\"hi\"\"\"\r\n\"Caf\xE9\",\r\n\"\"\r\n")};
    QString s;
    ASSERT_TRUE(r.readString(s));
    EXPECT_EQ(s, "Smith, John");
    ASSERT_TRUE(r.readString(s));
    EXPECT_EQ(s, "plain text");
    ASSERT_TRUE(r.readString(s));
    EXPECT_EQ(s, "say \"hi\"");
    ASSERT_TRUE(r.readString(s));
    // The text holds this letter as the single byte E9, not as UTF-8.
    EXPECT_EQ(s, QString::fromUtf8("Caf\u00e9"));
    ASSERT_TRUE(r.readString(s)); // the empty item after the comma, up to the line end
    EXPECT_EQ(s, "");
    ASSERT_TRUE(r.readString(s));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.readString(s));
    EXPECT_TRUE(r.failed());
}

TEST(ItemReader, NumbersEndAtBlanksCommasAndLineEnds)
{
    // Neighbours separated by two blanks or by one (after a minus sign), then a comma form and
    // a row that spans a line end.
    ItemReader r{QByteArray(" 6  .5 -.25  0 \r\n1,2.5 , -3\n\n 7")};
    const float want[] = {6, 0.5f, -0.25f, 0, 1, 2.5f, -3, 7};
    for (float w : want) {
        // A value that is not in the list, so a read that reports success without storing anything
        // shows up.
        float v = -99;
        ASSERT_TRUE(r.readSingle(v));
        EXPECT_EQ(v, w);
    }
    EXPECT_TRUE(r.atEnd());
}

TEST(ItemReader, NumberTakesItsLineEndSoTheNextLineReadsWhole)
{
    ItemReader r{QByteArray(" 1  2 \r\nfirst line\r\n\r\nlast")};
    int16_t a = 0, b = 0;
    ASSERT_TRUE(r.readInteger(a) && r.readInteger(b));
    QString line;
    // Had the 2 left its line end behind, this would return an empty rest instead of "first line".
    // The empty line further on does count as a line, and the last one needs no line end.
    ASSERT_TRUE(r.readLine(line));
    EXPECT_EQ(line, "first line");
    ASSERT_TRUE(r.readLine(line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(r.readLine(line));
    EXPECT_EQ(line, "last");
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.readLine(line));
    EXPECT_EQ(line, "last");
}

TEST(ItemReader, SkipLineLeavesTheRestOfALine)
{
    ItemReader r{QByteArray(" 1  2  3  4 \r\n 5 ")};
    int16_t v = 0;
    ASSERT_TRUE(r.readInteger(v) && r.readInteger(v));
    // Drops the 3 and 4 with their line end; without it the next number would be 3.
    ASSERT_TRUE(r.skipLine());
    ASSERT_TRUE(r.readInteger(v));
    EXPECT_EQ(v, 5);
}

TEST(ItemReader, FailureIsStickyAndLeavesTargetsAlone)
{
    struct Case {
        const char* bytes;
        const char* why;
    };
    // The leading 1 reads well in each case, so the failure falls on the second read. "2x" fails
    // as a whole instead of giving 2, and 1E+39 lies above the largest Single, about 3.4E+38.
    const Case cases[] = {
        {" 1 \r\n", "reading past the end"},
        {" 1  x ", "a word where a number is expected"},
        {" 1  2x ", "a number followed by letters"},
        {" 1  nan ", "nan is no number"},
        {" 1  inf ", "inf is no number"},
        {" 1  - ", "a lone minus sign"},
        {" 1  1E+39 ", "too large for a Single"},
    };
    for (const Case& c : cases) {
        ItemReader r{QByteArray(c.bytes)};
        float a = 0, b = 0, after = 0;
        ASSERT_TRUE(r.readSingle(a)) << c.why;
        b = 42;
        EXPECT_FALSE(r.readSingle(b)) << c.why;
        EXPECT_TRUE(r.failed()) << c.why;
        EXPECT_EQ(b, 42) << c.why;
        after = 7;
        QString s = "kept";
        EXPECT_FALSE(r.readSingle(after)) << c.why;
        // In the case " 1  x " a string read could well take the "x"; it must fail because the
        // number read before it did.
        EXPECT_FALSE(r.readString(s)) << c.why;
        EXPECT_EQ(after, 7) << c.why;
        EXPECT_EQ(s, "kept") << c.why;
    }
}

TEST(ItemReader, IntegersRoundHalfToEvenAndFailOnOverflow)
{
    // Rounding comes before the range check: 32767.4 becomes 32767 and fits, while 32767.5 is a
    // tie that goes to the even 32768 and is refused.
    ItemReader r{QByteArray(" 2.5  3.5 -2.5  1.4999  32767.4 -32768 ")};
    const int16_t want[] = {2, 4, -2, 1, 32767, -32768};
    for (int16_t w : want) {
        int16_t v = 0;
        ASSERT_TRUE(r.readInteger(v));
        EXPECT_EQ(v, w);
    }
    for (const char* bad : {" 32767.5 ", " 40000 ", " -32769 "}) {
        ItemReader o{QByteArray(bad)};
        int16_t v = 9;
        EXPECT_FALSE(o.readInteger(v)) << bad;
        EXPECT_EQ(v, 9);
    }
}

TEST(ItemReader, MissingFileFails)
{
    QTemporaryDir dir;
    ItemReader r;
    EXPECT_FALSE(r.open(dir.filePath("01Jan01.Tql")));
    // A failed open leaves the reader in the failed state, so later reads fail too.
    EXPECT_TRUE(r.failed());
    float v = 3;
    EXPECT_FALSE(r.readSingle(v));
}

TEST(TextWriter, PrintedAndWrittenForms)
{
    TextWriter w;
    w.printText(u"QM ");
    w.printText(u", ");
    w.printText(u"1.3.72");
    w.printText(u" , ");
    w.printText(u"10/05/2012");
    w.endLine();
    // The print form puts a blank or a minus sign before a number and a blank after it: two blanks
    // stand between 6 and .5, but one between .5 and -.25.
    w.printNumber(int16_t{6});
    w.printNumber(0.5f);
    w.printNumber(-0.25f);
    w.printNumber(0.0f);
    w.printNumber(173.08f);
    w.endLine();
    // The write form puts commas between items, quotes text and doubles the quotes inside it. The
    // first item after endRecord gets no comma.
    w.writeText(QString::fromUtf8("Caf\u00e9 \"A\" Team"));
    w.writeNumber(6.0f);
    w.writeNumber(0.5f);
    w.writeNumber(-0.25f);
    w.writeNumber(int16_t{12});
    w.writeText(u"10/05/2012");
    w.endRecord();
    w.writeNumber(1.0f);
    w.endRecord();
    EXPECT_EQ(w.bytes(), QByteArray("QM , 1.3.72 , 10/05/2012\r\n"
                                    " 6  .5 -.25  0  173.08 \r\n"
                                    "\"Caf\xE9 \"\"A\"\" Team\",6,.5,-.25,12,\"10/05/2012\"\r\n"
                                    "1\r\n"));

    ItemReader r(w.take());
    QString s;
    // Passes over the two printed lines to reach the written record.
    ASSERT_TRUE(r.skipLine() && r.skipLine());
    ASSERT_TRUE(r.readString(s));
    EXPECT_EQ(s, QString::fromUtf8("Caf\u00e9 \"A\" Team"));
    float f = 0;
    ASSERT_TRUE(r.readSingle(f) && r.readSingle(f) && r.readSingle(f));
    EXPECT_EQ(f, -0.25f);
}

// The file keeps 7 significant digits, as the old program wrote it: not every float survives a
// write and a read, but what was read back is written again byte for byte.
TEST(TextWriter, SinglesWrittenReadAndWrittenAgainGiveTheSameBytes)
{
    {
        // The next float above 1 is about 1.00000012, which 7 digits cut back to 1.
        const float lost = std::nextafter(1.0f, 2.0f);
        TextWriter w;
        w.printNumber(lost);
        EXPECT_EQ(w.bytes(), " 1 ");
    }
    std::mt19937 rng(20121005);
    // Random bit patterns reach every size of float, tiny and huge; those that are infinite or no
    // number are left out because the reader refuses them.
    std::uniform_int_distribution<uint32_t> bits;
    std::uniform_real_distribution<float> league(-300.0f, 3000.0f);
    std::vector<float> values = {0.0f, 0.1f, 2.675f, 8589973000.0f, 1e-45f, -3.4e38f, 16777216.0f};
    for (int i = 0; i < 20000; ++i) {
        const uint32_t b = bits(rng);
        float f = 0;
        std::memcpy(&f, &b, sizeof f);
        if (std::isfinite(f))
            values.push_back(f);
        values.push_back(league(rng));
        values.push_back(std::round(league(rng) * 100.0f) / 100.0f);
    }
    TextWriter first;
    for (std::size_t i = 0; i < values.size(); ++i) {
        first.printNumber(values[i]);
        if (i % 46 == 45)
            first.endLine();
    }
    first.endLine();
    ItemReader r(first.bytes());
    TextWriter second;
    for (std::size_t i = 0; i < values.size(); ++i) {
        float v = 0;
        ASSERT_TRUE(r.readSingle(v)) << i;
        second.printNumber(v);
        // The lines must break after the same 46 numbers as in the first pass, or the bytes would
        // differ even with equal numbers.
        if (i % 46 == 45)
            second.endLine();
    }
    second.endLine();
    EXPECT_EQ(first.bytes(), second.bytes());
}

// The largest week file holds about 42,000 numbers; a load and a save must stay well below 5 ms
// in a release build. The bound here is loose because tests run with sanitizers, and it counts
// this thread's processor time: the tests share the machine with each other.
TEST(TextWriter, LargeWeekFileIsFast)
{
    const auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    const auto start = cpuNow();
    TextWriter w(600000);
    for (int row = 0; row < 1030; ++row) {
        // Dividing by 7 gives mostly long fractions, so the timing is not flattered by short
        // numbers.
        for (int i = 0; i < 46; ++i)
            w.printNumber(static_cast<float>(row * 46 + i) / 7.0f);
        w.endLine();
    }
    ItemReader r(w.take());
    float sum = 0;
    for (int i = 0; i < 1030 * 46; ++i) {
        float v = 0;
        ASSERT_TRUE(r.readSingle(v));
        sum += v;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(cpuNow() - start).count();
    EXPECT_GT(sum, 0);
    EXPECT_LT(ms, 400);
}

// Every form a number item may take reads as std::from_chars reads it, the quick path included.
TEST(ItemReader, NumbersReadAsTheGeneralParserReadsThem)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> len(1, 22);
    std::uniform_int_distribution<int> expo(-40, 40);
    std::uniform_int_distribution<int> coin(0, 3);
    QByteArray text;
    QByteArray floatText;
    std::vector<std::pair<std::string, double>> doubles;
    std::vector<std::pair<std::string, float>> floats;
    for (int i = 0; i < 20000; ++i) {
        std::string s = coin(rng) == 0 ? "-" : "";
        const int n = len(rng);
        // When pointAt equals n the loop never meets it and the number has no point. Otherwise the
        // point goes before a digit, so ".5" can occur but "5." cannot.
        const int pointAt = std::uniform_int_distribution<int>(0, n)(rng);
        for (int k = 0; k < n; ++k) {
            if (k == pointAt)
                s += '.';
            s += static_cast<char>('0' + digit(rng));
        }
        if (coin(rng) == 0) {
            s += 'E';
            s += std::to_string(expo(rng));
        }
        const char* sep = i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "  " : ",";
        double d = 0;
        // At most 22 digits and an exponent within 40 stay far inside the range of a double, so
        // this parse must succeed.
        ASSERT_EQ(std::from_chars(s.data(), s.data() + s.size(), d).ec, std::errc()) << s;
        doubles.emplace_back(s, d);
        text += QByteArray::fromStdString(s) + sep;
        float f = 0;
        // A value beyond the range of a float is left out of both the list and the text, which
        // keeps the nth item matched with the nth expected value.
        if (std::from_chars(s.data(), s.data() + s.size(), f).ec == std::errc()) {
            floats.emplace_back(s, f);
            floatText += QByteArray::fromStdString(s) + sep;
        }
    }
    ItemReader dr(text);
    for (const auto& [s, want] : doubles) {
        double got = 0;
        ASSERT_TRUE(dr.readDouble(got)) << s;
        // Equality is exact, with no tolerance: a quick path that is off in the last bit fails
        // here.
        ASSERT_EQ(got, want) << s;
    }
    ItemReader fr(floatText);
    for (const auto& [s, want] : floats) {
        float got = 0;
        ASSERT_TRUE(fr.readSingle(got)) << s;
        ASSERT_EQ(got, want) << s;
    }
}
