// The final averages: the card number text, the average, the entries of the three layouts, who
// is listed, the name order and the heading.
#include "reports/CardNumber.h"
#include "reports/FinalAverages.h"

#include "SectionText.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "support/LeagueBuilder.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

using tnxtest::Lines;
using tnxtest::Row;
using tnxtest::TextOf;

namespace {

// Fills with blanks on the right up to the width. A line already longer comes back whole, because
// leftJustified does not cut unless told to.
QByteArray Padded(QByteArray line, int width)
{
    return line.leftJustified(width, ' ');
}

// Edits one stored bowler record by way of the shared buffer: RecNo selects it, GetBowlerRec loads
// it, the edit changes the buffer and PutBowlerRec stores it. RecNo and BowlerRecBuf keep these
// values afterwards, so a test that needs another record must load it itself.
void SetRecord(int recNo, const std::function<void(BowlerRec&)>& edit)
{
    RecNo = static_cast<int16_t>(recNo);
    GetBowlerRec();
    edit(BowlerRecBuf);
    PutBowlerRec();
}

// Sets the three cells these tests vary: total pins, games and status. Status 1 marks the hidden
// sub Hank and 2 the deleted sub Dora; everyone else stays at 0.
void SetRow(WeekRow& row, float pins, float games, float status = 0)
{
    row[10] = pins;
    row[11] = games;
    row[34] = status;
}

// The defaults leave hidden subs and the social security number out, so a test that wants either
// has to ask for it. Categories 1 to 4 match the bowlers' sex codes, 5 takes all of them and 0
// takes nobody.
FinalAvgChoice Choice(int category, FinalAvgLayout layout, bool hidden = false, bool noSocialSecurity = true)
{
    FinalAvgChoice c;
    c.Category = category;
    c.Layout = layout;
    c.ShowHiddenSubs = hidden;
    c.NoSocialSecurity = noSocialSecurity;
    return c;
}

// The line between the headings and the entries. Listed also searches for it to find where the
// entries begin.
const QByteArray kRule = QByteArray(79, '=');

// Two teams of three and four subs. With 12 games or more: Smith Bob (man, 1985 pins in 12
// games), adams amy (woman, 3300 in 20), Zimmer Zoe (junior girl, 1500 in 12), the sub Sam
// (man, 1800 in 12) and the hidden sub Hank (man, 2400 in 16). Cy Young has 10 games; "Vacant
// Spot", "blind bowler", the sub "VACANT" and the deleted sub Dora are never listed.
class FinalAveragesTest : public ::testing::Test {
protected:
    // The league is built first, because the record edits and week rows below work on what the
    // builder creates. Regular bowlers are numbered team by team, three to a team, so record 6 is
    // Zoe at team 2, position 3.
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(3)
            .subs(4)
            .leagueName(QStringLiteral("Friday Mixers"))
            .bowler(1, 1, QStringLiteral("Bob"), QStringLiteral("Smith"), 1)
            .bowler(1, 2, QStringLiteral("amy"), QStringLiteral("adams"), 2)
            .bowler(1, 3, QStringLiteral("Vacant"), QStringLiteral("Spot"), 1)
            .bowler(2, 1, QStringLiteral("blind"), QStringLiteral("bowler"), 1)
            .bowler(2, 2, QStringLiteral("Cy"), QStringLiteral("Young"), 3)
            .bowler(2, 3, QStringLiteral("Zoe"), QStringLiteral("Zimmer"), 4)
            .sub(1, QStringLiteral("Sam"), QStringLiteral("Sub"), 1)
            .sub(2, QStringLiteral("Hank"), QStringLiteral("Hidden"), 1)
            .sub(3, QStringLiteral("Dora"), QStringLiteral("Deleted"), 2)
            .sub(4, QStringLiteral("VACANT"), QString(), 1)
            .configure([](ConstantRec& c) { c.StartDate = QStringLiteral("09/07/2004"); })
            .build();
        LeagueConst.WeekDate = QStringLiteral("04/26/2005");
        SetRecord(1, [](BowlerRec& r) {
            r.SSNo = QStringLiteral("123-45-6789");
            r.Birthday = QStringLiteral("3/5/1960");
            r.CardMen1 = 123456;
            r.CardMen2 = 7;
        });
        // A birthday of ten zero characters, not an empty text. It has to print as 00/00/0000,
        // just like the birthdays that were not set at all.
        SetRecord(2, [](BowlerRec& r) { r.Birthday = QString(10, QChar(0)); });
        SetRecord(6, [](BowlerRec& r) {
            r.CardWomen1 = 98765;
            r.CardWomen2 = 4321;
        });
        // The first index is the position and the second the team, so BowlerWeek[2][1] is amy.
        // Vacant Spot and blind bowler get 20 games each, well over the minimum, so that nothing
        // but their names can keep them off the list.
        SetRow(BowlerWeek[1][1], 1985, 12);
        SetRow(BowlerWeek[2][1], 3300, 20);
        SetRow(BowlerWeek[3][1], 3300, 20);
        SetRow(BowlerWeek[1][2], 3300, 20);
        SetRow(BowlerWeek[2][2], 2000, 10);
        SetRow(BowlerWeek[3][2], 1500, 12);
        SetRow(SubWeek[1], 1800, 12);
        SetRow(SubWeek[2], 2400, 16, 1);
        SetRow(SubWeek[3], 2400, 16, 2);
        SetRow(SubWeek[4], 2400, 16);
        // Both are globals that the report reads beside its FinalAvgChoice. They are set again for
        // every test, since some tests change them.
        ReportMinGames = 12;
        FinalAvgHeading = 0;
    }
    void TearDown() override { CloseReportFiles(); }

