// The standing sheet's subs: sort keys and order, the two-column list, the list with phones and
// the section in the rich text.
#include "reports/SubsList.h"
#include "reports/ExchangeSort.h"

#include "SectionText.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "support/LeagueBuilder.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <random>

using tnxtest::Lines;
using tnxtest::Row;
using tnxtest::TextOf;

namespace {

// The last argument cuts longer text, so the result has exactly `width` characters and the columns
// after it keep their places.
QByteArray Padded(const char* text, int width)
{
    return QByteArray(text).leftJustified(width, ' ', true);
}

// Two teams and seven subs: Zed (woman), Amy, BLIND 1, vacant sub (woman), Bob active; Sue
// hidden and Gus deleted.
class SubsListTest : public ::testing::Test {
protected:
    // NextToNameItem and the options below are globals that tests here change, so they are set
    // again before each test.
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .subs(7)
            .sub(1, QStringLiteral("Zed"), QString(), 2)
            .sub(2, QStringLiteral("Amy"), QString(), 1)
            .sub(3, QStringLiteral("BLIND"), QStringLiteral("1"), 1)
            .sub(4, QStringLiteral("vacant"), QStringLiteral("sub"), 2)
            .sub(5, QStringLiteral("Bob"), QString(), 1)
            .sub(6, QStringLiteral("Sue"), QStringLiteral("Hidden"), 2)
            .sub(7, QStringLiteral("Gus"), QStringLiteral("Gone"), 1)
            .build();
        NextToNameItem = 2;
        LeagueConst.AvgDecimals = 0;
        LeagueConst.NoSubsList = LeagueConst.SubsWithPhones = 0;
        //                 status       pins         games       average         handicap
        SetSub(1, {{34, 0}, {10, 980}, {11, 6}, {14, 163.3f}, {15, 40}});
        // 166.7 tells cutting from rounding: with AvgDecimals 0 the list prints 166, with 1 it
        // prints 166.7.
        SetSub(2, {{34, 0}, {10, 1500}, {11, 9}, {14, 166.7f}, {15, 20}});
        SetSub(3, {{34, 0}, {10, 300}, {11, 3}, {14, 100}});
        SetSub(4, {{34, 0}});
        SetSub(5, {{34, 0}, {10, 1750}, {11, 10}, {14, 175}, {15, 12}});
        SetSub(6, {{34, 1}, {10, 900}, {11, 6}, {14, 150}});
        SetSub(7, {{34, 2}, {10, 900}, {11, 6}, {14, 150}});
    }
    // GoogleTest runs TearDown before it destroys the fixture, so the report files are closed
    // while `folder` still exists.
    void TearDown() override { CloseReportFiles(); }

    // Keeps the sub's record number and category; the values given, every other value 0.
    static void SetSub(int sub, std::initializer_list<std::pair<int, float>> values)
    {
        WeekRow& row = SubWeek[sub];
        // Saved before the reset, which clears the whole row; SetPhone finds the sub's record by
        // entry 0.
        const float recNo = row[0];
        const float category = row[31];
        row = {};
        row[0] = recNo;
        row[31] = category;
        for (const auto& [index, value] : values)
            row[index] = value;
    }

    // Loads the sub's record into BowlerRecBuf before changing it, so that writing it back keeps
    // the other fields. RecNo goes first because the two record calls take no argument.
    static void SetPhone(int sub, const QString& phone)
    {
        RecNo = static_cast<int16_t>(SubWeek[sub][0]);
        GetBowlerRec();
        BowlerRecBuf.Phone = phone;
        PutBowlerRec();
    }

    // Reads the file only after CloseScreenRtf, which adds the final \par }. A second call starts
    // the report afresh: the results compared below hold one header each.
    static QByteArray SectionRtf()
    {
        OpenScreenRtf();
        PrintSubsSection();
        CloseScreenRtf();
        return tnxtest::ReadBufferFile("Screen.Rtf");
    }

    tnxtest::TempLeagueFolder folder;
};

} // namespace

