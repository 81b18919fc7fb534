// The schedule's editing menus on the grid: holidays and comments inserted and removed, the
// first week of a split season, position rounds, weeks paired by hand and swapped pairings.
// Everything here changes the grid only, except a swap, which writes "Lanes.tqk" at once.
#include "setup/ScheduleModel.h"

#include "core/State.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "setup/ScheduleDates.h"

#include <cmath>

namespace {

// StartingLanes compares the trimmed description with this same text to arm its reminder, so the
// two must stay alike.
const QString kPositionRound = QStringLiteral("Position Round");
const QString kManualPairing = QStringLiteral("Manually Pair Teams");

// The holidays of items 1 to 8, as their captions read.
const char* const kHolidays[] = {"Labor Day",   "Thanksgiving",     "Christmas", "New Years",
                                 "Easter",      "Memorial Day",     "Independence Day", "Snow Day"};

// TrimNull works in place, so it is given a copy and the cell text stays untouched.
QString Trimmed(const QString& text)
{
    QString t = text;
    TrimNull(t);
    return t;
}

// The static is created on first use, so it exists however early an opener is set. Until then it
// is empty, which pairRow treats like a cancelled pairing.
ManualPairingOpener& PairingOpener()
{
    static ManualPairingOpener opener;
    return opener;
}

} // namespace

void SetManualPairingOpener(ManualPairingOpener opener)
{
    PairingOpener() = std::move(opener);
}

// The blank week cell is the sole mark of a holiday or comment row: InsertRow leaves it blank, and
// the row algorithms here step over such rows by this test. A week must therefore keep its number.
bool ScheduleModel::IsInsertedRow(int row) const
{
    return Trimmed(Grid.TextMatrix(row, kWeekCol)).isEmpty();
}

// Looks at the second lane column, the same test FindFirstLastRow uses, so both agree on which
// rows hold a pairing.
bool ScheduleModel::IsPairedRow(int row) const
{
    return Grid.CellValue(row, kLaneCol0 + 1) > 0;
}

// Copies texts but no colours. With kStartLaneCol the starting lane travels along with the teams;
// with kLaneCol0 it stays with its row.
void ScheduleModel::copyLanes(int from, int to, int firstCol)
{
    for (int c = firstCol; c < Grid.Cols(); ++c)
        Grid.SetTextMatrix(to, c, Grid.TextMatrix(from, c));
}

void ScheduleModel::ClearLanes(int row)
{
    for (int c = kStartLaneCol; c < Grid.Cols(); ++c)
        Grid.SetTextMatrix(row, c, QString());
}

// When the last row goes, its index no longer exists, so the cursor falls back to the new last
// row.
void ScheduleModel::removeRowKeepingCursor(int row)
{
    Grid.RemoveRow(row);
    Grid.setRow(std::min(row, Grid.Rows() - 1));
}

// The new row takes the date of the week it pushes down, and the weeks after it are played one
// date later. If rows 5 and 6 held 10/05 and 10/12, the note gets 10/05 and the old row 5, now row
// 6, gets 10/12.
void ScheduleModel::insertNoteRow(int row, const QString& note)
{
    Grid.InsertRow(row);
    Grid.SetTextMatrix(row, kNoteCol, note);
    Grid.SetCellColor(row, kNoteCol, CellColour::Cyan);
    MoveDatesUp(row);
}

void ScheduleModel::MoveDatesUp(int row)
{
    const int last = Grid.Rows() - 1;
    if (row < 1 || last < 2)
        return;
    // Runs downwards so that each date is read before it is overwritten.
    for (int i = row; i <= last - 1; ++i)
        Grid.SetTextMatrix(i, kDateCol, Grid.TextMatrix(i + 1, kDateCol));
    // The last row has no row below to take a date from, so it is worked out from the one above:
    // 04/28/2004 with 7 days between weeks gives 05/05/2004.
    const int days = static_cast<int>(plat::RoundHalfEven(plat::Val(DaysBox)));
    Grid.SetTextMatrix(last, kDateCol, DayNumberToDate(DateToDayNumber(Grid.TextMatrix(last - 1, kDateCol)) + days));
    ColorCurrentWeek();
}

