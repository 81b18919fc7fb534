// The most-improved list: its entries and improvement, the exchange pass that sorts it, the two
// halves, who is listed, and what it asks for first (the category, the book averages).
#include "reports/MostImproved.h"

#include "SectionText.h"
#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/Requests.h"
#include "core/State.h"
#include "platform/RecordFile.h"
#include "reports/ExchangeSort.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using tnxtest::Lines;
using tnxtest::TextOf;

namespace {

// An entry as the list prints it: name (19), whole average (7), two blanks, book average (4),
// and the last ten characters.
QString Entry(const char* name, const char* average, const char* book, const char* tail)
{
    // Only the name is cut when too long. The tail is appended as given, so callers must pass
    // exactly ten characters to reach the full width of 19 + 7 + 2 + 4 + 10 = 42.
    return QString::fromLatin1(name).leftJustified(19, u' ', true) + QString::fromLatin1(average).rightJustified(7) +
        QStringLiteral("  ") + QString::fromLatin1(book).rightJustified(4) + QString::fromLatin1(tail);
}

// The row values the list reads; every other value as the builder left it.
void SetRow(WeekRow& row, float pins, float games, float book, float average = 0)
{
    row[10] = pins;
    row[11] = games;
    row[12] = book;
    row[14] = average;
}

// Reads the league constants back from the file in the current directory, not from LeagueConst, so
// a test can tell a value that was stored from one changed only in memory.
ConstantRec ConfigOnDisk()
{
    QByteArray bytes;
    plat::RecordFile(QDir::current().filePath("Constant.Tqk"), ConstantRec::kSize).read(1, bytes);
    return decodeConstantRec(bytes);
}

// The five heading lines below the league name and dates. The 21 in the first is the minimum
// number of games, so this text fits only while ReportMinGames is 21.
const QByteArray kHeadingTail = tnxtest::Lines({
    "                               Most Improved After 21 Games",
    "",
    "                       Current Entering  Pins                           Current Entering  Pins",
    "Pos Name               Average Average   Over      Pos Name             Average Average   Over",
    "================================================*=============================================",
});

// Two teams of four and four subs. Written order of those listed with every option on:
// Bob 15, Ann 15, Cy -5, Dee without a book average, Blind Bob 10, the sub Sal without one, the
// sub Tim 25. Amy has too few games; "BLIND", the empty slot, the sub "Vacant" and the hidden sub
// Hal are never listed.
class MostImprovedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last argument of each bowler and sub is the category that MostImprovedGender selects
        // by. Categories 1 to 4 all occur, so each choice gives a different list.
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(4)
            .subs(4)
            .leagueName(QStringLiteral("Friday Mixers"))
            .bowler(1, 1, QStringLiteral("Bob"), QStringLiteral("Smith"), 1)
            .bowler(1, 2, QStringLiteral("Amy"), QStringLiteral("Jones"), 2)
            .bowler(1, 3, QStringLiteral("BLIND"), QString(), 1)
            .bowler(1, 4, QStringLiteral("Ann"), QStringLiteral("Lee"), 2)
            .bowler(2, 1, QStringLiteral("Cy"), QStringLiteral("Young"), 1)
            .bowler(2, 2, QStringLiteral("Dee"), QStringLiteral("Dee"), 2)
            .bowler(2, 3, QStringLiteral("Blind"), QStringLiteral("Bob"), 3)
            .bowler(2, 4, QString(), QString(), 1)
            .sub(1, QStringLiteral("Sal"), QStringLiteral("Sub"), 1)
            .sub(2, QStringLiteral("Tim"), QStringLiteral("Two"), 4)
            .sub(3, QStringLiteral("Vacant"), QString(), 1)
            .sub(4, QStringLiteral("Hal"), QStringLiteral("Hidden"), 1)
            .configure([](ConstantRec& c) {
                c.StartDate = QStringLiteral("09/07/2004");
                // 5 lists every category, while 0 means none has been chosen yet and makes the
                // list ask for one.
                c.MostImprovedGender = 5;
                c.TieDecimals = 0;
            })
            .build();
        LeagueConst.WeekDate = QStringLiteral("04/26/2005");
        // BowlerWeek is indexed by position first and team second, the reverse of the builder's
        // bowler(team, position). This row is Bob's, and [2][1] is Amy's, in team 1's second slot.
        SetRow(BowlerWeek[1][1], 18567, 100, 170); // 185.67
        // Amy averages 180 against a book of 150, which would put her first with 30 pins. Her 20
        // games, one short of the minimum, are all that keeps her out.
        SetRow(BowlerWeek[2][1], 3600, 20, 150);
        SetRow(BowlerWeek[3][1], 4000, 24, 100);
        SetRow(BowlerWeek[4][1], 4200, 24, 160); // 175
        SetRow(BowlerWeek[1][2], 4500, 30, 155); // 150
        // Dee has bowled no games and is still expected in the list with an average of 0, so the
        // minimum of 21 games does not keep out a rostered bowler without a book average.
        SetRow(BowlerWeek[2][2], 0, 0, 0, 0);
        SetRow(BowlerWeek[3][2], 3150, 21, 140); // 150
        // The empty slot has enough games to qualify, so it is the missing name that must exclude
        // it.
        SetRow(BowlerWeek[4][2], 4000, 24, 0);
        SetRow(SubWeek[1], 3780, 21, 0);  // 180
        SetRow(SubWeek[2], 5250, 30, 150); // 175
        SetRow(SubWeek[3], 4000, 24, 0);
        // Hal's 4000 pins in 24 games against a book of 100 would lead the list, so an error in
        // the hidden test below would show at once.
        SetRow(SubWeek[4], 4000, 24, 100);
        for (int s = 1; s <= 4; ++s)
            SubWeek[s][34] = s == 4 ? 1 : 0;
        ReportMinGames = 21;
        ImprovedIncludeSubs = 1;
        ImprovedIncludeZeroEntering = 1;
    }
    void TearDown() override { CloseReportFiles(); }

    tnxtest::TempLeagueFolder folder;
};

} // namespace

