/*
 * Turns the two grids of the sorts window into fixed-column text and hands the result to the
 * report viewer. Both printers open the text buffer, write heading lines and then walk the grid
 * rows from top to bottom, so the printed order is the one on screen. Cell texts are copied as the
 * grid shows them, with no lookup in the league's data. The report's name and printout number
 * travel to the viewer through shared request globals, which is why showText sets them before its
 * call.
 */
#include "reports/SortTables.h"

#include "core/Requests.h"
#include "core/State.h"
#include "platform/Grid.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "reports/ReportBuffer.h"

#include <algorithm>

namespace {

constexpr int kFirstDataRow = 3;

// A cell of width w: the text right-aligned in w - 1 columns and a bar.
QString cell(const plat::Grid& grid, int row, int col, int width)
{
    return plat::RightIn(width - 1, grid.TextMatrix(row, col)) + QStringLiteral("|");
}

// ShowReport takes no arguments: it is told what to show through these globals, so they must be
// set before the call.
void showText(const char* name, int16_t printoutNo)
{
    ReportIsText = -1;
    ReportName = QString::fromLatin1(name);
    PrintoutNo = printoutNo;
    ShowReport();
}

} // namespace

void PrintTeamHiSorts(const plat::Grid& teams)
{
    OpenScreenTxt();
    plat::ReportLineWriter& out = ScreenTxt();
    out.tab(34).text(u"|          Weekly High           |      Yearly Highs      |                    ").endLine();
    out.tab(34).text(u"|Scr.|Hndcp|Scr.|Hndcp|Scr.|Hndcp|Scr.|Hndcp|    Total    |Curr.|Season|No Of|").endLine();
    out.text(u"No").tab(4).text(u"Team Name").tab(34)
        .text(u"|Game|Game |Ser.|Ser. |Game|Game |Ser.|Ser. |PinsS |PinsH | Won | Won  |Games|").endLine();
    // Ten teams fill grid rows 3 to 12. The second bound keeps the loop inside a grid that holds
    // fewer rows than the team count implies.
    const int last = std::min<int>(NumTeams + 2, teams.Rows() - 1);
    struct Column {
        int col, at, width;
    };
    // The width counts the closing bar: grid column 2 starts at 35, takes four characters and puts
    // its bar at 39, under the heading's bar. Grid columns 13, 15 and 16 are not printed.
    constexpr Column columns[] = {{2, 35, 5},  {3, 41, 5},  {4, 46, 5},  {5, 52, 5},  {6, 58, 5},
                                  {7, 63, 5},  {8, 68, 5},  {9, 74, 5},  {10, 79, 7}, {11, 86, 7},
                                  {12, 93, 6}, {14, 100, 6}, {17, 107, 5}};
    for (int r = kFirstDataRow; r <= last; ++r) {
        out.text(cell(teams, r, 0, 3)).tab(4).text(teams.TextMatrix(r, 1)).tab(34).text(u"|");
        for (const Column& c : columns)
            out.tab(c.at).text(cell(teams, r, c.col, c.width));
        out.endLine();
    }
    CloseReportFiles();
    showText("TeamHiSorts", 22);
}

void PrintBowlerHiSorts(const plat::Grid& bowlers, int minimumGames)
{
    OpenScreenTxt();
    plat::ReportLineWriter& out = ScreenTxt();
    out.text(u"                       |     Weekly Highs    |       Yearly Highs        |Game Points |       Miscellaneous       ")
        .endLine();
    out.endLine();
    out.text(u"                       |Scr.|Hndcp|Scr.|Hndcp|Scr.|Hndcp|Scr.|Hndcp|Total|Won and Lost|Current|Book |+- Book|# Of |")
        .endLine();
    out.text(u"No| Bowler's Name      |Game|Game |Ser.|Ser. |Game|Game |Ser.|Ser. |PinsS| Won | Lost |Average| Avg.|Average|Games|")
        .endLine();
    constexpr int widths[] = {5, 4, 5, 4, 5, 4, 5, 5, 5, 6, 7, 5, 7, 5}; // grid columns 3 to 16
    for (int r = kFirstDataRow; r < bowlers.Rows(); ++r) {
        // A games cell without a number counts as 0, so such a row is printed when the minimum is
        // 0 and left out from 1 on.
        if (plat::Val(bowlers.TextMatrix(r, 16)) < minimumGames)
            continue;
        // The name is cut to 19 characters to fill columns 5 to 23, which leaves column 24 for the
        // bar.
        out.text(plat::RightIn(3, r - 2)).text(u"|").tab(5).text(bowlers.TextMatrix(r, 1).trimmed().left(19)).tab(24)
            .text(u"|").text(plat::RightIn(4, bowlers.TextMatrix(r, 2))).text(u"|");
        for (int c = 3; c <= 16; ++c)
            out.text(plat::RightIn(widths[c - 3], bowlers.TextMatrix(r, c))).text(u"|");
        out.endLine();
    }
    // The rich-text copy is made once the last row is written, since it takes over the finished
    // text.
    OpenScreenRtf();
    FinishTxtToRtf();
    showText("BowlerHiSorts", 24);
    CloseReportFiles();
}
