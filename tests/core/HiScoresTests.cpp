// The season's high-score lists: offering a week's games and series, the precedence rules
// between the lists, the season highs of every record and the threshold counts.
#include "support/LeagueBuilder.h"
#include "support/TempLeagueFolder.h"

#include "core/HiScores.h"
#include "core/State.h"
#include "core/WeekFile.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using tnxtest::LeagueBuilder;
using tnxtest::TempLeagueFolder;

namespace {

using Places = std::vector<std::pair<int, int>>; // (record number, score) from place 1 on

// A league of 4 teams (record numbers 1 to 4) of 3 bowlers each (team t, position p: record
// number 3(t - 1) + p) and 2 subs (13, 14). Nobody has bowled this week, every bowler and sub is a
// man with 30 games behind him, the lists are empty and the options plain: 3 games a night,
// a 3-game series, one place per record, no blind team, handicap highs from the first game.
class HiScoresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        weeks = LeagueBuilder().teams(4).positions(3).subs(2).weeks(1).build();
        for (int t = 1; t <= 4; ++t) {
            for (int v = 3; v <= 29; ++v)
                if (v != 17 && v != 22)
                    TeamWeek[t][v] = 0;
            TeamWeek[t][17] = 30;
            for (int p = 1; p <= 3; ++p)
                ClearNight(BowlerWeek[p][t]);
        }
        for (int s = 1; s <= 2; ++s)
            ClearNight(SubWeek[s]);
        HiScores = {};
        ConstantRec& c = LeagueConst;
        c.GamesPerSession = 3;
        c.SeriesGames = 3;
        c.TeamPrecedence = 1;
        c.BowlerPrecedence = 1;
        c.SubsInHighs = 0;
        c.BlindTeamNo = 0;
        c.IgnoreZeroHdcpTeamHighs = 0;
        c.NoBowlerHndcpHighsAtZero = 0;
        c.AltLastColumn = 1;
        c.Threshold1 = 175;
        c.Threshold2 = 200;
        c.Threshold3 = 500;
        c.Threshold4 = 550;
        c.Threshold5 = 600;
        c.Threshold6 = 650;
        BowlerHdcpHighGames = 0;
        TeamHdcpHighGames = 0;
    }

    static void ClearNight(WeekRow& row)
    {
        for (int v = 3; v <= 29; ++v)
            row[v] = 0;
        row[11] = 30;
        row[31] = 1;
        row[33] = 0;
    }

    static WeekRow& Bowler(int team, int position) { return BowlerWeek[position][team]; }

    // The night of a bowler or sub: the games, the series of those bowled and the handicap used.
    static void Bowl(WeekRow& row, const std::vector<int>& games, float handicap = 0)
    {
        float series = 0;
        for (std::size_t g = 0; g < games.size(); ++g) {
            row[3 + g] = static_cast<float>(games[g]);
            series += games[g] > 0 ? static_cast<float>(games[g]) : 0.0f;
        }
        row[9] = series;
        row[16] = handicap;
    }

    // The night of a team: the games, their series and each game's team handicap.
    static void TeamBowls(int team, const std::vector<int>& games, const std::vector<int>& handicaps)
    {
        float series = 0;
        float total = 0;
        for (std::size_t g = 0; g < games.size(); ++g) {
            TeamWeek[team][3 + g] = static_cast<float>(games[g]);
            TeamWeek[team][23 + g] = static_cast<float>(handicaps[g]);
            series += static_cast<float>(games[g]);
            total += static_cast<float>(handicaps[g]);
        }
        TeamWeek[team][9] = series;
        TeamWeek[team][29] = total;
    }

    static void SetList(int list, const Places& places)
    {
        for (int p = 1; p <= kHiScorePlaces; ++p)
            HiScores[p][list] = {};
        for (std::size_t i = 0; i < places.size(); ++i)
            HiScores[i + 1][list] = {static_cast<int16_t>(places[i].first), static_cast<int16_t>(places[i].second), 0};
    }

    // Twelve places of record numbers 101.. scores falling by 10 from `top`.
    static Places FullList(int top)
    {
        Places places;
        for (int i = 0; i < kHiScorePlaces; ++i)
            places.emplace_back(101 + i, top - 10 * i);
        return places;
    }

    // The places of a list as "record:score", an empty place as ".", empty places at the end left off.
    static std::string Shown(int list)
    {
        std::vector<std::string> parts;
        for (int p = 1; p <= kHiScorePlaces; ++p) {
            const HiScore& h = HiScores[p][list];
            parts.push_back(h.RecNo == 0 && h.Score == 0 ? "." : std::to_string(h.RecNo) + ":" + std::to_string(h.Score));
        }
        while (!parts.empty() && parts.back() == ".")
            parts.pop_back();
        std::string text;
        for (const auto& part : parts)
            text += (text.empty() ? "" : " ") + part;
        return text;
    }

    static std::string Shown(const Places& places)
    {
        std::string text;
        for (const auto& [rec, score] : places)
            text += (text.empty() ? "" : " ") + std::to_string(rec) + ":" + std::to_string(score);
        return text;
    }

    TempLeagueFolder folder;
    QStringList weeks;
};

