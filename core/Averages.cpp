#include "core/Averages.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/OldRuntime.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Values of a bowler or sub row used here.
enum : int {
    kRecNo = 0,
    kTeam = 1,
    kSlot = 2,
    kPins = 10,
    kGames = 11,
    kBookAvg = 12,
    kPriorAvg = 13,
    kCurAvg = 14,
    kCurHcp = 15,
    kPriorHcp = 16,
    kAvgMode = 30,
    kSexAge = 31,
};
// Values of a team row.
enum : int {
    kTeamGameHcp1 = 23,
    kTeamNightHcp = 29,
    kTeamAvg = 31,
};

WeekRow& selectedBowler()
{
    Q_ASSERT(BowlerIdx >= 0 && BowlerIdx <= kMaxPositions && TeamIdx >= 0 && TeamIdx <= kMaxTeams);
    return BowlerWeek[BowlerIdx][TeamIdx];
}

WeekRow& selectedSub()
{
    Q_ASSERT(SubIdx >= 0 && SubIdx <= kMaxSubs);
    return SubWeek[SubIdx];
}

// pins / games with at most three decimals, rounded half away from zero ("173.889", "150.").
QString quotientText(float pins, float games)
{
    return plat::Format(static_cast<double>(pins) / static_cast<double>(games), u"###.###");
}

// Pins and games that a season can hold: whole numbers of the old Long. A damaged week can carry
// +-3.4E+38 or no number at all, which the division's whole numbers cannot take.
bool countInRange(float v)
{
    return std::isfinite(v) && std::fabs(v) < 2147483648.0f;
}

// The current average from pins and games by the league's decimals mode. Games are not 0. Pins
// or games out of range leave the average as it stands.
void averageFromPins(WeekRow& row)
{
    const float pins = row[kPins];
    const float games = row[kGames];
    if (!countInRange(pins) || !countInRange(games))
        return;
    switch (LeagueConst.AvgDecimals) {
    case 0: {
        // Whole-number division: both rounded first, the quotient truncated.
        const auto p = static_cast<long long>(plat::RoundHalfEven(pins));
        const auto g = static_cast<long long>(plat::RoundHalfEven(games));
        if (g != 0)
            row[kCurAvg] = static_cast<float>(p / g);
        break;
    }
    case 1:
    case 2: {
        // Cut by characters, so an average below 100 keeps one decimal more.
        const qsizetype keep = LeagueConst.AvgDecimals == 1 ? 5 : 6;
        row[kCurAvg] = static_cast<float>(plat::Val(QStringView(quotientText(pins, games)).left(keep)));
        break;
    }
    case 3: {
        // The whole average with the leftover pins in the hundredths: 173 and 8 pins is 173.08.
        const float whole = static_cast<float>(plat::Val(QStringView(quotientText(pins, games)).left(3)));
        const float leftover = pins - plat::Fix(pins / games) * games;
        row[kCurAvg] = whole + leftover * 0.01f;
        break;
    }
    default:
        break;
    }
}

void applyFloor(WeekRow& row)
{
    const int16_t drop = LeagueConst.MaxAvgDrop;
    if (drop > 0 && row[kCurAvg] > 0 && row[kCurAvg] < row[kBookAvg] - drop)
        row[kCurAvg] = row[kBookAvg] - drop;
}

struct HandicapRule {
    int16_t base;
    float pct;
};

// Base and percentage follow the class's odd/even value, juniors (above 2) their own pair.
HandicapRule ruleFor(float sexAge)
{
    if (sexAge > 2)
        return {LeagueConst.JrHndcpBase, LeagueConst.JrHndcpPct};
    const auto cls = static_cast<long long>(plat::RoundHalfEven(sexAge));
    if (cls % 2 != 0)
        return {LeagueConst.MaleHndcpBase, LeagueConst.MaleHndcpPct};
    return {LeagueConst.FemaleHndcpBase, LeagueConst.FemaleHndcpPct};
}