    // Runs the report and returns the names below the rule, in printed order. It reads the first
    // 28 characters of each line, which suits one entry to a line; in the two-wide layout the
    // right-hand names would be missed. Trimming also removes the CR that splitting at LF leaves
    // behind.
    static QStringList Listed(const FinalAvgChoice& choice)
    {
        QStringList names;
        const QByteArray text = TextOf([&] { PrintFinalAverages(choice); });
        const QList<QByteArray> lines = text.mid(text.indexOf(kRule) + kRule.size()).split('\n');
        for (const QByteArray& line : lines)
            if (!line.trimmed().isEmpty())
                names << QString::fromLatin1(line.left(28).trimmed());
        return names;
    }

    tnxtest::TempLeagueFolder folder;
};

// The league name fills 50 columns, so "From" starts in column 51. The two dates are the StartDate
// and WeekDate given in SetUp.
const QByteArray kNameLine = Padded("Friday Mixers", 50) + "From 09/07/2004 To 04/26/2005";

} // namespace

// An odd sex code fills the men's text and an even one, 0 included, the women's; the other
// argument must keep its old value. The first number is right-aligned and keeps its last five
// digits, so 123456 gives 23456. The second is left-aligned and keeps its first five, so 1234567
// gives 12345. With the dash that makes 11 characters.
TEST(CardNumber, ElevenCharactersOnTheCardOfTheBowlersSex)
{
    struct Case {
        int sexCode;
        float first, second;
        const char* men;
        const char* women;
    };
    const Case cases[] = {
        {1, 123456, 7, "23456-7    ", "untouched"},
        {3, 0, 0, "    0-0    ", "untouched"},
        {2, 12, 1234567, "untouched", "   12-12345"},
        {4, 5, 0, "untouched", "    5-0    "},
        {0, 1, 2, "untouched", "    1-2    "},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that no card number of the case before can pass for a right
        // answer.
        BowlerRecBuf = {};
        BowlerRecBuf.SexCode = static_cast<int16_t>(c.sexCode);
        // The other sex's card holds numbers that must not be taken.
        (c.sexCode % 2 ? BowlerRecBuf.CardMen1 : BowlerRecBuf.CardWomen1) = c.first;
        (c.sexCode % 2 ? BowlerRecBuf.CardMen2 : BowlerRecBuf.CardWomen2) = c.second;
        (c.sexCode % 2 ? BowlerRecBuf.CardWomen1 : BowlerRecBuf.CardMen1) = 999;
        QString men = QStringLiteral("untouched");
        QString women = QStringLiteral("untouched");
        CardNumberText(men, women);
        EXPECT_EQ(men, c.men) << c.sexCode;
        EXPECT_EQ(women, c.women) << c.sexCode;
    }
}

