// The "Find Names" list of the team editor, read from the current tab's grid.
#include "roster/FindNames.h"

#include "core/State.h"
#include "platform/OldRuntime.h"
#include "roster/AddressGrid.h"
#include "roster/BowlerGrid.h"
#include "roster/TeamGrid.h"

#include <algorithm>

namespace roster {

namespace {

int recordOf(const plat::Grid& grid, int row)
{
    return plat::TruncInteger(plat::Val(grid.TextMatrix(row, 0)));
}

} // namespace

QList<FindEntry> FindListEntries(int tab, const plat::Grid& grid)
{
    QList<FindEntry> entries;
    if (tab == kFindTeamsTab) {
        for (int row = 1; row < grid.Rows(); ++row) {
            const QString name = grid.TextMatrix(row, kTeamNameCol);
            if (name != QLatin1String("Team Name"))
                entries.append({name, recordOf(grid, row)});
        }
    } else if (tab == kFindBowlersTab) {
        // A league counts as mixed only when both flags are exactly 1; otherwise names go in
        // without a sex mark.
        const bool mixed = LeagueConst.AdultMale == 1 && LeagueConst.AdultFemale == 1;
        // The scan starts at row 2, the first team's heading, so headings are visited too.
        for (int row = 2; row < grid.Rows(); ++row) {
            if (grid.RowHeight(row) <= 0)
                continue;
            const bool hasRecord = BowlerRowHasRecord(grid, row);
            const QString name = grid.TextMatrix(row, kBowlerNameCol);
            if (!hasRecord && name.trimmed() == QLatin1String("Subs"))
                continue; // the subs' heading
            // Without the mark, rows that have no record number are added as well. Team headings
            // therefore get through here, and the filter after the sort drops those that begin
            // with "{".
            if (!mixed) {
                entries.append({name, recordOf(grid, row)});
                continue;
            }
            if (!hasRecord)
                continue;
            // Trimmed because ToggleBowlerCell writes the codes with leading blanks, as "  M" and
            // "  F".
            const QString sex = grid.TextMatrix(row, kSexCol).trimmed();
            if (sex == QLatin1String("F"))
                entries.append({QLatin1Char('-') + name, recordOf(grid, row)});
            else if (sex == QLatin1String("M"))
                entries.append({QLatin1Char(' ') + name, recordOf(grid, row)});
        }
    } else if (tab == kFindAddressTab) {
        for (int row = 1; row < grid.Rows(); ++row)
            if (grid.RowHeight(row) > 0)
                entries.append({QLatin1Char(' ') + grid.TextMatrix(row, kAddrNameCol), recordOf(grid, row)});
    }
    // A sorted list box: case ignored, a blank before "-" (men before women).
    std::stable_sort(entries.begin(), entries.end(), [](const FindEntry& a, const FindEntry& b) {
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
    });
    // The trim also catches an address row without a name, whose entry is just the blank put
    // before it.
    entries.removeIf([](const FindEntry& e) { return e.text.startsWith(QLatin1Char('{')) || e.text.trimmed().isEmpty(); });
    return entries;
}

int RowOfRecord(const plat::Grid& grid, int recNo, int firstRow)
{
    // A negative start is raised to row 0, so the cell reads stay inside the grid.
    for (int row = std::max(firstRow, 0); row < grid.Rows(); ++row)
        if (plat::Val(grid.TextMatrix(row, 0)) == recNo)
            return row;
    return -1;
}

int FindStartRow(const plat::Grid& grid, int found, int firstDataRow, int& downs)
{
    // Walks up one shown row at a time and passes over rows of height 0, which do not count as a
    // step. With found 10, downs 3 and row 8 hidden it goes 9, 7, 6 and returns 6 with downs still
    // 3. With found 4, firstDataRow 3 and downs 3 it stops at row 3 and downs becomes 1.
    int row = found;
    int taken = 0;
    while (taken < downs) {
        int above = row - 1;
        while (above >= firstDataRow && grid.RowHeight(above) == 0)
            --above;
        if (above < firstDataRow)
            break;
        row = above;
        ++taken;
    }
    downs = taken;
    return row;
}

} // namespace roster