// The cap follows the women's classes 2 and 4 only, so a class 0 row takes the men's cap.
float capFor(float sexAge)
{
    return (sexAge == 2.0f || sexAge == 4.0f) ? LeagueConst.MaxFemaleHndcp : LeagueConst.MaxMaleHndcp;
}

// Fix(percentage x (base - Fix(average))), the product rounded to single precision first.
float percentHandicap(const HandicapRule& rule, float average)
{
    const float difference = rule.base - plat::Fix(average);
    const float product = rule.pct * difference;
    return plat::Fix(product);
}

float underBase(const HandicapRule& rule, float average)
{
    return rule.base - plat::Fix(average);
}

void bowlerHandicap(WeekRow& row)
{
    const HandicapRule rule = ruleFor(row[kSexAge]);
    const float curAvg = row[kCurAvg];
    const float priorAvg = row[kPriorAvg];
    float cur = percentHandicap(rule, curAvg);
    float prior = percentHandicap(rule, priorAvg);

    const int16_t minimum = LeagueConst.MinHndcp;
    if (minimum == -99) {
        // Negative handicaps at the full amount under the base, no minimum.
        if (underBase(rule, curAvg) < 0)
            cur = underBase(rule, curAvg);
        if (underBase(rule, priorAvg) < 0)
            prior = underBase(rule, priorAvg);
        cur = plat::Fix(cur);
    } else {
        cur = plat::Fix(cur);
        if (cur < minimum)
            cur = minimum;
        if (plat::Fix(curAvg) == 0)
            cur = 0;
        prior = plat::Fix(prior);
        if (prior < minimum)
            prior = minimum;
        if (plat::Fix(priorAvg) == 0)
            prior = 0;
    }

    const float cap = capFor(row[kSexAge]);
    cur = std::min(cur, cap);
    prior = std::min(prior, cap);
    if (curAvg == 0)
        cur = 0;
    if (priorAvg == 0)
        prior = 0;
    row[kCurHcp] = cur;
    row[kPriorHcp] = prior;
}

// The sub's rule: without a current average the handicaps stay as they were; the negative
// difference, the cap and the zeroing touch the current handicap only.
void subHandicap(WeekRow& row)
{
    const HandicapRule rule = ruleFor(row[kSexAge]);
    const float curAvg = row[kCurAvg];
    float cur = row[kCurHcp];
    float prior = row[kPriorHcp];
    if (curAvg != 0) {
        cur = percentHandicap(rule, curAvg);
        prior = percentHandicap(rule, row[kPriorAvg]);
    }

    const int16_t minimum = LeagueConst.MinHndcp;
    if (minimum == -99) {
        if (underBase(rule, curAvg) < 0)
            cur = underBase(rule, curAvg);
        cur = plat::Fix(cur);
    } else {
        if (cur < minimum)
            cur = minimum;
        if (prior < minimum)
            prior = minimum;
        if (curAvg == 0)
            cur = 0;
    }

    cur = std::min(cur, capFor(row[kSexAge]));
    if (curAvg == 0)
        cur = 0;
    row[kCurHcp] = cur;
    row[kPriorHcp] = prior;
}

enum class RowKind { Bowler, Sub };

void computeAverage(WeekRow& row, RowKind kind)
{
    const float before = row[kCurAvg];

    const int16_t keep = LeagueConst.KeepAvgGames;
    if (keep >= 0 && row[kGames] >= keep)
        row[kAvgMode] = 1;

    if (row[kAvgMode] != 2 && row[kGames] != 0) {
        averageFromPins(row);
        if (row[kPriorAvg] == 0)
            row[kPriorAvg] = kind == RowKind::Sub ? row[kCurAvg] : plat::Fix(row[kCurAvg]);
    }

    applyFloor(row);
    if (kind == RowKind::Sub)
        subHandicap(row);
    else
        bowlerHandicap(row);

    if (row[kCurAvg] != before) {
        DataChanged = -1;
        ShowFileSaved();
    }
}

} // namespace

