/*
 * Builds the league schedule in the grid, loads it from the schedule file and writes it back. A
 * new schedule starts from the pairing table for the number of teams: its lines are repeated in
 * cycles, dated, given starting lanes and saved. A stored one is read as one record per week,
 * followed by one record of lane numbers for the heading. The configuration in LeagueConst holds
 * the number of rows and columns, which loading needs to find that last record, so saving replaces
 * both files together.
 */
#include "setup/ScheduleModel.h"

#include "core/Constants.h"
#include "core/Dates.h"
#include "core/FileMessages.h"
#include "core/InstallSettings.h"
#include "core/Places.h"
#include "formats/Records.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/RecordCodec.h"
#include "setup/ScheduleDates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Byte k belongs to column k + 2: byte 1 is the starting lane in column 3, byte 2 the first team
// in column 4, byte 60 the last possible column, 62. Byte 0 is written as zero.
constexpr int kLaneBytes = 61;
// A row holds its starting lane and one team per lane in lane bytes 1..60.
constexpr int kMaxCols = kLaneBytes - 1 + 3;
constexpr int kDefaultRows = 32;
// A table line containing this text ends the cycle; FirstTimeSchedule then goes back to the first
// week line.
const QString kCycleEnd = QStringLiteral("**//**");

QString Trimmed(const QString& text)
{
    QString t = text;
    TrimNull(t);
    return t;
}

// A cell as one lane byte: its leading whole number, 0 for an empty cell or a number that does
// not fit a byte (team numbers are at most 58, lanes at most 133).
char LaneByteOf(double value)
{
    // Written as a negated comparison so that a value that is not a number is caught too.
    if (!(value >= 0.0) || value > 255.0)
        return 0;
    return static_cast<char>(static_cast<unsigned char>(value));
}

// The reverse of LaneByteOf: a zero byte means no team or lane and shows as an empty cell.
QString CellOfByte(int value)
{
    return value == 0 ? QString() : QString::number(value);
}

StartingLanesOpener& Opener()
{
    static StartingLanesOpener opener;
    return opener;
}

int16_t WholeNumber(const QString& text)
{
    // The value is clamped before the cast, since converting a number outside the 16-bit range has
    // no defined result.
    const double v = plat::RoundHalfEven(plat::Val(text));
    return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

// The lines of a pairing table; a line ends with LF, a CR before it is dropped. Text after the
// last line end is a line too; an empty tail is not.
std::vector<QByteArray> TableLines(const QByteArray& bytes)
{
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.push_back(line);
        // Steps over the line feed. Without one, end is the size, so start passes it and the loop
        // stops: "a", CR, LF, "b" gives the two lines "a" and "b".
        start = end + 1;
    }
    return lines;
}

// Field k (1-based) of a week line: its two characters read as the number at their start, 0 when
// they hold none or a number that is no team.
int TableField(const QByteArray& line, int k)
{
    // Field 1 is characters 0 and 1, field 3 characters 4 and 5. A line too short for the field
    // gives 0, hence an empty cell.
    const qsizetype at = 2 * (k - 1);
    if (at >= line.size())
        return 0;
    const double v = plat::Val(QString::fromLatin1(line.mid(at, 2)));
    if (!(v >= 0.0) || v > kMaxTeams)
        return 0;
    return static_cast<int>(v);
}

// The columns' widths in twips: week, date, description, starting lane, then one per lane.
void SetColumnWidths(ScheduleGrid& grid)
{
    constexpr int widths[] = {600, 1150, 2000, 300};
    for (int c = 0; c < grid.Cols(); ++c)
        grid.setColWidth(c, c < 4 ? widths[c] : 300);
}

// Reports a pairing table that is absent, unreadable or too short, and leaves the failure in the
// shared RetCode and LaneWeeksToShow. The caller still has to stop the build itself.
void TablesNotFound()
{
    BeepUser();
    LeagueConst.LaneWeeksToShow = 0;
    const QString prompt = plat::Str(NumTeams) + QStringLiteral("Lanes Not found") + QStringLiteral("\r\n")
                           + QStringLiteral("Copy from master disk or download from ") + Supplier().TablesDownload;
    MsgAnswer = static_cast<int16_t>(plat::MsgBox(prompt, plat::MB_OK + plat::MB_ICONSTOP, QStringLiteral("Starting Lane")));
    RetCode = 27;
}

} // namespace