// Pins and games are each rounded before the division, and the quotient is cut. 12.5 games go to
// the even 12: 1990 / 12 = 165.8 gives 165, where 13 games would give 153. Zero games give 0
// instead of a division by zero, and 0.4 over 0.4 is 0 because both round to 0 first.
TEST(FinalAverage, WholePinsOverWholeGames)
{
    EXPECT_EQ(FinalAverage(1985.4f, 12), 165);
    EXPECT_EQ(FinalAverage(1985.5f, 12), 165); // 1986 / 12 = 165.5, cut
    EXPECT_EQ(FinalAverage(1990, 12.5f), 165); // 12.5 games round to 12
    EXPECT_EQ(FinalAverage(1990, 0), 0);
    EXPECT_EQ(FinalAverage(0.4f, 0.4f), 0);

    const FinalAvgChoice wide = Choice(5, FinalAvgLayout::TwoWide);
    const QString entry = FinalAvgEntry(wide, QStringLiteral("Smith Bob"), QString(), QString(), QString(), 1985.4f, 12);
    // A two-wide entry is padded to 40 characters so that a second one can stand beside it. Offset
    // 34 counts from 0, which is column 35 on the sheet.
    EXPECT_EQ(entry.size(), 40);
    EXPECT_EQ(entry.mid(34, 3), "165");
}

// Compares the whole report. The order ignores case, since "adams" comes before "Smith", and a
// bowler without a social security number gets blanks in that column.
TEST_F(FinalAveragesTest, CardAndBirthdayWithTheSocialSecurityNumberInNameOrder)
{
    const QByteArray text =
        TextOf([] { PrintFinalAverages(Choice(5, FinalAvgLayout::CardAndBirthday, false, false)); });
    EXPECT_EQ(text, Lines({
                        kNameLine,
                        Row({{1, "Name"}, {29, "SS #"}, {41, "Birthday"}, {54, "Card No."}, {65, "Pins"},
                            {71, "Gms"}, {76, "Avg "}}),
                        kRule,
                        Row({{1, "adams amy"}, {41, "00/00/0000"}, {53, "    0-0    "}, {65, " 3300"}, {71, " 20"},
                            {76, "165 "}}),
                        Row({{1, "Smith Bob"}, {29, "123-45-6789"}, {41, "03/05/1960"}, {53, "23456-7    "},
                            {65, " 1985"}, {71, " 12"}, {76, "165 "}}),
                        Row({{1, "Sub Sam"}, {41, "00/00/0000"}, {53, "    0-0    "}, {65, " 1800"}, {71, " 12"},
                            {76, "150 "}}),
                        Row({{1, "Zimmer Zoe"}, {41, "00/00/0000"}, {53, "98765-4321 "}, {65, " 1500"}, {71, " 12"},
                            {76, "125 "}}),
                    }));
    // The birthday stays in the record buffer in its printed form.
    RecNo = 1;
    // Loading record 1 again replaces the buffer with what is stored. The stored birthday must
    // still be 3/5/1960, so the report may reformat its working copy but must not write it back.
    GetBowlerRec();
    EXPECT_EQ(BowlerRecBuf.Birthday.trimmed(), "3/5/1960");
}