// ---- Offering the week ----

TEST_F(HiScoresTest, ARecordHoldsOnePlaceOfAListExceptUnderModeSix)
{
    struct Case {
        int mode;
        Places before;
        std::vector<int> games;
        std::string after;
    };
    Places heldThird = {{101, 260}, {102, 250}, {1, 230}, {103, 220}, {104, 210}, {105, 200},
                        {106, 190}, {107, 180}, {108, 170}, {109, 160}, {110, 150}, {111, 140}};
    const Case cases[] = {
        // Place 3 with 230, a night of 245: the place is raised and no second one taken.
        {1, heldThird, {245, 120, 110}, "101:260 102:250 1:245 103:220 104:210 105:200 106:190 107:180 108:170 109:160 110:150 111:140"},
        {2, heldThird, {245, 120, 110}, "101:260 102:250 1:245 103:220 104:210 105:200 106:190 107:180 108:170 109:160 110:150 111:140"},
        {6, heldThird, {245, 120, 110}, "101:260 102:250 1:245 1:230 103:220 104:210 105:200 106:190 107:180 108:170 109:160 110:150"},
        // Two games of one night.
        {1, {}, {250, 240, 100}, "1:250"},
        {6, {}, {250, 240, 100}, "1:250 1:240 1:100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", before " << Shown(c.before));
        LeagueConst.BowlerPrecedence = static_cast<int16_t>(c.mode);
        SetList(5, c.before);
        Bowl(Bowler(1, 1), c.games);
        UpdateHiScores();
        EXPECT_EQ(Shown(5), c.after);
    }
}

TEST_F(HiScoresTest, AScoreEqualToTheTwelfthPlaceEntersABowlerListButNotATeamList)
{
    SetList(1, FullList(700)); // place 12: 590
    SetList(5, FullList(290)); // place 12: 180
    TeamBowls(1, {590, 500, 500}, {0, 0, 0});
    Bowl(Bowler(1, 1), {180, 150, 150});
    UpdateHiScores();
    EXPECT_EQ(Shown(1), Shown(FullList(700)));
    EXPECT_EQ(Shown(5), "101:290 102:280 103:270 104:260 105:250 106:240 107:230 108:220 109:210 110:200 111:190 1:180");
}

TEST_F(HiScoresTest, TeamListsTakeTheHandicapOfEachGameAndSeveralPlacesAboveModeFive)
{
    struct Case {
        int mode, ignoreZero, hdcpHighGames;
        std::string list1, list2, list3, list4;
    };
    const Case cases[] = {
        {1, 0, 0, "1:700", "1:740", "1:1950", "1:2030"},
        {7, 0, 0, "1:700 1:650 1:600", "1:740 1:690 1:600", "1:1950", "1:2030"},
        {7, 1, 0, "1:700 1:650 1:600", "1:740 1:690", "1:1950", "1:2030"},
        // Handicap highs only after more games than the header says: the team has bowled 30.
        {1, 0, 30, "1:700", "", "1:1950", ""},
        {1, 0, 29, "1:700", "1:740", "1:1950", "1:2030"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", ignore zero " << c.ignoreZero << ", after " << c.hdcpHighGames);
        HiScores = {};
        LeagueConst.TeamPrecedence = static_cast<int16_t>(c.mode);
        LeagueConst.IgnoreZeroHdcpTeamHighs = static_cast<int16_t>(c.ignoreZero);
        TeamHdcpHighGames = static_cast<int16_t>(c.hdcpHighGames);
        TeamBowls(1, {700, 650, 600}, {40, 40, 0});
        UpdateHiScores();
        EXPECT_EQ(Shown(1), c.list1);
        EXPECT_EQ(Shown(2), c.list2);
        EXPECT_EQ(Shown(3), c.list3);
        EXPECT_EQ(Shown(4), c.list4);
    }
}

TEST_F(HiScoresTest, RowsThatAreNeverOffered)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string list1, list5;
    };
    const Case cases[] = {
        {"a bowler who bowled", [] {}, "1:600", "1:210"},
        {"an empty place", [] { Bowler(1, 1)[0] = 0; }, "1:600", ""},
        {"a pre-bowled bowler", [] { Bowler(1, 1)[33] = 1; }, "1:600", ""},
        {"a woman in the men's list", [] { Bowler(1, 1)[31] = 2; }, "1:600", ""},
        {"a night without a series", [] { Bowler(1, 1)[9] = 0; }, "1:600", ""},
        {"the blind team", [] { LeagueConst.BlindTeamNo = 1; }, "", ""},
        {"a team without a record number", [] { TeamWeek[1][0] = 0; }, "", "1:210"},
        {"a sub without subs in the highs", [] { Bowler(1, 1)[0] = 0; Bowl(SubWeek[1], {230, 0, 0}); }, "1:600", ""},
        {"a sub with subs in the highs", [] { Bowler(1, 1)[0] = 0; Bowl(SubWeek[1], {230, 0, 0}); LeagueConst.SubsInHighs = 1; }, "1:600", "13:230"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        TeamBowls(1, {600, 550, 500}, {0, 0, 0});
        Bowl(Bowler(1, 1), {210, 190, 180});
        c.arrange();
        UpdateHiScores();
        EXPECT_EQ(Shown(1), c.list1);
        EXPECT_EQ(Shown(5), c.list5);
    }
}

