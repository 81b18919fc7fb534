// People joining and leaving the loaded week: the new sub row and its reserved number, the
// seeding of its averages, the values OK stores, one more roster slot per team and its roll-back,
// a new bowler in place of a rostered one, a bowler moved to the sub list with his high scores,
// the delete question and the limits.
#include "roster/RosterPeople.h"

#include "core/HiScores.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/RecordFile.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kTeams = 3;
constexpr int kSlots = 4;
constexpr int kSubs = 3;

// Turns the slot-first order of BowlerWeek into team, slot. The result is a reference into the
// table and shows whatever is stored there later.
WeekRow& Bowler(int team, int slot) { return BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)]; }

// Looks the name up in the master file. It moves the shared RecNo and reloads the bowler record as
// a side effect, so a test that depends on either must set it again afterwards.
QString Name(float recNo)
{
    RecNo = static_cast<int16_t>(recNo);
    GetBowlerRec();
    return BowlerName;
}

// Each test starts with three teams of four slots and three subs in its own folder. The options
// that steer averages and handicaps are set here explicitly, so the expected values do not depend
// on the builder's defaults.
class RosterPeople : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder().teams(kTeams).positions(kSlots).lineupSize(3).subs(kSubs).weeks(1).build();
        DataChanged = 0;
        AvgOption = 0;
        LeagueConst.KeepAvgGames = 0;
        LeagueConst.UseNicknames = 0;
        // Handicaps of 90 % under 200.
        LeagueConst.MaleHndcpBase = LeagueConst.FemaleHndcpBase = 200;
        // Averages such as 150 or 185.5 lie below the base of 200 and earn a handicap, far from
        // the cap of 150.
        LeagueConst.MaleHndcpPct = LeagueConst.FemaleHndcpPct = 0.9f;
        LeagueConst.MaxMaleHndcp = LeagueConst.MaxFemaleHndcp = 150;
    }

    // The record as "BowlrRec.Tqk" holds it, and whether the file reaches that far.
    bool recordInFile(int recNo, BowlerRec& rec) const
    {
        const QString path = folder.filePath("BowlrRec.Tqk");
        // Records count from 1, so record n ends at byte n times the record size. A shorter file
        // means the record was never written, which is reported as false instead of reading past
        // the end.
        if (QFileInfo(path).size() < static_cast<qint64>(recNo) * BowlerRec::kSize)
            return false;
        QByteArray bytes;
        plat::RecordFile(path, BowlerRec::kSize).read(recNo, bytes);
        rec = decodeBowlerRec(bytes);
        return true;
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
};

// Fills the three fields most tests need; the others keep the defaults of NewPersonEntry.
NewPersonEntry Person(const QString& first, const QString& last, const QString& average)
{
    NewPersonEntry e;
    e.First = first;
    e.Last = last;
    e.Average = average;
    return e;
}

TEST_F(RosterPeople, ANewSubTakesItsNumberAtOnceAndACancelLeavesTheNumberUsed)
{
    LeagueConst.BowlerSlots = 55;
    // Holds what CancelNewSub needs to restore the sub count and the selected sub.
    NewSubMemory memory;
    // Selecting sub 2 first makes it visible that a cancel returns to it.
    SubIdx = 2;
    const int16_t number = ReserveNewSub(memory);
    // The counter passes the highest number in use (55) and the record takes the one after it.
    EXPECT_EQ(number, 57);
    EXPECT_EQ(LeagueConst.BowlerSlots, 56);
    EXPECT_EQ(NumSubs, kSubs + 1);
    EXPECT_EQ(SubIdx, kSubs + 1);
    EXPECT_EQ(SubWeek[kSubs + 1][0], 57);
    // Apart from the record number the new row is all zeros, so nothing of an earlier sub in that
    // row shines through.
    EXPECT_TRUE(std::all_of(SubWeek[kSubs + 1].begin() + 1, SubWeek[kSubs + 1].end(), [](float v) { return v == 0; }));
    BowlerRec rec;
    // The blank record is on disk before any name is entered, so the number is taken even if the
    // entry is never finished.
    ASSERT_TRUE(recordInFile(57, rec));
    EXPECT_EQ(rec.RecNo, 57);
    EXPECT_EQ(rec.FirstName.trimmed(), "");

    CancelNewSub(memory);
    EXPECT_EQ(NumSubs, kSubs);
    EXPECT_EQ(SubIdx, 2);
    // The counter is not wound back: it stays at 56 and record 57 stays in the file, so the next
    // new sub gets a different number.
    EXPECT_EQ(LeagueConst.BowlerSlots, 56);
    ASSERT_TRUE(recordInFile(57, rec));
    EXPECT_EQ(rec.RecNo, 57);
}

