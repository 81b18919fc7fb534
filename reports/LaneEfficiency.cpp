/*
 * Sums, for each pairing slot, the whole averages its bowlers made this week and those they
 * brought into it, then prints the slots in twos with the quotients. PrintLaneEfficiency works in
 * two passes: the first fills a local table of lanes through addRow, the second writes that table
 * to the report text. The pairing must be loaded before the first pass, which also overwrites the
 * shared Lineup of each valid team it meets.
 */
#include "reports/LaneEfficiency.h"

#include "core/LineupEntry.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "reports/ReportBuffer.h"
#include "reports/StandingSheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr size_t kSeries = 9;
constexpr size_t kPriorAverage = 13;

// One slot's sums, not averages: bowlers at 150, 160 and 170 make a cur of 480. An eff left at 0
// means the slot has no efficiency.
struct Lane {
    float cur = 0;
    float last = 0;
    float eff = 0;
};

// A row of the week that bowled in the lineup: its series and prior average are added.
void addRow(Lane& lane, const WeekRow& row, float games)
{
    // A league without a game count has no average per game to add.
    if (!(row[kSeries] > 0) || !(games > 0))
        return;
    // Each value is cut before it is added: a series of 500 over 3 games is 166.67 and adds 166.
    lane.last += std::trunc(row[kPriorAverage]);
    lane.cur += std::trunc(row[kSeries] / games);
}

QString efficiencyText(float value)
{
    return plat::Format(value, u"##0.000");
}

} // namespace

void PrintLaneEfficiency()
{
    LoadWeekPairing();
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    const float games = static_cast<float>(LeagueConst.GamesPerSession);
    // Slots count from 1 and are printed in pairs, so an odd count needs a spare: with 5 teams the
    // last line reads lanes 5 and 6.
    std::vector<Lane> lanes(static_cast<size_t>(teams) + 2);
    float leagueSum = 0;
    int counted = 0;
    for (int j = 1; j <= teams; ++j) {
        const int team = static_cast<size_t>(j) < MatchOrder.size() ? MatchOrder[static_cast<size_t>(j)] : 0;
        if (team < 1 || team > kMaxTeams)
            continue;
        Lane& lane = lanes[static_cast<size_t>(j)];
        for (int k = 1; k <= kMaxPositions; ++k) {
            // A slot nobody fills keeps no entry from another week.
            Lineup[static_cast<size_t>(k)][static_cast<size_t>(team)] = 0;
            FillLineupSlot(team, k);
            // The entry decides whose row counts: the team's own, a borrowed bowler's under the
            // team he comes from, or a sub's. Any other entry adds nothing.
            const int entry = Lineup[static_cast<size_t>(k)][static_cast<size_t>(team)];
            if (IsRosterEntry(entry))
                addRow(lane, BowlerWeek[static_cast<size_t>(entry)][static_cast<size_t>(team)], games);
            else if (IsBorrowedEntry(entry))
                addRow(lane, BowlerWeek[static_cast<size_t>(BorrowedPosition(entry))][static_cast<size_t>(BorrowedTeam(entry))],
                       games);
            else if (IsSubEntry(entry))
                addRow(lane, SubWeek[static_cast<size_t>(entry - kLineupSubBase)], games);
        }
        if (lane.last > 0) {
            lane.eff = lane.cur / lane.last;
            leagueSum += lane.cur;
            ++counted;
        }
    }
    // The mean of the slots' sums, over those with a prior average only. The detour through text
    // rounds it to two decimals.
    const float leagueAverage = counted == 0 ? 0 : static_cast<float>(plat::Val(plat::Format(leagueSum / static_cast<float>(counted), u"####.00")));

    PrintLeagueHeading();
    plat::ReportLineWriter& out = ScreenTxt();
    out.text(u"   Lane  Cur. Last Efficiency              Lane  Cur. Last Efficiency  Combined").endLine();
    out.text(QString(79, u'=')).endLine();
    float total = 0;
    for (int j = 1; j <= teams; j += 2) {
        const Lane& a = lanes[static_cast<size_t>(j)];
        const Lane& b = lanes[static_cast<size_t>(j + 1)];
        const QString effA = efficiencyText(a.eff);
        const QString effB = efficiencyText(b.eff);
        out.tab(5).text(plat::RightIn(2, plat::Format(LaneNos[static_cast<size_t>(j)], u"#0"))).tab(10)
            .text(plat::Format(a.cur, u"###")).tab(14).text(u"/").tab(16).text(plat::Format(a.last, u"###")).tab(20)
            .text(u"=").tab(22).text(effA);
        const int second = std::min(j + 1, kMaxTeams);
        out.tab(45).text(plat::RightIn(2, plat::Format(LaneNos[static_cast<size_t>(second)], u"#0"))).tab(50)
            .text(plat::Format(b.cur, u"###")).tab(54).text(u"/").tab(56).text(plat::Format(b.last, u"###")).tab(62)
            .text(effB);
        // The mean of the lanes that have an efficiency.
        float combined = 0;
        if (a.eff > 0 && b.eff > 0)
            combined = (a.eff + b.eff) / 2;
        else if (a.eff > 0)
            combined = a.eff;
        else if (b.eff > 0)
            combined = b.eff;
        out.tab(75).text(efficiencyText(combined)).endLine();
        // Adds the figures as printed, so 1.0204 counts as 1.020. The footer divides by all teams,
        // where a slot without an efficiency weighs as 0.
        total += static_cast<float>(plat::Val(effA)) + static_cast<float>(plat::Val(effB));
    }
    out.text(QString(79, u'=')).endLine();
    out.tab(3).text(u"League Average").tab(19).number(leagueAverage).tab(56).text(u"Total Efficiency").tab(75)
        .text(efficiencyText(teams > 0 ? total / static_cast<float>(teams) : 0)).endLine();
    out.text(u" Lane Efficiency = Current average divided by last weeks average for each lane ").endLine();
}