// Checks the text of single entries, then the sort key read back from that text, then the
// improvement itself. The fixed width matters because the two halves of the list are set side by
// side.
TEST(MostImprovedEntries, FortyTwoCharactersWithTheImprovementWholeOrWithDecimals)
{
    // Divided the way pins and games are, so the entry gets a value with a real fraction: it
    // prints as 185, and the .67 shows only with tie decimals.
    const float average = 18567.0f / 100.0f; // 185.67
    struct Case {
        const char* name;
        QString entry;
        QString expected;
    };
    const Case cases[] = {
        {"whole", ImprovedEntry(QStringLiteral("Bob Smith"), average, 170, false),
            QStringLiteral("Bob Smith              185   170       15 ")},
        {"tie decimals", ImprovedEntry(QStringLiteral("Bob Smith"), average, 170, true),
            QStringLiteral("Bob Smith              185   170  15.6700 ")},
        {"worse than the book", ImprovedEntry(QStringLiteral("Cy Young"), 150, 155, false),
            Entry("Cy Young", "150", "155", "       -5 ")},
        {"a long name is cut to 19", ImprovedEntry(QStringLiteral("Bartholomew Q. Longname"), 175, 160, false),
            Entry("Bartholomew Q. Long", "175", "160", "       15 ")},
        {"no book average", NoBookAverageEntry(QStringLiteral("Dee Dee"), 171.5f, false),
            Entry("Dee Dee", "171", "0", "  -99     ")},
        {"a sub's 0 one column further left", NoBookAverageEntry(QStringLiteral("Sal Sub"), 180, true),
            Entry("Sal Sub", "180", "0 ", "  -99     ")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.entry, c.expected) << c.name;
        EXPECT_EQ(c.entry.size(), 42) << c.name;
    }
    // "-99" stands at 35 to 37.
    EXPECT_EQ(cases[4].entry.mid(34, 3), "-99");

    // The sort reads the number the entry shows, not the improvement behind it.
    EXPECT_EQ(ImprovedSortKey(cases[0].expected), 15);
    // Compared as floats, because the key read from "15.6700" and the float literal need not agree
    // in their last digits.
    EXPECT_FLOAT_EQ(static_cast<float>(ImprovedSortKey(cases[1].expected)), 15.67f);
    // -99 is below the other keys used here, which places bowlers without a book average after
    // those who got worse.
    EXPECT_EQ(ImprovedSortKey(cases[4].expected), -99);

    // Improvement: whole difference plus the average's fraction when better, else the difference.
    EXPECT_FLOAT_EQ(Improvement(average, 170), 15.67f);
    // The whole parts are equal here, so the loss of a quarter pin shows only because the plain
    // difference is used when the average is below the book.
    EXPECT_FLOAT_EQ(Improvement(170.25f, 170.5f), -0.25f);
    EXPECT_FLOAT_EQ(Improvement(0.5f, 0), 0);
}

