/*
 * Adds people to the sub list or the roster and moves them off again, keeping week rows, master
 * records and the shared counters in step. A new sub starts with ReserveNewSub, which takes a row
 * and a number, and ends with FinishNewSub or CancelNewSub. Roster growth starts with
 * BeginRosterGrowth, then needs PrepareNewSlot and FinishNewBowler for each team, with TeamIdx set
 * beforehand; RollBackRosterGrowth undoes the counters. The newest sub is the row at NumSubs, and
 * several functions rely on that. RecNo, SubIdx, TeamIdx and BowlerIdx say which row or record the
 * called routines work on, so they must be set before each call.
 */
#include "roster/RosterPeople.h"

#include "core/Averages.h"
#include "core/HiScores.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"
#include "setup/ConfigBoxes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Week row values.
constexpr size_t kRecNo = 0;
// Values 12 to 16 must stay one unbroken run in this order, because SeedSubAverages clears them
// with a single fill.
constexpr size_t kEntering = 12;
constexpr size_t kPrior = 13;
constexpr size_t kCurrent = 14;
constexpr size_t kCurHcp = 15;
constexpr size_t kPriorHcp = 16;
constexpr size_t kAvgMode = 30;
constexpr size_t kSexCode = 31;
constexpr size_t kStatus = 34;
// Value 35 lies outside this range, so in MoveBowlerToSubs it goes with the bowler, while 36 to 38
// stay with the row.
constexpr size_t kFirstKeptMoney = 36;
constexpr size_t kLastKeptMoney = 38;

constexpr int kMostLineup = 9;
constexpr int kFirstBowlerList = 5;

WeekRow& subRow(int sub) { return SubWeek[static_cast<size_t>(sub)]; }
WeekRow& slotRow(int team, int slot) { return BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)]; }

// Takes whole numbers only: " 187 " gives 187, while blank text or "187.5" fails the conversion
// and gives 0.
float averageOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? static_cast<float>(value) : 0.0f;
}

// The typed fields into BowlerRecBuf, cut and blank-filled to their widths.
void storeRecordFields(const NewPersonEntry& entry)
{
    BowlerRecBuf.FirstName = FixedWidth(entry.First, 15);
    BowlerRecBuf.MidInit = FixedWidth(entry.Middle, 1);
    BowlerRecBuf.LastName = FixedWidth(entry.Last, 20);
    BowlerRecBuf.Suffix = FixedWidth(entry.Suffix, 3);
    // An empty nickname leaves the one already in the buffer, whereas the other name fields are
    // overwritten even when empty.
    if (!entry.Nickname.isEmpty())
        BowlerRecBuf.NickName = FixedWidth(entry.Nickname, 10);
    BowlerRecBuf.Phone = FixedWidth(entry.Phone, 14);
    BowlerRecBuf.SexCode = entry.SexCode;
    BowlerRecBuf.BookAverage = averageOf(entry.Average);
}

QString displayNameOf(float recNo)
{
    RecNo = static_cast<int16_t>(recNo);
    GetBowlerRec();
    return BowlerName;
}

} // namespace

// Shows the message itself when the list is full, so a caller only has to stop.
bool SubListFull()
{
    if (NumSubs < kMaxSubs)
        return false;
    plat::MsgBox(QStringLiteral("The number of subs has reached 100, please delete some and repair bowler records "
                                "to make more room."));
    return true;
}

bool RosterFull()
{
    if (BowlersPerTeam < kMaxPositions)
        return false;
    plat::MsgBox(QStringLiteral("A team can have at most 15 bowlers on its roster"));
    return true;
}

int ChoosableSubCount()
{
    int count = 0;
    for (int sub = 1; sub <= std::min<int>(NumSubs, kMaxSubs); ++sub) {
        const float status = subRow(sub)[kStatus];
        if (status != kSubHidden && status != kSubDeleted)
            ++count;
    }
    return count;
}

// ---- A new sub ----

void ClearSubRow()
{
    if (SubIdx >= 0 && SubIdx <= kMaxSubs)
        subRow(SubIdx).fill(0.0f);
}