// Moves the teams down from the chosen row without their starting lanes, from the bottom up. Rows
// with no team on the first lane, such as holidays and earlier position rounds, are passed over as
// sources and so keep their place. With last row 6, chosen row 3 and a position round in row 5,
// row 4 goes to 6 and row 3 to 4. The caller then clears row 3; the old teams of row 6 are gone.
void ScheduleModel::AddPositionRound(int row)
{
    const int last = Grid.Rows() - 1;
    if (row == last - 1)
        return;
    int b = last;
    while (b >= row + 1) {
        int source = b - 1;
        while (source >= 1 && Grid.CellValue(source, kLaneCol0) == 0)
            --source;
        if (source < 1)
            break;
        copyLanes(source, b, kLaneCol0);
        b = source;
    }
}

// Shifts each row below by one, starting lanes included, working upwards so that no row is
// overwritten before it is copied. The last row's lanes drop out. Nothing is skipped, which suits
// the caller: it comes here when no description stands from this row on.
void ScheduleModel::MoveLanesDown(int row)
{
    for (int i = Grid.Rows() - 1; i > row; --i)
        copyLanes(i - 1, i, kStartLaneCol);
    ClearLanes(row);
}

void ScheduleModel::MoveManualLanesDown(int row)
{
    // Holiday and comment rows neither give nor take lanes: a week's pairing moves to the next
    // week, and the week paired by hand starts on the lane of the week before it.
    int b = Grid.Rows() - 1;
    // Notes at the bottom of the schedule take no lanes, so the first row to receive some is the
    // last real week.
    while (b > row && IsInsertedRow(b))
        --b;
    // Includes the chosen row itself as a target. For row 4 of six plain weeks, 5 goes to 6, 4 to
    // 5 and 3 to 4, then the loop ends; row 4 thus begins with the lanes of week 3.
    while (b >= row) {
        int source = b - 1;
        while (source >= 1 && IsInsertedRow(source))
            --source;
        if (source < 1)
            break; // the first week keeps its own lanes
        copyLanes(source, b, kStartLaneCol);
        b = source;
        if (b < row)
            break;
    }
}

// Gives the row to pair by hand, or 0 when there is none; 0 is the heading, so it cannot be
// mistaken for a week.
int ScheduleModel::pairingRow()
{
    if (ReportName == u"Pair Teams" && Unseen) {
        // The pairing dialog asked for the week it is entering, whatever row was selected.
        int found = 0;
        for (int i = 1; i < Grid.Rows(); ++i)
            if (!IsInsertedRow(i) && Grid.CellValue(i, kWeekCol) == WeekNo)
                found = i;
        if (found == 0)
            plat::MsgBox(QStringLiteral("Week ") + QString::number(WeekNo) + QStringLiteral(" is not in the schedule."));
        return found;
    }
    const int row = Grid.Row();
    return row >= 1 && row < Grid.Rows() ? row : 0;
}

// Shows the week as being paired, puts the cursor on its description and runs the dialog. The
// resulting description comes back in TempStr, empty after a cancel, and the caller must write it
// to the cell, which until then holds the temporary text.
bool ScheduleModel::pairRow(int row)
{
    Grid.setRow(row);
    Grid.SetTextMatrix(row, kNoteCol, kManualPairing);
    Grid.setCol(kNoteCol);
    Grid.SetCellColor(row, kNoteCol, CellColour::Cyan);
    TempStr.clear();
    // The first test keeps an unset opener from being called.
    const bool accepted = PairingOpener() && PairingOpener()(*this);
    if (!accepted)
        TempStr.clear();
    return accepted;
}

bool ScheduleModel::ManuallyPairTeams()
{
    const int row = pairingRow();
    if (row == 0) {
        // Callers write TempStr into the description whatever the result, so a text left from
        // earlier must not survive.
        TempStr.clear();
        return false;
    }
    return pairRow(row);
}

