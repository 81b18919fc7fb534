/*
 * Builds the bowling orders of the two teams in the pair at LeftSlot and keeps the shared week
 * data in step with them. Activate fills the roster, order, borrow and sub lists, from the stored
 * Lineup or from a default order, and the user's picks then add one name at a time. The first pick
 * for a side wipes its default order through ClearOrder, and later ones go on the end. A pick
 * writes the list item, the Lineup entry and the member row's team and slot together, since a
 * later rebuild works from the shared data. Accept records the final lengths.
 */
#include "scoring/BowlerLineup.h"

#include "core/LineupEntry.h"
#include "core/MasterRecords.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"

#include <algorithm>

namespace {

// Indexes into a week row, whose values are floats. kTeam and kSlot together say which team the
// member bowls for this week and in which place; clearing an order sets both to 0.
enum : int {
    kRecNo = 0,
    kTeam = 1,
    kSlot = 2,
    kSeries = 9,
    kPriorAvg = 13,
    kPriorHcp = 16,
    kExtraLineup = 32,
    kSubStatus = 34,
};

QString VacantText() { return QStringLiteral("Vacant Bowler"); }
QString FullText() { return QStringLiteral("Maximum number of bowlers and subs have been reached."); }

// The clamp keeps loops from 1 to positions() within the tables even if the shared count is out of
// range; a count of zero or less makes them run not at all.
int positions() { return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions); }
int teams() { return std::clamp<int>(NumTeams, 0, kMaxTeams); }

WeekRow& rosterRow(int position, int team)
{
    return BowlerWeek[static_cast<size_t>(position)][static_cast<size_t>(team)];
}

int16_t& lineupAt(int slot, int team) { return Lineup[static_cast<size_t>(slot)][static_cast<size_t>(team)]; }

// Reads the master record of `row`'s member; a row without a record number leaves every name
// empty (GetBowlerRec would keep the nicknames of the bowler read before).
void readRecordOf(const WeekRow* row)
{
    // RecNo is left at 0 for a missing row, because orderItem and StuffBorrowBowler use it as item
    // data right after this call.
    RecNo = row ? plat::CInt((*row)[kRecNo]) : int16_t{0};
    if (RecNo > 0) {
        GetBowlerRec();
        return;
    }
    BowlerName.clear();
    BowlerNameLastFirst.clear();
    BowlerNickName.clear();
    BowlerNickLastFirst.clear();
}

QString nameOrVacant(const QString& name) { return name.trimmed().isEmpty() ? VacantText() : name; }

bool activeSub(int sub)
{
    const WeekRow& row = SubWeek[static_cast<size_t>(sub)];
    return row[kSubStatus] == 0 && row[kRecNo] > 0;
}

} // namespace

QString LineupDisplayName(bool lastFirst)
{
    const QString& plain = lastFirst ? BowlerNameLastFirst : BowlerName;
    const QString& nick = lastFirst ? BowlerNickLastFirst : BowlerNickName;
    return LeagueConst.UseNicknames == 1 && !nick.trimmed().isEmpty() ? nick : plain;
}

void ReadBowlerAtCursor()
{
    const WeekRow* row = nullptr;
    // TeamIdx 0 selects the sub table, so it is tested before the roster. Cursors out of range
    // leave the row null, and the names are then emptied rather than kept from the last read.
    if (TeamIdx == 0 && SubIdx >= 1 && SubIdx <= kMaxSubs)
        row = &SubWeek[static_cast<size_t>(SubIdx)];
    else if (TeamIdx >= 1 && TeamIdx <= kMaxTeams && BowlerIdx >= 1 && BowlerIdx <= kMaxPositions)
        row = &rosterRow(BowlerIdx, TeamIdx);
    readRecordOf(row);
}

int16_t BowlerLineup::Team(int side)
{
    // A negative slot turns into a huge size_t, so the single size test below rejects it as well
    // and the side has no team, shown by 0.
    const size_t slot = static_cast<size_t>(LeftSlot + (side == 0 ? 0 : 1));
    if (slot >= MatchOrder.size())
        return 0;
    const int16_t team = MatchOrder[slot];
    return team >= 1 && team <= kMaxTeams ? team : int16_t{0};
}

