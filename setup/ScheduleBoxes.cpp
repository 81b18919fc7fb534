// The schedule dialog's opening, its four boxes, OK and Cancel, as the model of the dialog: the
// window only shows the boxes and the grid and passes the user's moves on to these.
#include "setup/ScheduleModel.h"

#include "core/Constants.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "setup/ScheduleDates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

// The dialog's own copy for its Cancel. The weekly input keeps its copy as "Lanes.$$$"; a dialog
// opened from the pairing dialog must never write over it (docs/schedule.md).
const QString kCopyName = QStringLiteral("LanesSch.$$$");

QString LeagueFile(const QString& name)
{
    return plat::findFile(QDir::currentPath(), name);
}

// A box read as a whole number; false when it holds no number at all.
bool BoxNumber(const QString& text, double& value)
{
    // An empty box leaves `value` untouched, so callers start it at 0 and may ignore the result.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    value = plat::Val(t);
    // "abc" reads as 0 but is no number; "0" is.
    return value != 0 || t.front().isDigit() || ((t.front() == u'-' || t.front() == u'+' || t.front() == u'.') && t.size() > 1);
}

// An empty box, text without a number or a value outside the 16-bit range gives back `unchanged`.
// Halves go to the even number: "2.5" gives 2 and "3.5" gives 4.
int16_t BoxWhole(const QString& text, int16_t unchanged)
{
    double v = 0;
    // Written as a negated "less than" so that a value that is not a number is turned away too,
    // before the cast.
    if (!BoxNumber(text, v) || !(std::fabs(v) < 32767.5))
        return unchanged;
    return static_cast<int16_t>(plat::RoundHalfEven(v));
}

void Refuse(const QString& message, bool beep)
{
    if (beep)
        BeepUser();
    plat::MsgBox(message);
}

// Text too short for the part, or still holding "_" there, reads as 0, which DateTextValid turns
// down for month, day and year alike.
int DatePart(const QString& text, int from, int length)
{
    return static_cast<int>(plat::Val(text.mid(from, length)));
}

} // namespace

// Takes the parts by position, as in mm/dd/yyyy: month at 0, day at 3, year at 6. The placeholder
// "00/00/0000" that Open puts into the box fails here, so OK stays refused until a date is
// entered.
bool ScheduleModel::DateTextValid(const QString& text)
{
    const int month = DatePart(text, 0, 2);
    const int day = DatePart(text, 3, 2);
    const int year = DatePart(text, 6, 4);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && year >= 1000 && year <= 5000;
}

void ScheduleModel::Open()
{
    // Must come first: the steps below change the configuration and the lanes, and Cancel restores
    // what is remembered here.
    RememberOpeningValues();
    WrittenSinceOpening = false;
    OkShown = true;
    CancelShown = true;
    Cancelling = false;
    SetupFlexGrid();
    const QString obsolete = LeagueFile(QStringLiteral("Schedule.Tqk"));
    if (QFileInfo::exists(obsolete))
        QFile::remove(obsolete);

    // Also decides what Cancel does later: with a schedule at the opening its copy is put back,
    // without one the newly written file is deleted.
    LanesAtOpening = QFileInfo::exists(SchedulePath());
    if (!LanesAtOpening) {
        StartLane = 1;
        LeagueConst.EndLane = 0;
        LeagueConst.NextStartLane = 0;
        RebuildSched = -1;
        FirstTimeSchedule();
        if (LeagueConst.WeeksToBowl == 0)
            LeagueConst.WeeksToBowl = 32;
        // The boxes take the remembered values because the configuration may have been given
        // defaults just above. A remembered 0 leaves the box as it is.
        if (Opened.WeeksToBowl != 0)
            WeeksBox = QString::number(Opened.WeeksToBowl);
        if (Opened.WeekNo != 0)
            CurrentWeekBox = QString::number(Opened.WeekNo);
        if (Opened.DaysBetween != 0)
            DaysBox = QString::number(Opened.DaysBetween);
        if (!DateTextValid(StartDateBox)) {
            StartDateBox = QStringLiteral("00/00/0000");
            plat::MsgBox(StartDateBox);
            RebuildSched = -1;
        } else {
            StartDateBox = LeagueConst.StartDate;
        }
        // There is no earlier schedule to go back to, so Cancel is not offered.
        CancelShown = false;
    } else {
        // The copy Cancel puts back.
        const QString copy = LeagueFile(kCopyName);
        // QFile::copy does not overwrite, so a copy left from an earlier opening would stay and
        // Cancel would put back the wrong schedule.
        if (QFileInfo::exists(copy))
            QFile::remove(copy);
        QFile::copy(SchedulePath(), QDir::current().filePath(kCopyName));
        // Comes before LoadLaneNos because it may set up the grid afresh, which has to happen
        // before the stored lanes go in.
        FillSchedule();
        LoadLaneNos();
    }
    StartDateEdited();
    // StuffVars sets this to 2 on OK. Until then the user is taken straight to the starting lanes,
    // without a Cancel.
    if (LeagueConst.PrintIniState != 2) {
        CancelShown = false;
        ModifyStartingLanes();
    }
}

