// Posting a night from the pair models: the members' games, series, pins and established
// averages, the teams' values and points under each points rule, the blind team, the re-input
// snapshot and the records that follow (changed-teams week, schedule date).
#include "core/LineupEntry.h"
#include "core/State.h"
#include "scoring/PairEntry.h"
#include "scoring/Posting.h"
#include "support/FileBytes.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/ScheduleFile.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace scoring;

// Margin points of `pins` a point in a frozen season without series points.
void FrozenSeasonMargins(int16_t pins)
{
    LeagueConst.BeatTeamBonus = 1;
    LeagueConst.BeatTeamPins = pins;
    LeagueConst.FreezeSeason = 1;
    LeagueConst.SeriesPoints = 0;
}

// Two teams of three bowlers (record numbers 1-3 and 4-6) and two subs (7, 8), three games a
// night, lineups of three in roster order; team 1 is the left side of the only pair.
class Posting : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        NumTeams = 2;
        BowlersPerTeam = 3;
        LineupSize = 3;
        NumSubs = 2;
        MatchOrder = {0, 1, 2, 0, 0};
        LeftSlot = 1;
        LineupCount = {3, 3};
        LeagueConst.GamesPerSession = 3;
        LeagueConst.GamePoints = 1;
        LeagueConst.SeriesPoints = 1;
        for (int t = 1; t <= 2; ++t) {
            TeamWeek[t][0] = static_cast<float>(t);
            for (int p = 1; p <= 3; ++p) {
                BowlerWeek[p][t][0] = static_cast<float>((t - 1) * 3 + p);
                BowlerWeek[p][t][1] = static_cast<float>(t);
                BowlerWeek[p][t][2] = static_cast<float>(p);
                Lineup[p][t] = static_cast<int16_t>(p);
            }
        }
        SubWeek[1][0] = 7;
        SubWeek[2][0] = 8;
    }
    void TearDown() override { ResetSharedState(); }

    static void typeGames(PairEntry& e, int side, int row, std::initializer_list<int> games,
                          const QString& name = QStringLiteral(" Bowler"))
    {
        e.scores(side).setTextMatrix(row, kNameCol, name);
        int col = kFirstGameCol;
        for (int g : games)
            e.scores(side).setTextMatrix(row, col++, PlainText(static_cast<float>(g)));
    }
    // The team rows of a side: scratch games (row 10) with their series, and no handicap.
    static void typeTeam(PairEntry& e, int side, std::array<int, 3> games)
    {
        int series = 0;
        for (int g = 0; g < 3; ++g) {
            e.scores(side).setTextMatrix(kScratchRow, kFirstGameCol + g, PlainText(static_cast<float>(games[g])));
            e.scores(side).setTextMatrix(kHandicapRow, kFirstGameCol + g, "0");
            series += games[g];
        }
        e.series(side).setTextMatrix(kScratchRow, kSeriesCol, SeriesText(static_cast<float>(series)));
        e.series(side).setTextMatrix(kTotalRow, kSeriesCol, SeriesText(static_cast<float>(series)));
    }
    // W boxes by game and then the series: 'L' left, 'R' right, 'T' both, '-' neither.
    static void tickBoxes(PairEntry& e, const char* boxes)
    {
        for (int i = 0; boxes[i]; ++i) {
            const size_t box = i < 3 ? static_cast<size_t>(i) : static_cast<size_t>(kSeriesBox);
            e.Check1[box].Value = boxes[i] == 'L' || boxes[i] == 'T';
            e.Check2[box].Value = boxes[i] == 'R' || boxes[i] == 'T';
        }
    }

    tnxtest::TempLeagueFolder folder;
};