TEST_F(HiScoresTest, HandicapListsWaitForMoreGamesThanTheHeaderSays)
{
    struct Case {
        int gamesBowled, hdcpHighGames, noHandicapAtZero;
        float handicap;
        bool handicapLists;
    };
    const Case cases[] = {
        {3, 0, 0, 20, true}, // the first week counts
        {3, 3, 0, 20, false},
        {6, 3, 0, 20, true},
        {30, 0, 1, 0, false},
        {30, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gamesBowled << " games, after " << c.hdcpHighGames << ", handicap " << c.handicap);
        HiScores = {};
        BowlerHdcpHighGames = static_cast<int16_t>(c.hdcpHighGames);
        LeagueConst.NoBowlerHndcpHighsAtZero = static_cast<int16_t>(c.noHandicapAtZero);
        Bowl(Bowler(1, 1), {200, 190, 180}, c.handicap);
        Bowler(1, 1)[11] = static_cast<float>(c.gamesBowled);
        UpdateHiScores();
        const int h = static_cast<int>(c.handicap);
        EXPECT_EQ(Shown(5), "1:200");
        EXPECT_EQ(Shown(7), "1:570");
        EXPECT_EQ(Shown(6), c.handicapLists ? "1:" + std::to_string(200 + h) : "");
        EXPECT_EQ(Shown(8), c.handicapLists ? "1:" + std::to_string(570 + 3 * h) : "");
    }
}

TEST_F(HiScoresTest, TheSeriesOfferedWithFewerSeriesGamesThanGamesANight)
{
    struct Case {
        int gamesANight, seriesGames;
        std::vector<int> games;
        float handicap;
        int scratch, withHandicap;
    };
    const Case cases[] = {
        {3, 2, {0, 190, 210}, 15, 400, 430},
        {3, 2, {190, 0, 210}, 15, 400, 430},
        {3, 2, {180, 190, 210}, 15, 370, 400},
        {3, 3, {180, 190, 210}, 15, 580, 625},
        {3, 3, {180, 190, 210}, 12.5f, 580, 618}, // 37.5 pins of handicap round to 38
        {4, 3, {180, 190, 210, 150}, 10, 580, 610},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seriesGames << " of " << c.gamesANight << ", game 1 " << c.games[0]);
        HiScores = {};
        LeagueConst.GamesPerSession = static_cast<int16_t>(c.gamesANight);
        LeagueConst.SeriesGames = static_cast<int16_t>(c.seriesGames);
        Bowl(Bowler(1, 1), c.games, c.handicap);
        UpdateHiScores();
        EXPECT_EQ(Shown(7), "1:" + std::to_string(c.scratch));
        EXPECT_EQ(Shown(8), "1:" + std::to_string(c.withHandicap));
    }
}