void SetStartingLanesOpener(StartingLanesOpener opener)
{
    Opener() = std::move(opener);
}

// The heading comes first because PrintLaneHeading turns a StartLane of 0 into 1, and the weeks
// must get that final value.
void AcceptStartingLanes(ScheduleModel& model)
{
    model.PrintLaneHeading();
    model.StartingLanes(StartLane);
}

// A table in the data folder takes precedence over the shipped one. For 12 teams the name is
// "12Lanes.asn".
QString FindPairingTable(int teams)
{
    const QString name = QString::number(teams) + QStringLiteral("Lanes.asn");
    if (!DataPath.isEmpty() && plat::fileExists(DataPath, name))
        return plat::findFile(DataPath, name);
    return FindShipped(QStringLiteral("pairing/") + name);
}

// Keeps the values as they are when called, so that later changes can be told; PrintLaneHeading
// compares StartLane with the one kept here.
void ScheduleModel::RememberOpeningValues()
{
    Opened.StartLane = StartLane;
    Opened.EndLane = LeagueConst.EndLane;
    Opened.NextStartLane = LeagueConst.NextStartLane;
    Opened.WeeksToBowl = LeagueConst.WeeksToBowl;
    Opened.WeekNo = WeekNo;
    Opened.DaysBetween = LeagueConst.DaysBetween;
    Opened.StartDate = LeagueConst.StartDate;
    Opened.DataChanged = DataChanged;
    Opened.SchedRows = LeagueConst.SchedRows;
    Opened.SchedCols = LeagueConst.SchedCols;
}

// Prepares an empty grid with its headings. When RebuildSched is -1 it also puts the input boxes
// back to their defaults, so the number of weeks and days typed before do not carry over into a
// rebuild.
void ScheduleModel::SetupFlexGrid()
{
    if (RebuildSched == -1) {
        WeeksBox = QStringLiteral("32");
        CurrentWeekBox = QStringLiteral("0");
        DaysBox = QStringLiteral("7");
        StartDateBox = plat::Val(LeagueConst.StartDate) != 0 ? LeagueConst.StartDate : QStringLiteral("00/00/0000");
        // The old schedule stays until the new one is written, and is then kept as "Lanes.bak":
        // a build that fails leaves it as it was.
        ReplaceOnSave = true;
        const QString old = plat::findFile(QDir::currentPath(), QStringLiteral("Schedule.Tqk"));
        if (QFileInfo::exists(old))
            QFile::remove(old);
        // Item 17 of the editing menu stays off until FirstTimeSchedule has finished the new
        // schedule.
        ManualPairMoveEnabled = false;
    }
    // The rows below the heading start empty: nothing of an earlier schedule lingers in them.
    Grid.SetRows(1);
    Grid.SetRows(2);
    // Four columns come before the teams, so 12 teams need 16 columns; the upper limit is what a
    // record's lane bytes can hold.
    Grid.SetCols(std::clamp(NumTeams + 4, 4, kMaxCols));
    SetColumnWidths(Grid);
    Grid.SetTextMatrix(0, kWeekCol, QStringLiteral("Week"));
    Grid.SetTextMatrix(0, kDateCol, QStringLiteral("     Date"));
    Grid.SetTextMatrix(0, kNoteCol, QStringLiteral("     Description"));
}