TEST_F(Posting, MembersGetTheirGamesSeriesPinsAndOneEstablishedAverage)
{
    LeagueConst.EntAvgGames = 3;
    LeagueConst.KeepAvgGames = -1; // averages as the rows hold them: only the posting is looked at
    Lineup[2][1] = 1001;                    // sub 1 bowls position 2 of the left team
    Lineup[3][1] = BorrowedEntry(2, 3);     // team 2's third bowler is borrowed into position 3
    Lineup[3][2] = kLineupNobody;           // and his own team has nobody there
    BowlerWeek[3][2][1] = 1;
    SubWeek[1][3] = 99;

    PairEntry week;
    typeGames(week, 0, 1, {150, 160, -120}, " Bowler <PB>");
    typeGames(week, 0, 2, {0, 180, 0});
    typeGames(week, 0, 3, {201, 202, 203});
    typeGames(week, 1, 3, {111, 112, 113});
    BumpBowlerScores({&week});

    const WeekRow& first = BowlerWeek[1][1];
    EXPECT_EQ((std::array<float, 4>{first[3], first[4], first[5], first[9]}), (std::array<float, 4>{150, 160, -120, 310}));
    EXPECT_EQ(first[10], 310);
    EXPECT_EQ(first[11], 2);
    EXPECT_EQ(first[12], 0);
    EXPECT_EQ(first[33], 1);
    EXPECT_EQ(first[32], 0);
    // The sub's 0 games add nothing and leave the game values as they were.
    EXPECT_EQ((std::array<float, 5>{SubWeek[1][3], SubWeek[1][4], SubWeek[1][5], SubWeek[1][9], SubWeek[1][11]}),
              (std::array<float, 5>{99, 180, 0, 180, 1}));
    // The borrowed bowler's games reach his own row; nobody's slot credits nobody.
    EXPECT_EQ(BowlerWeek[3][2][9], 606);
    EXPECT_EQ(BowlerWeek[3][2][11], 3);
    EXPECT_EQ(BowlerWeek[3][1][9], 0);

    // The next week's game makes the third: the established average, once.
    for (int week2 = 0; week2 < 2; ++week2) {
        BowlerWeek[1][1][9] = 0;
        PairEntry next;
        typeGames(next, 0, 1, {week2 == 0 ? 170 : 300, 0, 0});
        BumpBowlerScores({&next});
        EXPECT_EQ(BowlerWeek[1][1][12], 160);
    }
    EXPECT_EQ(BowlerWeek[1][1][11], 4);
}

