// A new league's first roster on plain data: league types, game counts, the sex boxes a league
// calls for, the record numbers handed out, the pages stored into the records and the start week's
// seeding.
#include "support/TempLeagueFolder.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "setup/NewLeagueConfig.h"
#include "setup/NewLeagueStart.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using Groups = std::array<int16_t, 4>; // adult male, adult female, junior male, junior female

// All four flags are overwritten, so nothing of an earlier league type remains in the record.
void setGroups(ConstantRec& rec, Groups g)
{
    rec.AdultMale = g[0];
    rec.AdultFemale = g[1];
    rec.JrMale = g[2];
    rec.JrFemale = g[3];
}

// A new league of `teams` x `slots` in the temporary folder, its configuration as the wizard
// leaves it.
void newLeague(int teams, int positions)
{
    // An ASSERT in a helper leaves the helper, not the calling test; after a failure here the test
    // would go on with the sizes and handicap values unset.
    ASSERT_TRUE(InitConfigqm());
    NumTeams = static_cast<int16_t>(teams);
    BowlersPerTeam = static_cast<int16_t>(positions);
    // A handicap is 90 percent of the distance from the average to 220. An average of 180 gives
    // (220 - 180) * 0.9 = 36, the figure the start week test expects.
    LeagueConst.MaleHndcpPct = LeagueConst.FemaleHndcpPct = 0.9f;
    LeagueConst.MaleHndcpBase = LeagueConst.FemaleHndcpBase = 220;
}

} // namespace

TEST(NewLeagueStart, LeagueTypeFollowsTheGroupFlagsAndSetsThemBack)
{
    struct Case {
        Groups groups;
        int entry;
    };
    // Entries 0 to 5 are a single group or both sexes of one kind, and any mix of adults and
    // juniors is entry 6. With no group the answer is -1. These numbers differ from the types in
    // the league folder tests, where both adult groups together are type 0 instead of 2.
    const Case cases[] = {
        {{0, 0, 0, 0}, -1}, {{1, 0, 0, 0}, 0}, {{0, 1, 0, 0}, 1}, {{1, 1, 0, 0}, 2}, {{0, 0, 1, 0}, 3},
        {{0, 0, 0, 1}, 4},  {{0, 0, 1, 1}, 5}, {{1, 1, 1, 1}, 6}, {{1, 0, 0, 1}, 6}, {{0, 1, 1, 0}, 6},
    };
    for (const Case& c : cases) {
        ConstantRec rec{};
        setGroups(rec, c.groups);
        EXPECT_EQ(LeagueTypeEntry(rec), c.entry) << c.groups[0] << c.groups[1] << c.groups[2] << c.groups[3];
    }
    // Each entry is written into a zeroed record and read back, so the flags that SetLeagueType
    // chooses must lead to the same entry again.
    for (int entry = 0; entry < kLeagueTypes; ++entry) {
        ConstantRec rec{};
        SetLeagueType(rec, entry);
        EXPECT_EQ(LeagueTypeEntry(rec), entry);
    }
    EXPECT_EQ(LeagueTypeText(6), "This is a mixed league with adult and junior bowlers");
}

TEST(NewLeagueStart, GameCountsRoundHalvesToEvenAndRefuseWhatIsOutOfRange)
{
    struct Case {
        const char* text;
        bool inRange;
        int16_t stored;
    };
    // Halves go to the even neighbour, so 1.5 and 2.5 both become 2. Text without a number counts
    // as 0 and is in range. "-3" and "1000" are out of range, and they also convert to 0.
    const Case cases[] = {
        {"21", true, 21}, {"25", true, 25},  {"999", true, 999}, {"1.5", true, 2}, {"2.5", true, 2},
        {"0", true, 0},   {"", true, 0},     {"-", true, 0},     {".", true, 0},   {"-3", false, 0},
        {"abc", true, 0}, {"1000", false, 0},
    };
    // The two functions are checked side by side because a stored 0 does not tell a refused entry
    // from a typed zero; only GameCountInRange separates them.
    for (const Case& c : cases) {
        EXPECT_EQ(GameCountInRange(QString::fromLatin1(c.text)), c.inRange) << c.text;
        EXPECT_EQ(GameCountFromText(QString::fromLatin1(c.text)), c.stored) << c.text;
    }
}