// Category 2 leaves amy alone: Dora is a woman too, but deleted. The two-wide part runs down the
// left half before the right, so five names put three on the left and two on the right.
TEST_F(FinalAveragesTest, WithoutBirthdayOrSocialSecurityNumberAndTwoWide)
{
    EXPECT_EQ(TextOf([] { PrintFinalAverages(Choice(2, FinalAvgLayout::CardNoBirthday)); }),
        Lines({
            kNameLine,
            Row({{1, "Name"}, {54, "Card No."}, {64, "Pins"}, {71, "Gms"}, {76, "Avg "}}),
            kRule,
            Row({{1, "adams amy"}, {53, "    0-0    "}, {65, " 3300"}, {71, " 20"}, {76, "165 "}}),
        }));

    // Five with the hidden sub: an empty entry makes the sixth.
    const auto wide = [](const char* name, const char* pins, const char* games, const char* average) {
        return Padded(Row({{1, name}, {23, pins}, {29, games}, {35, average}}), 40);
    };
    const QByteArray twoWide = TextOf([] { PrintFinalAverages(Choice(5, FinalAvgLayout::TwoWide, true)); });
    EXPECT_EQ(twoWide,
        Lines({
            kNameLine,
            Row({{1, "Name"}, {24, "Pins"}, {29, "Gms"}, {35, "Avg"}, {43, "Name"}, {66, "Pins"}, {71, "Gms"},
                {77, "Avg"}}),
            kRule,
            wide("adams amy", " 3300", " 20", "165") + "  " + wide("Sub Sam", " 1800", " 12", "150"),
            wide("Hidden Hank", " 2400", " 16", "150") + "  " + wide("Zimmer Zoe", " 1500", " 12", "125"),
            wide("Smith Bob", " 1985", " 12", "165") + "  ",
        }));
}

// Each case varies the category, the hidden subs or the minimum of games. Cy Young, with 10 games,
// appears when the minimum drops to 10, and category 0 lists nobody even at a minimum of 0.
TEST_F(FinalAveragesTest, WhoIsListed)
{
    struct Case {
        const char* name;
        FinalAvgChoice choice;
        int minGames;
        QStringList expected;
    };
    const Case cases[] = {
        {"all", Choice(5, FinalAvgLayout::None), 12, {"adams amy", "Smith Bob", "Sub Sam", "Zimmer Zoe"}},
        {"hidden subs if eligible, never the deleted one", Choice(5, FinalAvgLayout::None, true), 12,
            {"adams amy", "Hidden Hank", "Smith Bob", "Sub Sam", "Zimmer Zoe"}},
        {"fewer games", Choice(3, FinalAvgLayout::None), 10, {"Young Cy"}},
        {"men", Choice(1, FinalAvgLayout::None), 12, {"Smith Bob", "Sub Sam"}},
        {"junior girls", Choice(4, FinalAvgLayout::None), 12, {"Zimmer Zoe"}},
        {"no category: the heading lines only", Choice(0, FinalAvgLayout::None), 0, {}},
    };
    for (const Case& c : cases) {
        // The minimum is a global and not part of the choice, so it must be set before Listed runs
        // the report.
        ReportMinGames = static_cast<int16_t>(c.minGames);
        EXPECT_EQ(Listed(c.choice), c.expected) << c.name;
    }
    // With no category and no layout: the name line and the rule.
    EXPECT_EQ(TextOf([] { PrintFinalAverages(Choice(0, FinalAvgLayout::None)); }), Lines({kNameLine, kRule}));
}

// With FinalAvgHeading at 1 the league block replaces the plain name line. The offsets count from
// 0, so "League Name" starts in column 5 and "Date Bowled: " in column 57.
TEST_F(FinalAveragesTest, TheLeagueHeadingBlockStandsFurtherLeftForThisReport)
{
    FinalAvgHeading = 1;
    ReportName = QStringLiteral("Final Average");
    const QList<QByteArray> lines =
        TextOf([] { PrintFinalAverages(Choice(5, FinalAvgLayout::CardAndBirthday)); }).split('\n');
    // Stops the test here when the output is too short, because the checks below index into the
    // lines.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0].indexOf("League Name"), 4);
    EXPECT_EQ(lines[0].indexOf("Date Bowled: "), 56);
    EXPECT_TRUE(lines[1].startsWith("Name "));
}
