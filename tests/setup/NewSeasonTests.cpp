// Starting the league over: compaction in roster order, the season's resets and the safe
// replacement of the league's files.
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/Files.h"
#include "setup/NewSeason.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <map>

using tnxtest::LeagueBuilder;
using tnxtest::TempLeagueFolder;

namespace {

// Names come out of the records padded with blanks, so both parts are trimmed before they are
// joined.
QString nameOf(const BowlerRec& rec)
{
    return rec.FirstName.trimmed() + u' ' + rec.LastName.trimmed();
}

// Ten teams of five and five subs; bowler (t, p) is "B<t>-<p> Last", sub i "S<i> Sub".
QStringList buildLeague()
{
    // Fifty bowlers and five subs make 55 bowler records. The keep count of 21 lies between the 9
    // and 30 games that the tests hand out, so both sides of the limit are met. The result lists
    // the week files, the newest last.
    LeagueBuilder b;
    b.teams(10).positions(5).subs(5).weeks(3);
    for (int t = 1; t <= 10; ++t)
        for (int p = 1; p <= 5; ++p)
            b.bowler(t, p, QStringLiteral("B%1-%2").arg(t).arg(p), QStringLiteral("Last"));
    for (int s = 1; s <= 5; ++s)
        b.sub(s, QStringLiteral("S%1").arg(s), QStringLiteral("Sub"));
    b.configure([](ConstantRec& c) { c.KeepAvgGames = 21; });
    return b.build();
}

// The row is taken and returned by value, so the caller has to assign the result. Value 11 is the
// number of games. The figures in values 12 to 16 differ from each other, so each expected number
// shows which value it came from.
WeekRow withAverages(WeekRow row, float games, float average)
{
    row[11] = games;
    row[12] = 150;
    row[13] = 151.5f;
    row[14] = average;
    row[15] = 40;
    row[16] = 41;
    return row;
}

} // namespace