TEST(NewLeagueStart, SexBoxesAndCodesFollowTheLeaguesGroups)
{
    using Boxes = std::array<bool, 5>;
    // The arrays are indexed by sex code, 1 to 4 in the order of Groups, which leaves index 0
    // without a box.
    struct Case {
        Groups groups;
        Boxes boxes;      // shown, by code
        Boxes ticked;     // on the row
        int16_t stored;   // the record's code
        int16_t code;     // stored afterwards
    };
    // With one group the code follows from the league, whatever the record held. With several, the
    // ticked box wins: in the row with all four groups, box 4 replaces a stored 1. If no box is
    // ticked, the stored code stays, as the row with 2 shows.
    const Case cases[] = {
        // One group alone: no box, its code.
        {{1, 0, 0, 0}, {}, {}, 0, 1},
        {{0, 1, 0, 0}, {}, {}, 0, 2},
        {{0, 0, 1, 0}, {}, {}, 0, 3},
        {{0, 0, 0, 1}, {}, {}, 0, 4},
        // Both sexes of a kind: the ticked box.
        {{1, 1, 0, 0}, {false, true, true, false, false}, {false, false, true, false, false}, 1, 2},
        {{0, 0, 1, 1}, {false, false, false, true, true}, {false, false, false, true, false}, 0, 3},
        {{1, 1, 1, 1}, {false, true, true, true, true}, {false, false, false, false, true}, 1, 4},
        // Nothing ticked among the shown boxes: the record keeps its code.
        {{1, 1, 0, 0}, {false, true, true, false, false}, {}, 2, 2},
        // Adult men and junior boys: a box each, not every bowler a junior.
        {{1, 0, 1, 0}, {false, true, false, true, false}, {false, true, false, false, false}, 0, 1},
        {{1, 0, 1, 0}, {false, true, false, true, false}, {false, false, false, true, false}, 0, 3},
    };
    for (const Case& c : cases) {
        ConstantRec rec{};
        setGroups(rec, c.groups);
        // The layout settles which boxes the league calls for, and SexCodeOfRow then needs it to
        // interpret the row's ticks.
        const StartPageLayout layout = StartPageLayoutFor(rec, 6);
        EXPECT_EQ(layout.sexBoxes, c.boxes) << c.groups[0] << c.groups[1] << c.groups[2] << c.groups[3];
        EXPECT_EQ(SexCodeOfRow(layout, c.ticked, rec, c.stored), c.code)
            << c.groups[0] << c.groups[1] << c.groups[2] << c.groups[3];
    }
    ConstantRec rec{};
    rec.UseNicknames = 1;
    // Of these average options, 100 is the one that takes the average column off the page.
    for (int16_t option : {6, 96, 99, 100})
        EXPECT_EQ(StartPageLayoutFor(rec, option).averages, option != 100);
    EXPECT_TRUE(StartPageLayoutFor(rec, 6).nicknames);
}

TEST(NewLeagueStart, RecordsAreNumberedTeamByTeamSlotBySlot)
{
    tnxtest::TempLeagueFolder folder;
    // Two teams of fifteen make 30 bowlers, the number behind the record numbers and file sizes
    // below.
    newLeague(2, 15);
    InitLeagueTables();
    EXPECT_EQ(TeamWeek[1][0], 1);
    EXPECT_EQ(TeamWeek[2][0], 2);
    // The first index is the position, the second the team, and value 0 is the record number. It
    // is (team - 1) * 15 + position, so position 1 of team 2 gets 15 + 1 = 16.
    EXPECT_EQ(BowlerWeek[1][1][0], 1);
    EXPECT_EQ(BowlerWeek[15][1][0], 15);
    EXPECT_EQ(BowlerWeek[1][2][0], 16);
    EXPECT_EQ(BowlerWeek[15][2][0], 30);
    // The file is exactly its records, 384 bytes for a bowler and 72 for a team, with no header in
    // front.
    EXPECT_EQ(QFile(folder.filePath("BowlrRec.Tqk")).size(), 30 * 384);
    EXPECT_EQ(QFile(folder.filePath("TeamRec.Tqk")).size(), 2 * 72);

    // Two teams added later take the numbers above the counters.
    NumTeams = 4;
    // The counters still tell of the first two teams. New numbers start just above them, at team
    // record 3 and bowler record 31, so the records already handed out are not used again.
    LeagueConst.TeamSlots = 2;
    LeagueConst.BowlerSlots = 30;
    TeamWeek[3][5] = 7; // a value left in the new team's row is cleared
    InitNewTeamsRecords();
    // TeamIdx is left at the first of the added teams.
    EXPECT_EQ(TeamIdx, 3);
    EXPECT_EQ(TeamWeek[3][0], 3);
    EXPECT_EQ(TeamWeek[3][5], 0);
    EXPECT_EQ(TeamWeek[4][0], 4);
    EXPECT_EQ(BowlerWeek[1][3][0], 31);
    EXPECT_EQ(BowlerWeek[15][4][0], 60);
    // The counters move up with the new records, so that the next addition continues after 4 and
    // 60.
    EXPECT_EQ(LeagueConst.TeamSlots, 4);
    EXPECT_EQ(LeagueConst.BowlerSlots, 60);
}