// Carries out one menu item on the selected row. On an inserted row several items remove that row
// instead of editing it. The row and column are noted first because the steps below move the
// cursor, which is put back at the end.
void ScheduleModel::AddOrRemoveWeeks(int index)
{
    const int row = Grid.Row();
    const int col = Grid.Col();
    if (row < 1 || row >= Grid.Rows())
        return;
    const bool inserted = IsInsertedRow(row);
    CellColour mark = CellColour::Cyan;
    bool marks = false;
    bool removed = false;
    const auto remove = [&] {
        removeRowKeepingCursor(row);
        removed = true;
    };

    if (index >= 1 && index <= 8) {
        insertNoteRow(row, QString::fromLatin1(kHolidays[index - 1]));
    } else {
        switch (index) {
        case 9:
            marks = true;
            if (inserted) {
                remove();
            } else {
                ManuallyPairTeams();
                // pairRow may have moved the cursor to the week being entered, so the text goes to
                // the grid's current row and not to the noted one.
                Grid.SetTextMatrix(Grid.Row(), kNoteCol, TempStr);
            }
            break;
        case 13: {
            // An existing note is taken out before the new reason goes in at the same place, so an
            // empty answer simply removes it. If it was the last row, the insertion appends.
            if (inserted)
                remove();
            const QString reason =
                plat::InputBox(QStringLiteral("Enter your reason for not bowling"), QStringLiteral("Enter Reason"), QString());
            if (!reason.isEmpty())
                insertNoteRow(row, reason);
            break;
        }
        case 15: {
            bool later = false;
            // Any description from this row on selects the move that passes over rows without
            // teams; otherwise a plain shift is enough.
            for (int i = row; i < Grid.Rows(); ++i)
                later = later || !Trimmed(Grid.TextMatrix(i, kNoteCol)).isEmpty();
            if (later) {
                AddPositionRound(row);
                ClearLanes(row);
            } else {
                MoveLanesDown(row);
            }
            Grid.SetTextMatrix(row, kNoteCol, kPositionRound);
            Grid.SetCellColor(row, kNoteCol, CellColour::Cyan);
            // Both branches above have cleared the starting lane, so the heading's first lane is
            // offered as the default.
            InsertStartLane(*this, row);
            break;
        }
        case 16:
            marks = true;
            if (inserted)
                remove();
            else
                Grid.SetTextMatrix(row, kNoteCol, QStringLiteral("Split Season"));
            break;
        case 17:
            if (!ManualPairMoveEnabled)
                return;
            marks = true;
            if (inserted) {
                remove();
            } else {
                TempStr.clear();
                Grid.SetTextMatrix(row, kNoteCol, kManualPairing);
                Grid.SetCellColor(row, kNoteCol, CellColour::Cyan);
                // Must come before the pairing, so that the week's present teams are already in
                // the next week when the dialog replaces them.
                MoveManualLanesDown(row);
                ManuallyPairTeams();
                Grid.SetTextMatrix(Grid.Row(), kNoteCol, TempStr);
            }
            break;
        case 18: {
            marks = true;
            const QString comment = plat::InputBox(QStringLiteral("Enter a comment to replace the schedule "),
                                                   QStringLiteral("Enter Comment"), QString());
            if (inserted)
                remove();
            else if (comment.isEmpty())
                return;
            else
                Grid.SetTextMatrix(row, kNoteCol, comment);
            break;
        }
        case 20:
            marks = true;
            mark = CellColour::Window;
            if (inserted) {
                remove();
            } else if (!IsPairedRow(row)) {
                plat::MsgBox(QStringLiteral("There is no schedule for this week so you may only clear this cell by clearing all cells"));
                return;
            } else {
                Grid.SetTextMatrix(row, kNoteCol, QString());
            }
            break;
        case 21: RebuildSchedule(); break;
        default: return;
        }
    }

    // A removal or a rebuild can leave fewer rows than before.
    Grid.setRow(std::min(row, Grid.Rows() - 1));
    Grid.setCol(col);
    // A removed row leaves no mark on the row that took its place.
    if (marks && !removed)
        Grid.SetCellColor(row, col, mark);
    // Comes last because it repaints the week and starting-lane columns, over a mark just set
    // there.
    ColorCurrentWeek();
}