TEST(NewSeason, RecordsInRosterOrderAveragesCarriedAndOnlyTheStartWeekLeft)
{
    TempLeagueFolder folder;
    buildLeague();
    SeasonMasters old;
    // unnumbered
    ASSERT_TRUE(ReadSeasonMasters(old));
    // The teams bowl in a new order: team 2's rows stand first.
    std::swap(TeamWeek[1], TeamWeek[2]);
    // The position is the first index, so a team's bowlers are moved one position at a time, in
    // step with the swapped team rows.
    for (int p = 1; p <= 5; ++p)
        std::swap(BowlerWeek[p][1], BowlerWeek[p][2]);
    // Thirty games reach the keep count of 21 and nine do not; a bowler and a sub of each sort are
    // set up here.
    BowlerWeek[1][1] = withAverages(BowlerWeek[1][1], 30, 172.6f);
    BowlerWeek[2][1] = withAverages(BowlerWeek[2][1], 9, 160);
    SubWeek[1] = withAverages(SubWeek[1], 9, 160);
    SubWeek[3] = withAverages(SubWeek[3], 30, 155.25f);
    SubWeek[5][34] = 1; // hidden: never offered, always dropped
    // Subs 1, 3 and 4 kept, sub 2 ticked for deletion.
    MarkKeptSubs({int16_t(SubWeek[1][0]), int16_t(SubWeek[3][0]), int16_t(SubWeek[4][0])});
    // The number is taken now because the new season renumbers the subs, after which the row no
    // longer leads to the old record.
    const int16_t keptSub3 = int16_t(SubWeek[3][0]);

    ASSERT_TRUE(StartNewSeason(true, false, false));

    // The old week files are gone, and no temporary file from the replacement is left beside the
    // new start week.
    EXPECT_EQ(plat::listFiles(folder.path(), "*.tql"), QStringList {"00Start.Tql"});
    EXPECT_EQ(plat::listFiles(folder.path(), "*.$$$"), QStringList {});
    SeasonMasters now;
    ASSERT_TRUE(ReadSeasonMasters(now));
    // Index 0 is unused in both lists, so 54 stands for 50 bowlers and 3 subs, and 11 for ten
    // teams.
    ASSERT_EQ(now.bowlers.size(), 54u);
    ASSERT_EQ(now.teams.size(), 11u);
    // Records follow the roster, not the old numbers: team 2 stands first and takes records 1 to
    // 5, and team 1 starts at 6.
    EXPECT_EQ(nameOf(now.bowlers[1]), "B2-1 Last");
    EXPECT_EQ(nameOf(now.bowlers[6]), "B1-1 Last");
    EXPECT_EQ(nameOf(now.bowlers[50]), "B10-5 Last");
    // The kept subs close up behind the last bowler. Subs 2 and 5 are dropped, so subs 3 and 4
    // move to records 52 and 53.
    EXPECT_EQ(nameOf(now.bowlers[51]), "S1 Sub");
    EXPECT_EQ(nameOf(now.bowlers[52]), "S3 Sub");
    EXPECT_EQ(nameOf(now.bowlers[53]), "S4 Sub");
    EXPECT_EQ(now.teams[1].TeamName, old.teams[2].TeamName);
    for (int n = 1; n <= 53; ++n) {
        EXPECT_EQ(now.bowlers[size_t(n)].RecNo, n);
        EXPECT_EQ(now.bowlers[size_t(n)].BookAverage, 0);
        EXPECT_EQ(now.bowlers[size_t(n)].CardPaidDate, "00/00/0000");
        EXPECT_EQ(now.bowlers[size_t(n)].SanctionNo, "          ");
    }
    EXPECT_EQ(old.bowlers[size_t(keptSub3)].FirstName, now.bowlers[52].FirstName);

    // What was saved is what the new season loads.
    WeekFile = "00Start.Tql";
    // The values in memory are replaced from the files, so the checks from here on cover what was
    // written and not what StartNewSeason left behind.
    LoadConstants();
    LoadWeekFile();
    ASSERT_EQ(RetCode, 0);
    EXPECT_EQ(LeagueConst.BowlerSlots, 53);
    EXPECT_EQ(LeagueConst.TeamSlots, 10);
    EXPECT_EQ(WeekNo, 0);
    EXPECT_EQ(NumSubs, 3);
    EXPECT_EQ(WeekComments, "\r\n"); // no comment: the line end a week file always has
    for (int t = 1; t <= 10; ++t) {
        EXPECT_EQ(TeamWeek[t][0], t);
        for (int p = 1; p <= 5; ++p) {
            // Five bowlers to a team give (team - 1) * 5 + position, up to 9 * 5 + 5 = 50 for the
            // last one. The subs go on from 51.
            EXPECT_EQ(BowlerWeek[p][t][0], (t - 1) * 5 + p);
            EXPECT_EQ(BowlerWeek[p][t][1], t);
            EXPECT_EQ(BowlerWeek[p][t][2], p);
        }
    }
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(SubWeek[s][0], 50 + s);
    for (const auto& place : HiScores)
        for (const HiScore& h : place)
            EXPECT_TRUE(h.RecNo == 0 && h.Score == 0);

    struct Expect {
        const char* who;
        const WeekRow& row;
        std::array<float, 5> averages; // values 12 to 16
        float mode;
    };
    // Thirty games at 172.6 make a new book average of 172, without the fraction. The exact
    // average goes into values 13 and 14, and the handicap of 40 into 15 and 16. With nine games a
    // bowler keeps his old figures while a sub loses his. Old sub 3 is in row 2, because sub 2 was
    // deleted.
    const Expect expects[] = {
        {"bowler with 30 games", BowlerWeek[1][1], {172, 172.6f, 172.6f, 40, 40}, 2},
        {"bowler with 9 games keeps his", BowlerWeek[2][1], {150, 151.5f, 160, 40, 41}, 2},
        {"sub with 9 games loses his", SubWeek[1], {0, 0, 0, 0, 0}, 1},
        {"sub with 30 games", SubWeek[2], {155, 155.25f, 155.25f, 40, 40}, 2},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.who);
        for (int v = 0; v < 5; ++v)
            EXPECT_EQ(e.row[size_t(12 + v)], e.averages[size_t(v)]) << "value " << 12 + v;
        EXPECT_EQ(e.row[11], 0);
        EXPECT_EQ(e.row[30], e.mode);
        EXPECT_EQ(e.row[10], 0);
    }
}

