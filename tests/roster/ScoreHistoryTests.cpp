// A season's table of week rows: the carry-forward of a corrected cell through the later weeks,
// the listing walk and the rewriting walk over the week files, and the pending team-count week.
#include "roster/ScoreHistory.h"

#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/Messages.h"
#include "support/BowlerSeason.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TeamSeason.h"
#include "support/TempLeagueFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace roster;

// The season of BowlerSeason.h as the listing shows it: week 0 and weeks 1 to 3 in grid rows 2 to
// 5. Cells: games 1-3, series, pins, games, average, won, lost, book, calculate, prior handicap,
// handicap, prior average.
SeasonHistory seasonTable()
{
    // Column 0 is missing here because it shows the file name. Week 2 adds up as 180 + 190 + 200 =
    // 570, with 480 before it 1050, over 6 games 175, and (200 - 175) * 0.9 = 22.5 cut to 22. The
    // prior average and handicap of weeks 2 and 3 are the current ones of the week above.
    const char* const rows[4][17] = {
        {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", ".0", ".0", "150", "Calculate", "0", "0", "0"},
        {"150", "160", "170", "0", "0", "0", "480", "480", "3", "160", "4.0", "2.0", "150", "Calculate", "36", "36", "160"},
        {"180", "190", "200", "0", "0", "0", "570", "1050", "6", "175", "6.0", "3.0", "150", "Calculate", "36", "22", "160"},
        {"140", "150", "160", "0", "0", "0", "450", "1500", "9", "166", "9.0", "3.0", "150", "Calculate", "22", "30", "175"},
    };
    SeasonHistory h;
    SetBowlerHistoryColumns(h.grid);
    h.grid.setSize(6, kBowlerHistoryCols);
    for (int k = 0; k < 4; ++k) {
        const int row = kHistoryHeadingRows + k;
        // Files, weeks and week numbers are parallel lists: entry k belongs to grid row 2 + k, and
        // all of them must grow together.
        h.files << QStringLiteral("0%1Week.Tql").arg(k);
        h.grid.setTextMatrix(row, 0, h.files.last().toUpper());
        for (int c = 1; c < kBowlerHistoryCols; ++c)
            h.grid.setTextMatrix(row, c, QString::fromLatin1(rows[k][c - 1]));
        // A height above 0 marks the week as shown; cases that drop a week set it to 0 and change
        // its entry in weeks too.
        h.grid.setRowHeight(row, kHistoryRowTwips);
        h.weeks.push_back(HistoryWeek::Listed);
        h.weekNos.push_back(int16_t(k));
    }
    h.FirstWeekRow = kHistoryHeadingRows;
    return h;
}

// The bowler behind the recomputed averages: record 1, average mode 1 and sex code 1, which makes
// the male handicap settings below apply.
AverageWork baker()
{
    AverageWork w;
    w.row[0] = 1;
    w.row[30] = 1;
    w.row[31] = 1;
    return w;
}

// Averages are cut to whole numbers and the handicap is 90 % of what is missing to 200. An average
// of 178 gives 19.8, shown as 19. The minimum, the cap and the limit on drops are set so they do
// not interfere.
void configure()
{
    LeagueConst.GamesPerSession = 3;
    LeagueConst.AvgDecimals = 0;
    LeagueConst.MaleHndcpBase = 200;
    LeagueConst.MaleHndcpPct = 0.9f;
    LeagueConst.MinHndcp = 0;
    LeagueConst.MaxMaleHndcp = 100;
    LeagueConst.KeepAvgGames = 0;
    LeagueConst.MaxAvgDrop = 0;
}

// One typed entry: grid row, grid column and the text as typed.
struct Commit {
    int row;
    int col;
    const char* typed;
};
using Cells = std::map<std::pair<int, int>, const char*>;

// One scenario for a bowler's or a team's table. The expected cells are keyed by row and column,
// and often include cells above the edit or beside it that must not change.
struct CarryCase {
    const char* what;
    std::function<void(SeasonHistory&)> prepare; // may be empty
    std::vector<Commit> commits;
    bool manual;
    Cells expected;
};

TEST(ScoreHistoryCarry, CommittedCellsRunTheStepsOfTheirColumnThroughTheLaterWeeks)
{
    // The first case in numbers: week 2 becomes 590 and 480 + 590 = 1070, over 6 games 178. Week 3
    // becomes 1070 + 450 = 1520, over 9 games 168, with a handicap of 28. Week 3 also takes 178
    // and 19 as its prior average and handicap, while week 1 stays as it was.
    const CarryCase cases[] = {
        {"week 2 game 1 from 180 to 200: totals, count, averages and handicaps follow",
         {}, {{4, 1, "200"}}, false,
         {{{4, 7}, "590"}, {{4, 8}, "1070"}, {{4, 9}, "6"}, {{4, 10}, "178"}, {{4, 17}, "160"}, {{4, 15}, "36"},
          {{4, 16}, "19"}, {{5, 7}, "450"}, {{5, 8}, "1520"}, {{5, 9}, "9"}, {{5, 10}, "168"}, {{5, 17}, "178"},
          {{5, 15}, "19"}, {{5, 16}, "28"}, {{3, 8}, "480"}, {{3, 10}, "160"}}},
        {"a game taken to 0 counts one game fewer here and below; back to 180 counts it again",
         {}, {{4, 1, "0"}}, false, {{{4, 8}, "870"}, {{4, 9}, "5"}, {{5, 8}, "1320"}, {{5, 9}, "8"}}},
        {"a game back from 0 to 180 counts again", {}, {{4, 1, "0"}, {4, 1, "180"}}, false, {{{4, 8}, "1050"}, {{4, 9}, "6"}, {{5, 9}, "9"}}},
        {"a count is compared as a number: 9 above keeps 12 below",
         [](SeasonHistory& h) { h.grid.setTextMatrix(4, 9, "9"); h.grid.setTextMatrix(5, 9, "12"); },
         {{5, 1, "150"}}, false, {{{5, 9}, "12"}}},
        {"games won of week 1 from 4 to 2: later weeks 2 less, an exact 0 takes the week above, below 0 shows 0",
         [](SeasonHistory& h) { h.grid.setTextMatrix(4, 11, "2.0"); h.grid.setTextMatrix(5, 11, "1.0"); },
         {{3, 11, "2"}}, false, {{{2, 11}, ".0"}, {{3, 11}, "2.0"}, {{4, 11}, "2.0"}, {{5, 11}, "0"}}},
        {"games won carried as numbers: 6 and 9 become 4.0 and 7.0",
         {}, {{3, 11, "2"}}, false, {{{4, 11}, "4.0"}, {{5, 11}, "7.0"}}},
        {"games lost keep .0 and a negative value",
         [](SeasonHistory& h) { h.grid.setTextMatrix(5, 12, "1.0"); },
         {{3, 12, "0"}}, false, {{{3, 12}, ".0"}, {{4, 12}, "1.0"}, {{5, 12}, "-1.0"}}},
        {"a book average runs down to the last week",
         {}, {{3, 13, "170"}}, false, {{{2, 13}, "150"}, {{3, 13}, "170"}, {{4, 13}, "170"}, {{5, 13}, "170"}}},
        {"a total typed into a later week is replaced by the week above's plus its series",
         {}, {{5, 8, "2000"}}, false, {{{5, 8}, "1500"}, {{5, 10}, "166"}}},
        {"a total typed into the first week stands and the later weeks follow it",
         {}, {{2, 8, "100"}}, false, {{{2, 8}, "100"}, {{3, 8}, "580"}, {{4, 8}, "1150"}, {{5, 8}, "1600"}}},
        {"a week marked Keep keeps its average and handicaps while the week below is recomputed",
         [](SeasonHistory& h) { h.grid.setTextMatrix(4, 14, "Keep"); },
         {{4, 1, "200"}}, false, {{{4, 8}, "1070"}, {{4, 10}, "175"}, {{4, 16}, "22"}, {{5, 10}, "168"}}},
        {"automatic calculations turned off: the typed cell only",
         {}, {{4, 1, "200"}}, true, {{{4, 1}, "200"}, {{4, 7}, "570"}, {{4, 8}, "1050"}, {{5, 8}, "1500"}}},
        {"a week without the entry is passed over: the week below carries from the week above it",
         [](SeasonHistory& h) {
             // A week without the entry needs both marks, the hidden row and NotHeld. Week 3's
             // count is set to 6 because only weeks 1 and 3 have games, and its total becomes 490
             // + 450 = 940. The hidden week keeps its 1050.
             h.grid.setRowHeight(4, 0);
             h.weeks[2] = HistoryWeek::NotHeld;
             h.grid.setTextMatrix(5, 9, "6");
         },
         {{3, 1, "160"}}, false, {{{3, 8}, "490"}, {{5, 8}, "940"}, {{5, 9}, "6"}, {{4, 8}, "1050"}}},
        {"a week that did not load stops the carry-forward: the week below keeps its values",
         [](SeasonHistory& h) {
             // The only difference from the case above is NotLoaded. What this week adds is
             // unknown, so nothing may be carried past it and week 3 keeps 1500.
             h.grid.setRowHeight(4, 0);
             h.weeks[2] = HistoryWeek::NotLoaded;
         },
         {{3, 1, "160"}}, false, {{{3, 8}, "490"}, {{5, 8}, "1500"}, {{5, 9}, "9"}}},
    };
    for (const CarryCase& c : cases) {
        SCOPED_TRACE(c.what);
        tnxtest::TempLeagueFolder folder; // puts the configuration back afterwards
        // Must follow the folder, which is what restores these settings at the end of the case.
        configure();
        SeasonHistory h = seasonTable();
        // Calling an empty std::function throws, so cases without preparation are skipped here.
        if (c.prepare)
            c.prepare(h);
        // Commits run in order on the same table, so the second of a pair starts from the result
        // of the first.
        for (const Commit& commit : c.commits)
            CommitBowlerCell(h, commit.row, commit.col, QString::fromLatin1(commit.typed), c.manual, baker());
        for (const auto& [cell, text] : c.expected)
            EXPECT_EQ(h.grid.TextMatrix(cell.first, cell.second), QString::fromLatin1(text))
                << "row " << cell.first << " column " << cell.second;
    }
}

TEST(ScoreHistoryCarry, AWeekThatDidNotLoadIsTheStopReturnedOnlyWhenAListedWeekLiesBelowIt)
{
    tnxtest::TempLeagueFolder folder;
    configure();
    SeasonHistory h = seasonTable();
    h.grid.setRowHeight(4, 0);
    h.weeks[2] = HistoryWeek::NotLoaded;
    // The result is the grid row of the week that stopped the carry, here row 4, as week 3 below
    // it did not get the correction.
    EXPECT_EQ(CommitBowlerCell(h, 3, 1, "160", false, baker()), 4);
    // With week 3 hidden as well, no listed week is left out of step and the result is -1.
    h.grid.setRowHeight(5, 0);
    h.weeks[3] = HistoryWeek::NotHeld;
    EXPECT_EQ(CommitBowlerCell(h, 3, 1, "170", false, baker()), -1);
}

// ---- The walks over the week files ----

class ScoreHistoryWalks : public ::testing::Test {
protected:
    // The builder leaves its newest week in memory, so a test can change that week and save it
    // without loading it first.
    void SetUp() override
    {
        weeks = tnxtest::BuildBowlerSeason();
        SetBowlerHistoryColumns(h.grid);
    }
    // The whole file for a byte comparison; a file that cannot be opened gives an empty array.
    QByteArray bytes(const QString& name)
    {
        QFile f(folder.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The walk is given two functions: one finds the entry in the week just loaded, the other
    // writes that row into the grid.
    void list(int16_t recNo)
    {
        ListSeasonWeeks(h, [recNo] { return FindBowlerEntry(recNo); }, ListBowlerRow);
    }
    // The counterpart of list, with the same finder but a function that puts the grid's cells back
    // into the week row. It relies on the rows and weeks that list set up.
    bool rewrite(int16_t recNo)
    {
        return RewriteSeasonWeeks(h, [recNo] { return FindBowlerEntry(recNo); }, StuffBowlerRow);
    }
    // Saves the week in memory as the pending team-count week.
    void savePending()
    {
        // SaveWeekFile writes to the file named in WeekFile, which still names the pending week
        // afterwards.
        WeekFile = QLatin1String(kPendingWeekName);
        ASSERT_TRUE(SaveWeekFile());
    }

    tnxtest::TempLeagueFolder folder;
    QStringList weeks;
    SeasonHistory h;
};

TEST_F(ScoreHistoryWalks, ListingShowsEveryWeekHoldingTheEntryAndEndsOnTheNewestWeek)
{
    // A sub who joined in week 2: the weeks before are hidden rows.
    const int16_t sub = int16_t(SubWeek[1][0]);
    // Weeks 0 and 1 are loaded, given another number in the sub's place and saved, so the finder
    // no longer meets him there.
    for (int w : {0, 1}) {
        WeekFile = weeks[w];
        LoadWeekFile();
        SubWeek[1][0] = 99;
        SaveWeekFile();
    }
    tnxtest::MessageScript msgs;
    list(sub);
    EXPECT_TRUE(msgs.prompts().isEmpty());
    // Weeks without the entry still take a row, so row and week numbers stay in step; FirstWeekRow
    // points to the first one shown.
    EXPECT_EQ(h.grid.Rows(), 6);
    EXPECT_EQ(h.FirstWeekRow, 4);
    for (int row : {2, 3})
        EXPECT_EQ(h.grid.RowHeight(row), 0);
    EXPECT_EQ(h.grid.TextMatrix(4, 0), weeks[2].toUpper());
    EXPECT_EQ(h.grid.RowHeight(4), kHistoryRowTwips);
    // The walk loads the weeks one after another into the shared tables and has to finish with the
    // newest one in memory.
    EXPECT_EQ(WeekFile, weeks.last());

    // The same table is listed again for another bowler, so the hidden rows and the first week of
    // the sub must be replaced.
    list(1);
    EXPECT_EQ(h.FirstWeekRow, 2);
    // The first text only fills column 0, which the loop leaves out.
    const char* const week2[] = {"WEEK", "180", "190", "200", "0", "0", "0", "570", "1050", "6", "175",
                                 "6.0", "3.0", "150", "Calculate", "36", "22", "160"};
    for (int c = 1; c < kBowlerHistoryCols; ++c)
        EXPECT_EQ(h.grid.TextMatrix(4, c), QString::fromLatin1(week2[c])) << "column " << c;
    EXPECT_EQ(h.grid.TextMatrix(2, 11), ".0");
}

TEST_F(ScoreHistoryWalks, PendingWeekIsNoRowKeepsInStepWithItsWeekAndEndsLoaded)
{
    // Saved while week 3 is in memory, so the pending file starts as a copy of that week.
    savePending(); // saved from week 3
    tnxtest::MessageScript msgs;
    list(1);
    EXPECT_EQ(h.grid.Rows(), 6); // 00Start and weeks 1 to 3
    EXPECT_EQ(WeekFile, QLatin1String(kPendingWeekName));

    CommitBowlerCell(h, 4, 1, "200", false, BowlerAverageWork(h, 1));
    // Week 1 lies before the edit; its bytes show that rewriting an unchanged week gives the same
    // file.
    const QByteArray week1 = bytes(weeks[1]);
    ASSERT_TRUE(rewrite(1));
    EXPECT_TRUE(msgs.prompts().isEmpty());
    EXPECT_EQ(WeekFile, QLatin1String(kPendingWeekName));
    EXPECT_EQ(bytes(weeks[1]), week1); // rewritten as it was
    // The pending week holds week 3's corrected row.
    const WeekRow& b = BowlerWeek[1][1];
    // The pending week carries week 3's number. The values below are week 3's results after the
    // edit: total 1520, 9 games, prior average 178, average 168, handicap 28 and prior handicap
    // 19.
    EXPECT_EQ(WeekNo, 3);
    EXPECT_EQ(b[10], 1520);
    EXPECT_EQ(b[11], 9);
    EXPECT_EQ(b[13], 178);
    EXPECT_EQ(b[14], 168);
    EXPECT_EQ(b[15], 28);
    EXPECT_EQ(b[16], 19);
}

TEST_F(ScoreHistoryWalks, RewriteEndsOnTheNewestWeekAlsoWhenTheEntryLeftBeforeIt)
{
    // Changes the week in memory, which is week 3, and then saves it under its own name.
    BowlerWeek[1][1][0] = 99; // week 3 no longer holds record 1
    ASSERT_TRUE(SaveWeekFile());
    const QByteArray week3 = bytes(weeks[3]);
    list(1);
    // Week 3 is hidden for record 1, so the edit of week 2 has no later row to carry into.
    EXPECT_EQ(h.grid.RowHeight(5), 0);
    CommitBowlerCell(h, 4, 1, "200", false, BowlerAverageWork(h, 1));
    ASSERT_TRUE(rewrite(1));
    // The rewrite must still load week 3 at the end, although it has no entry to correct there,
    // and must leave its file byte for byte the same.
    EXPECT_EQ(WeekFile, weeks[3]);
    EXPECT_EQ(WeekNo, 3);
    EXPECT_EQ(bytes(weeks[3]), week3);
}

TEST_F(ScoreHistoryWalks, AWeekThatDoesNotLoadIsToldOnceInEachWalkAndNeverWritten)
{
    QFile damaged(folder.filePath(weeks[2]));
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    // Half a file is enough to be found but not to load.
    ASSERT_TRUE(damaged.resize(damaged.size() / 2));
    // Closed before the walks, so the cut has reached the disk and the file is free to be opened.
    damaged.close();
    const QByteArray before = bytes(weeks[2]);
    tnxtest::MessageScript msgs;
    list(1);
    ASSERT_EQ(msgs.prompts().size(), 1);
    // The message starts with the file name, and the text follows without a blank.
    EXPECT_TRUE(msgs.prompts()[0].startsWith(weeks[2] + "will not load properly"));
    EXPECT_EQ(h.grid.RowHeight(4), 0);
    // A damaged week is only left out: the walk goes on and still lists week 3.
    EXPECT_EQ(h.grid.TextMatrix(5, 8), "1500");

    CommitBowlerCell(h, 3, 1, "160", false, BowlerAverageWork(h, 1));
    // The rewrite passes over the damaged week and still counts as a success. It tells about the
    // week once more, which makes the second message.
    ASSERT_TRUE(rewrite(1));
    ASSERT_EQ(msgs.prompts().size(), 2);
    EXPECT_EQ(msgs.prompts()[1], msgs.prompts()[0]);
    EXPECT_EQ(bytes(weeks[2]), before);
    EXPECT_EQ(WeekFile, weeks[3]);
}

TEST_F(ScoreHistoryWalks, AWeekThatCannotBeSavedStopsTheRewriteWritingNoWeek)
{
    list(1);
    CommitBowlerCell(h, 3, 1, "160", false, BowlerAverageWork(h, 1));
    // A read-only file still loads for the walk but cannot be saved.
    QFile::setPermissions(folder.filePath(weeks[2]), QFile::ReadOwner);
    const QByteArray week1 = bytes(weeks[1]);
    const QByteArray week3 = bytes(weeks[3]);
    tnxtest::MessageScript msgs;
    EXPECT_FALSE(rewrite(1));
    // Week 1 comes before the read-only week and holds the corrected game, yet its file must be
    // unchanged: the rewrite does all weeks or none.
    EXPECT_EQ(bytes(weeks[1]), week1); // no week is written
    // Made writable again before the ASSERT below, which could end the test early and leave a
    // read-only file in the folder.
    QFile::setPermissions(folder.filePath(weeks[2]), QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_EQ(msgs.prompts().size(), 1);
    EXPECT_TRUE(msgs.prompts()[0].contains(weeks[2])) << msgs.prompts()[0].toStdString();
    EXPECT_EQ(bytes(weeks[3]), week3);
    // On failure the walk ends on the week that could not be saved and does not go on to the
    // newest.
    EXPECT_EQ(WeekFile, weeks[2]);
}

// ---- A team's table ----

// The season of TeamSeason.h as the listing shows it: week w in grid row 2 + w, for weeks 0 to 7.
SeasonHistory teamTable()
{
    SeasonHistory h;
    SetTeamHistoryColumns(h.grid);
    h.grid.setSize(kHistoryHeadingRows + 8, kTeamHistoryCols);
    for (int w = 0; w < 8; ++w) {
        WeekRow t{};
        // Week 0 has no games. Each later week adds 150 + 160 + 170 = 480 pins, 540 with handicap,
        // two games won, one lost and three Peterson points. The series value is not set, so the
        // 480 in the listing has to come from the three games.
        if (w > 0) {
            t[3] = 150;
            t[4] = 160;
            t[5] = 170;
        }
        t[10] = float(480 * w);
        t[11] = float(540 * w);
        // Won and lost are held twice, for this part and for the year. They are equal here, so a
        // case that edits one shows whether the other stays.
        t[12] = t[14] = float(2 * w);
        t[13] = t[15] = float(w);
        t[16] = t[17] = float(3 * w);
        const int row = kHistoryHeadingRows + w;
        h.files << QStringLiteral("0%1Week.Tql").arg(w);
        h.grid.setTextMatrix(row, 0, h.files.last().toUpper());
        ListTeamRow(h.grid, row, t, false);
        h.grid.setRowHeight(row, kHistoryRowTwips);
        h.weeks.push_back(HistoryWeek::Listed);
        h.weekNos.push_back(int16_t(w));
    }
    h.FirstWeekRow = kHistoryHeadingRows;
    return h;
}

TEST(ScoreHistoryCarry, TeamCellsRunTheStepsOfTheirColumnThroughTheLaterWeeks)
{
    // Two ways of carrying appear here. A scratch total is rebuilt from the week above plus the
    // series: 960 + 480 = 1440 replaces the typed 5000. Handicap totals, wins, losses and points
    // shift by the change itself: 1000 typed over 2160 takes 1160 from each later week, so 2700
    // becomes 1540 and 100 stops at 0.
    const CarryCase cases[] = {
        {"listed as the table shows it", {}, {}, false,
         {{{7, 7}, "480"}, {{7, 8}, "2400"}, {{7, 9}, "2700"}, {{7, 10}, "10.0"}, {{7, 11}, "5.0"},
          {{7, 12}, "10.0"}, {{7, 13}, "5.0"}, {{7, 14}, "15"}, {{7, 15}, "15"}, {{2, 10}, ".0"}}},
        {"week 5 game 1 from 150 to 170: series and both totals up 20 there and below, games unchanged",
         {}, {{7, 1, "170"}}, false,
         {{{7, 7}, "500"}, {{7, 8}, "2420"}, {{7, 9}, "2720"}, {{7, 15}, "15"}, {{8, 8}, "2900"},
          {{8, 9}, "3260"}, {{8, 15}, "18"}, {{9, 8}, "3380"}, {{9, 9}, "3800"}, {{6, 8}, "1920"}, {{6, 9}, "2160"}}},
        {"week 4 PinsH typed 1100 over 1000: that week shows 1100, every later week 100 more",
         [](SeasonHistory& h) { h.grid.setTextMatrix(6, 9, "1000"); },
         {{6, 9, "1100"}}, false, {{{6, 9}, "1100"}, {{7, 9}, "2800"}, {{9, 9}, "3880"}, {{5, 9}, "1620"}}},
        {"a handicap total that would fall below 0 shows 0",
         [](SeasonHistory& h) { h.grid.setTextMatrix(8, 9, "100"); },
         {{6, 9, "1000"}}, false, {{{6, 9}, "1000"}, {{7, 9}, "1540"}, {{8, 9}, "0"}, {{9, 9}, "2620"}}},
        {"won for the year of week 6 raised by 2: every later week 2 more, with one decimal",
         {}, {{8, 12, "14"}}, false, {{{8, 12}, "14.0"}, {{9, 12}, "16.0"}, {{7, 12}, "10.0"}}},
        {"Peterson points shift the same way",
         {}, {{8, 14, "20"}}, false, {{{8, 14}, "20.0"}, {{9, 14}, "23.0"}, {{7, 14}, "15"}}},
        {"lost this part lowered to 0 shows 0, the later weeks drop by the same",
         {}, {{3, 11, "0"}}, false, {{{3, 11}, "0"}, {{4, 11}, "1.0"}, {{9, 11}, "6.0"}}},
        {"games bowled recounts every later week from the edited week's count",
         {}, {{4, 15, "7"}}, false, {{{4, 15}, "7"}, {{5, 15}, "10"}, {{9, 15}, "22"}}},
        {"a total scratch typed into a later week follows the week above",
         {}, {{5, 8, "5000"}}, false, {{{5, 8}, "1440"}, {{6, 8}, "1920"}}},
        {"automatic calculations turned off: the typed cell only",
         {}, {{7, 1, "170"}}, true, {{{7, 1}, "170"}, {{7, 7}, "480"}, {{7, 9}, "2700"}, {{8, 9}, "3240"}}},
        {"weeks before the team joined are passed over: its first week keeps a typed total",
         [](SeasonHistory& h) {
             // Weeks 0 to 3 are marked as not holding the team while FirstWeekRow stays at 2. Row
             // 6 then has no week above to add up from, so the typed 500 stands and row 7 becomes
             // 500 + 480 = 980.
             for (int row = 2; row <= 5; ++row) {
                 h.grid.setRowHeight(row, 0);
                 h.weeks[size_t(row - 2)] = HistoryWeek::NotHeld;
             }
         },
         {{6, 8, "500"}}, false, {{{6, 8}, "500"}, {{7, 8}, "980"}, {{9, 8}, "1940"}}},
    };
    for (const CarryCase& c : cases) {
        SCOPED_TRACE(c.what);
        tnxtest::TempLeagueFolder folder;
        // Each game counted adds to the season, so three per session turn a typed 7 in week 2 into
        // 10 in week 3 and 22 in week 7.
        LeagueConst.GamesPerSession = 3;
        SeasonHistory h = teamTable();
        if (c.prepare)
            c.prepare(h);
        for (const Commit& commit : c.commits)
            CommitTeamCell(h, commit.row, commit.col, QString::fromLatin1(commit.typed), c.manual);
        for (const auto& [cell, text] : c.expected)
            EXPECT_EQ(h.grid.TextMatrix(cell.first, cell.second), QString::fromLatin1(text))
                << "row " << cell.first << " column " << cell.second;
    }
}

TEST(ScoreHistoryCarry, TeamColumnsHideHandicapTotalsInAScratchLeagueAndPetersonPointsWithoutThem)
{
    tnxtest::TempLeagueFolder folder;
    LeagueConst.GamesPerSession = 3;
    // Handicap type 1 and no Peterson points are expected to close their columns.
    const struct {
        int handicapType, peterson, pinsHWidth, petersonWidth;
    } cases[] = {{2, 1, 660, 600}, {1, 0, 0, 0}};
    for (const auto& c : cases) {
        LeagueConst.TeamHndcpType = int16_t(c.handicapType);
        LeagueConst.PetersonPoints = int16_t(c.peterson);
        plat::Grid g;
        SetTeamHistoryColumns(g);
        // Columns are hidden by a width of 0 and not removed, so the fixed column numbers stay
        // valid. Column 4 is closed in both cases because only three games are bowled.
        EXPECT_EQ(g.Cols(), 16);
        EXPECT_EQ(g.ColWidth(kTeamPinsHCol), c.pinsHWidth);
        EXPECT_EQ(g.ColWidth(kTeamPetersonCol), c.petersonWidth);
        EXPECT_EQ(g.ColWidth(4), 0);
        EXPECT_EQ(g.TextMatrix(0, 14), "Petersn.");
        EXPECT_EQ(g.TextMatrix(1, 9), "PinsH");
    }
}

TEST(ScoreHistoryWalksTeam, ARemovedTeamLeavesThePendingWeekAsItWasAKeptTeamsRowTakesTheCorrection)
{
    tnxtest::TempLeagueFolder folder;
    const QStringList weeks = tnxtest::BuildTeamSeason();
    // Two teams removed after week 7: the pending week holds teams 1 and 2.
    NumTeams = 2;
    // Saves the shortened league from memory under the pending name; the files of the weeks before
    // still hold the removed teams.
    WeekFile = QLatin1String(kPendingWeekName);
    ASSERT_TRUE(SaveWeekFile());
    auto bytes = [&](const QString& name) {
        QFile f(folder.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray pending = bytes(QLatin1String(kPendingWeekName));
    tnxtest::MessageScript msgs;
    // Team 3 comes first, while the pending file is still untouched and can be compared. The
    // rewrite for team 1 changes it afterwards.
    for (int16_t recNo : {int16_t(3), int16_t(1)}) {
        SeasonHistory h;
        SetTeamHistoryColumns(h.grid);
        ListSeasonWeeks(h, [recNo] { return FindTeamEntry(recNo); }, ListTeamRow);
        EXPECT_EQ(h.grid.Rows(), kHistoryHeadingRows + 8); // no row for the pending week
        // Row 9 is week 7, the newest one. Raising game 1 from 150 to 200 adds 50 to its series
        // and to both totals.
        CommitTeamCell(h, 9, 1, "200", false);
        ASSERT_TRUE(RewriteSeasonWeeks(h, [recNo] { return FindTeamEntry(recNo); }, StuffTeamRow));
        EXPECT_EQ(WeekFile, QLatin1String(kPendingWeekName));
        if (recNo == 3) {
            EXPECT_EQ(h.FirstWeekRow, 6); // joined after week 3
            // Team 3 has no row in the pending week, so nothing may be written there, not even
            // into another team's place.
            EXPECT_EQ(bytes(QLatin1String(kPendingWeekName)), pending);
        }
    }
    EXPECT_TRUE(msgs.prompts().isEmpty()) << msgs.prompts().join("|").toStdString();
    // Team 1's row of the pending week holds week 7's corrected values.
    EXPECT_EQ(WeekNo, 7);
    // The series is 200 + 160 + 170 = 530, the totals are 7 * 480 + 50 = 3410 and 7 * 540 + 50 =
    // 3830, and 7 weeks of 3 games make 21.
    EXPECT_EQ(TeamWeek[1][3], 200);
    EXPECT_EQ(TeamWeek[1][9], 530);
    EXPECT_EQ(TeamWeek[1][10], 3410);
    EXPECT_EQ(TeamWeek[1][11], 3830);
    EXPECT_EQ(TeamWeek[1][17], 21);
    // Still two teams, so the pending week was loaded and saved with its own team count and not
    // with that of week 7.
    EXPECT_EQ(NumTeams, 2);
}

} // namespace