// Fills the grid from the schedule file and returns false when the file is unreadable or too
// short. The weeks that could be read are shown even then. Rows counts the heading, so a schedule
// of 33 rows has 32 week records and, as its 33rd, the lane numbers.
bool ScheduleModel::LoadLaneNos()
{
    FirstPairedRow = 0;
    LastPairedRow = 0;
    if (LeagueConst.SchedRows <= 0)
        LeagueConst.SchedRows = kDefaultRows;
    if (LeagueConst.SchedCols <= 0)
        LeagueConst.SchedCols = static_cast<int16_t>(NumTeams + 4);
    const int rows = LeagueConst.SchedRows;
    const int cols = std::clamp<int>(LeagueConst.SchedCols, 4, kMaxCols);
    Grid.SetRows(rows);
    Grid.SetCols(cols);
    SetColumnWidths(Grid);

    const QString path = SchedulePath();
    QFile file(path);
    QByteArray bytes;
    QString problem;
    if (!file.open(QIODevice::ReadOnly))
        problem = file.errorString();
    else
        bytes = file.readAll();
    file.close();
    // Whole records only; a cut-off record at the end does not count.
    const qsizetype held = bytes.size() / LaneRec::kSize;
    if (problem.isEmpty() && held < rows)
        problem = QStringLiteral("It holds %1 of the %2 records of the schedule.").arg(held).arg(rows);

    bool datesFixed = false;
    // The last expected record is not a week, so at most rows - 1 are read as weeks, and fewer
    // when the file is short.
    const int readRows = static_cast<int>(std::min<qsizetype>(held, rows - 1));
    for (int i = 1; i <= readRows; ++i) {
        const qsizetype at = static_cast<qsizetype>(i - 1) * LaneRec::kSize;
        LaneRec rec = decodeLaneRec(bytes.mid(at, LaneRec::kSize));
        Grid.SetTextMatrix(i, kWeekCol, Trimmed(rec.WeekNo));
        // A date written with dashes is changed both in the grid and in the bytes, so that the
        // file can be put right below without encoding every record again.
        if (rec.WeekDate.contains(u'-')) {
            rec.WeekDate = SlashDate(rec.WeekDate);
            QByteArray record = bytes.mid(at, LaneRec::kSize);
            plat::putText(record, 2, 10, rec.WeekDate);
            bytes.replace(at, LaneRec::kSize, record);
            datesFixed = true;
        }
        Grid.SetTextMatrix(i, kDateCol, rec.WeekDate);
        Grid.SetTextMatrix(i, kNoteCol, rec.Note);
        if (!Trimmed(rec.Note).isEmpty())
            Grid.SetCellColor(i, kNoteCol, CellColour::Cyan);
        for (int c = kStartLaneCol; c < cols; ++c)
            Grid.SetTextMatrix(i, c, CellOfByte(LaneByte(rec, c - 2)));
    }

    // Must come before the lane-number record is decoded, because a short file does not reach it.
    if (!problem.isEmpty()) {
        const bool kept = PutScheduleAside();
        ShowNotRead(path, problem + (kept ? QStringLiteral(" It has been put aside as \"Lanes.bak\".")
                                          : QString()));
        FindFirstLastRow();
        return false;
    }

    const LaneRec laneNos = decodeLaneRec(bytes.mid(static_cast<qsizetype>(rows - 1) * LaneRec::kSize, LaneRec::kSize));
    for (int c = kLaneCol0; c < cols; ++c)
        Grid.SetTextMatrix(0, c, CellOfByte(LaneByte(laneNos, c - 2)));
    const int first = LaneByte(laneNos, 2);
    // A pair of lanes starts on an odd lane, so an even or empty first lane becomes 1, while 13
    // stays 13.
    StartLane = static_cast<int16_t>(first % 2 == 0 ? 1 : first);

    // Reached only when the file held the expected records, so a damaged file is not written over.
    // If this write fails the user is told, but the schedule in the grid is good to use and
    // loading still succeeds.
    if (datesFixed) {
        QString error;
        if (!plat::replaceFile(path, bytes, &error))
            ShowNotSaved(path, error);
    }
    FindFirstLastRow();
    ColorCurrentWeek();
    return true;
}

