// The refresh of the bowlers' and subs' sex and age classes from the master records.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include "core/LeagueRepair.h"
#include "core/MasterRecords.h"
#include "core/Notifier.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "platform/Messages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

using tnxtest::LeagueBuilder;
using tnxtest::TempLeagueFolder;

namespace {

// Two teams of two and two subs whose records hold classes 1, 2, 3, 4, 2, 3.
void buildLeague()
{
    // Record numbers run through team 1's positions, then team 2's, then the subs, so Cal holds
    // record 3 and Fin record 6. `rowClasses` and `recordClasses` return their values in this same
    // order, which lets one expected list serve both.
    LeagueBuilder()
        .teams(2)
        .positions(2)
        .subs(2)
        .bowler(1, 1, "Al", "Ash", 1)
        .bowler(1, 2, "Bea", "Birch", 2)
        .bowler(2, 1, "Cal", "Cedar", 3)
        .bowler(2, 2, "Dee", "Dogwood", 4)
        .sub(1, "Eve", "Elm", 2)
        .sub(2, "Fin", "Fir", 3)
        .build();
}

// Reads index 31, the class, from the loaded rows. The tables are indexed by position first and
// team second, so `BowlerWeek[2][1]` is Bea, not Cal. The record file isn't touched.
std::vector<float> rowClasses()
{
    return {BowlerWeek[1][1][31], BowlerWeek[2][1][31], BowlerWeek[1][2][31],
            BowlerWeek[2][2][31], SubWeek[1][31], SubWeek[2][31]};
}

// Reads the classes back through `GetBowlerRec`, overwriting the shared `RecNo` and `BowlerRecBuf`
// and leaving them on record 6. A test that checks where the code under test left the buffer must
// do so before calling this. The bound of 6 fits the league of `buildLeague`: 2 x 2 slots plus 2
// subs.
std::vector<int> recordClasses()
{
    std::vector<int> out;
    for (int n = 1; n <= 6; ++n) {
        RecNo = static_cast<int16_t>(n);
        GetBowlerRec();
        out.push_back(BowlerRecBuf.SexCode);
    }
    return out;
}

// Changes the settings in memory and saves nothing, so it has to come after the league is built
// and before the refresh that should see it.
void setLeagueType(int adultMale, int adultFemale, int jrMale, int jrFemale)
{
    LeagueConst.AdultMale = static_cast<int16_t>(adultMale);
    LeagueConst.AdultFemale = static_cast<int16_t>(adultFemale);
    LeagueConst.JrMale = static_cast<int16_t>(jrMale);
    LeagueConst.JrFemale = static_cast<int16_t>(jrFemale);
}

} // namespace

