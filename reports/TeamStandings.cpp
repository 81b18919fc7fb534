/*
 * Prints the team standings in three steps: a caption line with the officers' lanes, the column
 * headings, and the numbered team lines. The team lines come ready-made from BuildStandings, and
 * this code adds the position and the spacing. The headings start from one full caption text in
 * which columns switched off by the league's settings are overwritten with blanks, so the
 * remaining captions keep their places. Looking up an officer's lanes loads the coming week's
 * pairing into shared schedule globals.
 */
#include "reports/TeamStandings.h"

#include "core/Schedule.h"
#include "core/Standings.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "reports/ReportBuffer.h"

#include <algorithm>

namespace {

// The captions after "Pos. No. Team Name"; positions below count from 1 in this text.
constexpr char16_t kColumnCaptions[] = u"          Won  Lost   Won  Lost  Div PinsS PinsH Gms  Avg HiGS HiSS HiGH HiSH";

// Both ends are included and count from 1. The text keeps its length, so positions used by later
// calls still hold.
void Blank(QString& text, int first, int last)
{
    text.replace(first - 1, last - first + 1, QString(last - first + 1, u' '));
}

// Overwrites as many characters as the caption has, which also keeps the length.
void SetCaption(QString& text, int first, QStringView caption)
{
    text.replace(first - 1, caption.size(), caption.toString());
}

// The lanes of the officer's team in the coming week; empty when it does not bowl then.
QString OfficerLaneText(int team, QStringView officer)
{
    if (team == 0 || LeagueConst.ShowOfficerLanes != 1)
        return {};
    // A coming week the schedule does not hold leaves MatchOrder as it was: no lanes to name then.
    LaneRecord = LaneRec {};
    SchedWeekOffset = -1;
    // A failed load leaves RetCode at 27, and the caption line goes without this officer's lanes.
    if (!LoadWeekPairing()) {
        RetCode = 27;
        return {};
    }
    if (ScheduleWeekNumber(LaneRecord) != WeekNo + 1)
        return {};
    // Slots count from 1, so the last usable index is one less than the size of MatchOrder.
    const int slotCount = std::min<int>(NumTeams, static_cast<int>(MatchOrder.size()) - 1);
    for (int i = 1; i <= slotCount; ++i) {
        if (MatchOrder[i] != team)
            continue;
        // Slots 1 and 2 meet, then 3 and 4, and so on. A team in slot 6 and its opponent in slot 5
        // both give first = 5, so both get the lanes of slots 5 and 6, in that order.
        const int first = i % 2 == 1 ? i : i - 1;
        return officer.toString() + QStringLiteral(" is on lane ") + plat::RightIn(2, LaneNos[first]) + u'-'
            + plat::RightIn(2, LaneNos[first + 1]);
    }
    return {};
}

} // namespace

void PrintCurSeasonSection()
{
    PrintTextSection(ParDarkRed, PrintCurSeasonCaption);
}

void PrintStandHeadSection()
{
    PrintTextSection(ParHeading, PrintStandHeading);
}

void PrintStandSection()
{
    PrintTextSection(ParBlue, [] {
        // PrintStandLines reads StandingLines, which BuildStandings has to fill first.
        BuildStandings();
        PrintStandLines();
    });
}

void PrintTreasurerLane()
{
    const QString text = OfficerLaneText(LeagueConst.TreasurerTeam, u"Treasurer");
    if (!text.isEmpty())
        ScreenTxt().tab(1).text(text);
}

void PrintSecretaryLane()
{
    const QString text = OfficerLaneText(LeagueConst.SecretaryTeam, u"Secretary");
    if (!text.isEmpty())
        ScreenTxt().tab(70).text(text).endLine();
}

void PrintCurSeasonCaption()
{
    const ConstantRec& c = LeagueConst;
    // The line is written from left to right: the treasurer at column 1, the captions, then the
    // secretary at column 70, whose text ends the line.
    PrintTreasurerLane();
    plat::ReportLineWriter& out = ScreenTxt();
    if (c.PointsWonOnly == 1) {
        if (c.SortedWonLostOnly != 1)
            out.tab(29).text(u"Current     Season");
    } else if (c.SortedWonLostOnly == 1) {
        if (c.SortOnCurrent != 0)
            out.tab(31).text(u"Current");
        else
            out.tab(43).text(u"Season");
    } else {
        out.tab(31).text(u"Current     Season");
    }
    PrintSecretaryLane();
}

// The fixed "Pos. No. Team Name" takes 18 columns, so position 11 in the caption text is column 29
// on the sheet. A PctColumn outside 0 to 4 keeps the "Div" of the starting text.
void PrintStandHeading()
{
    const ConstantRec& c = LeagueConst;
    QString captions = QString::fromUtf16(kColumnCaptions);
    switch (c.PctColumn) {
    case 0:
    case 1:
    case 2: SetCaption(captions, 34, u"Pct"); break;
    case 3: SetCaption(captions, 34, u"Div"); break;
    case 4: SetCaption(captions, 34, u"Pet"); break;
    default: break;
    }
    // With a single won-lost pair, the pair not sorted on goes: the season's at 23 to 31, or the
    // current one at 11 to 19.
    if (c.SortedWonLostOnly == 1) {
        if (c.SortOnCurrent != 0)
            Blank(captions, 23, 31);
        else
            Blank(captions, 11, 19);
    }
    // Both "Lost" captions go, and the two "Won" captions stay unless the step above has blanked
    // one.
    if (c.PointsWonOnly == 1) {
        Blank(captions, 16, 19);
        Blank(captions, 28, 31);
    }
    if (c.NoPctColumn == 1)
        Blank(captions, 34, 36);
    if (c.NoTeamAverages == 1)
        Blank(captions, 55, 57);
    if (c.NoPinsHndcpTotal == 1)
        Blank(captions, 44, 48);
    if (c.NoHndcpHighs == 1)
        Blank(captions, 69, 77);
    if (c.NoPinsScratchTotal == 1)
        Blank(captions, 38, 42);
    if (c.NoScratchHighs == 1)
        Blank(captions, 59, 67);
    ScreenTxt().text(u"Pos. No. Team Name").text(captions).endLine();
}

void PrintStandLines()
{
    const bool byDivision = LeagueConst.PctColumn == 3;
    const int lines = std::min<int>(NumTeams, static_cast<int>(StandingLines.size()) - 1);
    plat::ReportLineWriter& out = ScreenTxt();
    int position = 0;
    double previousDivision = 0;
    for (int i = 1; i <= lines; ++i) {
        const QString& line = StandingLines[i];
        // By division the count follows runs of lines: a division that comes back starts at 1 again.
        const double division = plat::Val(QStringView(line).mid(47, 3));
        // Lines of divisions 1, 1, 2, 2, 1 get the positions 1, 2, 1, 2, 1.
        if (!byDivision)
            position = i;
        else
            position = i == 1 || division != previousDivision ? 1 : position + 1;
        previousDivision = division;
        out.text(plat::RightIn(3, position)).text(line).endLine();
        if (DoubleSpaceTeams == 1)
            out.endLine();
    }
    if (DoubleSpaceTeams == 0)
        out.endLine();
}