// Writes the grid as week records plus the lane-number record and returns whether both files were
// replaced. Colours are not stored; loading sets them again from the contents.
bool ScheduleModel::SaveTheSchedule()
{
    const int rows = Grid.Rows();
    const int cols = Grid.Cols();
    // One starting lane plus the teams: 16 columns fill bytes 1 to 13. Columns beyond byte 60
    // would have no place in the record.
    const int lastElement = std::min(cols - 3, kLaneBytes - 1);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(std::max(rows, 1)) * LaneRec::kSize);
    for (int i = 1; i < rows; ++i) {
        LaneRec rec;
        rec.WeekNo = Grid.TextMatrix(i, kWeekCol);
        rec.WeekDate = Grid.TextMatrix(i, kDateCol);
        rec.Note = Grid.TextMatrix(i, kNoteCol);
        rec.Lanes = QByteArray(kLaneBytes, '\0');
        for (int k = 1; k <= lastElement; ++k)
            rec.Lanes[k] = LaneByteOf(Grid.CellValue(i, k + 2));
        bytes += encodeLaneRec(rec);
    }
    LaneRec laneNos;
    laneNos.Lanes = QByteArray(kLaneBytes, '\0');
    // This position is the starting lane in a week record. LoadLaneNos takes the heading from byte
    // 2 on, so the value does not show up in the grid.
    laneNos.Lanes[1] = static_cast<char>(0xFF);
    for (int k = 2; k <= lastElement; ++k)
        laneNos.Lanes[k] = LaneByteOf(Grid.CellValue(0, k + 2));
    bytes += encodeLaneRec(laneNos);

    const QString path = SchedulePath();
    // The lane-number record is always where the configuration says it is: the schedule and the
    // configuration that sizes it are replaced together, and a failure leaves both old files.
    const int16_t oldRows = LeagueConst.SchedRows;
    const int16_t oldCols = LeagueConst.SchedCols;
    // The new size is set before the configuration's bytes are made, so that they describe the
    // schedule written beside them.
    LeagueConst.SchedRows = static_cast<int16_t>(rows);
    LeagueConst.SchedCols = static_cast<int16_t>(cols);
    QString configPath;
    QByteArray configBytes;
    bool saved = ConstantsFileBytes(configPath, configBytes);
    if (saved) {
        QList<plat::FileReplacement> files{{path, bytes}, {configPath, configBytes}};
        // The schedule being replaced is kept as "Lanes.bak" in the same commit: until the new
        // one is on disk the old one stays in its place.
        QFile old(path);
        if (ReplaceOnSave && old.open(QIODevice::ReadOnly))
            files.append({plat::findFile(QFileInfo(path).path(), QStringLiteral("Lanes.bak")), old.readAll()});
        QString error;
        QString failed;
        saved = plat::replaceFiles(files, &error, &failed);
        if (!saved)
            ShowNotSaved(failed, error);
    }
    // Nothing was replaced, so the size in memory goes back to match the schedule still on disk.
    if (!saved) {
        LeagueConst.SchedRows = oldRows;
        LeagueConst.SchedCols = oldCols;
        return false;
    }
    // Only the first save after a rebuild makes the backup; a later one would overwrite the old
    // schedule in "Lanes.bak" with the new.
    ReplaceOnSave = false;
    WrittenSinceOpening = true;
    return true;
}

// Finds the first and last rows with a team in the second lane column. A FirstPairedRow other than
// 0 is kept, so loading and the swap methods set both to 0 beforehand.
void ScheduleModel::FindFirstLastRow()
{
    for (int i = 1; i < Grid.Rows(); ++i) {
        if (Grid.CellValue(i, kLaneCol0 + 1) > 0) {
            if (FirstPairedRow == 0)
                FirstPairedRow = i;
            LastPairedRow = i;
        }
    }
}

// Besides painting, this sets the shared WeekDate to the date of the current week. When no row has
// the current week's number, nothing turns yellow and WeekDate keeps its value.
void ScheduleModel::ColorCurrentWeek()
{
    if (Grid.Cols() <= 3)
        return;
    for (int i = 1; i < Grid.Rows(); ++i)
        Grid.SetCellColor(i, kWeekCol, CellColour::ButtonFace);
    const double current = plat::Val(CurrentWeekBox);
    int yellow = 0;
    if (current != 0) {
        // Holiday and comment rows have no week number and are passed over. A current week of 0,
        // before the season starts, takes the first row instead.
        for (int i = 1; i < Grid.Rows() && yellow == 0; ++i)
            if (!Trimmed(Grid.TextMatrix(i, kWeekCol)).isEmpty() && Grid.CellValue(i, kWeekCol) == current)
                yellow = i;
    } else if (Grid.Rows() > 1) {
        yellow = 1;
    }
    if (yellow > 0) {
        Grid.SetCellColor(yellow, kWeekCol, CellColour::Yellow);
        WeekDate = Grid.TextMatrix(yellow, kDateCol);
    }
    ColorStartLane();
}