TEST(ExchangePass, OneHelperOverAnyKeysAndTest)
{
    // The test says whether two entries should change places. With >= it is also true for a tie,
    // which is what turns {1, 1, 1} into the order 2, 1, 0. A plain > would leave ties
    // unexchanged.
    const auto falling = [](double earlier, double later) { return later >= earlier; };
    // Equal keys come out in the reverse of their written order (the entries are told apart by
    // their index here).
    EXPECT_EQ(ExchangeSortOrder(std::vector<double> {15, 15, -5, -99, 10, -99, 25}, falling),
        (std::vector<int> {6, 1, 0, 4, 2, 5, 3}));
    EXPECT_EQ(ExchangeSortOrder(std::vector<double> {1, 1, 1}, falling), (std::vector<int> {2, 1, 0}));
    EXPECT_EQ(ExchangeSortOrder(std::vector<double> {}, falling), std::vector<int> {});
}

// The written keys are 15, 15, -5, -99, 10, -99, 25, the same as in the exchange-pass test, so the
// order 6, 1, 0, 4, 2, 5, 3 reads here as Tim, Ann, Bob, Blind Bob, Cy, Sal, Dee.
TEST_F(MostImprovedTest, SevenEntriesInFourLinesBestFirstEqualKeysReversed)
{
    tnxtest::MessageScript msgs;
    const QByteArray text = TextOf(PrintMostImprovedList);
    EXPECT_EQ(RetCode, 0);
    // With book averages present and a category chosen, the list prints without asking the user
    // anything.
    EXPECT_EQ(msgs.prompts(), QStringList());
    const QString tim = Entry("Tim Two", "175", "150", "       25 ");
    const QString ann = Entry("Ann Lee", "175", "160", "       15 ");
    const QString bob = Entry("Bob Smith", "185", "170", "       15 ");
    const QString blindBob = Entry("Blind Bob", "150", "140", "       10 ");
    const QString cy = Entry("Cy Young", "150", "155", "       -5 ");
    const QString sal = Entry("Sal Sub", "180", "0 ", "  -99     ");
    const QString dee = Entry("Dee Dee", "0", "0", "  -99     ");
    // Puts two entries on one line. The left one takes 3 + 1 + 42 = 46 characters and is padded to
    // 49, so the right name starts at offset 53. The eighth place has no entry but still prints
    // its number.
    const auto line = [](int left, const QString& a, int right, const QString& b) {
        QString l = QString::number(left).rightJustified(3) + u' ' + a;
        return (l.leftJustified(49) + QString::number(right).rightJustified(3) + u' ' + b).toLatin1();
    };
    EXPECT_EQ(text, QByteArray("Friday Mixers").leftJustified(30) + tnxtest::Blanks(33) +
                        "From 09/07/2004 To 04/26/2005\r\n" + kHeadingTail +
                        Lines({line(1, tim, 5, cy), line(2, ann, 6, sal), line(3, bob, 7, dee),
                            line(4, blindBob, 8, QString())}));
}