TEST(NewLeagueStart, APageGoesIntoTheRecordsAndComesBack)
{
    tnxtest::TempLeagueFolder folder;
    // With three positions to a team, team 2 owns bowler records 4 to 6; that is why record
    // numbers 4 and 5 are read below.
    newLeague(2, 3);
    LeagueConst.UseNicknames = 1;
    // The nickname option and the groups must be set before the layout is made, since it takes its
    // columns and sex boxes from them.
    setGroups(LeagueConst, {1, 1, 0, 0});
    InitStartupRecords();
    const StartPageLayout layout = StartPageLayoutFor(LeagueConst, 6);

    // A blank record shows "M" ticked and an average of "0".
    StartPage page = ReadStartPage(2, layout);
    EXPECT_TRUE(page.rows[1].ticked[1]);
    EXPECT_EQ(page.rows[1].average, "0");

    page.teamName = "Pin Pals";
    // The second box is ticked for code 2, and the next row ticks the first one for code 1. The
    // fields before it run from first name to average as text.
    page.rows[1] = {"Mary", "A", "Smith", "III", "Mo", "187", {false, false, true, false, false}};
    page.rows[2] = {"Joe", "", "Brown", "", "", "", {false, true, false, false, false}};
    StoreStartPage(2, page, layout, LeagueConst);
    // Storing a page also puts the sex code into value 31 of the bowler's week row, beside the one
    // in the master record.
    EXPECT_EQ(BowlerWeek[1][2][31], 2);
    EXPECT_EQ(BowlerWeek[2][2][31], 1);

    // GetBowlerRec takes its record number from RecNo and leaves the result in BowlerRecBuf, so
    // RecNo has to be set before each read.
    RecNo = 4;
    GetBowlerRec();
    // The record keeps its texts padded with blanks to a fixed width. ReadStartPage cuts them off
    // again, as the check of "Mary" further on shows.
    EXPECT_EQ(BowlerRecBuf.FirstName, "Mary           ");
    EXPECT_EQ(BowlerRecBuf.Suffix, "III");
    EXPECT_EQ(BowlerRecBuf.NickName, "Mo        ");
    EXPECT_EQ(BowlerRecBuf.BookAverage, 187.0f);
    EXPECT_EQ(BowlerRecBuf.SexCode, 2);
    RecNo = 5;
    GetBowlerRec();
    // An average left blank on the page is stored as 0.
    EXPECT_EQ(BowlerRecBuf.BookAverage, 0.0f);

    const StartPage again = ReadStartPage(2, layout);
    EXPECT_EQ(again.teamName, "Pin Pals");
    EXPECT_EQ(again.rows[1].first, "Mary");
    EXPECT_EQ(again.rows[1].average, "187");
    EXPECT_TRUE(again.rows[1].ticked[2]);
    EXPECT_FALSE(again.rows[1].ticked[1]);

    // Without an average column the stored book average stays.
    page.rows[1].average = "0";
    // Option 100 gives a layout without averages, so the "0" now on the page is not stored and 187
    // survives.
    StoreStartPage(2, page, StartPageLayoutFor(LeagueConst, 100), LeagueConst);
    RecNo = 4;
    GetBowlerRec();
    EXPECT_EQ(BowlerRecBuf.BookAverage, 187.0f);
    // The two substitute texts are spelled differently: the team's has a blank before the number,
    // the bowler's has none.
    EXPECT_EQ(TeamKeyText(3), "Team 3");
    EXPECT_EQ(DummyBowlerText(3, 4), "Team3B4");
}

