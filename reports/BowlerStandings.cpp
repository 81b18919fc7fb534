#include "reports/BowlerStandings.h"

#include "core/Averages.h"
#include "core/MasterRecords.h"
#include "core/PairHandicaps.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "reports/ExtraColumn.h"
#include "reports/ReportBuffer.h"

#include <array>
#include <utility>

namespace {

// Bowler row values read here.
enum : int {
    kRecNo = 0,
    kPins = 10,
    kGames = 11,
    kBookAvg = 12,
    kCurAvg = 14,
    kCurHcp = 15,
};
// Team row values.
enum : int {
    kTeamHcp = 29,
    kTeamAvg = 31,
};

constexpr char16_t kHeading[] =
    u"Bowler's Name       Handicap    Pins Gms Avg    Bowler's Name     Handicap      Pins Gms Avg   ";

// Where one side's bowler fields start.
struct BowlerColumns {
    int name, extra, pins, games, average;
};
constexpr BowlerColumns kLeftBowler {1, 27, 31, 37, 41};
constexpr BowlerColumns kRightBowler {48, 75, 79, 85, 89};

// Where one side's totals start.
struct TotalColumns {
    int teamHcpCaption, teamHcp, handicaps, handicapBook, scratchBook, average;
};
constexpr TotalColumns kLeftTotals {2, 13, 25, 18, 10, 40};
constexpr TotalColumns kRightTotals {49, 60, 73, 66, 58, 88};

// What a team's lineup adds up to on its totals line.
struct TeamSums {
    float handicaps = 0;
    float averages = 0; // whole current averages
    float books = 0;
};

const WeekRow kNoRow {};

bool IsTeam(int team)
{
    return team >= 1 && team <= kMaxTeams;
}

// A pairing slot or team that is not there reads as an empty team.
int SlotTeam(int slot)
{
    return slot >= 0 && slot < static_cast<int>(MatchOrder.size()) ? MatchOrder[slot] : 0;
}

int SlotLane(int slot)
{
    return slot >= 0 && slot <= kMaxTeams ? LaneNos[slot] : 0;
}

const WeekRow& BowlerRow(int slot, int team)
{
    return IsTeam(team) && slot >= 1 && slot <= kMaxPositions ? BowlerWeek[slot][team] : kNoRow;
}

const WeekRow& TeamRow(int team)
{
    return IsTeam(team) ? TeamWeek[team] : kNoRow;
}

// The bowler's display name from the master record, blanks and all.
QString BowlerDisplayName(const WeekRow& row)
{
    RecNo = plat::TruncInteger(row[kRecNo]);
    if (RecNo <= 0)
        return {};
    GetBowlerRec();
    return BowlerName;
}

bool IsBlankName(const QString& name)
{
    return name.trimmed().isEmpty();
}

// "#[", the team number, "] " and the 30-character team name of the master record. A team
// without a record number has no name (the buffer would still hold the team read before).
QString TeamTag(int team)
{
    QString name;
    RecNo = plat::TruncInteger(TeamRow(team)[kRecNo]);
    if (RecNo > 0) {
        GetTeamRec();
        name = TeamRecBuf.TeamName;
    }
    return QStringLiteral("#[") + plat::TrimmedNumber(team) + QStringLiteral("] ") + plat::LeftIn(30, name);
}

QString LaneText(int lane)
{
    return QStringLiteral("(Lane  ") + plat::RightIn(2, lane) + u')';
}

void PrintPairHeader(int leftSlot, int leftTeam, int rightTeam)
{
    const bool lanes = LeagueConst.NoLaneNumbers == 0;
    plat::ReportLineWriter& out = ScreenTxt();
    out.text(u"#~~#").endLine();
    if (lanes)
        out.tab(1).text(LaneText(SlotLane(leftSlot)));
    out.tab(13).text(TeamTag(leftTeam));
    if (lanes)
        out.tab(49).text(LaneText(SlotLane(leftSlot + 1)));
    out.tab(60).text(QStringView(TeamTag(rightTeam)).left(35)).endLine();
}

void PrintBowler(const WeekRow& row, const QString& name, int nameWidth, const BowlerColumns& at)
{
    plat::ReportLineWriter& out = ScreenTxt();
    out.tab(at.name).text(plat::LeftIn(nameWidth, name));
    const QString extra = ExtraItemText(row, NextToNameItem, ExtraFor::Bowlers);
    if (!extra.isEmpty())
        out.tab(at.extra + ExtraShift).text(extra);
    out.tab(at.pins).text(plat::RightIn(5, row[kPins]));
    out.tab(at.games).text(plat::RightIn(3, row[kGames]));
    out.tab(at.average).text(AverageColumnText(row[kCurAvg]));
}

float TotalAverage(int team, const TeamSums& sums)
{
    return LeagueConst.MinTeamAvg > 0 ? TeamRow(team)[kTeamAvg] : sums.averages;
}

void PrintScratchTotals(int team, const TeamSums& sums, const TotalColumns& at, QStringView afterAverage)
{
    plat::ReportLineWriter& out = ScreenTxt();
    if (LeagueConst.BookAverages == 1)
        out.tab(at.scratchBook).text(u"Book Avg").text(plat::RightIn(4, sums.books));
    out.tab(at.average);
    if (TotalAverages == 1)
        out.text(plat::NumberForm(TotalAverage(team, sums))).text(afterAverage);
    else
        out.text(u" ");
}

void PrintHandicapTotals(int team, const TeamSums& sums, const TotalColumns& at, QStringView afterAverage)
{
    const ConstantRec& c = LeagueConst;
    plat::ReportLineWriter& out = ScreenTxt();
    const bool teamHandicap =
        c.TeamHndcpOnSheet == 1 && (c.TeamHndcpType == 3 || (c.TeamHndcpType == 4 && c.BowlersBySchedule == 1));
    if (teamHandicap)
        out.tab(at.teamHcpCaption).text(u"Team Hndcp").tab(at.teamHcp).text(plat::RightIn(4, TeamRow(team)[kTeamHcp]));
    if (TotalHandicaps == 1 && c.BookAverages == 0)
        out.tab(at.handicaps).text(plat::RightIn(5, sums.handicaps));
    if (c.BookAverages == 1)
        out.tab(at.handicapBook).text(u"Book Avg").text(plat::RightIn(4, sums.books));
    out.tab(at.average);
    if (TotalAverages == 1)
        out.text(plat::RightIn(4, TotalAverage(team, sums))).text(afterAverage);
    else
        out.text(u" ");
}

void PrintTotals(int leftTeam, const TeamSums& left, int rightTeam, const TeamSums& right, bool rightLeftOut)
{
    plat::ReportLineWriter& out = ScreenTxt();
    out.text(u"~##~").endLine();
    const auto totals = LeagueConst.TeamHndcpType < 2 ? PrintScratchTotals : PrintHandicapTotals;
    totals(leftTeam, left, kLeftTotals, u"");
    if (!rightLeftOut)
        totals(rightTeam, right, kRightTotals, u"  ");
    out.endLine();
}

void PrintPair(int leftSlot, int leftTeam, int rightTeam, int nameWidth)
{
    const ConstantRec& c = LeagueConst;
    plat::ReportLineWriter& out = ScreenTxt();

    // With one bowler a team there is no header: the bowler's line is marked blue instead. The
    // mark goes with the first line printed, so a pair without bowlers leaves no mark behind
    // that the rich text would print as text.
    bool markBowlerLine = BowlersPerTeam < 2;
    if (!markBowlerLine)
        PrintPairHeader(leftSlot, leftTeam, rightTeam);

    if ((c.TeamHndcpType == 3 || c.TeamHndcpType == 4) && IsTeam(leftTeam) && IsTeam(rightTeam))
        CalcPairHandicaps(static_cast<int16_t>(leftTeam), static_cast<int16_t>(rightTeam));

    TeamSums leftSums;
    TeamSums rightSums;
    bool rightLeftOut = false;
    for (int h = 1; h <= BowlersPerTeam; ++h) {
        const WeekRow& rightRow = BowlerRow(h, rightTeam);
        const WeekRow& leftRow = BowlerRow(h, leftTeam);
        const QString rightName = BowlerDisplayName(rightRow);
        const QString leftName = BowlerDisplayName(leftRow);
        const bool leftBlank = IsBlankName(leftName);
        const bool rightBlank = IsBlankName(rightName);
        if (leftBlank && rightBlank)
            continue;
        if (markBowlerLine) {
            out.text(u"~#~#").endLine();
            markBowlerLine = false;
        }
        if (!leftBlank)
            PrintBowler(leftRow, leftName, nameWidth, kLeftBowler);
        if (!rightBlank)
            PrintBowler(rightRow, rightName, nameWidth, kRightBowler);
        out.endLine();

        const bool bowls = h <= LineupSize;
        if (bowls) {
            for (auto [row, sums] : {std::pair {&leftRow, &leftSums}, std::pair {&rightRow, &rightSums}}) {
                sums->handicaps += (*row)[kCurHcp];
                sums->averages += plat::Fix((*row)[kCurAvg]);
                sums->books += (*row)[kBookAvg];
            }
        }
        // A right team one bowler short in the last slot gets no totals.
        if (h == BowlersPerTeam)
            rightLeftOut = !leftBlank && rightBlank && bowls;
    }

    PrintTotals(leftTeam, leftSums, rightTeam, rightSums, rightLeftOut);
    out.endLine();
    if (c.ExtraLineTeams == 1)
        out.endLine();
}

} // namespace