TEST(RefreshSexCodes, LeagueTypeForcesOneClassOrKeepsTheRecords)
{
    // `type` holds the four arguments of `setLeagueType` in order: adult men, adult women, junior
    // boys, junior girls. A 2 marks a group that is present without making the league mixed: {2,
    // 0, 1, 0} still forces class 3, whereas {1, 1, 0, 0} forces nothing.
    struct Case {
        const char* what;
        int type[4];
        int forced; // 0: each keeps the class of its record
    };
    const Case cases[] = {
        {"men", {1, 0, 0, 0}, 1},
        {"boys with adult men grey", {2, 0, 1, 0}, 3},
        {"women", {0, 1, 0, 0}, 2},
        {"girls with adult women grey", {0, 2, 0, 1}, 4},
        {"the later rule wins", {1, 2, 0, 1}, 4},
        {"mixed adults", {1, 1, 0, 0}, 0},
        {"mixed juniors", {0, 0, 1, 1}, 0},
        {"adult and junior", {1, 1, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder folder;
        buildLeague();
        // Makes rows 1, 4 and 6 disagree with their records. Without this, the cases that force no
        // class would pass even if the refresh never copied a class into a row.
        BowlerWeek[1][1][31] = BowlerWeek[2][2][31] = SubWeek[2][31] = 0;
        setLeagueType(c.type[0], c.type[1], c.type[2], c.type[3]);
        RefreshSexCodes();

        // With `forced` at 3 the list is six threes; with 0 it is the classes given in
        // `buildLeague`. Records and rows must both match it, the rows as floats because that is
        // how they are stored.
        const std::vector<int> expected = c.forced ? std::vector<int>(6, c.forced) : std::vector<int>{1, 2, 3, 4, 2, 3};
        EXPECT_EQ(recordClasses(), expected);
        EXPECT_EQ(rowClasses(), std::vector<float>(expected.begin(), expected.end()));
    }
}

TEST(RefreshSexCodes, WritesOnlyRecordsThatChange)
{
    TempLeagueFolder folder;
    buildLeague();
    const QString path = folder.filePath("BowlrRec.Tqk");
    // A date far in the past serves as a write detector: any later write to the file moves its
    // modification time away from this value.
    const QDateTime old = QDateTime::fromSecsSinceEpoch(1000000000);
    {
        // `setFileTime` needs an open file, and the block closes it again before the refresh runs,
        // so that this handle plays no part in the times compared below.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // In a mixed adult league each record keeps its class, so there is nothing to write and the
    // old time must survive.
    setLeagueType(1, 1, 0, 0);
    RefreshSexCodes();
    EXPECT_EQ(QFileInfo(path).lastModified(), old);

    // A women's league forces class 2. Records 1, 3, 4 and 6 held something else, so this time the
    // file has to be written.
    setLeagueType(0, 1, 0, 0);
    RefreshSexCodes();
    EXPECT_NE(QFileInfo(path).lastModified(), old);
    EXPECT_EQ(recordClasses(), std::vector<int>(6, 2));
}

TEST(RefreshSexCodes, EmptySlotGetsTheClearedRecordsClassAndNoRecord)
{
    TempLeagueFolder folder;
    buildLeague();
    const qint64 size = QFileInfo(folder.filePath("BowlrRec.Tqk")).size();
    // A record number of 0 marks the slot as empty. The 4 left in its class is stale and has to be
    // replaced, not kept.
    BowlerWeek[2][2][0] = 0;
    BowlerWeek[2][2][31] = 4;
    // With no forced class the empty slot takes the 0 of a cleared record; the men's league
    // further down forces 1 even here.
    setLeagueType(1, 1, 0, 0);
    RefreshSexCodes();
    EXPECT_EQ(BowlerWeek[2][2][31], 0.0f);
    setLeagueType(1, 0, 0, 0);
    RefreshSexCodes();
    EXPECT_EQ(BowlerWeek[2][2][31], 1.0f);
    // An unchanged size shows that neither refresh appended a record for the empty slot.
    EXPECT_EQ(QFileInfo(folder.filePath("BowlrRec.Tqk")).size(), size);
    // The buffer ends on the last row's record, as a read of every row leaves it.
    EXPECT_EQ(RecNo, 6);
    EXPECT_EQ(BowlerName, "Fin Fir");
}

namespace {

// These texts are compared character for character with the prompts shown, so spacing, punctuation
// and line breaks must stay identical to those in the program.
const QString kNotice = "This routine will remove all deleted subs or any sub with a blank name and zero scores";
const QString kAllCorrect = "All Team and bowler records were correct";
const QString kTeamRepaired =
    "Tenvora has found a corrupted Team record number, and corrected, it, please replace the team name";
const QString kBowlersRepaired = "Tenvora has found one or more corrupted bowler or sub records\r\n"
                                 "          We replaced the name with Who am I. \r\n\r\n"
                                 " From the edit menu, replace this name with the correct one";

// Returns the stored bytes of one record without going through `GetBowlerRec`, so the shared
// buffer and `RecNo` stay as they are. Records count from 1: record 3 starts at 2 * `kSize`. The
// relative name relies on the league folder being the current directory. A file that can't be
// opened gives an empty array, which fails the comparison in the caller.
QByteArray bowlerRecordBytes(int recNo)
{
    QFile f("BowlrRec.Tqk");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    f.seek(qint64(recNo - 1) * BowlerRec::kSize);
    return f.read(BowlerRec::kSize);
}

// Returns a copy, so the result outlives the next read into the shared buffer. `RecNo` and
// `BowlerRecBuf` are changed on the way.
BowlerRec bowlerRecord(int recNo)
{
    RecNo = static_cast<int16_t>(recNo);
    GetBowlerRec();
    return BowlerRecBuf;
}

// Stops at the current `NumSubs`, so the length of the list also shows how many subs a repair has
// left.
std::vector<float> subNumbers()
{
    std::vector<float> out;
    for (int s = 1; s <= NumSubs; ++s)
        out.push_back(SubWeek[s][0]);
    return out;
}

} // namespace

// Six subs (record numbers 13 to 18 after 4 teams of 3); sub 5 is a hidden one, which stays.
TEST(RepairLeagueRecords, DeletedAndBlankSubsLeaveAndTheOthersMoveUp)
{
    // `damage` runs after the league is built, since building fills the rows it alters. `kept`
    // lists the record numbers expected in the sub rows afterwards, in order, with no gaps.
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::vector<float> kept;
        QStringList prompts;
    };
    // The list is copied: an initializer list's values end with the full expression that made it.
    auto deleted = [](std::initializer_list<int> list) {
        // Index 34 holds a sub's state: 0 for active, 1 for hidden, 2 for deleted.
        return [subs = std::vector<int>(list)] {
            for (int s : subs)
                SubWeek[s][34] = 2;
        };
    };
    // Subs 2 and 4 hold records 14 and 16, so deleting them leaves 13, 15, 17 and 18. When the
    // deleted sub is the last one, no row has to move up and no "Removed" message is expected,
    // though the sub still goes.
    const Case cases[] = {
        {"subs 2 and 4 deleted", deleted({2, 4}), {13, 15, 17, 18}, {kNotice, "Removed 2 Deleted Subs", kAllCorrect}},
        {"only the last deleted", deleted({6}), {13, 14, 15, 16, 17}, {kNotice, kAllCorrect}},
        {"blank names: no games leaves, 12 games stay",
            [] {
                // Records 14 and 16 belong to subs 2 and 4. Both lose their names on disk, so what
                // separates them is the counts in their rows.
                for (int16_t n : {14, 16}) {
                    RecNo = n;
                    ClearBowlerRec();
                    PutBowlerRec();
                }
                // Sub 2 has zeros at both indexes and leaves. Sub 4 has 12 at index 11, which is
                // enough to keep it even with a blank name and 0 at index 10.
                SubWeek[2][10] = SubWeek[2][11] = 0;
                SubWeek[4][10] = 0;
                SubWeek[4][11] = 12;
            },
            {13, 15, 16, 17, 18}, {kNotice, "Removed 1 Deleted Subs", kAllCorrect}},
        {"no record number", [] { SubWeek[1][0] = 0; }, {14, 15, 16, 17, 18},
            {kNotice, "Removed 1 Deleted Subs", kAllCorrect}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder folder;
        LeagueBuilder().subs(6).weeks(1).build();
        c.damage();
        // Cleared so that the -1 checked at the end must come from the repair and not from
        // building or damaging the league.
        DataChanged = 0;
        tnxtest::MessageScript msgs;
        // With `RetCode` at 0 the repair shows its messages. The value 333 makes it run silently,
        // as a later test does.
        RetCode = 0;
        RepairLeagueRecords();
        EXPECT_EQ(msgs.prompts(), c.prompts);
        EXPECT_EQ(subNumbers(), c.kept);
        // The state must travel with its row: record 17 starts in sub 5 and may end in sub 3, and
        // has to be the one still marked 1 there.
        for (int s = 1; s <= NumSubs; ++s)
            EXPECT_EQ(SubWeek[s][34], SubWeek[s][0] == 17 ? 1.0f : 0.0f) << s; // the hidden sub stays hidden
        EXPECT_EQ(DataChanged, -1);
    }
}

TEST(RepairLeagueRecords, EmptySlotsGetTheNextNumbersAndBlankRecords)
{
    struct Case {
        // Listed in the order in which the repair hands out numbers, because the check below
        // counts up from 7 while walking this list. For the second case, team 1 gets 7 and team 2
        // gets 8.
        std::vector<std::pair<int, int>> emptied; // team, position
        QString message;
    };
    const Case cases[] = {
        {{{2, 1}}, "We found an empty record and correct it"},
        {{{1, 2}, {2, 2}}, "We found 2 empty record's and correct them"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        TempLeagueFolder folder;
        LeagueBuilder().teams(2).positions(2).subs(2).weeks(1).build(); // records 1 to 6
        for (auto [t, p] : c.emptied)
            BowlerWeek[p][t][0] = 0;
        tnxtest::MessageScript msgs;
        RetCode = 0;
        RepairLeagueRecords();
        EXPECT_EQ(msgs.prompts(), (QStringList {kNotice, c.message, kAllCorrect}));
        int next = 7;
        for (auto [t, p] : c.emptied) {
            // Apart from its new number the row must be zero throughout, so nothing of the bowler
            // who was there carries over to the new record.
            const WeekRow& row = BowlerWeek[p][t];
            EXPECT_EQ(row[0], float(next));
            EXPECT_TRUE(std::all_of(row.begin() + 1, row.end(), [](float v) { return v == 0; }));
            // Builds the expected record in the shared buffer: blank except for its own number.
            // Encoding it and comparing bytes checks what reached the disk, and
            // `bowlerRecordBytes` does not disturb the buffer meanwhile.
            ClearBowlerRec();
            BowlerRecBuf.RecNo = static_cast<int16_t>(next);
            EXPECT_EQ(bowlerRecordBytes(next), encodeBowlerRec(BowlerRecBuf));
            ++next;
        }
        // The highest number handed out becomes the new slot count: 7 after one repair, 8 after
        // two.
        EXPECT_EQ(LeagueConst.BowlerSlots, next - 1);
        EXPECT_EQ(DataChanged, -1);
    }
}

TEST(RepairLeagueRecords, SecondTeamWithANumberGetsTheNextOneAndAPlaceholderName)
{
    TempLeagueFolder folder;
    LeagueBuilder().teams(10).weeks(1).build();
    // Teams 3 and 7 now both hold number 3. The earlier one keeps it, and team 7 gets 11, the
    // first number past the ten in use.
    TeamWeek[7][0] = 3;
    tnxtest::MessageScript msgs;
    tnxtest::RequestScript requests;
    QStringList order;
    // The callback runs when the editor is requested, so `order` captures the messages shown up to
    // that moment. Comparing only the final list could not tell which came first.
    requests.answer("OpenEditTeams", [&] { order = msgs.prompts(); });
    RetCode = 0;
    DataChanged = 0;
    RepairLeagueRecords();
    EXPECT_EQ(TeamWeek[3][0], 3.0f);
    EXPECT_EQ(TeamWeek[7][0], 11.0f);
    RecNo = 11;
    GetTeamRec();
    // Names are stored padded with blanks to a fixed width, here 30, so the expected text is
    // padded as well.
    EXPECT_EQ(TeamRecBuf.TeamName, QString("What's my name").leftJustified(30));
    EXPECT_EQ(requests.shown(), QStringList {"OpenEditTeams"});
    EXPECT_EQ(order, (QStringList {kNotice, kTeamRepaired})); // the editor opens after the message
    EXPECT_EQ(msgs.prompts(), (QStringList {kNotice, kTeamRepaired, kBowlersRepaired}));
    EXPECT_EQ(DataChanged, -1);
}

// A number shared by several rows stays with one of them, and another gets a fresh record named as
// a placeholder. Each case names the row that must change and the one that must not, then checks
// the new record on disk.
TEST(RepairLeagueRecords, NumberHeldTwiceRenumbersTheLastActiveSubElseTheLastSlot)
{
    struct Case {
        const char* what;
        int teams, positions;
        std::function<void()> damage;
        // These point into the shared tables and are taken once, before any league is built. They
        // work only while the tables stay in place and are refilled, so building a league must not
        // reallocate them.
        float* renumbered;
        float* kept;
        int newNumber;
    };
    // 4 teams of 3: slots 1 to 12, subs 13 (active), 14 (active).
    const Case cases[] = {
        {"slot and active sub", 4, 3, [] { SubWeek[1][0] = 5; }, &SubWeek[1][0], &BowlerWeek[2][2][0], 15},
        {"two subs and a slot", 4, 3, [] { SubWeek[1][0] = SubWeek[2][0] = 5; }, &SubWeek[2][0], &BowlerWeek[2][2][0],
            15},
        {"a hidden sub does not count", 4, 3,
            [] {
                // Sub 1 and two slots share number 5. Since the sub is hidden it is passed over,
                // and the choice falls to the last slot, team 4, position 3.
                SubWeek[1][0] = 5;
                SubWeek[1][34] = 1;
                BowlerWeek[3][4][0] = 5;
            },
            &BowlerWeek[3][4][0], &BowlerWeek[2][2][0], 15},
        {"two slots", 4, 3, [] { BowlerWeek[1][4][0] = 2; }, &BowlerWeek[1][4][0], &BowlerWeek[2][1][0], 15},
        // Positions 736 and 870 of 58 teams of 15 (numbers 1 to 870, subs 871 and 872).
        {"beyond position 700", 58, 15, [] { BowlerWeek[15][58][0] = 736; }, &BowlerWeek[15][58][0],
            &BowlerWeek[1][50][0], 873},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder folder;
        LeagueBuilder().teams(c.teams).positions(c.positions).subs(2).build();
        // Read once the league is built, as the pointer's target has no meaningful value before
        // that.
        const float number = *c.kept;
        c.damage();
        tnxtest::MessageScript msgs;
        RetCode = 0;
        RepairLeagueRecords();
        EXPECT_EQ(msgs.prompts(), (QStringList {kNotice, kBowlersRepaired}));
        EXPECT_EQ(*c.renumbered, float(c.newNumber));
        EXPECT_EQ(*c.kept, number);
        const BowlerRec rec = bowlerRecord(c.newNumber);
        EXPECT_EQ(rec.FirstName, QString("Who Am I").leftJustified(15));
        // The remaining name fields together are 34 characters wide and must be blank; only the
        // first name carries the placeholder.
        EXPECT_EQ(rec.LastName + rec.MidInit + rec.NickName + rec.Suffix, QString(34, u' '));
        EXPECT_EQ(rec.RecNo, c.newNumber);
        EXPECT_EQ(DataChanged, -1);
    }
}

// Damages a slot, a team and two subs at once to show which messages survive a silent run. The
// notice, the count of removed subs and the closing message are left out, yet the repairs behind
// them still happen.
TEST(RepairLeagueRecords, SilentRunShowsOnlyTheSlotAndTeamMessages)
{
    TempLeagueFolder folder;
    LeagueBuilder().subs(4).weeks(1).build();
    BowlerWeek[1][1][0] = 0;
    // Team 4 now shares number 1 with team 1 and, as the later of the two, gets 5.
    TeamWeek[4][0] = 1;
    SubWeek[2][34] = 2;
    // Number 7 is also held by team 3, position 1. An active sub gives way before a slot does, so
    // the sub is renumbered.
    SubWeek[3][0] = 7;
    tnxtest::MessageScript msgs;
    tnxtest::RequestScript requests;
    DataChanged = 0;
    RetCode = 333;
    RepairLeagueRecords();
    EXPECT_EQ(msgs.prompts(), (QStringList {"We found an empty record and correct it", kTeamRepaired}));
    EXPECT_EQ(requests.shown(), QStringList {"OpenEditTeams"});
    EXPECT_EQ(NumSubs, 3);
    // Subs start as 13 to 16. Removing sub 2 takes out 14, and the duplicate moves up into its
    // place with number 18.
    EXPECT_EQ(subNumbers(), (std::vector<float> {13, 18, 16})); // sub 3 renumbered after slot 1 got 17
    EXPECT_EQ(TeamWeek[4][0], 5.0f);
    EXPECT_EQ(DataChanged, -1);
    // The caller's silent marker must still be there when the repair returns.
    EXPECT_EQ(RetCode, 333);
}

TEST(RefreshSexCodes, RecountWithTheBoxTickedClearsRowsWithoutAName)
{
    struct Case {
        const char* what;
        const char* reportName;
        bool ticked;
        bool cleared;
    };
    const Case cases[] = {
        {"recount, box ticked", "UpdateHighs", true, true},
        {"recount, box clear", "UpdateHighs", false, false},
        {"another run, box ticked", "UpdateHiGames", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder folder;
        LeagueBuilder().teams(2).positions(2).subs(2).weeks(1).build();
        // Record 3 (team 2, slot 1) keeps only a nickname, which the display name leaves out.
        RecNo = 3;
        GetBowlerRec();
        // The display name has to come out empty for the row to count as nameless; the nickname
        // shows that a record with some text left in it is still cleared.
        BowlerRecBuf.FirstName = BowlerRecBuf.LastName = BowlerRecBuf.MidInit = BowlerRecBuf.Suffix = QString();
        BowlerRecBuf.NickName = "Ace";
        ASSERT_TRUE(PutBowlerRec());
        WeekRow& row = BowlerWeek[1][2];
        // Gives indexes 3 to 10 distinct nonzero values, 103 to 110, so the comparison shows
        // exactly where clearing starts and stops: index 10 must still be 110.
        for (int v = 3; v <= 10; ++v)
            row[v] = float(100 + v);
        // `row` refers to the live table, so the state before the refresh needs a copy of its own.
        const WeekRow before = row;
        const WeekRow other = BowlerWeek[2][2];
        const QByteArray recordBefore = bowlerRecordBytes(3);
        // A mixed league forces no class, which keeps a class change from altering the row or the
        // record being compared.
        setLeagueType(1, 1, 0, 0);
        tnxtest::RequestScript requests;
        requests.tickZeroScoresIfNoName(c.ticked);
        ReportName = c.reportName;
        RefreshSexCodes();
        EXPECT_EQ(BowlerWeek[2][2], other);
        if (!c.cleared) {
            EXPECT_EQ(row, before);
            EXPECT_EQ(bowlerRecordBytes(3), recordBefore);
            continue;
        }
        WeekRow expected = before;
        std::fill(expected.begin() + 3, expected.begin() + 10, 0.0f); // games 1-6 and series, not pins
        EXPECT_EQ(row, expected);
        // The record is blanked too, nickname included: 15 characters of first name plus 34 in the
        // other name fields make 49.
        const BowlerRec rec = bowlerRecord(3);
        EXPECT_EQ(rec.FirstName + rec.LastName + rec.MidInit + rec.NickName + rec.Suffix, QString(49, u' '));
    }
}

TEST(RefreshSexCodes, StoredClassAbove199ReadsAsAMan)
{
    TempLeagueFolder folder;
    buildLeague();
    // Record 4 (team 2, slot 2) holds two blanks as its class.
    {
        // Writes the bytes directly, since going through the program would store a proper class.
        // The class is two bytes at offset 168 of a record, and three records come before this
        // one. Two blanks read as a 16-bit number give 0x2020, or 8224, far above 199. The block
        // closes the file so the bytes are on disk before the next read.
        QFile f("BowlrRec.Tqk");
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(3 * BowlerRec::kSize + 168);
        f.write("  ");
    }
    EXPECT_EQ(bowlerRecord(4).SexCode, 1);
    setLeagueType(1, 1, 0, 0);
    RefreshSexCodes();
    EXPECT_EQ(BowlerWeek[2][2][31], 1.0f);
    // The refresh also stores the corrected class, low byte first, so the blanks are gone from the
    // file and not just from memory.
    EXPECT_EQ(bowlerRecordBytes(4).mid(168, 2), QByteArray("\x01\x00", 2));
}

namespace {

const QString kRecomputeQuestion = "             Do you want to\r\nUpdate the bowler's handicaps?";
const QString kRecomputed = "All bowlers and subs handicaps have been re calculated";

// A snapshot of the current directory, keyed by file name. It serves both to prove that nothing
// changed and to bring back a week's old bytes later.
std::map<QString, QByteArray> folderFiles()
{
    std::map<QString, QByteArray> out;
    for (const QString& name : QDir::current().entryList(QDir::Files)) {
        QFile f(name);
        if (f.open(QIODevice::ReadOnly))
            out[name] = f.readAll();
    }
    return out;
}

// A league whose handicaps are 80 % of 220, five weeks; the first bowler of the first team
// averages 190 now and 180 before in every week.
QStringList buildHandicapLeague()
{
    const QStringList weeks = LeagueBuilder()
                                  .teams(3)
                                  .positions(3)
                                  .subs(2)
                                  .weeks(4)
                                  .bowler(1, 1, "Al", "Ash", 1)
                                  .configure([](ConstantRec& c) {
                                      c.MaleHndcpBase = c.FemaleHndcpBase = c.JrHndcpBase = 220;
                                      c.MaleHndcpPct = c.FemaleHndcpPct = c.JrHndcpPct = 0.8f;
                                      c.MaxMaleHndcp = c.MaxFemaleHndcp = 200;
                                      c.MinHndcp = 0;
                                  })
                                  .build();
    // Each week is loaded, changed and saved in turn, so the last one is still loaded on return.
    // The two averages differ so that the current handicap (index 15) and the previous one (index
    // 16) can be told apart.
    for (const QString& week : weeks) {
        WeekFile = week;
        RetCode = 0;
        LoadWeekFile();
        BowlerWeek[1][1][14] = 190;
        BowlerWeek[1][1][13] = 180;
        // A fatal assertion can't be used here, because GoogleTest allows those only in functions
        // that return void.
        EXPECT_TRUE(SaveWeekFile());
    }
    return weeks;
}

// Every row of `week` as it was, but with the handicaps of 90 % of 220.
void expectNinetyPercentHandicaps(const QString& week, const std::map<QString, QByteArray>& before)
{
    SCOPED_TRACE(week.toStdString());
    // The rows as they were, read from the old file's bytes.
    QFile::rename(week, "old.tql");
    {
        QFile f(week);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before.at(week));
    }
    WeekFile = week;
    RetCode = 0;
    LoadWeekFile();
    // Copies, because the next load overwrites the shared tables.
    const auto oldBowlers = BowlerWeek;
    const auto oldSubs = SubWeek;
    const auto oldHighs = HiScores;
    QFile::remove(week);
    QFile::rename("old.tql", week);
    RetCode = 0;
    LoadWeekFile();
    ASSERT_EQ(RetCode, 0);
    EXPECT_TRUE(std::equal(HiScores.begin(), HiScores.end(), oldHighs.begin(), [](const auto& a, const auto& b) {
        return std::equal(a.begin(), a.end(), b.begin(),
            [](const HiScore& x, const HiScore& y) { return x.RecNo == y.RecNo && x.Score == y.Score; });
    }));
    // The current average of 190 lies 30 pins below the base of 220. In single precision 30 * 0.9f
    // rounds to exactly 27; in double precision it falls just short, and truncating would give 26.
    // The previous average of 180 gives 40 * 0.9f = 36.
    EXPECT_EQ(BowlerWeek[1][1][15], 27.0f); // 90 % of 30 pins in single precision
    EXPECT_EQ(BowlerWeek[1][1][16], 36.0f);
    // `old` is passed by value so it can take over the two new handicaps; the whole-row comparison
    // then proves that no other value moved. Truncation comes before the limits: an average above
    // 220 gives a negative result, raised to 0, and a row without an average gets 0.
    auto check = [](const WeekRow& row, WeekRow old) {
        const float avg = std::trunc(row[14]);
        const float hcp = avg > 0 ? std::clamp(std::trunc(0.9f * (220 - avg)), 0.0f, 200.0f) : 0.0f;
        EXPECT_EQ(row[15], hcp) << row[0];
        old[15] = row[15];
        old[16] = row[16];
        EXPECT_EQ(row, old) << row[0];
    };
    for (int t = 1; t <= NumTeams; ++t)
        for (int p = 1; p <= BowlersPerTeam; ++p)
            check(BowlerWeek[p][t], oldBowlers[p][t]);
    for (int s = 1; s <= NumSubs; ++s)
        check(SubWeek[s], oldSubs[s]);
}

} // namespace

TEST(RecomputeAllHandicaps, EveryWeekGetsTheNewHandicapsAndKeepsItsHighs)
{
    TempLeagueFolder folder;
    const QStringList weeks = buildHandicapLeague();
    const auto before = folderFiles();
    // Changed in memory after the weeks were saved at 80 %, so the files still hold the earlier
    // state when the recompute begins.
    LeagueConst.MaleHndcpPct = LeagueConst.FemaleHndcpPct = LeagueConst.JrHndcpPct = 0.9f;
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES);
    RecomputeAllHandicaps();
    EXPECT_EQ(msgs.prompts(), (QStringList {kRecomputeQuestion, kRecomputed}));
    EXPECT_EQ(msgs.titles().value(0), "Recompute Bowler's Handicaps");
    EXPECT_EQ(msgs.messages().at(0).buttons, plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_DEFBUTTON3);
    // Checked before the loop below, whose helper loads other weeks.
    EXPECT_EQ(WeekFile, weeks.last()); // the newest week stays loaded
    EXPECT_TRUE(DataMenusEnabled());
    for (const QString& week : weeks)
        expectNinetyPercentHandicaps(week, before);
}

TEST(RecomputeAllHandicaps, PendingTeamCountWeekIsRecomputedLastAndStaysLoaded)
{
    TempLeagueFolder folder;
    const QStringList weeks = buildHandicapLeague();
    // Saved from week 2, so that it is the newest only by being the pending week.
    WeekFile = weeks[2];
    LoadWeekFile();
    WeekFile = QLatin1String(kPendingWeekName);
    ASSERT_TRUE(SaveWeekFile());
    // Taken after the pending week is saved, because the helper looks up that file's old bytes
    // here too.
    const auto before = folderFiles();
    LeagueConst.MaleHndcpPct = LeagueConst.FemaleHndcpPct = LeagueConst.JrHndcpPct = 0.9f;
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES);
    RecomputeAllHandicaps();
    EXPECT_EQ(msgs.prompts(), (QStringList {kRecomputeQuestion, kRecomputed}));
    EXPECT_EQ(WeekFile, QLatin1String(kPendingWeekName));
    // The pending file is a copy of week 2, so its week number is 2 even though it counts as the
    // newest file.
    EXPECT_EQ(WeekNo, 2);
    for (const QString& week : weeks + QStringList {QLatin1String(kPendingWeekName)})
        expectNinetyPercentHandicaps(week, before);
}

TEST(RecomputeAllHandicaps, WeekThatDoesNotLoadIsReportedAndLeftAsItIs)
{
    struct Case {
        const char* what;
        int damaged; // index in the week list
        // Decides what the program is left with: if the newest week loads, the data menus are
        // enabled; if it doesn't, they are off and the notifier signals once that another week may
        // be loaded.
        bool newestLoaded;
    };
    const Case cases[] = {{"a week in the season", 2, true}, {"the newest week", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder folder;
        const QStringList weeks = buildHandicapLeague();
        const QString bad = weeks.at(c.damaged);
        {
            // Cut off in the middle of the rows, as a write interrupted by an older program leaves it.
            QFile f(bad);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(f.size() / 2));
        }
        const auto before = folderFiles();
        LeagueConst.MaleHndcpPct = LeagueConst.FemaleHndcpPct = LeagueConst.JrHndcpPct = 0.9f;
        // A spy records signals only from its construction on, so it is created after the league
        // is built and before the recompute.
        QSignalSpy allowed(&LeagueNotifier(), &Notifier::loadingAnotherWeekAllowed);
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDYES);
        RecomputeAllHandicaps();
        const QString badMessage = bad
            + "will not load properly\r\n"
              "We will skip this file and try to continue\r\n"
              "Your options are as follows\r\n"
              "1. Delete the file, load in the prior week and enter that week again\r\n"
              "2. Restore the files from your backup\r\n"
              "3. Go to internet Utilities and email and send me your league\r\n"
              "Leave a message on how you got this message\r\n";
        EXPECT_EQ(msgs.prompts(), (QStringList {kRecomputeQuestion, badMessage, kRecomputed}));
        // The damaged file must keep its bytes exactly, so it is neither rewritten nor removed.
        EXPECT_EQ(folderFiles().at(bad), before.at(bad));
        EXPECT_EQ(DataMenusEnabled(), c.newestLoaded);
        EXPECT_EQ(allowed.count(), c.newestLoaded ? 0 : 1);
        // The damaged week can't be loaded for comparison. The others, including those after it in
        // the list, must have been recomputed, which shows that the run goes on past the failure.
        for (const QString& week : weeks)
            if (week != bad)
                expectNinetyPercentHandicaps(week, before);
    }
}

TEST(RecomputeAllHandicaps, NoOrCancelChangesNothing)
{
    struct Case {
        const char* what;
        int16_t dataChanged;
        // Given to the message script in the order the prompts appear. The save prompt comes only
        // after Yes, and only when `DataChanged` is set.
        std::vector<int> answers;
        QStringList prompts;
    };
    const Case cases[] = {
        {"No at the question", 0, {plat::IDNO}, {kRecomputeQuestion}},
        {"Cancel at the save prompt", -1, {plat::IDYES, plat::IDCANCEL},
            {kRecomputeQuestion, "Data has not been saved! Save it Now?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder folder;
        buildHandicapLeague();
        const auto before = folderFiles();
        // The new percentage gives the recompute something to change, so untouched files and an
        // untouched row show that it stopped.
        LeagueConst.MaleHndcpPct = 0.9f;
        const WeekRow row = BowlerWeek[1][1];
        // Set after building, because loading and saving the weeks could otherwise decide whether
        // the save prompt appears.
        DataChanged = c.dataChanged;
        tnxtest::MessageScript msgs;
        for (int a : c.answers)
            msgs.answer(a);
        RecomputeAllHandicaps();
        EXPECT_EQ(msgs.prompts(), c.prompts);
        EXPECT_EQ(folderFiles(), before);
        EXPECT_EQ(BowlerWeek[1][1], row);
    }
}