// The caller checks SubListFull first, since no limit is tested here. The old counters go into
// memory before anything changes, which lets CancelNewSub put them back.
int16_t ReserveNewSub(NewSubMemory& memory)
{
    memory.SubIdx = SubIdx;
    memory.NumSubs = NumSubs;
    FindNextBowlerNo();
    NumSubs = static_cast<int16_t>(NumSubs + 1);
    SubIdx = NumSubs;
    // One past the count as it stands after FindNextBowlerNo. The same number goes into the week
    // row and the master record, which is how the two find each other.
    const auto number = static_cast<int16_t>(LeagueConst.BowlerSlots + 1);
    ClearBowlerRec();
    ClearSubRow();
    subRow(SubIdx)[kRecNo] = number;
    RecNo = number;
    // A cleared record is written at once, so the number already has a master record before the
    // entry is completed.
    PutBowlerRec();
    return number;
}

// Only the counters go back. The cleared row and the blank master record stay behind, outside the
// sub count.
void CancelNewSub(const NewSubMemory& memory)
{
    NumSubs = memory.NumSubs;
    SubIdx = memory.SubIdx;
}

// Spreads the book average over the newest sub's row as AvgOption asks. With a book average of
// 187, option 6 sets entering, prior and current to 187; 96 sets entering to 187 and clears the
// other four values; 99 sets entering to 0 and prior and current to 187; 100 clears all five.
// Other options keep what FinishNewSub stored.
void SeedSubAverages()
{
    if (NumSubs < 1 || NumSubs > kMaxSubs)
        return;
    WeekRow& row = subRow(NumSubs);
    const float book = BowlerRecBuf.BookAverage;
    switch (AvgOption) {
    case 6:
        row[kEntering] = std::trunc(book);
        row[kPrior] = row[kCurrent] = book;
        break;
    case 96:
        row[kEntering] = std::trunc(book);
        // The end of a fill is exclusive, hence the + 1 that includes the prior handicap.
        std::fill(row.begin() + kPrior, row.begin() + kPriorHcp + 1, 0.0f);
        break;
    case 99:
        row[kEntering] = 0;
        row[kPrior] = row[kCurrent] = book;
        break;
    case 100: std::fill(row.begin() + kEntering, row.begin() + kPriorHcp + 1, 0.0f); break;
    default: break;
    }
    if (row[kCurrent] > 0) {
        // SubIdx is pointed at the newest sub before the handicap is computed, and the result is
        // then copied as the prior handicap too.
        SubIdx = NumSubs;
        ComputeSubHandicap();
        row[kPriorHcp] = row[kCurHcp];
    }
}

bool FinishNewSub(const NewPersonEntry& entry)
{
    // Tested before anything is stored, so a refusal leaves the reserved row and record untouched
    // and the entry can be tried again or cancelled.
    if (entry.First.trimmed().isEmpty()) {
        plat::MsgBox(QStringLiteral("You must enter a first name."));
        RetCode = 27;
        return false;
    }
    WeekRow& row = subRow(NumSubs);
    storeRecordFields(entry);
    const float average = BowlerRecBuf.BookAverage;
    row[kSexCode] = entry.SexCode;
    row[kEntering] = std::trunc(average);
    row[kPrior] = row[kCurrent] = average;
    if (row[kCurrent] > 0)
        row[kPriorHcp] = row[kCurHcp];
    else
        row[kAvgMode] = 1;
    // When the choice was shown it overrides the mode set just above, even for a sub without an
    // average.
    if (entry.KeepShown)
        row[kAvgMode] = entry.KeepTicked ? 2 : 1;
    RecNo = static_cast<int16_t>(row[kRecNo]);
    PutBowlerRec();
    SeedSubAverages();
    // RecNo is shared and the handicap routine may have run in between, so it is set again to make
    // the second write reach this sub's record.
    RecNo = static_cast<int16_t>(row[kRecNo]);
    PutBowlerRec();
    DataChanged = -1;
    ShowFileSaved();
    // Read back so that BowlerName holds the new sub's name for the message.
    GetBowlerRec();
    plat::MsgBox(BowlerName + QStringLiteral(" was added as a new sub"));
    RetCode = 0;
    return true;
}