void PrintBowlerHeadSection()
{
    WriteScreenRtf(ParHeading);
    OpenScreenTxt();
    PrintBowlerHeading();
    if (RetCode != 27)
        AppendTxtToRtf();
}

void PrintBowlerHeading()
{
    CalcTeamAverages();
    SetExtraColumn(ExtraFor::Bowlers);
    ScreenTxt().text(WithExtraCaption(WithExtraCaption(QString::fromUtf16(kHeading), 15), 63)).endLine();
}

void PrintBowlerSection()
{
    OpenScreenTxt();
    PrintBowlerStandings();
    AppendMarkedTxtToRtf();
}

void PrintBowlerStandings()
{
    // The pair handicaps are computed into the team rows only to be printed: the rows hold the
    // week's own team handicaps, which a save or a recap after the sheet must still find.
    std::array<std::pair<float, float>, kMaxTeams + 1> kept;
    for (int team = 0; team <= kMaxTeams; ++team)
        kept[team] = {TeamWeek[team][kTeamHcp], TeamWeek[team][kTeamAvg]};

    // A coming week the schedule cannot lay out has been told about; the pairs then print in the
    // order MatchOrder holds.
    SchedWeekOffset = -1;
    LoadWeekPairing();

    const bool bySchedule = LeagueConst.BowlersBySchedule != 0;
    const int nameWidth = SetExtraColumn(ExtraFor::Bowlers);
    for (int t = 1; t <= NumTeams; t += 2) {
        const int k = (t + 1) / 2;
        const int leftTeam = bySchedule ? SlotTeam(t) : k;
        const int rightTeam = bySchedule ? SlotTeam(t + 1) : NumTeams / 2 + k;
        PrintPair(t, leftTeam, rightTeam, nameWidth);
    }

    for (int team = 0; team <= kMaxTeams; ++team) {
        TeamWeek[team][kTeamHcp] = kept[team].first;
        TeamWeek[team][kTeamAvg] = kept[team].second;
    }
}