TEST_F(RosterPeople, SeedingByTheAverageChoice)
{
    struct Case {
        int16_t option;
        float entering, prior, current;
        bool handicap;
    };
    // The columns are option, entering, prior and current average, and whether a handicap results.
    // The book average of 185.5 is cut to 185 as entering average but keeps its half in the other
    // two.
    const Case cases[] = {
        {6, 185, 185.5f, 185.5f, true}, {96, 185, 0, 0, false}, {99, 0, 185.5f, 185.5f, true}, {100, 0, 0, 0, false},
        {0, 7, 8, 9, true}, // any other code leaves the averages as they were
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // SeedSubAverages works on the last sub, so the row prepared here has to be number
        // NumSubs.
        NumSubs = kSubs;
        WeekRow& row = SubWeek[kSubs];
        // The marks 7, 8 and 9 are values no choice produces, so the last case can show that an
        // unknown code writes none of them.
        row[12] = 7;
        row[13] = 8;
        row[14] = 9;
        row[15] = row[16] = 0;
        BowlerRecBuf.BookAverage = 185.5f;
        AvgOption = c.option;
        SeedSubAverages();
        EXPECT_EQ(row[12], c.entering);
        EXPECT_EQ(row[13], c.prior);
        EXPECT_EQ(row[14], c.current);
        // The handicap follows the current average: the last case leaves that at 9 and still gets
        // one, while a current average of 0 gives none. The prior handicap is set to the same
        // figure.
        EXPECT_EQ(row[15] > 0, c.handicap);
        EXPECT_EQ(row[16], row[15]);
    }
}