void BowlerLineup::Load()
{
    Editable = {true, true};
    if (MakeupMode == 1) {
        Editable[0] = LeftIsMakeup != 0;
        Editable[1] = RightIsMakeup != 0;
    }
}

void BowlerLineup::Activate()
{
    if (LeagueConst.AlwaysShowLineup != 0)
        LeagueConst.AlwaysShowLineup = 1;
    Started = {false, false};
    if (MakeupMode == 1) {
        LineupSide = LeftIsMakeup == -1 ? int16_t{-1} : int16_t{0};
    } else {
        SavedNumTeams = NumTeams;
        LineupSide = PairStepped == -1 ? int16_t{-1} : int16_t{0};
    }
    // The orders must exist before the sub list is built, because StuffSubList leaves out subs an
    // order already holds.
    StuffAllLists();
    StuffSubList();
}

void BowlerLineup::StuffAllLists()
{
    // LineupFillCount tells pairs already listed from new ones. With a count of 0 and LeftSlot 1
    // the lists are built fresh and the count becomes 2; opening slot 1 again finds 1 < 2 and
    // rebuilds from Lineup, while slot 3 is fresh and raises it to 4.
    if (LeftSlot < LineupFillCount) {
        StuffOldList(0);
        StuffOldList(1);
    } else {
        LineupFillCount = static_cast<int16_t>(LineupFillCount + 2);
        StuffFreshList(0);
        StuffFreshList(1);
    }
    StuffBorrowBowler();
    if (LineupFillCount == 0)
        LineupFillCount = 1;
}

LineupItem BowlerLineup::orderItem(int team, int16_t entry, int16_t data) const
{
    // Reading the record puts the names and RecNo in the shared variables; a borrowed entry then
    // carries the record number as data, a sub entry its index, and a roster entry the caller's
    // value.
    readRecordOf(LineupMemberRow(team, entry));
    if (IsBorrowedEntry(entry))
        data = RecNo;
    else if (IsSubEntry(entry))
        data = static_cast<int16_t>(entry - kLineupSubBase);
    return {nameOrVacant(LineupDisplayName()), data, entry};
}

int16_t BowlerLineup::fillRoster(int side, bool vacantNames)
{
    const int16_t t = Team(side);
    Roster[side].clear();
    Order[side].clear();
    for (int i = 1; t != 0 && i <= positions(); ++i) {
        readRecordOf(&rosterRow(i, t));
        const QString name = LineupDisplayName();
        Roster[side].push_back({vacantNames ? nameOrVacant(name) : name, static_cast<int16_t>(i), static_cast<int16_t>(i)});
    }
    return t;
}

void BowlerLineup::StuffFreshList(int side)
{
    const int16_t t = fillRoster(side, true);
    if (t == 0)
        return;
    const int size = std::clamp<int>(LineupSize, 0, kMaxOrderEntries);
    if (MakeupMode != 1) {
        for (int i = 1; i <= size; ++i) {
            // Re-input shows the stored order, otherwise entry i is simply roster position i. This
            // path fills the list only and leaves Lineup alone.
            const int16_t entry = ReInputMode == -1 ? lineupAt(i, t) : static_cast<int16_t>(i);
            Order[side].push_back(orderItem(t, entry, static_cast<int16_t>(i)));
        }
        return;
    }
    if (TeamWeek[static_cast<size_t>(t)][kSeries] == 0) {
        // The team making up bowls its roster in its own order.
        for (int i = 1; i <= positions(); ++i) {
            WeekRow& row = rosterRow(i, t);
            row[kTeam] = t;
            row[kSlot] = static_cast<float>(i);
            lineupAt(i, t) = static_cast<int16_t>(i);
            if (i <= size)
                Order[side].push_back(orderItem(t, static_cast<int16_t>(i), static_cast<int16_t>(i)));
        }
        return;
    }
    const int count = std::clamp<int>(LineupCount[static_cast<size_t>(side)], 0, kMaxOrderEntries);
    for (int i = 1; i <= positions(); ++i) {
        TeamIdx = t;
        BowlerIdx = static_cast<int16_t>(i);
        // FillMakeupBowlers has to stand first in this test: it writes Lineup and MakeupLineup for
        // the slots it can fill, even those past count that are not listed. A slot nobody bowled
        // adds no item.
        if (FillMakeupBowlers(side, i) && i <= count)
            Order[side].push_back(orderItem(t, lineupAt(i, t), static_cast<int16_t>(i)));
    }
}