void ScheduleModel::FillSchedule()
{
    // Replaces the lanes remembered at the opening; StuffSchedList and Cancel go back to these
    // values.
    Opened.EndLane = LeagueConst.EndLane;
    Opened.NextStartLane = LeagueConst.NextStartLane;
    Opened.StartLane = StartLane;
    WeeksBox = QString::number(LeagueConst.WeeksToBowl);
    CurrentWeekBox = QString::number(WeekNo);
    DaysBox = QString::number(LeagueConst.DaysBetween);
    // An underscore marks a place of the date not yet filled in. Such a date is not shown, and the
    // schedule is built from the defaults instead.
    if (LeagueConst.StartDate.contains(u'_'))
        RebuildSched = -1;
    else
        StartDateBox = LeagueConst.StartDate;
    if (RebuildSched == -1) {
        SetupFlexGrid();
        FirstTimeSchedule();
        // Cleared so that the next call shows the schedule without building it over again.
        RebuildSched = 0;
    }
}

void ScheduleModel::StuffSchedList()
{
    Grid.setEnabled(true);
    int32_t day = DateToDayNumber(StartDateBox);
    // Taken from the box before the loop, which steps by it. A box without a usable number keeps
    // the stored interval.
    LeagueConst.DaysBetween = BoxWhole(DaysBox, LeagueConst.DaysBetween);
    LeagueConst.NextStartLane = Opened.NextStartLane;
    LeagueConst.EndLane = Opened.EndLane;
    double weeks = 0;
    BoxNumber(WeeksBox, weeks);
    // One row more than the weeks, since row 0 is the heading: 32 weeks give 33 rows. An empty box
    // counts as 0 weeks and leaves the heading alone.
    Grid.SetRows(std::clamp(static_cast<int>(weeks), 0, 52) + 1);
    for (int i = 1; i < Grid.Rows(); ++i) {
        Grid.SetTextMatrix(i, kWeekCol, QString::number(i));
        Grid.SetTextMatrix(i, kDateCol, DayNumberToDate(day));
        // Added after the row is filled, so week 1 falls on the start date itself. From day 1000
        // with 7 days between, week 3 gets day 1014.
        day += LeagueConst.DaysBetween;
    }
    ChangeDate();
}

bool ScheduleModel::ReloadDates()
{
    if (StartDateBox.contains(u'_'))
        return false;
    StuffSchedList();
    plat::MsgBox(QStringLiteral("Click on any week to enter or change holidays and/or position rounds") + QStringLiteral("\r\n")
                 + QStringLiteral("When they are all entered, the ending date will be calculated for you") + QStringLiteral("\r\n"));
    return true;
}

bool ScheduleModel::ValidateDate()
{
    // While the dialog is being cancelled a bad date must not hold the user in the box.
    if (Cancelling || DateTextValid(StartDateBox))
        return true;
    plat::MsgBox(QStringLiteral("Invalid Date! Enter the date with a 4 digit year mm/dd/yyyy"));
    return false;
}

// Hides OK as soon as the date has an open place; StartDateCompleted shows it again once the date
// is filled in.
void ScheduleModel::StartDateEdited()
{
    if (StartDateBox.contains(u'_')) {
        OkShown = false;
        if (!QFileInfo::exists(SchedulePath()))
            CancelShown = false;
    }
}

bool ScheduleModel::StartDateCompleted()
{
    // A hidden OK is the sign that a date is being edited, so the dates are laid out once for an
    // edit and not again at further calls.
    if (OkShown || StartDateBox.contains(u'_'))
        return false;
    LeagueConst.StartDate = StartDateBox;
    ReloadDates();
    OkShown = true;
    return true;
}

bool ScheduleModel::WeeksBoxLeft(const QString& before)
{
    double v = 0;
    if (!BoxNumber(WeeksBox, v) || v < 1 || v > 52) {
        Refuse(QStringLiteral("Must be a number from 1 to 52"), true);
        WeeksBox = before;
        return false;
    }
    // An unchanged count returns here, so just passing through the box does not bring up the
    // question about resetting the schedule.
    if (v == LeagueConst.WeeksToBowl)
        return true;
    // The answer is not looked at: after a No the box keeps the new count, and StuffVars stores it
    // on OK.
    RebuildSchedule();
    ChangeDate();
    ColorCurrentWeek();
    return true;
}