// Builds the whole schedule from the pairing table and saves it. The start date is the one passed
// in, else the configured one, else the dialog's. Returns false when the table cannot supply the
// weeks or the save fails.
bool ScheduleModel::FirstTimeSchedule(const QString& from)
{
    SetupFlexGrid();

    QString startDate = plat::Val(LeagueConst.StartDate) != 0 ? LeagueConst.StartDate : StartDateBox;
    if (!from.isEmpty())
        startDate = from;
    int32_t day = DateToDayNumber(startDate);

    const QString tablePath = FindPairingTable(NumTeams);
    QFile table(tablePath);
    if (tablePath.isEmpty() || !table.open(QIODevice::ReadOnly)) {
        TablesNotFound();
        return false;
    }
    const std::vector<QByteArray> lines = TableLines(table.readAll());
    table.close();

    // A typed "1E+30" must not reach the cast: a number too large for an int has no int value.
    const double typedWeeks = plat::Val(WeeksBox);
    // Less than one week gives a grid with the heading alone.
    const int weeks = typedWeeks >= 1 ? static_cast<int>(std::min(typedWeeks, 9999.0)) : 0;
    const int days = WholeNumber(DaysBox);
    Grid.SetRows(weeks + 1);
    const int cols = Grid.Cols();

    size_t next = 1; // the heading line is never read
    bool weekSinceCycle = false;
    for (int i = 1; i <= weeks; ++i) {
        if (next >= lines.size()) {
            TablesNotFound();
            return false;
        }
        if (lines[next].contains(kCycleEnd.toLatin1())) {
            // A cycle without a single week would start over for ever.
            if (!weekSinceCycle) {
                TablesNotFound();
                return false;
            }
            // The week counter steps back because the marker line used up a turn without filling a
            // row. With 11 week lines in the table, week 12 meets the marker, is tried again and
            // takes the first week line.
            next = 1;
            weekSinceCycle = false;
            --i;
            continue;
        }
        const QByteArray& line = lines[next++];
        weekSinceCycle = true;
        Grid.SetTextMatrix(i, kWeekCol, QString::number(i));
        Grid.SetTextMatrix(i, kDateCol, DayNumberToDate(day));
        Grid.SetTextMatrix(i, kNoteCol, QString());
        Grid.SetCellColor(i, kNoteCol, CellColour::Window);
        // Column 4 takes field 1 of the line, column 5 field 2 and so on.
        for (int c = kLaneCol0; c < cols; ++c)
            Grid.SetTextMatrix(i, c, CellOfByte(TableField(line, c - 3)));
        day += days;
    }

    FindFirstLastRow();
    ColorCurrentWeek();
    ColorStartLane();
    PrintLaneHeading();
    // Done after PrintLaneHeading, which may have changed a StartLane of 0 to 1.
    for (int i = 1; i < Grid.Rows(); ++i)
        if (!Trimmed(Grid.TextMatrix(i, kWeekCol)).isEmpty())
            Grid.SetTextMatrix(i, kStartLaneCol, QString::number(StartLane));
    MatchOrder.assign(static_cast<size_t>(std::max(NumTeams + 3, 1)), 0);
    LeagueConst.SchedRows = static_cast<int16_t>(Grid.Rows());
    LeagueConst.SchedCols = static_cast<int16_t>(Grid.Cols());

    // A rebuild starts over with one unbroken run of lanes from 1 to the number of teams.
    if (RebuildSched == -1) {
        StartLane = 1;
        LeagueConst.EndLane = NumTeams;
        LeagueConst.NextStartLane = 1;
        // The heading and the weeks follow the new lanes even when the dialog was already shown
        // while this schedule is open and does not open again.
        AcceptStartingLanes(*this);
        ModifyStartingLanes();
    }
    const bool saved = SaveLaneNos();
    // Cleared only now, because SetupFlexGrid and the lane reset above both depend on it.
    RebuildSched = 0;
    ManualPairMoveEnabled = true;
    return saved;
}