bool BowlerLineup::FillMakeupBowlers(int side, int slot)
{
    const int16_t t = Team(side);
    if (t == 0 || slot < 1 || slot > kMaxPositions)
        return false;
    const float team = t;
    // Searches the team's own roster, then the subs, then the other teams; the first match wins
    // because each loop stops once entry is nonzero.
    int16_t entry = 0;
    for (int p = 1; p <= positions() && entry == 0; ++p)
        if (rosterRow(p, t)[kTeam] == team && rosterRow(p, t)[kSlot] == static_cast<float>(slot))
            entry = static_cast<int16_t>(p);
    const int subs = std::clamp<int>(MakeupMode == 1 ? SavedNumSubs : NumSubs, 0, kMaxSubs);
    for (int k = 1; k <= subs && entry == 0; ++k) {
        const WeekRow& row = SubWeek[static_cast<size_t>(k)];
        // A sub's slot is stored with kLineupSubBase added, as AppendSub writes it: a sub in slot
        // 3 holds kLineupSubBase + 3.
        if (row[kSubStatus] == 0 && row[kTeam] == team && row[kSlot] == static_cast<float>(kLineupSubBase + slot))
            entry = static_cast<int16_t>(kLineupSubBase + k);
    }
    // A bowler borrowed from another team for this slot.
    for (int j = 1; j <= teams() && entry == 0; ++j)
        for (int p = 1; p <= positions() && entry == 0; ++p)
            if (j != t && rosterRow(p, j)[kTeam] == team && rosterRow(p, j)[kSlot] == static_cast<float>(slot))
                entry = BorrowedEntry(j, p);
    if (entry == 0)
        return false;
    lineupAt(slot, t) = entry;
    const WeekRow& row = *LineupMemberRow(t, entry);
    auto& made = MakeupLineup[static_cast<size_t>(side + 1)][static_cast<size_t>(slot)];
    made = {row[kRecNo], row[kPriorAvg], row[kPriorHcp]};
    return true;
}

void BowlerLineup::StuffOldList(int side)
{
    // Rebuilt roster lists show an empty name as it is, as they always have.
    const int16_t t = fillRoster(side, false);
    if (t == 0)
        return;
    // Accept stores the extra count as length minus LineupSize, so adding it back gives the
    // accepted length: LineupSize 4 with an extra of 2 lists six entries. A negative extra
    // shortens the list, and nine is the ceiling.
    const int count = LineupSize + static_cast<int>(TeamWeek[static_cast<size_t>(t)][kExtraLineup]);
    for (int i = 1; i <= std::min(count, kMaxOrderEntries); ++i)
        Order[side].push_back(orderItem(t, lineupAt(i, t), static_cast<int16_t>(i)));
}

void BowlerLineup::StuffSubList()
{
    Subs.clear();
    const int subs = std::clamp<int>(MakeupMode == 1 ? SavedNumSubs : NumSubs, 0, kMaxSubs);
    for (int k = 1; k <= subs; ++k) {
        if (!activeSub(k))
            continue;
        // A sub bowls one position only: while an order holds him he is not offered again.
        const int16_t entry = static_cast<int16_t>(kLineupSubBase + k);
        const bool used = std::any_of(Order.begin(), Order.end(), [&](const LineupItems& order) {
            return std::any_of(order.begin(), order.end(), [&](const LineupItem& item) { return item.Entry == entry; });
        });
        if (used)
            continue;
        readRecordOf(&SubWeek[static_cast<size_t>(k)]);
        Subs.push_back({LineupDisplayName(true), static_cast<int16_t>(k), entry});
    }
}