// ---- Precedence ----

TEST_F(HiScoresTest, PrecedenceBetweenTheGameAndSeriesListsWithHandicap)
{
    // Handicap game list: 1, 2, 6, 3; handicap series list: 1, 4, 5 and 6 fourth.
    const Places game = {{1, 260}, {2, 250}, {6, 245}, {3, 240}};
    const Places series = {{1, 700}, {4, 690}, {5, 680}, {6, 670}};
    const std::string gameKept = "1:260 2:250 6:245 3:240";
    const std::string seriesKept = "1:700 4:690 5:680 6:670";
    // The series wins: 1 loses the game place; 6, only fourth in the series, keeps his.
    const std::string gameLost = "2:250 6:245 3:240 . . . . . . . . 1:-260";
    // The game wins: 1 and 6 (both in the game list's top three) lose their series places.
    const std::string seriesLost = "4:690 5:680 . . . . . . . . 1:-700 6:-670";
    struct Case {
        int mode;
        std::string game, series;
    };
    const Case cases[] = {
        {1, gameKept, seriesKept},
        {2, gameLost, seriesKept},
        {3, gameLost, seriesKept},
        {4, gameKept, seriesLost},
        {5, gameKept, seriesLost},
        {6, gameKept, seriesKept},
        {7, "1:-260 2:-250 6:-245 3:-240", "1:-700 4:-690 5:-680 6:-670"},
        {8, gameKept, seriesKept},
        {9, gameKept, seriesKept},
        {10, gameKept, seriesKept},
        {11, gameKept, seriesKept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        HiScores = {};
        LeagueConst.BowlerPrecedence = static_cast<int16_t>(c.mode);
        SetList(6, game);
        SetList(8, series);
        TidyHiScores();
        EXPECT_EQ(Shown(6), c.game);
        EXPECT_EQ(Shown(8), c.series);
        // A second tidy-up starts from the positive scores and comes to the same lists.
        TidyHiScores();
        EXPECT_EQ(Shown(6), c.game);
        EXPECT_EQ(Shown(8), c.series);
    }
}

TEST_F(HiScoresTest, ScratchAndHandicapPrecedenceOfModesNineAndTen)
{
    struct Case {
        int mode;
        std::string gameScratch, gameHandicap;
    };
    const Case cases[] = {
        {9, "2:200 . . . . . . . . . . 1:-210", "1:250 3:230"},
        {10, "1:210 2:200", "3:230 . . . . . . . . . . 1:-250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        LeagueConst.BowlerPrecedence = static_cast<int16_t>(c.mode);
        SetList(9, {{1, 210}, {2, 200}});
        SetList(10, {{1, 250}, {3, 230}});
        SetList(13, {{1, 210}, {2, 200}}); // the junior boys' lists follow their own places
        TidyHiScores();
        EXPECT_EQ(Shown(9), c.gameScratch);
        EXPECT_EQ(Shown(10), c.gameHandicap);
        EXPECT_EQ(Shown(13), "1:210 2:200");
    }
}

TEST_F(HiScoresTest, BowlerModeSevenSuppressesTheEightHandicapListsWhileTeamsFollowTheirOwnMode)
{
    struct Case {
        int teamMode;
        std::string teamList1, teamList2, teamList3, teamList4;
    };
    const Case cases[] = {
        {1, "1:301 2:201", "1:302 2:202", "1:303 2:203", "1:304 2:204"},
        // The handicap series wins over the three other team lists.
        {2, ". . . . . . . . . . 1:-301 2:-201", ". . . . . . . . . . 1:-302 2:-202", ". . . . . . . . . . 1:-303 2:-203", "1:304 2:204"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "team mode " << c.teamMode);
        LeagueConst.TeamPrecedence = static_cast<int16_t>(c.teamMode);
        LeagueConst.BowlerPrecedence = 7;
        for (int list = 1; list <= kHiScoreLists; ++list)
            SetList(list, {{1, 300 + list}, {2, 200 + list}});
        TidyHiScores();
        EXPECT_EQ(Shown(1), c.teamList1);
        EXPECT_EQ(Shown(2), c.teamList2);
        EXPECT_EQ(Shown(3), c.teamList3);
        EXPECT_EQ(Shown(4), c.teamList4);
        for (int list = 5; list <= kHiScoreLists; ++list) {
            SCOPED_TRACE(testing::Message() << "list " << list);
            const std::string kept = "1:" + std::to_string(300 + list) + " 2:" + std::to_string(200 + list);
            const std::string suppressed = "1:-" + std::to_string(300 + list) + " 2:-" + std::to_string(200 + list);
            EXPECT_EQ(Shown(list), list % 2 == 0 ? suppressed : kept);
        }
    }
}

TEST_F(HiScoresTest, EqualScoresChangePlacesInTheSortButNotInTheTidyUp)
{
    SetList(5, {{1, 250}, {2, 240}, {3, 240}});
    SortHiList(5);
    EXPECT_EQ(Shown(5), "1:250 3:240 2:240");

    struct Case {
        int mode;
        std::string after;
    };
    const Case cases[] = {
        {1, "1:250 2:240 3:240 . . . . . . . . 1:-230"},
        {6, "1:250 2:240 3:240 1:230"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        LeagueConst.BowlerPrecedence = static_cast<int16_t>(c.mode);
        SetList(5, {{1, 250}, {2, 240}, {1, -230}, {3, 240}});
        TidyHiScores();
        EXPECT_EQ(Shown(5), c.after);
    }
}

// ---- Season highs and counts ----

TEST_F(HiScoresTest, SeasonHighsTakeTheWeeksBestOverTheSnapshot)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::array<float, 4> bowler; // values 17..20
        std::array<float, 4> team;   // values 18..21
    };
    const Case cases[] = {
        {"a plain week", [] {}, {230, 250, 560, 620}, {760, 760, 2110, 2210}},
        {"pre-bowled", [] { Bowler(1, 1)[33] = 1; }, {220, 240, 550, 600}, {760, 760, 2110, 2210}},
        {"handicap highs not yet", [] { BowlerHdcpHighGames = 30; TeamHdcpHighGames = 30; }, {230, 240, 560, 600}, {760, 0, 2110, 0}},
        {"zero team handicap ignored", [] { LeagueConst.IgnoreZeroHdcpTeamHighs = 1; }, {230, 250, 560, 620}, {760, 750, 2110, 2210}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        DimHighSnapshots();
        // Posting fills the snapshots from the rows' season highs first.
        const int16_t before[] = {0, 220, 240, 550, 600};
        for (int kind = 1; kind <= 4; ++kind)
            BowlerHighSnap[kind][1] = before[kind];
        Bowl(Bowler(1, 1), {230, 180, 150}, 20); // series 560, 620 with handicap
        TeamBowls(1, {700, 650, 760}, {50, 50, 0});
        c.arrange();
        MergeSeasonGames();
        MergeSeasonSeries();
        EXPECT_EQ((std::array<float, 4>{Bowler(1, 1)[17], Bowler(1, 1)[18], Bowler(1, 1)[19], Bowler(1, 1)[20]}), c.bowler);
        EXPECT_EQ((std::array<float, 4>{TeamWeek[1][18], TeamWeek[1][19], TeamWeek[1][20], TeamWeek[1][21]}), c.team);
    }
}

TEST_F(HiScoresTest, CountsOverTheThresholds)
{
    struct Case {
        int altLastColumn, gamesANight;
        std::vector<int> games;
        int series;
        std::array<float, 6> counts; // values 24..29, each season count starting at 2
    };
    const Case cases[] = {
        {1, 3, {180, 210, 150}, 540, {3, 3, 3, 2, 2, 2}},
        {1, 3, {170, 199, 200}, 569, {3, 3, 2, 3, 2, 2}},
        {1, 3, {175, 175, 150}, 600, {4, 2, 2, 2, 3, 2}},
        {1, 3, {150, 150, 150}, 499, {2, 2, 2, 2, 2, 2}},
        // Only games of exactly 111 fill the first column.
        {5, 3, {180, 111, 200}, 491, {3, 3, 2, 2, 2, 2}},
        // Six games a night: every game and the series count.
        {1, 6, {180, 180, 180, 200, 200, 200}, 1140, {5, 5, 2, 2, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.altLastColumn << ", series " << c.series);
        LeagueConst.AltLastColumn = static_cast<int16_t>(c.altLastColumn);
        LeagueConst.GamesPerSession = static_cast<int16_t>(c.gamesANight);
        DimHighSnapshots();
        for (int kind = 5; kind <= 10; ++kind)
            BowlerHighSnap[kind][1] = 2;
        Bowl(Bowler(1, 1), c.games);
        Bowler(1, 1)[9] = static_cast<float>(c.series);
        CountOverThresholds();
        std::array<float, 6> counts{};
        for (int v = 0; v < 6; ++v)
            counts[v] = Bowler(1, 1)[24 + v];
        EXPECT_EQ(counts, c.counts);
    }
}

TEST_F(HiScoresTest, RecordsNumberedBeyondTheSizedSnapshotsStillGetTheirSeasonHighs)
{
    DimHighSnapshots(); // bowlers and subs up to 14 + 500, teams up to 4 + 4
    ASSERT_EQ(BowlerHighSnap[1].size(), 515u);
    ASSERT_EQ(TeamHighSnap[1].size(), 9u);
    SubWeek[2][0] = 614;
    Bowl(SubWeek[2], {200, 210, 190}, 10);
    TeamWeek[3][0] = 40;
    TeamBowls(3, {700, 650, 720}, {50, 50, 50});

    CountOverThresholds();
    MergeSeasonGames();
    MergeSeasonSeries();

    EXPECT_EQ((std::array<float, 4>{SubWeek[2][17], SubWeek[2][18], SubWeek[2][19], SubWeek[2][20]}),
              (std::array<float, 4>{210, 220, 600, 630}));
    EXPECT_EQ((std::array<float, 6>{SubWeek[2][24], SubWeek[2][25], SubWeek[2][26], SubWeek[2][27], SubWeek[2][28], SubWeek[2][29]}),
              (std::array<float, 6>{1, 2, 0, 0, 1, 0}));
    EXPECT_EQ((std::array<float, 4>{TeamWeek[3][18], TeamWeek[3][19], TeamWeek[3][20], TeamWeek[3][21]}),
              (std::array<float, 4>{720, 770, 2070, 2220}));
    // The grown entries started at 0 and the others are still there.
    EXPECT_EQ(BowlerHighSnap[1].size(), 615u);
    EXPECT_EQ(BowlerHighSnap[1][600], 0);
    EXPECT_EQ(BowlerHighSnap[1][614], 210);
}

TEST_F(HiScoresTest, TheTidiedListsSurviveASaveAndALoad)
{
    LeagueConst.BowlerPrecedence = 2;
    LeagueConst.TeamPrecedence = 7;
    TeamBowls(1, {700, 650, 600}, {40, 40, 40});
    TeamBowls(2, {710, 640, 590}, {30, 30, 30});
    Bowl(Bowler(1, 1), {240, 200, 180}, 20);
    Bowl(Bowler(2, 1), {230, 220, 210}, 10);
    Bowler(2, 2)[31] = 2;
    Bowl(Bowler(2, 2), {190, 170, 160}, 30);
    UpdateHiScores();
    TidyHiScores();
    // Team mode 7: the handicap lists are wholly suppressed. Bowler mode 2: the two men hold the
    // handicap series and lose their handicap game places.
    EXPECT_EQ(Shown(2), "2:-740 1:-740 1:-690 2:-670 1:-640 2:-620");
    EXPECT_EQ(Shown(8), "4:690 1:680");
    EXPECT_EQ(Shown(6), ". . . . . . . . . . 1:-260 4:-240");
    const auto lists = HiScores;

    ASSERT_TRUE(SaveWeekFile());
    HiScores = {};
    RetCode = 0;
    LoadWeekFile();
    ASSERT_EQ(RetCode, 0);
    for (int list = 1; list <= kHiScoreLists; ++list)
        for (int place = 1; place <= kHiScorePlaces; ++place) {
            SCOPED_TRACE(testing::Message() << "list " << list << ", place " << place);
            EXPECT_EQ(HiScores[place][list].RecNo, lists[place][list].RecNo);
            EXPECT_EQ(HiScores[place][list].Score, lists[place][list].Score);
        }
}

} // namespace

namespace {

TEST(HiScoresState, ResetEmptiesTheSnapshotsAndTheCandidate)
{
    DimHighSnapshots();
    TeamHighSnap[1].assign(10, 700.0f);
    BowlerHighSnap[10].assign(600, int16_t(3));
    HiCandId = 5;
    HiCandScore = 250;
    ResetSharedState();
    for (const auto& kind : TeamHighSnap)
        EXPECT_TRUE(kind.empty());
    for (const auto& kind : BowlerHighSnap)
        EXPECT_TRUE(kind.empty());
    EXPECT_EQ(HiCandId, 0);
    EXPECT_EQ(HiCandScore, 0);
}

} // namespace
