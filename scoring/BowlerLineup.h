#pragma once
// The lists of the lineup dialog ("[ Collect subs and arrange bowler order ] ") as plain data,
// and every rule that changes them: who bowls for the two teams of the pair at LeftSlot, in
// which order, which subs stand in and which bowler is borrowed from another team. The dialog
// (scoring/ui/frmBowlerLineup.h) shows these lists and calls these rules; what they decide is
// written straight into the shared state the entry form and posting read: Lineup, the rows'
// values 1 and 2 (team and slot of the week), team value 32 (extra lineup count), LineupCount,
// LineupRebuilt and, in a makeup, MakeupLineup.
//
// Sides are 0 (left team, MatchOrder(LeftSlot)) and 1 (right team, MatchOrder(LeftSlot + 1)); the
// working side is LineupSide (-1 left, 0 right).
#include "core/State.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct LineupItem {
    QString Text;
    int16_t Data = 0;  // the list's item data: roster position, sub index or record number
    int16_t Entry = 0; // for an order list: the Lineup entry the item stands for
    bool operator==(const LineupItem&) const = default;
};
using LineupItems = std::vector<LineupItem>;

inline constexpr int kMaxOrderEntries = 9;

// The display name of the bowler record read last, as the league shows names (nicknames when
// ConstantRec.UseNicknames is 1); last name first when asked.
QString LineupDisplayName(bool lastFirst = false);
// Reads the master record of the member the cursors name (BowlerIdx of team TeamIdx, or sub
// SubIdx when TeamIdx is 0) so that its display names are in the shared name variables.
void ReadBowlerAtCursor();

class BowlerLineup {
public:
    std::array<LineupItems, 2> Roster; // List1 / List2: "Team Roster"
    std::array<LineupItems, 2> Order;  // List4 / List5: "Bowling Order"
    LineupItems Subs;                  // List3: the subs free to bowl
    LineupItems Borrow;                // Combo1: every roster bowler of every team
    // Set by the first name appended to a side's order; cleared at activation and by Redo.
    std::array<bool, 2> Started{};
    // A side's roster, order and Redo take part; a makeup locks the side that bowled.
    std::array<bool, 2> Editable{true, true};

    static int16_t Team(int side);
    static int WorkingSide() { return LineupSide == -1 ? 0 : 1; }

    // What loading the dialog decides: in a makeup only the side making up is editable.
    void Load();
    // The activation: AlwaysShowLineup held to 0 or 1, marks cleared, the working side chosen,
    // the lists built (StuffAllLists, StuffSubList).
    void Activate();

    void StuffAllLists();
    void StuffFreshList(int side);   // StuffLeftBowlerList / StuffRightBowlerList
    void StuffOldList(int side);     // StuffOldLeftBowlerList / StuffOldRightBowlerList
    // In a makeup, who bowled `slot` for the side's team in the missed week: true when found.
    bool FillMakeupBowlers(int side, int slot);
    void StuffSubList();
    void StuffBorrowBowler();

    // ClearLBottomList / ClearRBottomList: empties a side's order before its first new name.
    void ClearOrder(int side);
    // The user's picks, each clearing the side's order first when it was not started. False when
    // the order already holds nine names (the caller has beeped and told the user) or nothing was
    // added.
    bool AppendRoster(int side, int16_t position); // StuffLeftLineup / StuffRightLineup
    bool AppendSub(int16_t sub);
    bool BorrowBowler(int16_t recNo);               // MoveBorrowedBowlerUP

    // TurnOnOk: both orders hold at least LineupSize names.
    bool OkEnabled() const;
    // OK (also Esc): the extra lineup counts and LineupCount from the orders' lengths.
    void Accept() const;
    // Redo of a side: its order cleared and built as fresh, the side made the working one.
    void Redo(int side);

private:
    // Empties the side's lists and lists its team's roster; the side's team, 0 for none.
    int16_t fillRoster(int side, bool vacantNames);
    bool orderFull(int side) const;
    void release(int team);
    LineupItem orderItem(int team, int16_t entry, int16_t data) const;
};