void BowlerLineup::StuffBorrowBowler()
{
    Borrow.clear();
    for (int t = 1; t <= teams(); ++t) {
        for (int p = 1; p <= positions(); ++p) {
            readRecordOf(&rosterRow(p, t));
            const QString name = LineupDisplayName();
            // Vacant positions are skipped. The working team's own bowlers are listed as well;
            // BorrowBowler turns such a pick into a plain roster entry.
            if (!name.trimmed().isEmpty())
                Borrow.push_back({name, RecNo, BorrowedEntry(t, p)});
        }
    }
}

void BowlerLineup::release(int team)
{
    const float t = static_cast<float>(team);
    // Runs over the whole sub table, not just the current number of subs, so that no row beyond it
    // keeps pointing at this team.
    for (int k = 1; k <= kMaxSubs; ++k) {
        WeekRow& row = SubWeek[static_cast<size_t>(k)];
        if (row[kTeam] == t)
            row[kTeam] = row[kSlot] = 0;
    }
    // A bowler borrowed by this team goes back to where his own team's lineup has him.
    for (int j = 1; j <= teams(); ++j) {
        if (j == team)
            continue;
        for (int p = 1; p <= positions(); ++p) {
            WeekRow& row = rosterRow(p, j);
            if (row[kTeam] != t)
                continue;
            row[kTeam] = row[kSlot] = 0;
            // If the bowler at position 2 of team 5 was borrowed and Lineup still has 2 in slot 1
            // of team 5, his row goes back to team 5, slot 1. If no slot holds him, team and slot
            // stay 0.
            for (int slot = 1; slot <= kMaxOrderEntries; ++slot) {
                if (lineupAt(slot, j) == p) {
                    row[kTeam] = static_cast<float>(j);
                    row[kSlot] = static_cast<float>(slot);
                    break;
                }
            }
        }
    }
}

void BowlerLineup::ClearOrder(int side)
{
    // Once a side is started this does nothing, which lets each pick call it first and still keep
    // the names added before.
    if (Started[side] || !Editable[side])
        return;
    const int16_t t = Team(side);
    // SetNames reads this mark as a sign that the side's averages, handicaps and record numbers
    // must be shown anew.
    LineupRebuilt[static_cast<size_t>(side)] = -1;
    Order[side].clear();
    if (t != 0) {
        for (int i = 1; i <= positions(); ++i) {
            WeekRow& row = rosterRow(i, t);
            row[kTeam] = row[kSlot] = 0;
            lineupAt(i, t) = static_cast<int16_t>(i);
        }
        release(t);
    }
    StuffSubList();
}

bool BowlerLineup::orderFull(int side) const
{
    if (static_cast<int>(Order[side].size()) < kMaxOrderEntries)
        return false;
    plat::Beep();
    plat::MsgBox(FullText());
    return true;
}

bool BowlerLineup::AppendRoster(int side, int16_t position)
{
    const int16_t t = Team(side);
    if (!Editable[side] || t == 0 || position < 1 || position > positions())
        return false;
    // Must precede the writes to the row: on the first pick it zeroes the team and slot of every
    // position, this one included.
    ClearOrder(side);
    WeekRow& row = rosterRow(position, t);
    row[kTeam] = t;
    TeamIdx = t;
    BowlerIdx = position;
    ReadBowlerAtCursor();
    if (orderFull(side))
        return false;
    Order[side].push_back({nameOrVacant(LineupDisplayName()), position, position});
    const int n = static_cast<int>(Order[side].size());
    row[kSlot] = static_cast<float>(n);
    lineupAt(n, t) = position;
    if (MakeupMode == 1)
        MakeupLineup[static_cast<size_t>(side + 1)][static_cast<size_t>(n)][0] = row[kRecNo];
    std::erase_if(Roster[side], [&](const LineupItem& item) { return item.Data == position; });
    Started[side] = true;
    return true;
}

