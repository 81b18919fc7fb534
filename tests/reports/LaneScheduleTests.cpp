// The standing sheet's lane schedule and the league average it prints.
#include "reports/LaneSchedule.h"

#include "SectionText.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "reports/TopAverages.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using tnxtest::Blanks;
using tnxtest::Lines;
using tnxtest::Row;
using tnxtest::TextOf;

namespace {

// Fixture for the tests that print the lane section. The code under test reads global league
// state, so SetUp writes the values the expected texts depend on before each test instead of
// relying on what an earlier test left.
class LaneScheduleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected texts come from this schedule: ten bowling weeks, with a holiday on 10/19
        // between weeks 5 and 6. A fatal assertion that fails in SetUp keeps the test body from
        // running.
        ASSERT_TRUE(tnxtest::BuildLeagueWithSchedule());
        LeagueConst.LaneWeeksToShow = 3;
        LeagueConst.ShowLeagueAvg = 0;
        LeagueConst.EuroDates = 0;
        // Season wins rank the teams 8, 7, ... 1.
        for (int team = 1; team <= 8; ++team) {
            // Columns 12 and 13 add up to 10 for each team. The position-round test needs this
            // order for its pairs 8-7, 6-5, 4-3 and 2-1.
            TeamWeek[team][12] = static_cast<float>(team);
            TeamWeek[team][13] = static_cast<float>(10 - team);
            TeamWeek[team][22] = 0;
        }
        LeagueConst.SortOnCurrent = 0;
        LeagueConst.PctColumn = 0;
    }
    // Runs before the fixture's members are destroyed, so the report files are closed while the
    // folder object still exists.
    void TearDown() override { CloseReportFiles(); }

    // Builds the expected title line with the text from column 1 and the week label from column
    // 89. A one-digit week gets an extra blank, so the label takes seven characters either way and
    // the line ends at column 95.
    static QByteArray Title(const QByteArray& text, int week)
    {
        return Row({{1, text}, {89, "Week " + QByteArray(week < 10 ? " " : "") + QByteArray::number(week)}});
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
};

// "Lanes:" is six characters long, like a date such as "10/12:", so each lane pair stands above
// the teams that bowl on it.
const QByteArray kLanes = "Lanes: 1-2   3-4   5-6   7-8  ";

} // namespace

// The first number is right-aligned in two columns, then comes the dash, and the second is
// left-aligned in three.
TEST(LanePairs, EachPairTakesSixColumns)
{
    EXPECT_EQ(LanePairText(3, 12), " 3-12 ");
    EXPECT_EQ(LanePairText(10, 2), "10-2  ");
    EXPECT_EQ(LanePairText(0, 0), " 0-0  ");
}

TEST_F(LaneScheduleTest, ComingWeeksWithHolidaysAndSpecialWeeks)
{
    struct Case {
        const char* name;
        int week;
        int weeksToShow;
        QByteArray text;
    };
    // Only bowling weeks count towards the limit. From week 4 with three to show, the title says 5
    // - 7, yet four dated lines follow because the holiday gets a line of its own.
    const Case cases[] = {
        {"three weeks shown, the holiday not counted", 4, 3,
            Lines({Title("Lane assignment for week(s) 5 - 7 ", 4), kLanes, "10/12: 1-6   2-5   3-8   4-7  ",
                "10/19:  <<<No Bowling>>>", "10/26: 1-7   2-8   3-5   4-6  ", "11/02: 1-8   2-7   3-6   4-5  "})},
        {"one week shown", 4, 1,
            Lines({Title("Lane assignment for week 5 ", 4), kLanes, "10/12: 1-6   2-5   3-8   4-7  "})},
        {"a special week's note of 28 characters is cut to 27; a later position round by its note", 5, 3,
            Lines({Title("Lane assignment for week(s) 6 - 8 << 10/26: Bring A Friend! >", 5), kLanes,
                "10/19:  <<<No Bowling>>>", "10/26: 1-7   2-8   3-5   4-6  ", "11/02: 1-8   2-7   3-6   4-5  ",
                "11/09: <<< Position Round >>>"})},
        {"the season's end limits the weeks", 9, 3,
            Lines({Title("Lane assignment for week(s) 10 - 10 ", 9), kLanes, "11/23: 8-1   7-2   6-3   5-4  "})},
        {"before the first week", 0, 2,
            Lines({Title("Lane assignment for week(s) 1 - 2 ", 0), kLanes, "09/14: 1-2   3-4   5-6   7-8  ",
                "09/21: 1-3   2-4   5-7   6-8  "})},
        {"the last week: the final sheet, line left open", 10, 3, Blanks(29) + "  <<<Final Standing Sheet>>>"},
        {"no weeks to show", 4, 0, Lines({Title("", 4)})},
    };
    for (const Case& c : cases) {
        WeekNo = static_cast<int16_t>(c.week);
        LeagueConst.LaneWeeksToShow = static_cast<int16_t>(c.weeksToShow);
        // Cleared for each case, so a code left by one case cannot pass for the result of the
        // next.
        RetCode = 0;
        EXPECT_EQ(TextOf(PrintLaneSchedule), c.text) << c.name;
        EXPECT_EQ(RetCode, 0) << c.name;
    }
    EXPECT_EQ(Title("", 4).size(), 95);
    EXPECT_TRUE(messages.messages().empty());
}