TEST(NewLeagueStart, TheStartWeekIsSeededByTheAverageOption)
{
    struct Case {
        int16_t option;
        int16_t keep;
        float curAvg, bookAvg, curHcp;
        float mode;
    };
    // An average of 180 is on file in each case. Option 6 seeds it as both current and book
    // average, 99 as the current one alone, 96 as the book average alone, and 100 not at all. A
    // handicap of 36 comes only with a current average. Value 30 is 2 when a current average is
    // kept for 21 games, 0 when the keep count is 0, and 1 without a current average.
    const Case cases[] = {
        {100, 21, 0, 0, 0, 1},
        {6, 21, 180, 180, 36, 2},
        {6, 0, 180, 180, 36, 0},
        {99, 21, 180, 0, 36, 2},
        {96, 21, 0, 180, 0, 1},
    };
    for (const Case& c : cases) {
        tnxtest::TempLeagueFolder folder;
        newLeague(2, 2);
        setGroups(LeagueConst, {1, 0, 0, 0});
        LeagueConst.KeepAvgGames = c.keep;
        InitLeagueTables();
        StartPage page;
        page.rows[1].average = "180";
        page.rows[2].average = "0";
        // The layout uses option 6 in all the cases, so the typed averages do reach the records.
        // What differs between the cases is AvgOption, set after the pages are stored and read
        // when the week is seeded.
        const StartPageLayout layout = StartPageLayoutFor(LeagueConst, 6);
        StoreStartPage(1, page, layout, LeagueConst);
        StoreStartPage(2, page, layout, LeagueConst);
        AvgOption = c.option;
        // A wrong number planted here must be replaced by the one that follows from the position:
        // (2 - 1) * 2 + 2 = 4.
        BowlerWeek[2][2][0] = 99; // renumbered by position
        SeedAndNumberStartWeek();
        // This is position 1 of team 2, so its first three values are record (2 - 1) * 2 + 1 = 3,
        // team 2 and position 1.
        const WeekRow& row = BowlerWeek[1][2];
        EXPECT_EQ(row[0], 3) << c.option;
        EXPECT_EQ(row[1], 2) << c.option;
        EXPECT_EQ(row[2], 1) << c.option;
        EXPECT_EQ(row[14], c.curAvg) << c.option;
        EXPECT_EQ(row[12], c.bookAvg) << c.option;
        EXPECT_EQ(row[15], c.curHcp) << c.option;
        EXPECT_EQ(row[30], c.mode) << c.option;
        EXPECT_EQ(row[31], 1) << c.option;
        EXPECT_EQ(BowlerWeek[2][2][0], 4);
        // A typed "0" counts as no average under any option, even in the case with keep count 0,
        // where the bowler with 180 gets mode 0.
        EXPECT_EQ(BowlerWeek[2][2][30], 1) << c.option; // no average typed: calculated
    }
}

TEST(NewLeagueStart, ASuspendedStartUpIsDeletedWithTheLeagueFiles)
{
    tnxtest::TempLeagueFolder folder;
    // The files are empty, so their names alone decide what is found and deleted; one of them has
    // a lower-case ending.
    for (const char* name : {"00Start.$$$", "Constant.Tqk", "TeamRec.tqk", "BowlrRec.Tqk", "Lanes.$$$", "Notes.txt"}) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(SuspendedStartExists());
    KillTempStart();
    // Killing a suspended start removes "00Start.$$$" together with the constants, team and bowler
    // files, but leaves the saved lanes.
    EXPECT_EQ(folder.dir().entryList(QDir::Files), (QStringList{"Lanes.$$$", "Notes.txt"}));
    KillTempStart(); // nothing suspended: nothing deleted
    EXPECT_EQ(folder.dir().entryList(QDir::Files).size(), 2);
    // DeleteStartFiles does not need a suspended start to work: "Lanes.$$$" goes as well, while a
    // file that is not the league's stays.
    DeleteStartFiles();
    EXPECT_EQ(folder.dir().entryList(QDir::Files), QStringList{"Notes.txt"});
}
