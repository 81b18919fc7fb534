#pragma once
// The names the team editor's "Find Names" list offers for one of its tabs, read from that tab's
// grid, in the list's order (sorted ignoring case), each with the record number a choice moves
// the grid to; and the grid row holding a record number.
#include "platform/Grid.h"

#include <QList>
#include <QString>

namespace roster {

struct FindEntry {
    QString text;
    int recNo = 0;
    bool operator==(const FindEntry&) const = default;
};

// The editor's tabs as the list reads them.
inline constexpr int kFindTeamsTab = 0;
inline constexpr int kFindBowlersTab = 1;
inline constexpr int kFindAddressTab = 2;

// The entries for tab `tab` of the editor from its grid: the team names (never the "Team Name"
// heading); the shown bowler and sub names (no team or " Subs" heading; in a mixed league a blank
// before a man's name and "-" before a woman's, anyone else left out); the shown address names
// after a blank; nothing for the record pages. Sorted ignoring case, team headings and blank
// names removed.
QList<FindEntry> FindListEntries(int tab, const plat::Grid& grid);

// The first row from `firstRow` on whose column 0 holds `recNo` as its number; -1 when none does.
int RowOfRecord(const plat::Grid& grid, int recNo, int firstRow);

// The row the find's Down keys start from so that the grid's own navigation lands on `found`:
// `downs` shown rows above it, never above `firstDataRow`. `downs` comes back as the number of
// keys still to send (fewer when the found row stands near the top).
int FindStartRow(const plat::Grid& grid, int found, int firstDataRow, int& downs);

} // namespace roster