TEST(SubsSort, KeysAndTheExchangePass)
{
    struct KeyCase {
        int category;
        const char* name;
        QString key;
    };
    // A key is a blank, the category's digit and the name. Blind and vacant subs get a 9 in place
    // of blank and category, and since a blank sorts before 9 they fall behind the others.
    // "Blinder" shows that the start of the name is enough.
    const KeyCase keys[] = {
        {2, "Zed", QStringLiteral(" 2Zed")},
        {1, "Amy", QStringLiteral(" 1Amy")},
        {1, "BLIND 1", QStringLiteral("9BLIND 1")},
        {2, "vacant sub", QStringLiteral("9vacant sub")},
        {1, "Bob", QStringLiteral(" 1Bob")},
        {4, "Blinder", QStringLiteral("9Blinder")},
    };
    for (const KeyCase& c : keys)
        EXPECT_EQ(SubSortKey(c.category, QString::fromLatin1(c.name)), c.key) << c.name;

    struct OrderCase {
        const char* name;
        std::vector<QString> keys;
        std::vector<int> order;
    };
    // `order` holds zero-based indexes into `keys`: " 1Amy" is entry 1, " 1Bob" 3, " 2Zed" 0 and
    // "9BLIND 1" 2.
    const OrderCase orders[] = {
        {"ascending",
            {QStringLiteral(" 2Zed"), QStringLiteral(" 1Amy"), QStringLiteral("9BLIND 1"), QStringLiteral(" 1Bob")},
            {1, 3, 0, 2}},
        {"equal keys come out reversed", {QStringLiteral(" 1Ann"), QStringLiteral(" 1Ann"), QStringLiteral(" 1Ann")},
            {2, 1, 0}},
        // By Windows-1252 codes the euro sign (0x80) comes before É (0xC9), unlike by Unicode.
        {"Windows-1252 codes", {QStringLiteral(" 1\u00C9mile"), QStringLiteral(" 1\u20ACuro")}, {1, 0}},
        {"none", {}, {}},
    };
    for (const OrderCase& c : orders)
        EXPECT_EQ(ExchangeSortOrder(c.keys), c.order) << c.name;
}

// The listings take the n log n order; it must be the literal pass's, entry for entry, whatever
// the mix of equal keys (short keys over a small alphabet make long runs of ties).
TEST(ExchangeSort, TheQuickOrderIsThePassOrderOnEveryMixOfTies)
{
    // A fixed seed gives the same keys on every run, so a failing round can be repeated.
    std::mt19937 random(20261218);
    for (const int alphabet : {1, 2, 3, 26}) {
        for (int round = 0; round < 40; ++round) {
            std::vector<QString> keys(static_cast<size_t>(1 + random() % 120));
            for (QString& key : keys) {
                // Lengths run from 0 to 2, so empty keys occur too; with one letter there are just
                // three different keys for up to 120 entries. The letters are ASCII, where Unicode
                // and Windows-1252 order agree, so the plain QString comparison below is a valid
                // yardstick.
                key = QString(static_cast<qsizetype>(random() % 3), QLatin1Char('A'));
                for (QChar& c : key)
                    c = QLatin1Char(static_cast<char>('A' + random() % static_cast<unsigned>(alphabet)));
            }
            // The function passed in says when two entries change places; taking in equal keys
            // with <= is what brings ties out reversed.
            const std::vector<int> pass = ExchangeSortOrder(keys, [](const QString& earlier, const QString& later) {
                return later <= earlier;
            });
            ASSERT_EQ(ExchangeSortOrder(keys), pass) << "alphabet " << alphabet << " round " << round;
        }
    }
}

// The ranked listings on numbers (the sorts reports) take the same quick order in both directions:
// entry for entry the literal pass's, equal keys in reverse of their written order.
TEST(ExchangeSort, TheNumericOrderIsThePassOrderBothWays)
{
    std::mt19937 random(20261219);
    for (const int spread : {1, 3, 50}) {
        for (int round = 0; round < 30; ++round) {
            std::vector<double> keys(static_cast<size_t>(random() % 90));
            // Halves are exact in binary, so equal keys are truly equal: spread 1 gives only 0,
            // spread 3 gives 0, 0.5 and 1.
            for (double& key : keys)
                key = static_cast<double>(random() % static_cast<unsigned>(spread)) / 2;
            const std::vector<int> high = ExchangeSortOrder(keys, [](double earlier, double later) { return earlier <= later; });
            const std::vector<int> low = ExchangeSortOrder(keys, [](double earlier, double later) { return earlier >= later; });
            ASSERT_EQ(ExchangeSortOrder(keys, ExchangeWay::HighToLow), high) << "spread " << spread << " round " << round;
            ASSERT_EQ(ExchangeSortOrder(keys, ExchangeWay::LowToHigh), low) << "spread " << spread << " round " << round;
        }
    }
    // The sevens are entries 1 and 3, the fives 0 and 2. The later entry of each pair comes first,
    // so high to low gives 3, 1, 2, 0 once the pairs are joined.
    EXPECT_EQ(ExchangeSortOrder(std::vector<double> {5, 7, 5, 7}, ExchangeWay::HighToLow), (std::vector<int> {3, 1, 2, 0}));
    EXPECT_EQ(ExchangeSortOrder(std::vector<double> {5, 7, 5, 7}, ExchangeWay::LowToHigh), (std::vector<int> {2, 0, 3, 1}));
}

