// The older editions' team, bowler and sub records in the current layouts, checked byte by byte
// against records written from the old layout's own description (tests/support/OldLeagueFiles).
#include "converter/RecordConvert.h"

#include "support/OldLeagueFiles.h"

#include "platform/RecordCodec.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// Builds an old record from named fields, sends it through decode, convert and encode, and
// compares the result with bytes laid end to end by hand. The small helpers each return one piece
// of a current record, so the order in which the pieces are added is the layout being checked.
// Nothing marks where a piece begins, so one wrong width shifts all that follows; the size is
// therefore asserted before the bytes are compared.
QByteArray blanks(int n) { return QByteArray(n, ' '); }
QByteArray zeros(int n) { return QByteArray(n, '\0'); }
// leftJustified does not cut here: a text longer than the width keeps its full length and makes
// the expected record too long.
QByteArray padded(const char* text, int width) { return QByteArray(text).leftJustified(width, ' '); }
QByteArray int16(int v)
{
    QByteArray b(2, '\0');
    plat::putInt16(b, 0, int16_t(v));
    return b;
}
// The fractions used below, 1234.5 and 2.75, are exact in a single, so comparing bytes needs no
// tolerance.
QByteArray single(float v)
{
    QByteArray b(4, '\0');
    plat::putSingle(b, 0, v);
    return b;
}

// The length is given so that the array holds exactly these four bytes, without a closing zero.
const QByteArray kValue152("\x01\x02\x03\x04", 4);

// Fields with no place in expectedBowler, such as Int138, Bytes160 and Text199, still get values
// that are neither blank nor zero, so that one carried over by mistake shows up in the comparison.
tnxtest::OldRecord oldBowler(const char* suffix12, const char* suffix3)
{
    tnxtest::OldRecord r = tnxtest::OldRecord::bowler();
    r.number("RecNo", 4)
        .text("FirstName", "Bartholomews") // all 12 characters of the old field
        .text("LastName", "Smith")
        .text("MidInit", "Q")
        .text("Suffix12", suffix12)
        .text("Suffix3", suffix3)
        .text("Address1", "12 Lane Road")
        .text("City", "Springfield")
        .text("State", "OH")
        .text("Zip", "45501")
        .text("Phone", "(937) 555-0101")
        .text("Birthday", "03/14/1960")
        .text("SSNo", "123-45-6789")
        .text("Text135", "X")
        .number("WeeksExempt", 3)
        .number("Int138", 777)
        .number("Age", 44)
        .number("SexCode", 1)
        .number("CardMen1", 1234.5)
        .number("CardWomen1", 17)
        .raw("Value152", kValue152)
        .number("Value156", 2.75)
        .raw("Bytes160", "\xAA\xAA\xAA\xAA")
        .text("Address2", "Apt 4")
        .text("NickName", "Bart")
        .text("CardPaidDate", "09/01/2004")
        .text("Text199", "junk!")
        .text("SanctionNo", "S-99")
        .number("Captain", -1)
        .raw("Bytes216", "\xBB\xBB\xBB\xBB")
        .number("FeesPaidWhere", 2)
        .number("CardMen2", 678)
        .number("CardWomen2", 9);
    return r;
}

// The whole converted record, field by field in the current layout.
QByteArray expectedBowler(int recNo, const char* suffix)
{
    // The pieces add up to 384 bytes; the two zero bytes after the fees value start at offset 302,
    // which helps when finding a mismatch.
    QByteArray b;
    b += int16(recNo);
    b += padded("Bartholomews", 15);
    b += padded("Smith", 20);
    b += "Q";
    // Added without padding, so the caller must pass exactly three characters, blanks included.
    b += suffix;
    b += padded("12 Lane Road", 25);
    b += padded("Apt 4", 15);
    b += padded("Springfield", 20);
    b += padded("OH", 20);
    b += padded("45501", 10);
    b += "(937) 555-0101";
    b += "03/14/1960";
    b += "123-45-6789";
    b += int16(44) + int16(1);
    b += single(678) + single(1234.5f) + single(9) + single(17); // CardMen2, CardMen1, CardWomen2, CardWomen1
    b += padded("Bart", 10) + padded("09/01/2004", 10) + padded("S-99", 10);
    b += int16(-1);                                        // captain
    b += blanks(40) + blanks(14) + blanks(14) + blanks(4); // e-mail, cell, work phone, extension
    b += kValue152;                                        // old bytes 152-155
    b += int16(3);                                         // weeks exempt
    b += single(2.75f);                                    // old bytes 156-159
    b += int16(2);                                         // where the fees were paid
    b += zeros(2) + zeros(4) + zeros(2) + zeros(2) + zeros(2); // 302, book average, 308, 310, member
    b += blanks(12) + zeros(28) + blanks(30);
    return b;
}

TEST(RecordConvert, BowlerAndSubRecordsCarryTheirFieldsAndStartTheNewOnesEmpty)
{
    struct Case {
        const char* suffix12;
        const char* suffix3;
        const char* suffix;
    };
    // The old record splits the suffix into two characters and one: "II" and "I" join to "III",
    // while two empty parts must give three blanks.
    const Case cases[] = {{"Jr", " ", "Jr "}, {"II", "I", "III"}, {"", "", "   "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        const OldBowlerRec old = decodeOldBowlerRec(oldBowler(c.suffix12, c.suffix3).bytes());
        const QByteArray expected = expectedBowler(124, c.suffix);
        ASSERT_EQ(expected.size(), BowlerRec::kSize);
        // The old record says number 4, so finding 124 in the result proves that the number comes
        // from the argument.
        EXPECT_EQ(encodeBowlerRec(ConvertBowlerRec(old, 124)), expected);
        EXPECT_EQ(encodeBowlerRec(ConvertSubRec(old, 124)), expected);
    }
}

TEST(RecordConvert, TeamRecordKeepsNameAndDateOnly)
{
    // The number blocks and Text64 are filled with non-zero bytes; the expected record has zeros
    // around the date, so none of them may leak through.
    tnxtest::OldRecord r = tnxtest::OldRecord::team();
    r.text("TeamName", "Pin Pals Of Dayton 2") // all 20 characters
        .raw("Numbers20", QByteArray(34, '\x11'))
        .text("TeamDate", "09/07/2004")
        .text("Text64", "ABCDEF")
        .raw("Numbers70", QByteArray(20, '\x22'));
    // 30 + 12 + 10 + 20 makes 72 bytes, with the name widened from 20 characters to 30.
    const QByteArray expected = padded("Pin Pals Of Dayton 2", 30) + zeros(12) + QByteArray("09/07/2004") + zeros(20);
    ASSERT_EQ(expected.size(), TeamRec::kSize);
    EXPECT_EQ(encodeTeamRec(ConvertTeamRec(decodeOldTeamRec(r.bytes()))), expected);
}

} // namespace