// Numbers the lane columns from StartLane and, after EndLane, goes on from NextStartLane, for
// leagues whose lanes are not side by side. With eight lanes, StartLane 1, EndLane 4 and
// NextStartLane 9, the heading reads 1 2 3 4 9 10 11 12.
void ScheduleModel::PrintLaneHeading()
{
    if (StartLane == 0)
        StartLane = 1;
    const int lanes = std::min<int>(NumTeams, Grid.Cols() - kLaneCol0);
    for (int k = 0; k < lanes; ++k)
        Grid.SetTextMatrix(0, kLaneCol0 + k, QString::number(StartLane + k));
    if (LeagueConst.EndLane + LeagueConst.NextStartLane != 0) {
        int k = 0;
        // If EndLane is not in the heading, k ends at lanes, the loop below does not run and the
        // single run of numbers stands.
        while (k < lanes && Grid.CellValue(0, kLaneCol0 + k) != LeagueConst.EndLane)
            ++k;
        for (int lane = LeagueConst.NextStartLane, j = k + 1; j < lanes; ++j, ++lane)
            Grid.SetTextMatrix(0, kLaneCol0 + j, QString::number(lane));
    }
    if (StartLane != Opened.StartLane) {
        DataChanged = -1;
        ShowFileSaved();
    }
}

// Gives each numbered week the same starting lane, position rounds included, so a lane chosen for
// such a round is overwritten; that is why the reminder is armed for ModifyStartingLanes.
void ScheduleModel::StartingLanes(int lane)
{
    StartLane = static_cast<int16_t>(lane);
    for (int i = 1; i < Grid.Rows(); ++i) {
        if (Trimmed(Grid.TextMatrix(i, kWeekCol)).isEmpty())
            continue;
        Grid.SetTextMatrix(i, kStartLaneCol, QString::number(lane));
        if (Trimmed(Grid.TextMatrix(i, kNoteCol)) == u"Position Round")
            PositionReminderArmed = true;
    }
}

void ScheduleModel::ColorStartLane()
{
    for (int i = 0; i < Grid.Rows(); ++i)
        Grid.SetCellColor(i, kStartLaneCol, CellColour::Green);
}

void ScheduleModel::ModifyStartingLanes()
{
    if (!StartLanesShown) {
        // Set before the dialog opens, so that a call made while it is open does not open it
        // again.
        StartLanesShown = true;
        if (Opener())
            Opener()(*this);
        else
            AcceptStartingLanes(*this);
    }
    if (PositionReminderArmed) {
        plat::MsgBox(QStringLiteral("Click on the green starting lane for any position round if you need to change the starting lane."));
        // Disarmed once shown; it returns only when StartingLanes meets a position round again.
        PositionReminderArmed = false;
    }
}

int ScheduleModel::FirstHeadingLane() const
{
    return static_cast<int>(Grid.CellValue(0, kLaneCol0));
}

// Returns an empty text when the answer is allowed, otherwise the message to show. The heading
// decides: with 1 2 3 4 9 10 11 12 the lanes 1, 3, 9 and 11 are accepted, while 5 is refused
// although it lies between the limits named in the message.
QString PositionRoundLaneError(const ScheduleModel& model, const QString& answer)
{
    const ScheduleGrid& grid = model.Grid;
    const int lanes = std::min<int>(NumTeams, grid.Cols() - kLaneCol0);
    int lowest = 0;
    int highest = 0;
    bool accepted = false;
    const double wanted = plat::Val(answer);
    // A pair of lanes starts at every other lane column; only those lanes can start a week.
    for (int k = 0; k + 1 < lanes; k += 2) {
        const int lane = static_cast<int>(grid.CellValue(0, kLaneCol0 + k));
        if (lane <= 0)
            continue;
        if (lowest == 0 || lane < lowest)
            lowest = lane;
        highest = std::max(highest, lane);
        if (wanted == lane)
            accepted = true;
    }
    if (accepted)
        return QString();
    // With no lane numbers in the heading, no answer is accepted and the message names 1 as both
    // limits.
    if (lowest == 0)
        lowest = highest = 1;
    return QStringLiteral("Starting lane must be an odd number between ") + QString::number(lowest) + QStringLiteral(" and")
           + plat::Str(highest);
}