// Fills the slot that TeamIdx and BowlerIdx point to, which PrepareNewSlot has cleared and
// numbered. Unlike FinishNewSub it does not test the first name.
void FinishNewBowler(const NewPersonEntry& entry)
{
    WeekRow& row = slotRow(TeamIdx, BowlerIdx);
    storeRecordFields(entry);
    const float average = BowlerRecBuf.BookAverage;
    row[kSexCode] = entry.SexCode;
    row[kEntering] = std::trunc(average);
    row[kPrior] = row[kCurrent] = average;
    if (row[kCurrent] > 0) {
        // Must come before the copy below, which takes the freshly computed current handicap as
        // the prior one.
        ComputeBowlerHandicap();
        row[kPriorHcp] = row[kCurHcp];
    }
    if (entry.KeepShown)
        row[kAvgMode] = entry.KeepTicked ? 2 : 1;
    RecNo = static_cast<int16_t>(row[kRecNo]);
    PutBowlerRec();
    DataChanged = -1;
    ShowFileSaved();
}

// ---- One more roster slot on every team ----

RosterGrowth BeginRosterGrowth()
{
    // The counts are saved before the increments. LineupSize stops at 9, so undoing has to restore
    // the saved value: subtracting 1 would turn an unchanged 9 into 8.
    const RosterGrowth before{LeagueConst.BowlerSlots, BowlersPerTeam, LineupSize};
    BowlersPerTeam = static_cast<int16_t>(BowlersPerTeam + 1);
    if (LineupSize < kMostLineup)
        LineupSize = static_cast<int16_t>(LineupSize + 1);
    FindNextBowlerNo();
    return before;
}

// Raises the slot count itself, so one call per team gives consecutive numbers: from 40, the first
// team's new slot gets 41 and the next 42. The master record is not written here but in
// FinishNewBowler.
void PrepareNewSlot()
{
    LeagueConst.BowlerSlots = static_cast<int16_t>(LeagueConst.BowlerSlots + 1);
    ClearBowlerRec();
    BowlerIdx = BowlersPerTeam;
    ClearBowlerRow();
    RecNo = LeagueConst.BowlerSlots;
    // Set after the row is cleared, which would otherwise wipe the number.
    slotRow(TeamIdx, BowlerIdx)[kRecNo] = RecNo;
}

void RollBackRosterGrowth(const RosterGrowth& before)
{
    // The new slot's record number is zeroed on every team, whether or not that team was reached,
    // so no number stays in a slot past the restored count.
    const int newSlot = before.BowlersPerTeam + 1;
    if (newSlot >= 1 && newSlot <= kMaxPositions)
        for (int team = 1; team <= std::min<int>(NumTeams, kMaxTeams); ++team)
            slotRow(team, newSlot)[kRecNo] = 0;
    BowlersPerTeam = before.BowlersPerTeam;
    LineupSize = before.LineupSize;
    LeagueConst.BowlerSlots = before.BowlerSlots;
}

// ---- A new bowler in place of a rostered one ----

QString RosterSlotLine(int team, int slot, int& blanks)
{
    const QString name = displayNameOf(slotRow(team, slot)[kRecNo]);
    if (!name.trimmed().isEmpty())
        return name;
    // Blank slots are numbered by a count the caller carries from line to line, not by slot: the
    // second blank is "Dummy 2" even if it stands in slot 7.
    ++blanks;
    return QStringLiteral("Dummy ") + QString::number(blanks);
}

void ReplaceSlotWithNewestSub(int team, int slot)
{
    if (team < 1 || team > kMaxTeams || slot < 1 || slot > kMaxPositions || NumSubs < 1 || NumSubs > kMaxSubs)
        return;
    WeekRow& place = slotRow(team, slot);
    // Asked before the swap, because afterwards the place holds the new person.
    const bool blank = displayNameOf(place[kRecNo]).trimmed().isEmpty();
    std::swap(place, subRow(NumSubs));
    // The swap put the blank occupant in the last sub row, so lowering the count drops it. A named
    // bowler stays there as the newest sub.
    if (blank)
        NumSubs = static_cast<int16_t>(NumSubs - 1);
    DataChanged = -1;
    ShowFileSaved();
}

