#pragma once
// The schedule of the weeks as the schedule dialog holds it: the grid (one row per week: week
// number, date, description, starting lane, the team on each lane; the lane numbers in the
// heading), the values of its boxes and what it remembers while it is open. The dialog shows
// and edits this; reading and writing "Lanes.tqk", the first schedule from the pairing tables
// and the lane numbering all work here, without a window.
//
// "Lanes.tqk" holds one 93-byte record per grid row 1..R-1 and the lane-number record R
// (R = ConstantRec.SchedRows = the grid's rows, heading included). It is always written whole.
#include "setup/ScheduleGrid.h"

#include <QString>

#include <cstdint>
#include <functional>

// The grid's columns; the lane columns run from kLaneCol0 to Cols() - 1.
constexpr int kWeekCol = 0;
constexpr int kDateCol = 1;
constexpr int kNoteCol = 2;
constexpr int kStartLaneCol = 3;
constexpr int kLaneCol0 = 4;

class ScheduleModel {
public:
    ScheduleGrid Grid;

    // The dialog's boxes as typed: weeks to bowl, the current week, days between league nights
    // and the start date.
    QString WeeksBox = QStringLiteral("32");
    QString CurrentWeekBox = QStringLiteral("0");
    QString DaysBox = QStringLiteral("7");
    QString StartDateBox;

    // The values at opening, which Cancel puts back; the first schedule gives every week the
    // starting lane the league had then.
    struct Opening {
        int16_t StartLane = 1;
        int16_t EndLane = 0;
        int16_t NextStartLane = 0;
        int16_t WeeksToBowl = 0;
        int16_t WeekNo = 0;
        int16_t DaysBetween = 0;
        QString StartDate;
        int16_t DataChanged = 0;
        int16_t SchedRows = 0;
        int16_t SchedCols = 0;
    } Opened;
    void RememberOpeningValues();

    // The first and last rows with a pairing (column 5 above 0); 0 while none is known.
    int FirstPairedRow = 0;
    int LastPairedRow = 0;
    // The starting-lanes dialog opens once while the schedule dialog is open.
    bool StartLanesShown = false;
    // Armed when a new starting lane overwrote a position round's own.
    bool PositionReminderArmed = false;
    // "Manually Pair Teams  && Move Schedule Down" is offered only once a schedule exists.
    bool ManualPairMoveEnabled = true;
    // A new schedule replaces the old one: the old file is put aside as "Lanes.bak" when the new
    // one is written.
    bool ReplaceOnSave = false;

    // Whether "Lanes.tqk" was there when the dialog opened (a copy "LanesSch.$$$" was made then),
    // and whether the schedule file has been written since: Cancel then writes the configuration
    // record again with the values of the opening.
    bool LanesAtOpening = false;
    bool WrittenSinceOpening = false;
    // OK and Cancel offered; the cancelling state (the pointer over Cancel, Esc in a number box)
    // spares a user heading for Cancel the start-date check.
    bool OkShown = true;
    bool CancelShown = true;
    bool Cancelling = false;

    // The grid's frame: 2 rows, NumTeams + 4 columns, the headings of the first three columns.
    // With RebuildSched -1 also the boxes' defaults; the old schedule is put aside when the new
    // one is saved.
    void SetupFlexGrid();

    // "Lanes.tqk" into the grid; the lane-number record gives the heading and StartLane. Dates
    // written with dashes are rewritten with slashes in the file. A file that cannot be read or
    // is short of records is put aside as "Lanes.bak" with a message (the grid keeps the rows
    // read); false then.
    bool LoadLaneNos();
    // The grid into "Lanes.tqk": exactly one record per row and the lane-number record, replaced
    // whole, together with the configuration record that holds the grid's size (SchedRows and
    // SchedCols), so that the lane-number record is always where the configuration says. False
    // (after "<file> could not be saved" and the reason) when either could not be written; both
    // old files and the sizes in memory are then untouched.
    bool SaveTheSchedule();
    bool SaveLaneNos() { return SaveTheSchedule(); }

    void FindFirstLastRow();
    // Week cells of the button colour, the current week yellow (row 1 when the current-week box
    // holds 0) and its date into WeekDate, the starting-lane column green.
    void ColorCurrentWeek();