TEST_F(SubsListTest, TwoColumnsWithoutBlindVacantHiddenOrDeleted)
{
    // Subs run across the page: Amy and Bob share the first row, Zed starts the next. The right
    // half repeats the left 48 columns further on, as 28 becomes 76 and 42 becomes 90.
    EXPECT_EQ(TextOf(PrintSubsList),
        Lines({
            Row({{1, Padded("Amy", 26)}, {28, " 20"}, {32, " 1500"}, {38, "  9"}, {42, "166"}, {49, Padded("Bob", 26)},
                {76, " 12"}, {80, " 1750"}, {86, " 10"}, {90, "175"}}),
            Row({{1, Padded("Zed", 26)}, {28, " 40"}, {32, "  980"}, {38, "  6"}, {42, "163"}}),
        }));

    // The subs' own forms of the extra column: item 16's first number right-aligned in 4, and
    // its caption for item 18.
    NextToNameItem = 16;
    SetSub(2, {{34, 0}, {10, 1500}, {11, 9}, {14, 166.7f}, {15, 20}, {9, 0}});
    // The extra number takes columns 23 to 26, so the name is cut to 21 characters, while the
    // handicap keeps its place at 28 to 30.
    LeagueConst.GamesPerSession = 3;
    // (9 + 3) x 167 - 1500 = 504
    EXPECT_TRUE(TextOf(PrintSubsList).startsWith(Padded("Amy", 21) + "  504  20"));
    NextToNameItem = 18;
    EXPECT_EQ(TextOf(PrintSubsHeading),
        Lines({"Sub's Name    Scratch Game & SerPins Gms Avg    Sub's Name    Scratch Game & SerPins Gms Avg   "}));
}

TEST_F(SubsListTest, OneColumnWithPhones)
{
    LeagueConst.AvgDecimals = 1;
    SetPhone(2, QStringLiteral("555-1234"));
    const QByteArray dots(27, '.');
    // The dots fill columns 55 to 81, up to the 14-character phone field at 82. The number is
    // right-aligned there, and a sub without one gets 14 blanks.
    EXPECT_EQ(TextOf(PrintSubsPhoneList),
        Lines({
            Row({{1, Padded("Amy", 26)}, {28, " 20"}, {32, " 1500"}, {38, "  9"}, {43, "166.7"}, {55, dots},
                {82, "      555-1234"}}),
            Row({{1, Padded("Bob", 26)}, {28, " 12"}, {32, " 1750"}, {38, " 10"}, {43, "175.0"}, {55, dots},
                {82, QByteArray(14, ' ')}}),
            Row({{1, Padded("Zed", 26)}, {28, " 40"}, {32, "  980"}, {38, "  6"}, {43, "163.3"}, {55, dots},
                {82, QByteArray(14, ' ')}}),
        }));
    EXPECT_EQ(TextOf(PrintSubsPhoneHeading),
        Lines({"Sub's Name            Handicap  Pins Gms    Avg                                    Phone Number"}));
}

TEST_F(SubsListTest, SectionInTheRichText)
{
    SetColorPars();
    const QByteArray header = QByteArray(kScreenRtfHeader) + "\r\n";
    const QByteArray heading = "\\par \\plain\\b0\\i0\\f2\\ul\\fs20\\cf2\\b ";
    const QByteArray blue = "\\par \\plain\\f2\\fs20\\cf1\\b ";
    const QByteArray lines = TextOf(PrintSubsList);
    // Splitting at \n leaves the \r on each piece, so adding \n and \par below restores the full
    // line end.
    const QList<QByteArray> list = lines.split('\n');
    EXPECT_EQ(SectionRtf(),
        header + heading
            + "Sub's Name            Handicap  Pins Gms Avg    Sub's Name            Handicap  Pins Gms Avg   \r\n"
            + blue + list[0] + "\n\\par " + list[1] + "\n\\par \r\n\\par }\r\n");

    // No active sub: two bare line ends and no text.
    QFile::remove(QStringLiteral("Screen.Txt"));
    // Subs 6 and 7 are already inactive, so hiding these five empties the list.
    for (int sub = 1; sub <= 5; ++sub)
        SubWeek[sub][34] = 1;
    EXPECT_EQ(SectionRtf(), header + "\r\n\r\n\\par }\r\n");
    // Screen.Txt was removed above, so its absence shows that the empty section did not write the
    // list's text file.
    EXPECT_EQ(tnxtest::ReadBufferFile("Screen.Txt"), "<missing>");

    // With this option on, even the two bare line ends go.
    LeagueConst.NoSubsList = 1;
    EXPECT_EQ(SectionRtf(), header + "\\par }\r\n");
}