bool BowlerLineup::AppendSub(int16_t sub)
{
    const int side = WorkingSide();
    const int16_t t = Team(side);
    if (!Editable[side] || t == 0 || sub < 1 || sub > kMaxSubs)
        return false;
    // ClearOrder rebuilds Subs on a first pick, so the test whether the sub is on offer has to
    // follow it; before it, a sub held by the default order would be missing from the list.
    ClearOrder(side);
    const int16_t entry = static_cast<int16_t>(kLineupSubBase + sub);
    if (std::none_of(Subs.begin(), Subs.end(), [&](const LineupItem& item) { return item.Data == sub; }))
        return false;
    TeamIdx = 0;
    SubIdx = sub;
    ReadBowlerAtCursor();
    if (orderFull(side))
        return false;
    Order[side].push_back({nameOrVacant(LineupDisplayName()), sub, entry});
    const int n = static_cast<int>(Order[side].size());
    WeekRow& row = SubWeek[static_cast<size_t>(sub)];
    row[kTeam] = t;
    row[kSlot] = static_cast<float>(kLineupSubBase + n);
    if (MakeupMode == 1)
        MakeupLineup[static_cast<size_t>(side + 1)][static_cast<size_t>(n)][0] = row[kRecNo];
    lineupAt(n, t) = entry;
    Started[side] = true;
    std::erase_if(Subs, [&](const LineupItem& item) { return item.Data == sub; });
    return true;
}

bool BowlerLineup::BorrowBowler(int16_t recNo)
{
    const int side = WorkingSide();
    const int16_t t = Team(side);
    if (!Editable[side] || t == 0 || recNo <= 0)
        return false;
    ClearOrder(side);
    int team = 0;
    int position = 0;
    for (int j = 1; j <= teams() && team == 0; ++j)
        for (int p = 1; p <= positions() && team == 0; ++p)
            if (plat::CInt(rosterRow(p, j)[kRecNo]) == recNo) {
                team = j;
                position = p;
            }
    if (team == 0)
        return false;
    TeamIdx = static_cast<int16_t>(team);
    BowlerIdx = static_cast<int16_t>(position);
    ReadBowlerAtCursor();
    if (orderFull(side))
        return false;
    // A bowler of the team itself is simply its own roster position.
    const int16_t entry = team == t ? static_cast<int16_t>(position) : BorrowedEntry(team, position);
    Order[side].push_back({nameOrVacant(LineupDisplayName()), recNo, entry});
    const int n = static_cast<int>(Order[side].size());
    WeekRow& row = rosterRow(position, team);
    // The row stays in its own team's part of BowlerWeek and only points at the borrowing team.
    // FillMakeupBowlers finds him by this mark and release undoes it.
    row[kTeam] = t;
    row[kSlot] = static_cast<float>(n);
    if (MakeupMode == 1)
        MakeupLineup[static_cast<size_t>(side + 1)][static_cast<size_t>(n)][0] = row[kRecNo];
    lineupAt(n, t) = entry;
    if (team == t)
        std::erase_if(Roster[side], [&](const LineupItem& item) { return item.Data == position; });
    Started[side] = true;
    return true;
}

bool BowlerLineup::OkEnabled() const
{
    return static_cast<int>(Order[0].size()) >= LineupSize && static_cast<int>(Order[1].size()) >= LineupSize;
}

void BowlerLineup::Accept() const
{
    // When neither order has a name the roster lengths count instead. If just one side is empty,
    // its length is 0: with LineupSize 4 its extra count becomes -4.
    const bool ordered = !Order[0].empty() || !Order[1].empty();
    for (int side = 0; side < 2; ++side) {
        const int length = static_cast<int>(ordered ? Order[side].size() : Roster[side].size());
        const int16_t t = Team(side);
        if (t != 0)
            TeamWeek[static_cast<size_t>(t)][kExtraLineup] = static_cast<float>(length - LineupSize);
        LineupCount[static_cast<size_t>(side)] = static_cast<int16_t>(length);
    }
}

void BowlerLineup::Redo(int side)
{
    if (!Editable[side])
        return;
    // Has to be reset first, since ClearOrder returns at once for a started side. It stays false
    // after the default order is back, so the next pick clears that order again.
    Started[side] = false;
    ClearOrder(side);
    LineupSide = side == 0 ? int16_t{-1} : int16_t{0};
    StuffFreshList(side);
    // The fresh order may hold subs again, which makes the list built by ClearOrder out of date.
    StuffSubList();
}