// ---- Leaving ----

bool MoveBowlerToSubs(int team, int slot, int16_t status, bool removeHighs, QString& what)
{
    // Both refusals come before any change, so after false the tables, the counters and `what` are
    // as they were.
    if (team < 1 || team > std::min<int>(NumTeams, kMaxTeams) || slot < 1 ||
        slot > std::min<int>(BowlersPerTeam, kMaxPositions))
        return false;
    if (SubListFull())
        return false;
    WeekRow& place = slotRow(team, slot);
    // Kept now because the swap below puts the new blank record's number in the slot, while
    // RemoveHighs needs the number of the person who left.
    const auto leaving = static_cast<int16_t>(place[kRecNo]);

    // The new sub row is cleared before the counter looks at the rows: a row left over past
    // the old count must not raise it.
    SubIdx = static_cast<int16_t>(NumSubs + 1);
    ClearSubRow();
    NumSubs = SubIdx;
    LeagueConst.BowlerSlots = static_cast<int16_t>(LeagueConst.BowlerSlots + 1);
    FindNextBowlerNo();
    const auto number = static_cast<int16_t>(LeagueConst.BowlerSlots + 1);
    WeekRow& sub = subRow(NumSubs);
    sub[kRecNo] = number;
    ClearBowlerRec();
    RecNo = number;
    PutBowlerRec();

    // The fresh row goes to the roster slot and the bowler's row to the sub list, record numbers
    // included, so the slot is left with a blank bowler of its own number.
    for (size_t v = 0; v < sub.size(); ++v)
        if (v < kFirstKeptMoney || v > kLastKeptMoney)
            std::swap(place[v], sub[v]);
    // Set after the swap, which has just overwritten the sub row's status with the bowler's.
    sub[kStatus] = status;
    switch (status) {
    case kSubHidden: what = QStringLiteral("moved to the sub list and hidden"); break;
    case kSubDeleted: what = QStringLiteral("moved to the sub list and deleted"); break;
    default: what = QStringLiteral("moved to the sub list and replaced with a blank record"); break;
    }
    if (removeHighs) {
        RecNo = leaving;
        RemoveHighs();
    }
    return true;
}

// Works on the bowler in RecNo. Lists before number 5 are not searched, and DataChanged is set
// only when a place was found.
void RemoveHighs()
{
    // Without this test, 0 would match each place that holds no record number.
    if (RecNo == 0)
        return;
    for (int list = kFirstBowlerList; list <= kHiScoreLists; ++list) {
        for (int place = 1; place <= kHiScorePlaces; ++place) {
            HiScore& held = HiScores[static_cast<size_t>(place)][static_cast<size_t>(list)];
            if (held.RecNo == RecNo) {
                held.Score = 0;
                DataChanged = -1;
            }
        }
    }
    TidyHiScores();
}

// Only the status of the week row changes; the row and the master record stay. The No button is
// the default, so pressing Enter does not delete.
void DeleteSub()
{
    if (SubIdx < 1 || SubIdx > kMaxSubs)
        return;
    MsgTitle = QStringLiteral("Delete sub");
    RecNo = static_cast<int16_t>(subRow(SubIdx)[kRecNo]);
    GetBowlerRec();
    const QString name = BowlerName;
    const QString crLf = QStringLiteral("\r\n");
    const int answer =
        plat::MsgBox(QStringLiteral("This will remove ") + name + QStringLiteral(" and it can never be recalled") + crLf +
                         QStringLiteral("To be able to recall at a later time, Click No and select Hide Sub.") + crLf +
                         crLf + QStringLiteral("Do you want to delete ") + name + QStringLiteral("?"),
                     plat::MB_YESNOCANCEL | plat::MB_ICONSTOP | plat::MB_DEFBUTTON2, MsgTitle);
    // Keeps the exact answer, since No and Cancel both lead to the same status below.
    MsgAnswer = static_cast<int16_t>(answer);
    subRow(SubIdx)[kStatus] = answer == plat::IDYES ? kSubDeleted : kSubActive;
}