TEST(NewSeason, ResetRulesForTheStartWeekAndTheZeroingChoices)
{
    struct Case {
        const char* what;
        const char* week;
        bool zeroBook, zeroAverages;
        int keep;
        std::array<float, 5> averages; // values 12 to 16 of a bowler with 30 games, 172.6
        float mode;
    };
    // Starting over from the start week leaves the averages as they are, and its name is
    // recognised in any case. Zeroing the book averages clears all five values; zeroing the
    // averages still leaves a book average of 172. Without a keep count the averages are carried,
    // but the mark 7 set below stays.
    const Case cases[] = {
        {"start week carries nothing", "00START.TQL", false, false, 21, {150, 151.5f, 172.6f, 40, 41}, 2},
        {"zero the book averages", "03Sep21.Tql", true, false, 21, {0, 0, 0, 0, 0}, 1},
        {"zero the averages", "03Sep21.Tql", false, true, 21, {172, 0, 0, 0, 0}, 2},
        {"no keep count keeps the mark", "03Sep21.Tql", false, false, 0, {172, 172.6f, 172.6f, 40, 40}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows and the constants are global, so without this reset a case would start from
        // what the one before it left.
        ResetSharedState();
        NumTeams = 1;
        BowlersPerTeam = 1;
        NumSubs = 0;
        LeagueConst.KeepAvgGames = int16_t(c.keep);
        WeekFile = c.week;
        BowlerWeek[1][1] = withAverages(BowlerWeek[1][1], 30, 172.6f);
        BowlerWeek[1][1][0] = 1;
        BowlerWeek[1][1][30] = 7;
        BowlerWeek[1][1][31] = 2;
        BowlerWeek[1][1][23] = 4;
        BowlerWeek[1][1][45] = 9;
        SeasonMasters m;
        // Index 0 is unused, so two entries hold the single team and the single bowler, both at
        // record 1.
        m.teams.resize(2);
        m.bowlers.resize(2);
        m.bowlers[1].BookAverage = 170;
        ResetSeasonRecords(m, c.zeroBook, c.zeroAverages);
        const WeekRow& row = BowlerWeek[1][1];
        for (int v = 0; v < 5; ++v)
            EXPECT_EQ(row[size_t(12 + v)], c.averages[size_t(v)]) << "value " << 12 + v;
        EXPECT_EQ(row[30], c.mode);
        EXPECT_EQ(row[23], 4); // division and class stay
        EXPECT_EQ(row[31], 2);
        // This value and the book average in the master record are cleared in all four cases, even
        // where the averages in the week row stay.
        EXPECT_EQ(row[45], 0);
        EXPECT_EQ(m.bowlers[1].BookAverage, 0);
    }
}

TEST(NewSeason, FailureLeavesEveryFileAsItWasAndLoadsTheNewestWeek)
{
    struct Case {
        const char* what;
        plat::WriteFault fault;
        QString message;
    };
    // One fault strikes while a master file is being written, the other when the finished start
    // week is to take its final name.
    const Case cases[] = {
        {"a master file cannot be written", {plat::WriteFault::Fail, 10, "BowlrRec.Tqk"},
            "BowlrRec.Tqk could not be saved\n\nNo space left on device"},
        {"the start week cannot be put in place", {plat::WriteFault::FailRename, 0, "00Start.Tql"},
            "00Start.Tql could not be saved\n\nPermission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder folder;
        const QStringList weeks = buildLeague();
        WeekFile = weeks.last();
        LoadWeekFile();
        // The snapshot is taken after the newest week has been loaded and before the fault is set,
        // so it is the state the failed attempt must return to.
        const auto before = currentFolderFiles();
        // A copy, not a reference, because the attempt works on the global rows themselves.
        const WeekRow newest = BowlerWeek[1][1];
        tnxtest::MessageScript msgs;
        // The fault is set only after the league is built, so that it does not hit the builder's
        // own files, and it is cleared before anything else is written.
        plat::setWriteFault(c.fault);
        EXPECT_FALSE(StartNewSeason(true, false, false));
        plat::clearWriteFault();
        EXPECT_EQ(msgs.prompts(), QStringList {c.message});
        EXPECT_EQ(currentFolderFiles(), before);
        EXPECT_EQ(WeekFile, weeks.last());
        EXPECT_EQ(BowlerWeek[1][1], newest);
        // The counter in memory is back at 50 bowlers and 5 subs as well, although the attempt had
        // set out to renumber them.
        EXPECT_EQ(LeagueConst.BowlerSlots, 55);
    }
}