bool ScheduleModel::CurrentWeekBoxLeft(const QString& before)
{
    double v = 0;
    double weeks = 0;
    BoxNumber(WeeksBox, weeks);
    // The upper limit is what the weeks box shows now, not the stored count. Week 0 is allowed,
    // for a season not yet begun.
    if (!BoxNumber(CurrentWeekBox, v) || v < 0 || v > weeks) {
        Refuse(QStringLiteral("Must be a number from 0 to ") + WeeksBox.trimmed(), true);
        CurrentWeekBox = before;
        return false;
    }
    SetDateBowled();
    ColorCurrentWeek();
    return true;
}

bool ScheduleModel::DaysBoxLeft(const QString& before)
{
    double v = 0;
    if (!BoxNumber(DaysBox, v) || v < 1 || v > 31) {
        Refuse(QStringLiteral("Must be a number from 1 to 31"), false);
        DaysBox = before;
        return false;
    }
    // StuffSchedList sizes the grid by this box, so a 0 would leave no week to put a date on.
    if (plat::Val(WeeksBox) == 0)
        WeeksBox = QStringLiteral("32");
    // Compared while the configuration still holds the old interval; StuffSchedList stores the new
    // one.
    if (v != LeagueConst.DaysBetween)
        StuffSchedList();
    ColorCurrentWeek();
    return true;
}

// Despite its name this changes no date: it puts "0" into an empty current-week box.
void ScheduleModel::ChangeDate()
{
    if (CurrentWeekBox.trimmed().isEmpty())
        CurrentWeekBox = QStringLiteral("0");
}

// Despite its name this stores no date: it marks the data as changed and updates the saved
// display.
void ScheduleModel::SetDateBowled()
{
    DataChanged = -1;
    ShowFileSaved();
}

bool ScheduleModel::MakeCurrentWeek(int row)
{
    const double week = Grid.CellValue(row, kWeekCol);
    // Turns away the heading, rows past the end and rows without a week number, such as holidays.
    if (row < 1 || row >= Grid.Rows() || !(week > 0))
        return false;
    AskYesNo(QStringLiteral("Make Default Week"), QStringLiteral("Would you like to make week ") + QString::number(static_cast<int>(week))
                                                       + QStringLiteral(" The current week?") + QStringLiteral("\r\n\r\n"));
    if (MsgAnswer != plat::IDYES)
        return false;
    // Goes into the box alone; WeekNo follows when OK runs StuffVars, so Cancel can still drop the
    // choice.
    CurrentWeekBox = QString::number(static_cast<int>(week));
    ColorCurrentWeek();
    DataChanged = -1;
    ShowFileSaved();
    return true;
}

bool ScheduleModel::RebuildSchedule()
{
    AskYesNo(QStringLiteral("[ Set Schedule ]"), QStringLiteral("This option will set the schedule to default settings")
                                                     + QStringLiteral("\r\n\r\n")
                                                     + QStringLiteral("       Would you like to reset them now?"));
    if (MsgAnswer != plat::IDYES)
        return false;
    // A date typed into the box counts; the configuration's is only the fall-back.
    const bool typed = !StartDateBox.contains(u'_') && DateTextValid(StartDateBox);
    return FirstTimeSchedule(typed ? StartDateBox : QString());
}

void ScheduleModel::StuffVars()
{
    LeagueConst.WeeksToBowl = BoxWhole(WeeksBox, LeagueConst.WeeksToBowl);
    WeekNo = BoxWhole(CurrentWeekBox, WeekNo);
    LeagueConst.DaysBetween = BoxWhole(DaysBox, LeagueConst.DaysBetween);
    LeagueConst.StartDate = StartDateBox;
    // The heading row is counted, so a season of 32 weeks stores 33.
    LeagueConst.SchedRows = static_cast<int16_t>(Grid.Rows());
    LeagueConst.SchedCols = static_cast<int16_t>(Grid.Cols());
    LeagueConst.PrintIniState = 2;
    if (DataChanged == -1)
        ShowFileSaved();
    // Last, so that the file gets all the values set above.
    SaveConstants();
}

bool ScheduleModel::Ok()
{
    // Tested before StuffVars, so a refused date leaves the configuration unchanged.
    if (!DateTextValid(StartDateBox)) {
        plat::MsgBox(QStringLiteral("Invalid Date! Enter the date with a 4 digit year mm/dd/yyyy"));
        return false;
    }
    StuffVars();
    // With fewer than two teams there is no pairing to store.
    if (NumTeams > 1)
        SaveLaneNos();
    RebuildSched = 0;
    return true;
}

