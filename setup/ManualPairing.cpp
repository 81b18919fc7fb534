/*
 * Builds one week's pairing by moving teams from a list onto lanes, left to right. Start fills the
 * grid's headings and the list, each Place moves one team and advances the current column, and
 * SaveSchedule copies the row into the schedule. Team names are read through the shared RecNo and
 * TeamRecBuf, which FillTeams overwrites.
 */
#include "setup/ManualPairing.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "setup/ScheduleModel.h"

#include <algorithm>

void ManualPairing::SetupFlexGrid(const ScheduleModel& schedule)
{
    const int teams = std::max<int>(NumTeams, 0);
    Grid.setSize(2, teams);
    Grid.setFixedRows(1);
    for (int i = 0; i < teams; ++i) {
        Grid.setColWidth(i, 300);
        Grid.setTextMatrix(0, i, schedule.Grid.TextMatrix(0, i + kLaneCol0));
        Grid.setTextMatrix(1, i, QString());
    }
    Grid.setRow(1);
    Grid.setCol(0);
}

void ManualPairing::FillTeams()
{
    Remaining.clear();
    // The second bound keeps the index within TeamWeek's teams.
    for (int t = 1; t <= NumTeams && t <= kMaxTeams; ++t) {
        RecNo = plat::TruncInteger(TeamWeek[static_cast<size_t>(t)][0]);
        GetTeamRec();
        Remaining.push_back({t, u'[' + plat::RightIn(2, t) + QStringLiteral("] ") + TeamRecBuf.TeamName.left(30)});
    }
}

void ManualPairing::Start(const ScheduleModel& schedule)
{
    SetupFlexGrid(schedule);
    FillTeams();
}

bool ManualPairing::Place(int index)
{
    if (index < 0 || index >= static_cast<int>(Remaining.size()) || Complete())
        return false;
    const int col = Grid.Col();
    Grid.setTextMatrix(1, col, QString::number(Remaining[static_cast<size_t>(index)].Number));
    // Later teams move up one position, so an index taken before this call may name another team
    // afterwards.
    Remaining.erase(Remaining.begin() + index);
    if (col == Grid.Cols() - 1)
        return true;
    Grid.setCol(col + 1);
    return false;
}

bool ManualPairing::Complete() const
{
    // Lanes fill in order, so a team on the last lane means that all are filled; a grid without
    // columns is not complete.
    return Grid.Cols() > 0 && !Grid.TextMatrix(1, Grid.Cols() - 1).isEmpty();
}

QString ManualPairing::Description() const
{
    const QString text = u'<' + Comment.trimmed() + u'>';
    return text == u"<>" ? QString() : text;
}

void ManualPairing::SaveSchedule(ScheduleModel& schedule) const
{
    const int row = schedule.Grid.Row();
    // Copies every lane, so a lane still without a team blanks its schedule cell.
    for (int i = 0; i < Grid.Cols(); ++i)
        schedule.Grid.SetTextMatrix(row, i + kLaneCol0, Grid.TextMatrix(1, i));
    TempStr = Description();
}
