#pragma once
// Rearranging the loaded week: the order of the teams, the order of one team's roster slots, and
// the exchange of two roster slots or of a roster slot with a sub. Everything works on the week
// tables in memory; the master records are touched only for the weeks-exempt count, which stays
// with the position a person leaves. The list texts of the arranging dialogs are built here too.
#include <QString>

#include <cstdint>
#include <vector>

// ---- Team order ----
// Puts the teams in the order of `teamRecNos` (team record numbers, the new position 1 first):
// each team's row moves with the rows of its roster slots. Value 1 of a team row names the team
// that bowled in that pairing slot, so it stays with its row; every team position the week
// records (that value, and value 1 of every bowler and sub row) is renumbered to the teams' new
// positions. A record number that no row holds from its position on leaves that position as it
// is. Ends with DataChanged -1 and ShowFileSaved.
void ApplyTeamOrder(const std::vector<int16_t>& teamRecNos);

// "[" + the position right-aligned in two characters + "] " + the team's 30-character stored name
// (read with GetTeamRec from the record its row names): a line of the team-order and team lists.
QString TeamOrderLine(int position);
// A line of the new team order: "[" + the number with a leading blank + "] " + `oldLine` without
// its first five characters, cut to 20.
QString NewTeamOrderLine(int number, const QString& oldLine);

// ---- A team's roster order ----
// A slot of the roster order lists: the display name of its bowler, or "Dummy" and the slot
// number for an empty name.
QString NewOrderName(int team, int slot);
// Puts the roster slots of `team` in the order `chosenSlots` gives (the slot now first goes to slot 1,
// ...), moving whole rows. Slots the list leaves out follow in their order; a slot out of range or
// named twice is passed over. Ends with DataChanged -1 and ShowFileSaved.
void ApplyNewSlotOrder(int team, const std::vector<int>& chosenSlots);

// ---- Swaps ----
// The team heading of the swap lists: "[" + the position right-aligned in two characters + "] " +
// the stored 30-character team name in capitals.
QString SwapTeamHeading(int position);
// Six blanks + the display name of the slot's bowler, or "Vacant Bowler" when the name is empty.
QString SwapSlotLine(int team, int slot);
// Six blanks + the sub's display name, or "Vacant Sub" when the trimmed name is empty.
QString SwapSubLine(int sub);
// The number of subs with status 0 (active).
int ActiveSubCount();

// Exchanges the rows of two roster slots whole, and the weeks-exempt counts of their two master
// records, so that the count stays with the slot. False when the records could not be written
// (the user was told; the rows stay exchanged).
bool SwapRosterSlots(int team1, int slot1, int team2, int slot2);
// Exchanges the row of sub `sub` with the row of a roster slot: every value but the money values
// 35 to 38, which stay with their positions (the status moves: the bowler arrives on the sub list
// active). The weeks-exempt counts are exchanged as above. False as SwapRosterSlots.
bool SwapSubWithSlot(int sub, int team, int slot);
// Exchanges BowlerRec.WeeksExempt of two bowler records, both written at once. Nothing happens
// when the two are the same record or one of them is 0 (a vacant position has no count).
bool ExchangeWeeksExempt(int16_t recA, int16_t recB);