void ScheduleModel::Cancel()
{
    const QString copy = LeagueFile(kCopyName);
    if (LanesAtOpening && QFileInfo::exists(copy)) {
        // Put back whole: the schedule of the opening replaces the one written since, or stays
        // where it was when that fails.
        QFile in(copy);
        QString error;
        if (in.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = in.readAll();
            in.close();
            if (plat::replaceFile(QDir::current().filePath(QStringLiteral("Lanes.tqk")), bytes, &error)) {
                const QString now = SchedulePath();
                const QString written = QDir::current().filePath(QStringLiteral("Lanes.tqk"));
                // The schedule may have been found under another spelling. If that is a different
                // file from the one just written, it goes, so that two schedules do not stand side
                // by side.
                if (QFileInfo(now) != QFileInfo(written))
                    QFile::remove(now);
                // Deleted after a successful replace; if reading or writing fails, the copy stays
                // on disk.
                QFile::remove(copy);
            }
        }
    } else if (!LanesAtOpening) {
        const QString path = SchedulePath();
        if (QFileInfo::exists(path))
            QFile::remove(path);
    }
    RetCode = 27;
    StartLane = Opened.StartLane;
    LeagueConst.EndLane = Opened.EndLane;
    LeagueConst.NextStartLane = Opened.NextStartLane;
    LeagueConst.WeeksToBowl = Opened.WeeksToBowl;
    WeeksBox = QString::number(Opened.WeeksToBowl);
    WeekNo = Opened.WeekNo;
    LeagueConst.DaysBetween = Opened.DaysBetween;
    LeagueConst.StartDate = Opened.StartDate;
    LeagueConst.SchedRows = Opened.SchedRows;
    LeagueConst.SchedCols = Opened.SchedCols;
    // The changes of this dialog are undone, so the mark goes back too. A change made before the
    // opening still counts as unsaved.
    DataChanged = Opened.DataChanged;
    ShowFileSaved();
    // Must follow the restoring above: a configuration file written since the opening is thereby
    // overwritten with the opening's values. If nothing was written, the file is left alone.
    if (WrittenSinceOpening)
        SaveConstants();
}

// Each limit belongs to the zone on its left: 585 is still Week and 586 is Date. Whatever lies
// beyond 3990 counts as Lanes.
ScheduleZone ZoneAt(int x)
{
    if (x <= 585)
        return ScheduleZone::Week;
    if (x <= 1680)
        return ScheduleZone::Date;
    if (x <= 3660)
        return ScheduleZone::Description;
    if (x <= 3990)
        return ScheduleZone::StartLane;
    return ScheduleZone::Lanes;
}

QString ZoneStatus(ScheduleZone zone)
{
    switch (zone) {
    case ScheduleZone::Week:
        return QStringLiteral("This is the week number your league will bowl. Holidays do not have a week number");
    case ScheduleZone::Date:
        return QStringLiteral("Click on the date to bring up calander. Change the date to change the date in the selected cell");
    case ScheduleZone::Description:
        return QStringLiteral("Click on the description to bring up a menu to set position rounds, holidays, split seasons etc.");
    case ScheduleZone::StartLane: return QStringLiteral("To change the starting lane, it must be a position round");
    case ScheduleZone::Lanes:
        return QStringLiteral("Click the schedule column to modify that weeks schedule, move schedule or manually pair teams");
    }
    return QString();
}

QString ZoneToolTip(ScheduleZone zone)
{
    switch (zone) {
    case ScheduleZone::Week: return QStringLiteral("Click here to change the current week number");
    case ScheduleZone::Date: return QStringLiteral("Click here to change the date for this week.");
    case ScheduleZone::Description: return QStringLiteral("Click here to add position rounds, holidays etc.");
    case ScheduleZone::StartLane: return QStringLiteral("Click here to change the starting lane");
    case ScheduleZone::Lanes: return QStringLiteral("Click here to move schedule or manually pair teams");
    }
    return QString();
}

QString ColumnStatus(int col)
{
    switch (col) {
    case kWeekCol:
        return QStringLiteral("Select the week number you are currently in by clicking on the week number in this column");
    case kDateCol:
        return QStringLiteral("Select the week to change by clicking on the date and then click on the new date on the calendar");
    case kNoteCol:
        return QStringLiteral("Click on this column with the mouse or hit the spacebar to bring up a pop up menu to select from");
    case kStartLaneCol:
        return QStringLiteral("This column is the starting lane, click on Modify Starting Lane button under the yellow to change");
    case kLaneCol0:
        return QStringLiteral("Click or space bar this column to bring up a menu to move the schedule or to insert lanes manually");
    // Lane columns after the first also end here and show no text, though SpaceBarAction treats
    // them like the first.
    default: return QString();
    }
}

SpaceAction SpaceBarAction(int col)
{
    if (col == kDateCol)
        return SpaceAction::ToggleCalendar;
    if (col == kNoteCol)
        return SpaceAction::AddOrRemoveWeeks;
    if (col == kStartLaneCol)
        return SpaceAction::StartingLanes;
    // Takes in the first lane column and those to its right. The week column has no action of its
    // own.
    if (col >= kLaneCol0)
        return SpaceAction::SwapSchedule;
    return SpaceAction::None;
}