void ComputeBowlerAverage()
{
    computeAverage(selectedBowler(), RowKind::Bowler);
}

void ComputeSubAverage()
{
    computeAverage(selectedSub(), RowKind::Sub);
}

void ApplyAverageFloor()
{
    applyFloor(selectedBowler());
}

void ApplySubAverageFloor()
{
    applyFloor(selectedSub());
}

void ComputeBowlerHandicap()
{
    bowlerHandicap(selectedBowler());
}

void ComputeSubHandicap()
{
    subHandicap(selectedSub());
}

void CalcTeamAverages()
{
    TeamWeek[0][kTeamAvg] = 0;
    const int teams = std::min<int>(NumTeams, kMaxTeams);
    const int lastSlot = std::min({int(LineupSize), int(BowlersPerTeam), kMaxPositions});
    for (int team = 1; team <= teams; ++team) {
        float sum = 0;
        for (int slot = 1; slot <= lastSlot; ++slot)
            sum += plat::Fix(BowlerWeek[slot][team][kCurAvg]);
        TeamWeek[team][kTeamAvg] = sum;
    }
}

void SumTeamHandicap()
{
    const int teams = std::min<int>(NumTeams, kMaxTeams);
    const int games = std::clamp<int>(LeagueConst.GamesPerSession, 0, kTeamNightHcp - kTeamGameHcp1);
    for (int team = 1; team <= teams; ++team) {
        float sum = 0;
        for (int g = 0; g < games; ++g)
            sum += TeamWeek[team][kTeamGameHcp1 + g];
        TeamWeek[team][kTeamNightHcp] = sum;
    }
}

void SeedTeamAverages()
{
    Q_ASSERT(TeamIdx >= 0 && TeamIdx <= kMaxTeams);
    const int team = TeamIdx;
    const int lastSlot = std::min<int>(BowlersPerTeam, kMaxPositions);
    for (int slot = 1; slot <= lastSlot; ++slot) {
        WeekRow& row = BowlerWeek[slot][team];
        RecNo = plat::TruncInteger(row[kRecNo]);
        GetBowlerRec();
        row[kTeam] = static_cast<float>(team);
        row[kSlot] = static_cast<float>(slot);

        const float book = BowlerRecBuf.BookAverage;
        switch (AvgOption) {
        case 6:
            row[kBookAvg] = plat::Fix(book);
            row[kPriorAvg] = row[kCurAvg] = book;
            break;
        case 96:
            row[kBookAvg] = plat::Fix(book);
            row[kPriorAvg] = row[kCurAvg] = row[kCurHcp] = row[kPriorHcp] = 0;
            break;
        case 99:
            row[kBookAvg] = 0;
            row[kPriorAvg] = row[kCurAvg] = book;
            break;
        default:
            break;
        }

        if (!(row[kCurAvg] > 0)) {
            row[kAvgMode] = 1;
            continue;
        }
        bowlerHandicap(row);
        row[kPriorHcp] = row[kCurHcp];
        const int16_t keep = LeagueConst.KeepAvgGames;
        if (keep > 0 && keep > row[kGames])
            row[kAvgMode] = 2;
    }
}

void GetAvgOption()
{
    switch (AverageInfo.Option) {
    case 0: AvgOption = 6; break;
    case 1: AvgOption = 96; break;
    case 2: AvgOption = 99; break;
    case 3: AvgOption = 100; break;
    default: break;
    }
}

void FormatAverage()
{
    const char16_t* mask = nullptr;
    switch (LeagueConst.AvgDecimals) {
    case 0: mask = u"##0"; break;
    case 1: mask = u"###.0"; break;
    case 2:
    case 3: mask = u"###.00"; break;
    default: return;
    }
    TempStr = plat::Format(plat::Val(TempStr), mask);
}