// Checks who is listed, not in which order. The same league is printed again for each case with
// only the four options changed.
TEST_F(MostImprovedTest, CategoryMinimumGamesSubsAndBowlersWithoutBookAverageAreOptions)
{
    // Prints the list and collects its names. It skips the six heading lines and reads 19
    // characters at offsets 4 and 53, where the names of the left and right halves begin.
    const auto listed = [] {
        QStringList names;
        const QList<QByteArray> lines = TextOf(PrintMostImprovedList).split('\n').mid(6);
        for (const QByteArray& l : lines) {
            for (int at : {4, 53})
                if (l.size() > at && l.mid(at, 19).trimmed().size() > 0)
                    names << QString::fromLatin1(l.mid(at, 19).trimmed());
        }
        // Sorted by name, so that the expected lists do not depend on the ranking.
        names.sort();
        return names;
    };
    struct Case {
        const char* name;
        int gender, minGames, subs, zero;
        QStringList expected;
    };
    // The women's case leaves out Amy for her games and keeps Dee, who has no book average.
    // Lowering the minimum to 20 in the last case brings Amy in.
    const Case cases[] = {
        {"women", 2, 21, 1, 1, {"Ann Lee", "Dee Dee"}},
        {"junior girls: the sub", 4, 21, 1, 1, {"Tim Two"}},
        {"no subs, no bowlers without book average", 5, 21, 0, 0, {"Ann Lee", "Blind Bob", "Bob Smith", "Cy Young"}},
        {"fewer games", 5, 20, 0, 0, {"Amy Jones", "Ann Lee", "Blind Bob", "Bob Smith", "Cy Young"}},
    };
    for (const Case& c : cases) {
        LeagueConst.MostImprovedGender = static_cast<int16_t>(c.gender);
        ReportMinGames = static_cast<int16_t>(c.minGames);
        ImprovedIncludeSubs = static_cast<int16_t>(c.subs);
        ImprovedIncludeZeroEntering = static_cast<int16_t>(c.zero);
        EXPECT_EQ(listed(), c.expected) << c.name;
    }
}

TEST_F(MostImprovedTest, WithTieDecimalsTheFractionsOrderEqualWholeImprovements)
{
    LeagueConst.TieDecimals = 1;
    ImprovedIncludeSubs = ImprovedIncludeZeroEntering = 0;
    const QList<QByteArray> lines = TextOf(PrintMostImprovedList).split('\n');
    // Six heading lines, two lines for four entries, and the empty piece after the last line end.
    // It is a fatal check because the lines are indexed next.
    ASSERT_EQ(lines.size(), 9);
    // Bob 15.67 before Ann 15.0 now; the sub Tim is not listed.
    EXPECT_EQ(lines[6], "  1 " + Entry("Bob Smith", "185", "170", "  15.6700 ").toLatin1() + "     3 " +
                            Entry("Blind Bob", "150", "140", "  10.0000 ").toLatin1() + "\r");
    EXPECT_EQ(lines[7], "  2 " + Entry("Ann Lee", "175", "160", "  15.0000 ").toLatin1() + "     4 " +
                            Entry("Cy Young", "150", "155", "  -5.0000 ").toLatin1() + "\r");
}

// A book average has to be above 10 to count. When no rostered bowler has one, the list shows a
// message and opens the entering averages, and it prints only if that was not cancelled.
TEST_F(MostImprovedTest, NoBookAveragesTellTheUserAndOpenTheEnteringAveragesFirst)
{
    // Caps the values at 10 and leaves the zeros alone. Tim's 150 in SubWeek stays, so the check
    // that follows also shows that a sub's book average is not enough.
    for (int t = 1; t <= 2; ++t)
        for (int p = 1; p <= 4; ++p)
            BowlerWeek[p][t][12] = std::min(BowlerWeek[p][t][12], 10.0f);
    ASSERT_FALSE(AnyBookAverages());
    {
        // Cancelled: nothing is written.
        tnxtest::MessageScript msgs;
        tnxtest::RequestScript requests;
        // The scripted answer stands in for the dialog, and 27 in RetCode is how it reports a
        // cancel.
        requests.answer("ShowEnteringAvgDialog", [] { RetCode = 27; });
        RetCode = 0;
        EXPECT_EQ(TextOf(PrintMostImprovedList), QByteArray());
        EXPECT_EQ(RetCode, 27);
        EXPECT_EQ(msgs.prompts(), QStringList {"Bowlers do not have an entering average, You can fix that next"});
        EXPECT_EQ(msgs.lastButtons(), plat::MB_OK);
        EXPECT_EQ(requests.shown(), QStringList {"ShowEnteringAvgDialog"});
    }
    {
        // Without a window the entering averages cannot be fixed: the list is not written.
        tnxtest::MessageScript msgs;
        // No RequestScript exists in this block, so nothing answers the dialog request. RetCode
        // starts at 0, so the 27 must come from the print.
        RetCode = 0;
        EXPECT_EQ(TextOf(PrintMostImprovedList), QByteArray());
        EXPECT_EQ(RetCode, 27);
    }
    {
        // Recomputed: the list follows, even after an earlier cancel left RetCode 27.
        tnxtest::MessageScript msgs;
        tnxtest::RequestScript requests;
        // One bowler with a book average is enough for the list to go on. Bob's 185 against 170
        // gives the 15 expected below.
        requests.answer("ShowEnteringAvgDialog", [] { BowlerWeek[1][1][12] = 170; });
        RetCode = 27;
        EXPECT_TRUE(TextOf(PrintMostImprovedList).contains("Bob Smith              185   170       15 "));
        EXPECT_EQ(RetCode, 0);
    }
}