ScheduleModel::SwapItems ScheduleModel::PrepareSwapSchedule(bool pointer)
{
    // FindFirstLastRow keeps a first row already found and changes nothing when no row is paired,
    // so both start from 0.
    FirstPairedRow = 0;
    LastPairedRow = 0;
    FindFirstLastRow();
    const int row = Grid.Row();
    SwapItems items;
    if (!IsPairedRow(row))
        return items;
    items.up = row > FirstPairedRow;
    items.down = row < LastPairedRow;
    if (pointer) {
        // Cyan in the description column marks a text, not a selection, so the old selection is
        // looked for among the lanes.
        const int col = std::max(Grid.Col(), kLaneCol0);
        for (int i = 1; i < Grid.Rows(); ++i)
            if (Grid.CellColor(i, col) == CellColour::Cyan)
                for (int c = kLaneCol0; c < Grid.Cols(); ++c)
                    Grid.SetCellColor(i, c, CellColour::Window);
        for (int c = kLaneCol0; c < Grid.Cols(); ++c)
            Grid.SetCellColor(row, c, CellColour::Cyan);
    }
    return items;
}

// Items 1 and 2 exchange the selected week's teams with the nearest paired week above or below;
// item 3 pairs a week by hand.
void ScheduleModel::SwapSchedule(int index)
{
    FirstPairedRow = 0;
    LastPairedRow = 0;
    FindFirstLastRow();
    const int row = Grid.Row();
    const auto paint = [this](int r, CellColour colour) {
        for (int c = kLaneCol0; c < Grid.Cols(); ++c)
            Grid.SetCellColor(r, c, colour);
    };
    if (index == 3) {
        if (row >= 1 && row < Grid.Rows())
            paint(row, CellColour::Window);
        const int paired = pairingRow();
        if (paired != 0) {
            // pairRow overwrites both text and colour, so they are kept for a cancel.
            const QString before = Grid.TextMatrix(paired, kNoteCol);
            const QColor beforeColour = Grid.CellBackColor(paired, kNoteCol);
            if (pairRow(paired)) {
                Grid.SetTextMatrix(paired, kNoteCol, TempStr);
            } else {
                // A cancelled pairing leaves the week as it was.
                Grid.SetTextMatrix(paired, kNoteCol, before);
                Grid.setCellBackColor(paired, kNoteCol, beforeColour);
            }
        }
        SaveTheSchedule();
        return;
    }

    int other = 0;
    if (index == 1) {
        for (int i = row - 1; i >= 1 && other == 0; --i)
            if (IsPairedRow(i))
                other = i;
    } else if (index == 2) {
        for (int i = row + 1; i <= LastPairedRow && i < Grid.Rows() && other == 0; ++i)
            if (IsPairedRow(i))
                other = i;
    }
    if (other == 0)
        return;
    // Only the teams change places; week, date, description and starting lane stay with their
    // rows.
    for (int c = kLaneCol0; c < Grid.Cols(); ++c) {
        const QString team = Grid.TextMatrix(row, c);
        Grid.SetTextMatrix(row, c, Grid.TextMatrix(other, c));
        Grid.SetTextMatrix(other, c, team);
    }
    paint(other, CellColour::Cyan);
    paint(row, CellColour::Window);
    // The cursor follows the moved teams, so repeating the item carries the same pairing further.
    Grid.setRow(other);
    Grid.setCol(kNoteCol);
    SaveTheSchedule();
}

// Asks until the answer is a lane that can start a pair or is empty. An empty answer keeps the
// lane shown.
void InsertStartLane(ScheduleModel& schedule, int row)
{
    ScheduleGrid& grid = schedule.Grid;
    if (grid.TextMatrix(row, kStartLaneCol).trimmed().isEmpty()) {
        const QString first = grid.TextMatrix(0, kLaneCol0).trimmed();
        grid.SetTextMatrix(row, kStartLaneCol, first.isEmpty() ? QStringLiteral("1") : first);
    }
    const int lane = static_cast<int>(grid.CellValue(row, kStartLaneCol));
    for (;;) {
        const QString answer = plat::InputBox(QStringLiteral("Enter a new starting lane for the position round if needed"),
                                              QStringLiteral("Enter Starting Lane"), plat::Str(lane));
        if (answer.isEmpty()) {
            grid.SetTextMatrix(row, kStartLaneCol, QString::number(lane));
            return;
        }
        const QString error = PositionRoundLaneError(schedule, answer);
        if (error.isEmpty()) {
            // The check compared the same number with a whole lane number, so the cast loses
            // nothing: "5.5" has already been refused.
            grid.SetTextMatrix(row, kStartLaneCol, QString::number(static_cast<int>(plat::Val(answer))));
            return;
        }
        plat::MsgBox(error);
    }
}