    // A new schedule from the pairing table of NumTeams teams: WeeksBox weeks, DaysBox days apart
    // from the start date, the league's starting lane. Written to "Lanes.tqk" and left in the
    // grid. False when the table is missing or ends before the last week without an end-of-cycle
    // line: the user is told where to get the tables, LaneWeeksToShow is 0, RetCode 27, the
    // weeks built so far stay in the grid and "Lanes.tqk" is as it was.
    // `from`, when given, is the start date instead of the configuration's.
    bool FirstTimeSchedule(const QString& from = QString());

    // Numbers the lane heading from StartLane, or from StartLane up to EndLane and then on from
    // NextStartLane when the lanes are split.
    void PrintLaneHeading();
    // `lane` becomes StartLane and the starting lane of every week, position rounds included.
    void StartingLanes(int lane);
    void ColorStartLane();
    // "&Modify Starting Lane or Split Schedule": the starting-lanes dialog the first time only,
    // then the position-round reminder when it is armed.
    void ModifyStartingLanes();

    // The lane number of the first lane column, 0 when the heading has none.
    int FirstHeadingLane() const;
    int Rows() const { return Grid.Rows(); }

    // ---- The dialog's opening, its boxes, OK and Cancel (without a window) ----

    // The opening: the values kept for Cancel, "Schedule.Tqk" deleted, the schedule read (or a
    // first one built when there is no "Lanes.tqk", with Cancel hidden), and the starting-lanes
    // dialog when the schedule has never been confirmed with OK (PrintIniState not 2).
    void Open();
    // Opening with an existing schedule file: the boxes from the configuration; a pending
    // rebuild builds the first schedule.
    void FillSchedule();
    // Every week's number and date from the start-date box, DaysBox days apart.
    void StuffSchedList();
    // A complete start date (no "_"): StuffSchedList and the hint to enter holidays. False (and
    // nothing done) while the date is incomplete.
    bool ReloadDates();
    // The start-date box's check: month 1-12, day 1-31, year 1000-5000. Off while the user heads
    // for Cancel; otherwise a bad date is told. True when the dialog may go on.
    static bool DateTextValid(const QString& text);
    bool ValidateDate();
    // The start-date box changed: OK (and Cancel without "Lanes.tqk") hidden while it holds a "_".
    void StartDateEdited();
    // A key released in the start-date box: a date completed while OK was hidden is taken.
    // True when OK is to be shown again.
    bool StartDateCompleted();
    // The three number boxes on losing the focus, `before` being what the box held when it got
    // it. False when the value was refused: the box holds `before` again, and the focus is to go
    // back to it.
    bool WeeksBoxLeft(const QString& before);
    bool CurrentWeekBoxLeft(const QString& before);
    bool DaysBoxLeft(const QString& before);
    // An empty current-week box becomes "0".
    void ChangeDate();
    // A changed current week marks the data changed.
    void SetDateBowled();
    // A press on the week cell of `row`: asks whether that week becomes the current week. True
    // when it did (yellow, WeekDate, data changed).
    bool MakeCurrentWeek(int row);
    // "&Rebuild Schedule": asked first; a new schedule from the pairing table with the weeks and
    // days of the boxes, from the start-date box when it holds a valid date. True when rebuilt.
    bool RebuildSchedule();
    // The boxes into the configuration, which is written (PrintIniState 2).
    void StuffVars();
    // OK: the settings stored and, with at least two teams, the schedule saved. The caller runs
    // LoadNextWeekSchedule once the dialog is gone. A start date that is no date is told and
    // nothing is stored (false): every week's date would come from it.
    bool Ok();
    // Cancel: the schedule file and the values of the opening back, RetCode 27.
    void Cancel();
    int Cols() const { return Grid.Cols(); }

    // ---- The editing menus over the grid (setup/ScheduleEdits.cpp) ----
    // Rows without a week number are inserted rows (holidays, comments); rows with a team on
    // their second lane are paired rows. A row's lanes are its starting lane and its teams.