// Cancelling the category dialog must leave both the output and the stored constants untouched.
// Once a category is chosen, the blank week date becomes 00/00/0000 in the heading and on disk.
TEST_F(MostImprovedTest, AnUnchosenCategoryIsAskedForAndAMissingWeekDateIsStored)
{
    LeagueConst.MostImprovedGender = 0;
    // Ten blanks, the width of a date, stand for a week date that was never set. Only memory
    // changes here, so the file still holds its earlier date.
    LeagueConst.WeekDate = QString(10, u' ');
    const QString dateOnDisk = ConfigOnDisk().WeekDate;
    {
        tnxtest::RequestScript requests;
        requests.answer("ShowMostImprovedDialog", [] { RetCode = 27; });
        EXPECT_EQ(TextOf(PrintMostImprovedList), QByteArray());
        EXPECT_EQ(RetCode, 27);
        EXPECT_EQ(requests.shown(), QStringList {"ShowMostImprovedDialog"});
        EXPECT_EQ(ConfigOnDisk().WeekDate, dateOnDisk);
    }
    tnxtest::RequestScript requests;
    // The answer sets a category and leaves RetCode alone, which still holds 27 from the cancelled
    // call. The list must print all the same. Category 3 selects Blind Bob.
    requests.answer("ShowMostImprovedDialog", [] { LeagueConst.MostImprovedGender = 3; });
    const QByteArray text = TextOf(PrintMostImprovedList);
    EXPECT_TRUE(text.startsWith(QByteArray("Friday Mixers").leftJustified(63) + "From 09/07/2004 To 00/00/0000\r\n"));
    EXPECT_TRUE(text.contains("Blind Bob"));
    EXPECT_EQ(ConfigOnDisk().WeekDate, "00/00/0000");
}

// Only the order of day and month changes: 09/07/2004 prints as 07/09/2004, and the columns stay
// where they were.
TEST_F(MostImprovedTest, TheHeadingPrintsDatesDayFirstForEuropeanLeagues)
{
    LeagueConst.EuroDates = 1;
    EXPECT_TRUE(TextOf(PrintMostImprovedList).startsWith(QByteArray("Friday Mixers").leftJustified(63) +
                                                         "From 07/09/2004 To 26/04/2005\r\n"));
}

// A book average counts as missing once a bowler in the lineup has reached EntAvgGames without
// one. Dee's games are moved from 20 to 21 to test both sides of that limit.
TEST_F(MostImprovedTest, BookAveragesMissingAfterTheEnteringGames)
{
    LeagueConst.EntAvgGames = 21;
    // Puts slot 4 outside the lineup. With a lineup of four, the 24 games there would make the
    // first check fail.
    LineupSize = 3;
    // Team 2's slot 4 has 24 games without a book average, but is in no lineup slot; Dee in slot 2
    // has none either.
    BowlerWeek[2][2][11] = 20;
    EXPECT_FALSE(BookAveragesMissing());
    BowlerWeek[2][2][11] = 21;
    EXPECT_TRUE(BookAveragesMissing());
    // A book average of 10 does not count as one for the list.
    EXPECT_TRUE(AnyBookAverages());
}