TEST_F(RosterPeople, OkStoresTheSubWithItsAverageModeAndSaysSo)
{
    struct Case {
        const char* what;
        int16_t option;
        QString average;
        bool keepShown, keepTicked;
        float entering, current, mode;
        bool handicap;
    };
    // The last four columns are the expected entering average, current average, mode and handicap.
    // Without a keep box the mode is 0 when an average was typed and 1 when not; with the box it
    // is 2 when ticked and 1 when not.
    const Case cases[] = {
        {"entering average only", 96, "185", false, false, 185, 0, 0, false},
        {"no keep box, an average", 6, "150", false, false, 150, 150, 0, true},
        {"no keep box, none", 6, "0", false, false, 0, 0, 1, false},
        {"keep box ticked", 6, "150", true, true, 150, 150, 2, true},
        {"keep box unticked", 99, "150", true, false, 0, 150, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the messages of the case before, so that exactly one is expected below.
        msgs.forgetShown();
        NewSubMemory memory;
        // Each case adds a further sub, which is why the row is looked up through NumSubs and not
        // by a fixed number.
        ReserveNewSub(memory);
        AvgOption = c.option;
        NewPersonEntry entry = Person("Ann", "Lee", c.average);
        entry.SexCode = 2;
        entry.KeepShown = c.keepShown;
        entry.KeepTicked = c.keepTicked;
        // Cleared after the reservation, so the -1 below has to come from FinishNewSub.
        DataChanged = 0;
        ASSERT_TRUE(FinishNewSub(entry));
        const WeekRow& row = SubWeek[static_cast<size_t>(NumSubs)];
        EXPECT_EQ(row[12], c.entering);
        EXPECT_EQ(row[14], c.current);
        EXPECT_EQ(row[15] > 0, c.handicap);
        EXPECT_EQ(row[16], row[15]);
        if (!c.handicap) {
            // A choice of 96 fills the entering average only. In the other case without a handicap
            // no average was typed, and both values are 0.
            EXPECT_EQ(row[13], c.option == 96 ? 0 : row[14]);
        }
        EXPECT_EQ(row[30], c.mode);
        EXPECT_EQ(row[31], 2);
        EXPECT_EQ(row[34], 0);
        EXPECT_EQ(RetCode, 0);
        EXPECT_EQ(DataChanged, -1);
        EXPECT_EQ(msgs.prompts(), QStringList{"Ann Lee was added as a new sub"});
        BowlerRec rec;
        ASSERT_TRUE(recordInFile(static_cast<int>(row[0]), rec));
        // Names are stored at a fixed width, padded with blanks to 15 characters.
        EXPECT_EQ(rec.FirstName, QStringLiteral("Ann").leftJustified(15));
        EXPECT_EQ(rec.SexCode, 2);
        // The typed average becomes the book average under every choice, even when the week row
        // shows it only in part.
        EXPECT_EQ(rec.BookAverage, c.average.toFloat());
    }
}

TEST_F(RosterPeople, ABlankFirstNameIsRefusedAndNothingIsStored)
{
    NewSubMemory memory;
    const int16_t number = ReserveNewSub(memory);
    const WeekRow before = SubWeek[static_cast<size_t>(NumSubs)];
    // Three blanks count as no name. The entry is refused with return code 27.
    EXPECT_FALSE(FinishNewSub(Person("   ", "Lee", "150")));
    EXPECT_EQ(msgs.prompts(), QStringList{"You must enter a first name."});
    EXPECT_EQ(RetCode, 27);
    // The reserved row is unchanged and the record on disk is still blank: "Lee" was not stored.
    EXPECT_EQ(SubWeek[static_cast<size_t>(NumSubs)], before);
    BowlerRec rec;
    ASSERT_TRUE(recordInFile(number, rec));
    EXPECT_EQ(rec.LastName.trimmed(), "");
}

TEST_F(RosterPeople, OneMoreSlotPerTeamRollsBackSizesCounterAndNumbers)
{
    struct Case {
        int16_t lineup;
        int16_t grownLineup;
    };
    // The lineup grows with the roster from 3 to 4, but 9 is its limit and stays 9. The roll-back
    // therefore has to restore the saved size and cannot simply subtract one.
    for (const Case& c : {Case{3, 4}, Case{9, 9}}) {
        SCOPED_TRACE(c.lineup);
        LineupSize = c.lineup;
        BowlersPerTeam = kSlots;
        const int16_t counter = LeagueConst.BowlerSlots;
        const RosterGrowth before = BeginRosterGrowth();
        EXPECT_EQ(BowlersPerTeam, kSlots + 1);
        EXPECT_EQ(LineupSize, c.grownLineup);
        // A stale number on the last team's new slot, left by an earlier shrink.
        Bowler(3, kSlots + 1)[0] = 99;
        // TeamIdx is the shared variable that PrepareNewSlot reads, so the loop counts with it
        // directly. Stopping after team 2 of 3 stands for growth given up halfway.
        for (TeamIdx = 1; TeamIdx <= 2; ++TeamIdx) {
            PrepareNewSlot();
            EXPECT_EQ(BowlerIdx, kSlots + 1);
            // Each new slot takes the counter's value after it has been raised, so teams 1 and 2
            // get consecutive numbers.
            EXPECT_EQ(Bowler(TeamIdx, kSlots + 1)[0], LeagueConst.BowlerSlots);
            EXPECT_EQ(RecNo, LeagueConst.BowlerSlots);
        }
        EXPECT_EQ(Bowler(2, kSlots + 1)[0], Bowler(1, kSlots + 1)[0] + 1);
        RollBackRosterGrowth(before);
        EXPECT_EQ(BowlersPerTeam, kSlots);
        EXPECT_EQ(LineupSize, c.lineup);
        EXPECT_EQ(LeagueConst.BowlerSlots, counter);
        // All teams are checked, not just the two that were prepared, so the stale 99 on team 3
        // must be gone as well.
        for (int team = 1; team <= kTeams; ++team)
            EXPECT_EQ(Bowler(team, kSlots + 1)[0], 0) << team;
    }
}

TEST_F(RosterPeople, ANewBowlerTakesTheSlotAndABlankNamedRowLeavesTheSubList)
{
    NewSubMemory memory;
    ReserveNewSub(memory);
    ASSERT_TRUE(FinishNewSub(Person("New", "Bowler", "0")));
    // Both rows are copied before the exchange, since it overwrites the originals.
    const WeekRow newcomer = SubWeek[kSubs + 1];
    const WeekRow named = Bowler(1, 2);
    ReplaceSlotWithNewestSub(1, 2);
    EXPECT_EQ(Bowler(1, 2), newcomer);
    // The replaced bowler takes over the newcomer's row in the sub list, so the number of subs
    // does not change.
    EXPECT_EQ(SubWeek[kSubs + 1], named);
    EXPECT_EQ(NumSubs, kSubs + 1);

    // A slot whose record has no name: the blank row drops out of the sub list.
    ReserveNewSub(memory);
    ASSERT_TRUE(FinishNewSub(Person("Second", "Bowler", "0")));
    // Gives the slot's bowler an empty record. RecNo must be set first, as it decides which record
    // is written.
    RecNo = static_cast<int16_t>(Bowler(2, 3)[0]);
    ClearBowlerRec();
    PutBowlerRec();
    ReplaceSlotWithNewestSub(2, 3);
    EXPECT_EQ(Name(Bowler(2, 3)[0]), "Second Bowler");
    // The reservation raised the count to five, and dropping the blank row brings it back to four.
    EXPECT_EQ(NumSubs, kSubs + 1);
    EXPECT_EQ(DataChanged, -1);
}

TEST_F(RosterPeople, ABowlerRemovedWithAllTracesBecomesADeletedSubAndLosesHisBowlerHighs)
{
    // A reference, so after the move it shows the slot's new occupant. The leaving number and the
    // old row are therefore copied now.
    WeekRow& place = Bowler(2, 3);
    const auto leaving = static_cast<int16_t>(place[0]);
    place[35] = 5;
    place[36] = 6;
    place[37] = 7;
    place[38] = 8;
    const WeekRow before = place;
    // His places: first in list 5, second in list 20, and in team list 2 a team with his number.
    HiScores[1][5] = {leaving, 300, 0};
    HiScores[2][5] = {1, 290, 0};
    HiScores[2][20] = {leaving, 700, 0};
    HiScores[1][20] = {2, 710, 0};
    // Lists 1 to 4 hold team numbers. An equal number there means a team and not this bowler, so
    // removing his highs must not touch it.
    HiScores[1][2] = {leaving, 900, 0};
    TidyHiScores(); // as posting leaves them
    // Takes a snapshot of the four team lists, to be compared before and after the move.
    const auto teamLists = [] {
        std::vector<std::pair<int16_t, int16_t>> lists;
        for (int p = 1; p <= kHiScorePlaces; ++p)
            for (int l = 1; l <= 4; ++l)
                lists.emplace_back(HiScores[p][l].RecNo, HiScores[p][l].Score);
        return lists;
    };
    const auto teamBefore = teamLists();

    QString what;
    ASSERT_TRUE(MoveBowlerToSubs(2, 3, kSubDeleted, true, what));
    EXPECT_EQ(what, "moved to the sub list and deleted");
    ASSERT_EQ(NumSubs, kSubs + 1);
    const WeekRow& sub = SubWeek[kSubs + 1];
    EXPECT_EQ(sub[0], leaving);
    EXPECT_EQ(sub[34], kSubDeleted);
    // A sample of values that go along with the bowler. Value 35 is among them, unlike in a swap
    // of a sub and a slot, where it stays with the position.
    for (size_t v : {size_t{3}, size_t{9}, size_t{14}, size_t{35}})
        EXPECT_EQ(sub[v], before[v]) << v;
    for (size_t v : {size_t{36}, size_t{37}, size_t{38}}) {
        EXPECT_EQ(place[v], before[v]) << v; // money to date stays with the slot
        EXPECT_EQ(sub[v], 0) << v;
    }
    EXPECT_GT(place[0], leaving);
    // The slot gets a fresh blank record, numbered one above the counter as for a new sub.
    EXPECT_EQ(place[0], LeagueConst.BowlerSlots + 1);
    EXPECT_EQ(Name(place[0]), "");
    EXPECT_FALSE(Name(leaving).isEmpty()); // his record stays
    // Lists 5 to 20 re-sorted without his scores; the team lists as they were.
    EXPECT_EQ(HiScores[1][5].RecNo, 1);
    EXPECT_EQ(HiScores[1][20].RecNo, 2);
    // His number may remain in a bowler list, but only with a score of 0.
    for (int list = 5; list <= kHiScoreLists; ++list)
        for (int p = 1; p <= kHiScorePlaces; ++p)
            if (HiScores[p][list].RecNo == leaving) {
                EXPECT_EQ(HiScores[p][list].Score, 0) << list << " " << p;
            }
    EXPECT_EQ(teamLists(), teamBefore);
    EXPECT_EQ(DataChanged, -1);

    // The other two kinds, without the highs.
    for (const auto& [status, text] : {std::pair{kSubActive, "moved to the sub list and replaced with a blank record"},
                                       std::pair{kSubHidden, "moved to the sub list and hidden"}}) {
        // Read anew in each round, because the first round leaves the blank replacement in this
        // slot and the second moves that one out.
        const auto number = static_cast<int16_t>(Bowler(1, 1)[0]);
        HiScores[3][6] = {number, 999, 0};
        ASSERT_TRUE(MoveBowlerToSubs(1, 1, status, false, what));
        EXPECT_EQ(what, text);
        EXPECT_EQ(SubWeek[static_cast<size_t>(NumSubs)][34], status);
        // Without the request to remove his highs, the 999 stays as it was.
        EXPECT_EQ(HiScores[3][6].Score, 999);
    }
}

TEST_F(RosterPeople, TheLimitsRefuseBeforeAnythingChanges)
{
    // 99 subs still leave room for one, 100 do not.
    NumSubs = 99;
    EXPECT_FALSE(SubListFull());
    NumSubs = 100;
    // The counter and the whole table are kept, to show that the refusal comes before a number is
    // used or a row is moved.
    const int16_t counter = LeagueConst.BowlerSlots;
    const auto team = BowlerWeek;
    QString what;
    EXPECT_FALSE(MoveBowlerToSubs(1, 1, kSubActive, true, what));
    EXPECT_TRUE(SubListFull());
    const QString full = "The number of subs has reached 100, please delete some and repair bowler records to make "
                         "more room.";
    // Told twice: once by the refused move and once by the direct check.
    EXPECT_EQ(msgs.prompts(), (QStringList{full, full}));
    EXPECT_EQ(NumSubs, 100);
    EXPECT_EQ(LeagueConst.BowlerSlots, counter);
    EXPECT_EQ(BowlerWeek, team);

    msgs.forgetShown();
    BowlersPerTeam = 14;
    EXPECT_FALSE(RosterFull());
    BowlersPerTeam = 15;
    EXPECT_TRUE(RosterFull());
    EXPECT_EQ(msgs.prompts(), QStringList{"A team can have at most 15 bowlers on its roster"});
}

TEST_F(RosterPeople, OnlyYesToTheDeleteQuestionDeletesTheSub)
{
    const QString crLf = "\r\n";
    for (const auto& [answer, status] : {std::pair{plat::IDYES, 2}, std::pair{plat::IDNO, 0}, std::pair{plat::IDCANCEL, 0}}) {
        SCOPED_TRACE(answer);
        msgs.forgetShown();
        // Starting from 1 makes the outcomes distinct: Yes gives 2, while No and Cancel both set 0
        // and do not leave the 1.
        SubWeek[2][34] = 1;
        SubIdx = 2;
        // The answer has to be queued before DeleteSub asks.
        msgs.answer(answer);
        DeleteSub();
        EXPECT_EQ(SubWeek[2][34], status);
        const QString name = Name(SubWeek[2][0]);
        EXPECT_EQ(msgs.lastPrompt(), "This will remove " + name + " and it can never be recalled" + crLf +
                                         "To be able to recall at a later time, Click No and select Hide Sub." + crLf +
                                         crLf + "Do you want to delete " + name + "?");
        EXPECT_EQ(msgs.lastTitle(), "Delete sub");
        // The second button is the default, so pressing Enter answers No.
        EXPECT_EQ(msgs.lastButtons(), plat::MB_YESNOCANCEL | plat::MB_ICONSTOP | plat::MB_DEFBUTTON2);
    }
}

} // namespace