    // "&Add or Remove Weeks", item `index` (1-8 holidays, 9 manual pairing in place, 13 a comment
    // row, 15 a position round, 16 the first week of a split season, 17 manual pairing with the
    // schedule moved down, 18 a comment in place, 20 clear the description, 21 rebuild), on the
    // grid's current row. The grid changes; the file is written by OK or Print Schedule.
    void AddOrRemoveWeeks(int index);
    // Every row from `row` on takes the date of the row below it; the last row a new date, the
    // days between after the one before it.
    void MoveDatesUp(int row);
    // A position round at `row` while a later row holds a description: from the last row up,
    // each row reached takes the teams of the nearest row above it with teams, so the pairings
    // move one paired row down past holiday rows.
    void AddPositionRound(int row);
    // Each row from the last up to `row` takes the lanes of the row above it; `row` is emptied.
    void MoveLanesDown(int row);
    // Each row after `row` takes the lanes of the row above it; `row` too unless no week comes
    // before it.
    void MoveManualLanesDown(int row);
    // The manual pairing of the grid's current row (of week WeekNo when ReportName is "Pair
    // Teams"): described "Manually Pair Teams" while the pairing dialog is open; TempStr holds
    // the description it returns ("<comment>", or empty when cancelled). False when it was
    // cancelled or the week is not in the schedule.
    bool ManuallyPairTeams();

    // "Swap Schedule" over the lane columns of the grid's current row: which move items it
    // offers. After a press of the pointer (`pointer`) the row's lane cells are the highlighted
    // ones.
    struct SwapItems {
        bool up = false;
        bool down = false;
    };
    SwapItems PrepareSwapSchedule(bool pointer);
    // Its item `index`: 1 and 2 exchange the row's teams with the paired row above or below it
    // (starting lanes stay), 3 pairs the week by hand. The schedule file is written at once.
    void SwapSchedule(int index);

    bool IsInsertedRow(int row) const;
    bool IsPairedRow(int row) const;
    // The teams of `row` (the lane columns) and its lanes (starting lane and teams) emptied.
    void ClearLanes(int row);

    // Loaded without being shown (the pairing dialog's manual pairing, the Print menu's printout).
    bool Unseen = false;

private:
    int pairingRow();
    bool pairRow(int row);
    void copyLanes(int from, int to, int firstCol);
    void removeRowKeepingCursor(int row);
    void insertNoteRow(int row, const QString& note);
};

// Where a press in the grid lands, by its distance from the grid's left edge in twips.
enum class ScheduleZone { Week, Date, Description, StartLane, Lanes };
ScheduleZone ZoneAt(int xTwips);
// The status line and the grid's tool tip over each zone.
QString ZoneStatus(ScheduleZone zone);
QString ZoneToolTip(ScheduleZone zone);
// The status line on entering a cell of column `col`; a null text leaves it as it is.
QString ColumnStatus(int col);
// What the space bar does in column `col`.
enum class SpaceAction { None, ToggleCalendar, AddOrRemoveWeeks, StartingLanes, SwapSchedule };
SpaceAction SpaceBarAction(int col);
// Beyond this distance from the grid's left edge the week and date columns are fixed again; the
// calendar is hidden beyond kCalendarTwips.
constexpr int kRefixTwips = 6180;
constexpr int kCalendarTwips = 3300;

// The starting-lanes dialog as the schedule opens it. The window installs the real dialog; until
// then (and without a window) the league's lanes are taken as they are, as if OK were pressed.
using StartingLanesOpener = std::function<void(ScheduleModel&)>;
void SetStartingLanesOpener(StartingLanesOpener opener);
// What OK of the starting-lanes dialog does with the lanes chosen.
void AcceptStartingLanes(ScheduleModel& model);

// The pairing table of `teams` teams, "<teams>Lanes.asn": in the data path, else among the
// files shipped with the program. Empty when there is none.
QString FindPairingTable(int teams);

// The manual pairing dialog as the schedule opens it for the grid's current row: true when it
// was left with OK (the teams are in the row and TempStr holds the description), false when
// cancelled. The window installs the real dialog; without one the pairing counts as cancelled.
using ManualPairingOpener = std::function<bool(ScheduleModel&)>;
void SetManualPairingOpener(ManualPairingOpener opener);

// The starting lane of a position round in grid row `row`: asked with an input box until the
// answer is a lane that starts a pair of the heading; an empty answer keeps the lane it had.
void InsertStartLane(ScheduleModel& schedule, int row);

// The check of a position round's own starting lane typed as `answer`: it must be the lane that
// starts a pair of lanes in the heading. Empty when accepted, else the message to show.
QString PositionRoundLaneError(const ScheduleModel& model, const QString& answer);