TEST_F(Posting, TeamPointsUnderEachRule)
{
    struct Case {
        const char* what;
        void (*arrange)();
        std::array<int, 3> left, right;
        const char* boxes;
        // Added to L 12, 13, 14, 15 and R 12, 13, 14, 15; then both values 34.
        std::array<float, 8> added;
        std::array<float, 2> wonToday;
    };
    const Case cases[] = {
        {"W boxes: two games and a tie against the series", [] {}, {180, 170, 190}, {170, 170, 200}, "LTLR",
         {2.5f, 1.5f, 2.5f, 1.5f, 1.5f, 2.5f, 1.5f, 2.5f}, {2.5f, 1.5f}},
        {"W boxes 3 to 1, high team game bonus, beat-average counts",
         [] {
             LeagueConst.HighTeamGameBonus = 2;
             LeagueConst.BeatAvgBonus = 1;
             for (int p = 1; p <= 3; ++p)
                 BowlerWeek[p][1][14] = BowlerWeek[p][1][13] = 150;
             BowlerWeek[1][2][14] = 160;
             BowlerWeek[1][2][13] = 150;
             BowlerWeek[2][2][14] = BowlerWeek[3][2][14] = 140;
             BowlerWeek[2][2][13] = BowlerWeek[3][2][13] = 150;
         },
         {700, 650, 600}, {650, 640, 620}, "LLRL", {8, 1, 8, 1, 2, 5, 2, 5}, {8, 2}},
        {"margin points reach the season in a frozen season",
         [] { FrozenSeasonMargins(25); },
         {700, 640, 600}, {650, 640, 680}, "LTR-", {2, 0, 3.5f, 1.5f, 3, 0, 4.5f, 1.5f}, {1.5f, 1.5f}},
        {"BeatTeamPins 24 gives no margin points",
         [] { FrozenSeasonMargins(24); },
         {700, 640, 600}, {650, 640, 680}, "LTR-", {0, 0, 1.5f, 1.5f, 0, 0, 1.5f, 1.5f}, {1.5f, 1.5f}},
        {"scratch points with the boxes clear", [] { LeagueConst.ScratchPoints = 1; }, {600, 580, 610},
         {590, 600, 610}, "----", {1.5f, 2.5f, 1.5f, 2.5f, 2.5f, 1.5f, 2.5f, 1.5f}, {1.5f, 2.5f}},
        {"boxes both clear give nothing", [] {}, {600, 580, 610}, {590, 600, 610}, "--T-",
         {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (int t = 1; t <= 2; ++t)
            for (int v = 12; v <= 15; ++v)
                TeamWeek[t][v] = 10;
        c.arrange();
        PairEntry week;
        typeTeam(week, 0, c.left);
        typeTeam(week, 1, c.right);
        tickBoxes(week, c.boxes);
        BumpTeamScores({&week});
        std::array<float, 8> added{};
        for (int v = 0; v < 4; ++v) {
            added[v] = TeamWeek[1][12 + v] - 10;
            added[4 + v] = TeamWeek[2][12 + v] - 10;
        }
        EXPECT_EQ(added, c.added);
        EXPECT_EQ((std::array<float, 2>{TeamWeek[1][34], TeamWeek[2][34]}), c.wonToday);
        EXPECT_EQ(TeamWeek[1][9], static_cast<float>(c.left[0] + c.left[1] + c.left[2]));
        EXPECT_EQ(TeamWeek[1][17], 3);
    }
}

TEST_F(Posting, EveryMemberSharesHisTeamsPointsOfTheWorkedExample)
{
    for (int p = 1; p <= 3; ++p) {
        BowlerWeek[p][1][21] = 4;
        BowlerWeek[p][2][22] = 4;
    }
    Lineup[3][2] = 1002; // a sub bowls for the right team
    PairEntry week;
    typeTeam(week, 0, {180, 170, 190});
    typeTeam(week, 1, {170, 170, 200});
    tickBoxes(week, "LTLR");
    BumpTeamScores({&week});
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(BowlerWeek[p][1][21], 6.5f);
        EXPECT_EQ(BowlerWeek[p][1][22], 1.5f);
        EXPECT_EQ(BowlerWeek[p][1][40], 2.5f);
        const WeekRow& right = p == 3 ? SubWeek[2] : BowlerWeek[p][2];
        EXPECT_EQ(right[21], 1.5f);
        EXPECT_EQ(right[22], p == 3 ? 2.5f : 6.5f);
        EXPECT_EQ(right[40], 1.5f);
    }
    EXPECT_EQ(BowlerWeek[3][2][21], 0);
}

TEST_F(Posting, BlindTeamIsClearedUnlessItsWinsCount)
{
    for (int vacantCounts : {0, 1}) {
        SCOPED_TRACE(vacantCounts);
        SetUp();
        LeagueConst.BlindTeamNo = 2;
        LeagueConst.VacantWinLossInc = static_cast<int16_t>(vacantCounts);
        LeagueConst.KeepAvgGames = -1;
        for (int v = 3; v < kWeekRowValues; ++v) {
            TeamWeek[2][v] = 7;
            BowlerWeek[1][2][v] = 7;
        }
        PairEntry week;
        typeGames(week, 1, 1, {150, 150, 150});
        typeTeam(week, 0, {600, 600, 600});
        typeTeam(week, 1, {500, 500, 500});
        tickBoxes(week, "LLLL");
        BumpBowlerScores({&week});
        const WeekRow bowler = BowlerWeek[1][2];
        BumpTeamScores({&week});
        const WeekRow& team = TeamWeek[2];
        if (vacantCounts == 1) {
            EXPECT_EQ(team[3], 500);
            EXPECT_EQ(team[13], 11);
            EXPECT_EQ(bowler[9], 457);
            continue;
        }
        EXPECT_EQ((std::array<float, 4>{team[0], team[1], team[2], team[22]}), (std::array<float, 4>{2, 0, 0, 7}));
        for (int v = 3; v < kWeekRowValues; ++v)
            EXPECT_EQ(team[v], v == 22 ? 7 : 0) << "team value " << v;
        // The members are cleared as they are posted; the team's points follow them afterwards.
        EXPECT_EQ((std::array<float, 4>{bowler[0], bowler[1], bowler[2], bowler[22]}), (std::array<float, 4>{4, 2, 1, 7}));
        for (int v = 3; v < kWeekRowValues; ++v) {
            // The pacer and pre-bowl marks (32, 33) are tonight's, from the form.
            const bool kept = v == 22 || v == 31 || v >= 35;
            EXPECT_EQ(bowler[v], kept ? 7 : 0) << "bowler value " << v;
        }
    }
}

TEST_F(Posting, RedoSnapshotHoldsTheSeasonBeforePostingThenTheLineups)
{
    BowlersPerTeam = 1;
    LineupSize = 1;
    NumSubs = 1;
    TeamWeek[1][10] = 1500;
    TeamWeek[1][12] = 2.5f;
    TeamWeek[1][20] = 1800;
    TeamWeek[1][21] = 1900;
    TeamWeek[2][19] = -3;
    TeamWeek[2][32] = 1; // one extra bowler
    Lineup[2][2] = 1001;
    BowlerWeek[1][1][10] = 450;
    BowlerWeek[1][1][11] = 3;
    BowlerWeek[1][1][14] = 150.5f;
    BowlerWeek[1][1][45] = 0.25f;
    SubWeek[1][11] = 0;
    HiScores[1][1] = {1, 600};
    HiScores[2][20] = {7, -210};
    WriteRedoSnapshot();
    BumpBowlerScores({});

    QByteArray expected;
    expected += " 1500  0  2.5  0  0  0  0  0  0  0 \r\n";
    expected += " 0  0  0  0  0  0  0  0  0 -3 \r\n";
    // value 11 first, then values 10 to 45
    expected += " 3  450  3  0  0  150.5 " + QByteArray(" 0 ").repeated(30) + " .25 \r\n";
    expected += " 0 " + QByteArray(" 0 ").repeated(36) + "\r\n"; // team 2's bowler
    expected += " 0 " + QByteArray(" 0 ").repeated(36) + "\r\n"; // the sub
    expected += " 1  600 " + QByteArray(" 0 ").repeated(22) + "\r\n";
    for (int list = 2; list <= 19; ++list)
        expected += QByteArray(" 0 ").repeated(24) + "\r\n";
    expected += " 0  0  7 -210 " + QByteArray(" 0 ").repeated(20) + "\r\n";
    // The lineups: team 1's one entry, team 2's two; then the teams' high series, no line end.
    expected += " 1  1  1001 ";
    expected += " 1800  1900  0  0 ";
    // It waits in memory for the save of its week.
    EXPECT_EQ(PendingRedoSnapshot, expected);
    EXPECT_FALSE(QFile::exists("RedoScores.tqk"));
}

TEST_F(Posting, RecordsDropTheChangedTeamsWeekAndDateTheWeekFromTheSchedule)
{
    WeekNo = 2;
    WeekDate = "09/14/2004";
    WeekFile = "99xxxxx.Tql";
    writeFileBytes("99XXXXX.TQL", "a week with changed teams");
    tnxtest::WriteSchedule(2, {{1, "09/21/2004", "", {1, 2}, 1}, {2, "09/28/2004", "", {2, 1}, 1}});
    PostWeekRecords();
    EXPECT_FALSE(QFile::exists("99XXXXX.TQL"));
    EXPECT_TRUE(WeekFile.isEmpty());
    EXPECT_EQ(WeekDate, "09/28/2004");

    // Without the temporary week and the week's schedule record both stay as they are.
    WeekNo = 5;
    WeekFile = "02Sep28.Tql";
    PostWeekRecords();
    EXPECT_EQ(WeekFile, "02Sep28.Tql");
    EXPECT_EQ(WeekDate, "09/28/2004");
}

} // namespace
