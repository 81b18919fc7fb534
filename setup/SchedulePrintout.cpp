/*
 * Lays out the lane schedule as fixed-width text and shows it as a report. PrintSchedqm opens the
 * report file, has the body printed straight from the grid in memory, and uses the marks the body
 * returns to choose the legend lines. The team list comes last, before the files are closed and
 * the report is shown. Everything goes through the one writer that ScreenTxt() returns, so the
 * order of the calls is the order on the page. Team names are read through the shared RecNo and
 * TeamRecBuf, which printing therefore overwrites.
 */
#include "setup/SchedulePrintout.h"

#include "core/MasterRecords.h"
#include "core/Requests.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "reports/ReportBuffer.h"
#include "setup/ScheduleModel.h"

namespace {

QString Trimmed(const QString& text)
{
    // TrimNull changes its argument in place, so it gets a copy and the grid's text stays as it
    // is.
    QString t = text;
    TrimNull(t);
    return t;
}

// Six columns: the first number right-aligned in 2, "-", the second left-aligned in 3.
QString PairText(const QString& first, const QString& second)
{
    // Lanes 1 and 2 give " 1-2  ", so the pairs of each row stand under the heading's lane pairs.
    return plat::RightIn(2, first.trimmed()) + u'-' + plat::LeftIn(3, second.trimmed());
}

void PrintPairs(const ScheduleGrid& grid, int row)
{
    // With 8 teams c takes 4, 6, 8 and 10, and the last pair is columns 10 and 11.
    for (int c = kLaneCol0; c <= NumTeams + 3; c += 2)
        ScreenTxt().text(PairText(grid.TextMatrix(row, c), grid.TextMatrix(row, c + 1)));
}

// The team's number right-aligned in 2, `gap` and its name of 30 characters.
QString TeamEntry(int team, const QString& gap)
{
    // The team's record number comes from its week row and must be in RecNo before GetTeamRec
    // fills TeamRecBuf.
    RecNo = plat::TruncInteger(TeamWeek[static_cast<size_t>(team)][0]);
    GetTeamRec();
    return plat::RightIn(2, team) + gap + TeamRecBuf.TeamName.left(30).leftJustified(30);
}

void PrintTeamList()
{
    plat::ReportLineWriter& out = ScreenTxt();
    const int teams = std::min<int>(NumTeams, kMaxTeams);
    out.endLine();
    if (teams < 26) {
        out.tab(1).text(u"Team").tab(40).text(u"Team").endLine();
        out.tab(1).text(u"Number").tab(9).text(u"Team Name").tab(40).text(u"Number").tab(47).text(u"Team Name").endLine();
        for (int t = 1; t <= teams; t += 2) {
            out.tab(1).text(TeamEntry(t, QStringLiteral("      ")));
            if (t + 1 <= teams)
                out.tab(40).text(TeamEntry(t + 1, QStringLiteral("      ")));
            out.endLine();
        }
        return;
    }
    out.text(u"Team                             Team                                Team                               Team                             ")
        .endLine();
    out.text(u"Number  Team Name                Number Team Name                    Number Team Name                   Number Team Name                 ")
        .endLine();
    // An entry is 2 + 1 + 30 = 33 characters wide, so one starting at 1 ends just before 34.
    constexpr int columns[] = {1, 34, 70, 105};
    for (int t = 1; t <= teams; t += 4) {
        for (int k = 0; k < 4 && t + k <= teams; ++k)
            out.tab(columns[k]).text(TeamEntry(t + k, QStringLiteral(" ")));
        out.endLine();
    }
}

} // namespace

ScheduleMarks PrintTheSchedule(const ScheduleModel& schedule)
{
    const ScheduleGrid& grid = schedule.Grid;
    ScheduleMarks marks;
    plat::ReportLineWriter& out = ScreenTxt();
    out.tab(28).text(u"Lane Assignment Schedule").endLine();
    out.tab(4).text(u"Date   ");
    PrintPairs(grid, 0);
    out.endLine();

    for (int i = 1; i < grid.Rows(); ++i) {
        const QString week = Trimmed(grid.TextMatrix(i, kWeekCol));
        const QString note = Trimmed(grid.TextMatrix(i, kNoteCol));
        const QString date = grid.TextMatrix(i, kDateCol);
        out.text(week.isEmpty() ? QStringLiteral("   ") : plat::RightIn(2, week) + u' ');
        if (note == u"Split Season") {
            out.text(date.left(5) + QStringLiteral(":*"));
            marks.SplitSeason = true;
        } else if (note.contains(u'<')) {
            out.text(date.left(5) + QStringLiteral(":#"));
            marks.Manual = true;
        } else {
            // With EuroDates set, "09/15" is printed as "15/09".
            const QString day = LeagueConst.EuroDates != 0 ? date.mid(3, 2) + u'/' + date.left(2) : date.left(5);
            out.text(day + QStringLiteral(": "));
        }
        if (week.isEmpty())
            out.text(u"       <<<").text(note).text(u">>>");
        else if (note == u"Position Round")
            out.text(u"       <<< Position Round >>>");
        // Tests the second lane column: a row without a team there ends after its date and note.
        if (grid.CellValue(i, kLaneCol0 + 1) > 0)
            PrintPairs(grid, i);
        out.endLine();
    }
    return marks;
}

void PrintSchedqm(const ScheduleModel& schedule)
{
    OpenScreenTxt();
    const ScheduleMarks marks = PrintTheSchedule(schedule);
    plat::ReportLineWriter& out = ScreenTxt();
    // Both legends share one line, which is ended by whichever branch comes last.
    if (marks.SplitSeason)
        out.endLine().text(u"* = Split Season");
    if (marks.Manual)
        out.text(u" : # = Teams were manually paired together").endLine();
    else if (marks.SplitSeason)
        out.endLine();
    PrintTeamList();
    CloseReportFiles();
    ReportIsText = -1;
    ReportName = QStringLiteral("PrintSchedule");
    ShowReport();
}