// A position round listed first is paired by the standings from its starting lane (5), as the
// pairing dialog pairs it, and the week's starting lane changes with it.
TEST_F(LaneScheduleTest, PositionRoundListedFirstPairsByTheStandings)
{
    WeekNo = 7;
    // Differs from the expected 5, so the check after printing shows that the print itself moved
    // the starting lane.
    StartLane = 1;
    LeagueConst.LaneWeeksToShow = 3;
    EXPECT_EQ(TextOf(PrintLaneSchedule),
        Lines({Title("Lane assignment for week(s) 8 - 10 << 11/09: Position Round >>", 7), kLanes,
            "11/09: 4-3   2-1   8-7   6-5  ", "11/16: 2-1   4-3   6-5   8-7  ", "11/23: 8-1   7-2   6-3   5-4  "}));
    EXPECT_EQ(StartLane, 5);
    // MatchOrder is read from index 1, in lane order. From lane 5, the leaders 8 and 7 take lanes
    // 5 and 6, teams 6 and 5 take lanes 7 and 8, and the others wrap round to lanes 1 to 4.
    EXPECT_EQ(std::vector<int16_t>(MatchOrder.begin() + 1, MatchOrder.begin() + 9),
        (std::vector<int16_t> {4, 3, 2, 1, 8, 7, 6, 5}));
}

// Day-first dates and the league average in the title.
TEST_F(LaneScheduleTest, LeagueAverageAndDayFirstDates)
{
    for (auto& position : BowlerWeek)
        for (WeekRow& row : position)
            row[14] = 0;
    // Fractions are dropped before the mean is taken: (150 + 171) / 2 = 160.5, where the full
    // values would give 161.05. The zeroed slots are not counted.
    BowlerWeek[1][2][14] = 150.9f;
    BowlerWeek[3][7][14] = 171.2f;
    LeagueConst.ShowLeagueAvg = 1;
    LeagueConst.EuroDates = 1;
    LeagueConst.LaneWeeksToShow = 1;
    WeekNo = 4;
    EXPECT_EQ(TextOf(PrintLaneSchedule),
        Lines({Row({{1, "Lane assignment for week 5 "}, {65, "League Average = 160.50"}, {89, "Week  4"}}), kLanes,
            "12/10: 1-6   2-5   3-8   4-7  "}));
    EXPECT_FLOAT_EQ(LeagueConst.LeagueAverage, 160.5f);
}

// Without a schedule only the week number shows, and looking does not make the file.
TEST_F(LaneScheduleTest, NoScheduleShowsOnlyTheWeek)
{
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("Lanes.tqk"))));
    WeekNo = 4;
    EXPECT_EQ(TextOf(PrintLaneSchedule), Lines({Title("", 4)}));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Lanes.tqk"))));

    // A schedule without a single bowling week (all holidays) is none either.
    QFile empty(folder.filePath(QStringLiteral("Lanes.tqk")));
    // The file exists this time, so this covers a different path from the missing file above, with
    // the same expected title.
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write(QByteArray(93 * 12, '\0'));
    empty.close();
    WeekNo = 0;
    EXPECT_EQ(TextOf(PrintLaneSchedule), Lines({Title("", 0)}));
}

// The section in the rich text: the dark-red prefix, the first line bare, the others after "\par ".
TEST_F(LaneScheduleTest, SectionInRichText)
{
    WeekNo = 9;
    SetColorPars();
    // The section is written between opening and closing the screen file, and the closing brace is
    // expected only after CloseScreenRtf. The file is read back after that.
    OpenScreenRtf();
    PrintLaneSection();
    CloseScreenRtf();
    EXPECT_EQ(tnxtest::ReadBufferFile("Screen.Rtf"),
        Lines({kScreenRtfHeader, "\\par \\plain\\f2\\fs20\\cf3\\b " + Title("Lane assignment for week(s) 10 - 10 ", 9),
            "\\par " + kLanes, "\\par 11/23: 8-1   7-2   6-3   5-4  ", "\\par }"}));
}

TEST(LeagueAverage, MeanOfWholeAveragesOfRosteredBowlers)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::LeagueBuilder().teams(2).positions(3).build();
    for (auto& position : BowlerWeek)
        for (WeekRow& row : position)
            row[14] = 0;
    CalcLeagueAverage();
    // With no averages at all the result is 0, not a division by zero.
    EXPECT_EQ(LeagueConst.LeagueAverage, 0.0f);

    BowlerWeek[1][1][14] = 150.9f;
    BowlerWeek[3][2][14] = 171.2f;
    BowlerWeek[4][2][14] = 199.0f; // beyond the roster's positions
    SubWeek[1][14] = 250.0f; // subs do not count
    CalcLeagueAverage();
    EXPECT_EQ(LeagueConst.LeagueAverage, 160.5f);

    BowlerWeek[2][1][14] = 100.0f; // 421 / 3 = 140.333333...: seven digits
    CalcLeagueAverage();
    // An exact comparison on purpose: 140.3333f and the unrounded 421 / 3 are different floats, so
    // the test fails if the rounding to seven digits is dropped.
    EXPECT_EQ(LeagueConst.LeagueAverage, 140.3333f);
}
