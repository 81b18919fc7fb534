#include "core/HiScores.h"

#include "core/State.h"
#include "platform/OldRuntime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

namespace {

// Row values read and written here.
enum : int {
    kRecNo = 0,
    kGame1 = 3,
    kSeries = 9,
    // team rows
    kTeamGamesBowled = 17,
    kTeamHighGameScratch = 18,
    kTeamHighGameHandicap = 19,
    kTeamHighSeriesScratch = 20,
    kTeamHighSeriesHandicap = 21,
    kTeamHandicapGame1 = 23,
    kTeamHandicapTotal = 29,
    // bowler and sub rows
    kGamesBowled = 11,
    kHandicapUsed = 16,
    kHighGameScratch = 17,
    kHighGameHandicap = 18,
    kHighSeriesScratch = 19,
    kHighSeriesHandicap = 20,
    kFirstCount = 24,
    kSexClass = 31,
    kPreBowled = 33,
};

// Snapshot kinds.
enum : int {
    kSnapGameScratch = 1,
    kSnapGameHandicap = 2,
    kSnapSeriesScratch = 3,
    kSnapSeriesHandicap = 4,
    kSnapFirstCount = 5, // 5..10: the six threshold counts
    kSnapLastCount = 10,
};

constexpr int kLastPlace = kHiScorePlaces;

// A value rounded to a whole 16-bit number, halves to even as the old runtime converted; a value
// beyond the 16-bit range holds at its end instead of wrapping.
int16_t Whole(float value)
{
    if (std::isnan(value))
        return 0;
    return plat::CInt(std::clamp(static_cast<double>(value), -32768.0, 32767.0));
}

// The record number of a row; -1 for a value that is no record number at all.
int RecordNo(const WeekRow& row)
{
    const float v = row[kRecNo];
    if (!std::isfinite(v) || v < -32768.0f || v > 32767.0f)
        return -1;
    return Whole(v);
}

int16_t Positive(int16_t score)
{
    return score == INT16_MIN ? INT16_MAX : static_cast<int16_t>(std::abs(score));
}

void Suppress(HiScore& place)
{
    place.Score = static_cast<int16_t>(-Positive(place.Score));
}

// Table bounds and the games of a night, held inside the tables whatever the header says.
int Teams() { return std::clamp<int>(NumTeams, 0, kMaxTeams); }
int Positions() { return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions); }
int Subs() { return std::clamp<int>(NumSubs, 0, kMaxSubs); }
int GamesOfNight() { return std::clamp<int>(LeagueConst.GamesPerSession, 0, 6); }
int GamesOfSeries() { return std::clamp<int>(LeagueConst.SeriesGames, 0, 6); }

bool IsPreBowled(const WeekRow& row) { return row[kPreBowled] != 0; }

// Whether a team's handicap scores count yet: only after more games than the header says.
bool TeamHandicapCounts(const WeekRow& team)
{
    return team[kTeamGamesBowled] > static_cast<float>(TeamHdcpHighGames);
}

bool BowlerHandicapCounts(const WeekRow& row)
{
    return row[kGamesBowled] > static_cast<float>(BowlerHdcpHighGames);
}

bool IgnoreZeroTeamHandicap() { return LeagueConst.IgnoreZeroHdcpTeamHighs == 1; }

void MakePositive(int list)
{
    for (int p = 1; p <= kLastPlace; ++p)
        HiScores[p][list].Score = Positive(HiScores[p][list].Score);
}

void Exchange(HiScore& a, HiScore& b)
{
    std::swap(a.RecNo, b.RecNo);
    std::swap(a.Score, b.Score);
}

// The exchange sort of the tidy-up: places change only for a strictly higher score.
void SortStrict(int list)
{
    for (int j = 1; j < kLastPlace; ++j)
        for (int k = j + 1; k <= kLastPlace; ++k)
            if (HiScores[k][list].Score > HiScores[j][list].Score)
                Exchange(HiScores[j][list], HiScores[k][list]);
}

// The candidate in HiCandId and HiCandScore, qualified already, goes into the list. Where a
// record may hold several places it simply takes place 12 when it beats it.
void Offer(int list, int recNo, int16_t score, bool severalPlaces)
{
    HiCandId = static_cast<int16_t>(recNo);
    HiCandScore = score;
    if (severalPlaces) {
        HiScore& last = HiScores[kLastPlace][list];
        if (HiCandScore > last.Score) {
            last.RecNo = HiCandId;
            last.Score = HiCandScore;
        }
    } else {
        OfferHiScore(list);
    }
    SortHiList(list);
}

void StartList(int list)
{
    MakePositive(list);
    SortHiList(list);
}

int16_t LastScore(int list)
{
    return HiScores[kLastPlace][list].Score;
}

bool TeamsHoldSeveral() { return LeagueConst.TeamPrecedence > 5; }
bool BowlersHoldSeveral() { return LeagueConst.BowlerPrecedence == 6; }

// Whether a bowler or sub row takes part in a list of the class at all. Record number 0 marks an
// empty place: offering it would write a nameless score into the list.
bool BowlerRowOffered(const WeekRow& row, int sexClass, bool scratch)
{
    if (RecordNo(row) <= 0 || Whole(row[kSexClass]) != sexClass || IsPreBowled(row))
        return false;
    if (!scratch && (!BowlerHandicapCounts(row) || (row[kHandicapUsed] == 0 && LeagueConst.NoBowlerHndcpHighsAtZero == 1)))
        return false;
    return true;
}

void OfferBowlerGames(const WeekRow& row, int sexClass, bool scratch, int list)
{
    if (row[kSeries] == 0 || !BowlerRowOffered(row, sexClass, scratch))
        return;
    const float handicap = scratch ? 0.0f : row[kHandicapUsed];
    for (int g = 0; g < GamesOfNight(); ++g) {
        const int16_t score = Whole(row[kGame1 + g] + handicap);
        if (score >= LastScore(list))
            Offer(list, RecordNo(row), score, BowlersHoldSeveral());
    }
}

// The series a bowler or sub is offered: the night's series, or with fewer series games than
// games a night the series built from the games, each counted game carrying the handicap used.
int16_t BowlerSeriesScore(const WeekRow& row, bool scratch)
{
    const int games = GamesOfNight();
    if (LeagueConst.SeriesGames == LeagueConst.GamesPerSession) {
        const int16_t part = scratch ? int16_t(0) : Whole(row[kHandicapUsed] * static_cast<float>(games));
        return Whole(row[kSeries] + static_cast<float>(part));
    }
    const float handicap = scratch ? 0.0f : row[kHandicapUsed];
    auto game = [&](int n) { return row[kGame1 + n - 1]; };
    if (LeagueConst.GamesPerSession == 3 && LeagueConst.SeriesGames == 2) {
        // The first two games of the night that were both bowled.
        static constexpr std::pair<int, int> kPairs[] = {{1, 2}, {1, 3}, {2, 3}};
        for (const auto& [a, b] : kPairs)
            if (game(a) > 0 && game(b) > 0)
                return Whole((game(a) + handicap) + (game(b) + handicap));
        return 0;
    }
    float sum = 0;
    for (int n = 1; n <= GamesOfSeries(); ++n)
        sum += game(n) + handicap;
    return Whole(sum);
}

void OfferBowlerSeries(const WeekRow& row, int sexClass, bool scratch, int list)
{
    if (row[kSeries] <= 0 || !BowlerRowOffered(row, sexClass, scratch))
        return;
    const int16_t score = BowlerSeriesScore(row, scratch);
    if (score >= LastScore(list))
        Offer(list, RecordNo(row), score, BowlersHoldSeveral());
}

// Every roster slot of every team but the blind team.
template <typename Fn>
void ForEachBowlerOffered(Fn&& fn)
{
    for (int t = 1; t <= Teams(); ++t) {
        if (t == LeagueConst.BlindTeamNo)
            continue;
        for (int p = 1; p <= Positions(); ++p)
            fn(BowlerWeek[p][t]);
    }
}

// Every bowler row of every team, then every sub row.
template <typename Fn>
void ForEachBowlerAndSub(Fn&& fn)
{
    for (int t = 1; t <= Teams(); ++t)
        for (int p = 1; p <= Positions(); ++p)
            fn(BowlerWeek[p][t]);
    for (int s = 1; s <= Subs(); ++s)
        fn(SubWeek[s]);
}

// ---- Precedence ----

void SuppressList(int list)
{
    for (int p = 1; p <= kLastPlace; ++p)
        Suppress(HiScores[p][list]);
}

void SuppressGroupLists(int group, bool scratch)
{
    SuppressList(scratch ? HiListGameScratch(group) : HiListGameHandicap(group));
    SuppressList(scratch ? HiListSeriesScratch(group) : HiListSeriesHandicap(group));
}

// Lists of a group by their offset: game scratch, game handicap, series scratch, series handicap.
enum : int { GS = 1, GH = 2, SS = 3, SH = 4 };
struct ListPair {
    int winner, loser;
};

// The pairs (winning list, losing list) of a mode, in the order they are applied; none for modes
// without rules between lists.
std::span<const ListPair> PairsOfMode(int mode)
{
    static constexpr ListPair kMode2[] = {{SH, GH}, {SH, SS}, {SH, GS}, {GH, SS}, {GH, GS}, {SS, GS}};
    static constexpr ListPair kMode3[] = {{SS, GS}, {SS, SH}, {SS, GH}, {GS, SH}, {GS, GH}, {SH, GH}};
    static constexpr ListPair kMode4[] = {{GH, SH}, {GH, GS}, {GH, SS}, {SH, GS}, {SH, SS}, {GS, SS}};
    static constexpr ListPair kMode5[] = {{GS, SS}, {GS, GH}, {GS, SH}, {SS, GH}, {SS, SH}, {GH, SH}};
    static constexpr ListPair kMode9[] = {{SH, SS}, {GH, GS}};
    static constexpr ListPair kMode10[] = {{SS, SH}, {GS, GH}};
    switch (mode) {
    case 2: return kMode2;
    case 3: return kMode3;
    case 4: return kMode4;
    case 5: return kMode5;
    case 9: return kMode9;
    case 10: return kMode10;
    default: return {};
    }
}

int ModeOfList(int list)
{
    return list <= 4 ? LeagueConst.TeamPrecedence : LeagueConst.BowlerPrecedence;
}

// Only the top three places of the winning list take a record's places in the losing list.
void ApplyPair(int winner, int loser)
{
    for (int w = 1; w <= 3; ++w) {
        const int16_t recNo = HiScores[w][winner].RecNo;
        for (int p = 1; p <= kLastPlace; ++p) {
            HiScore& place = HiScores[p][loser];
            if (place.RecNo == recNo && place.Score >= 1)
                Suppress(place);
        }
        SortStrict(loser);
    }
}

// Suppressed places follow the others in order of their absolute scores, highest first.
void OrderSuppressedPlaces(int list)
{
    int first = 1;
    while (first <= kLastPlace && HiScores[first][list].Score >= 0)
        ++first;
    for (int j = first; j < kLastPlace; ++j)
        for (int k = j + 1; k <= kLastPlace; ++k)
            if (HiScores[k][list].Score < HiScores[j][list].Score)
                Exchange(HiScores[j][list], HiScores[k][list]);
}

// ---- Snapshots ----

// Makes the snapshot hold the record number, growing it with zero entries; false for a record
// number that cannot index it.
template <typename Snap>
bool HoldRecord(Snap& snap, int recNo)
{
    if (recNo < 0)
        return false;
    const auto needed = static_cast<std::size_t>(recNo) + 1;
    if (snap[1].size() < needed)
        for (auto& kind : snap)
            kind.resize(needed, 0);
    return true;
}

void Raise(int16_t& high, int16_t value)
{
    high = std::max(high, value);
}

void Raise(float& high, float value)
{
    high = std::max(high, value);
}

} // namespace

// ---- Offering the week ----

void UpdateHiScores()
{
    const bool subs = LeagueConst.SubsInHighs != 0;
    for (int list = 1; list <= kHiScoreLists; ++list) {
        const bool scratch = list % 2 == 1;
        if (list <= 2) {
            AddTeamGameHighs(scratch, list);
        } else if (list <= 4) {
            AddTeamSeriesHighs(scratch, list);
        } else {
            const int sexClass = (list - 1) / 4;
            const bool game = (list - 1) % 4 < 2;
            if (game) {
                AddBowlerGameHighs(sexClass, scratch, list);
                if (subs)
                    AddSubGameHighs(sexClass, scratch, list);
            } else {
                AddBowlerSeriesHighs(sexClass, scratch, list);
                if (subs)
                    AddSubSeriesHighs(sexClass, scratch, list);
            }
        }
    }
}

void AddTeamGameHighs(bool scratch, int list)
{
    StartList(list);
    for (int t = 1; t <= Teams(); ++t) {
        const WeekRow& team = TeamWeek[t];
        if (t == LeagueConst.BlindTeamNo || RecordNo(team) <= 0)
            continue;
        if (!scratch && !TeamHandicapCounts(team))
            continue;
        for (int g = 0; g < GamesOfNight(); ++g) {
            const float handicap = scratch ? 0.0f : team[kTeamHandicapGame1 + g];
            if (!scratch && handicap == 0 && IgnoreZeroTeamHandicap())
                continue;
            const int16_t score = Whole(team[kGame1 + g] + handicap);
            if (score > LastScore(list))
                Offer(list, RecordNo(team), score, TeamsHoldSeveral());
        }
    }
}

void AddTeamSeriesHighs(bool scratch, int list)
{
    StartList(list);
    for (int t = 1; t <= Teams(); ++t) {
        const WeekRow& team = TeamWeek[t];
        if (t == LeagueConst.BlindTeamNo || RecordNo(team) <= 0)
            continue;
        const float handicap = scratch ? 0.0f : team[kTeamHandicapTotal];
        if (!scratch && (!TeamHandicapCounts(team) || (handicap == 0 && IgnoreZeroTeamHandicap())))
            continue;
        const int16_t score = Whole(team[kSeries] + handicap);
        if (score > LastScore(list))
            Offer(list, RecordNo(team), score, TeamsHoldSeveral());
    }
}

void AddBowlerGameHighs(int sexClass, bool scratch, int list)
{
    StartList(list);
    ForEachBowlerOffered([&](const WeekRow& row) { OfferBowlerGames(row, sexClass, scratch, list); });
}

void AddSubGameHighs(int sexClass, bool scratch, int list)
{
    StartList(list);
    for (int s = 1; s <= Subs(); ++s)
        OfferBowlerGames(SubWeek[s], sexClass, scratch, list);
}

void AddBowlerSeriesHighs(int sexClass, bool scratch, int list)
{
    StartList(list);
    ForEachBowlerOffered([&](const WeekRow& row) { OfferBowlerSeries(row, sexClass, scratch, list); });
}

void AddSubSeriesHighs(int sexClass, bool scratch, int list)
{
    StartList(list);
    for (int s = 1; s <= Subs(); ++s)
        OfferBowlerSeries(SubWeek[s], sexClass, scratch, list);
}

void OfferHiScore(int list)
{
    bool held = false;
    for (int p = 1; p < kLastPlace; ++p) {
        HiScore& place = HiScores[p][list];
        if (place.RecNo != HiCandId)
            continue;
        held = true;
        if (HiCandScore > place.Score)
            place.Score = HiCandScore;
    }
    if (!held) {
        HiScores[kLastPlace][list].RecNo = HiCandId;
        HiScores[kLastPlace][list].Score = HiCandScore;
    }
}

void SortHiList(int list)
{
    for (int p = 1; p < kLastPlace; ++p)
        HiScores[p][list].Score = Positive(HiScores[p][list].Score);
    for (int j = 1; j < kLastPlace; ++j)
        for (int k = j + 1; k <= kLastPlace; ++k)
            if (HiScores[k][list].Score >= HiScores[j][list].Score)
                Exchange(HiScores[j][list], HiScores[k][list]);
}

// ---- Precedence ----

void TidyHiScores()
{
    for (int list = 1; list <= kHiScoreLists; ++list)
        MakePositive(list);

    // One place per record and list.
    for (int list = 1; list <= kHiScoreLists; ++list) {
        SortStrict(list);
        if (ModeOfList(list) != 6) {
            for (int j = 1; j < kLastPlace; ++j) {
                const HiScore& held = HiScores[j][list];
                if (held.RecNo == 0 || held.Score <= 0)
                    continue;
                for (int k = j + 1; k <= kLastPlace; ++k)
                    if (HiScores[k][list].RecNo == held.RecNo)
                        Suppress(HiScores[k][list]);
            }
        }
        SortStrict(list);
    }

    // The rules between the lists of each group: the teams, then the four classes.
    for (int group = 0; group <= 4; ++group) {
        const int mode = group == 0 ? LeagueConst.TeamPrecedence : LeagueConst.BowlerPrecedence;
        if (mode == 7 || mode == 8) {
            SuppressGroupLists(group, mode == 8);
            continue;
        }
        for (const ListPair& pair : PairsOfMode(mode))
            ApplyPair(4 * group + pair.winner, 4 * group + pair.loser);
    }

    for (int list = 1; list <= kHiScoreLists; ++list)
        OrderSuppressedPlaces(list);
}

void SuppressTeamScratchLists()
{
    SuppressGroupLists(0, true);
}

void SuppressTeamHndcpLists()
{
    SuppressGroupLists(0, false);
}

void SuppressBowlerScratchLists()
{
    for (int c = 1; c <= 4; ++c)
        SuppressGroupLists(c, true);
}

void SuppressBowlerHndcpLists()
{
    for (int c = 1; c <= 4; ++c)
        SuppressGroupLists(c, false);
}

// ---- Season highs and counts ----

void DimHighSnapshots()
{
    int team = 0;
    for (int t = 1; t <= Teams(); ++t)
        team = std::max(team, RecordNo(TeamWeek[t]));
    int bowler = 0;
    ForEachBowlerAndSub([&](const WeekRow& row) { bowler = std::max(bowler, RecordNo(row)); });

    for (auto& kind : TeamHighSnap)
        kind.assign(static_cast<std::size_t>(team) + 4 + 1, 0.0f);
    for (auto& kind : BowlerHighSnap)
        kind.assign(static_cast<std::size_t>(bowler) + 500 + 1, int16_t(0));
}

void SnapshotPersonalHighs()
{
    for (int t = 1; t <= Teams(); ++t) {
        const WeekRow& team = TeamWeek[t];
        const int n = RecordNo(team);
        if (!HoldRecord(TeamHighSnap, n))
            continue;
        for (int kind = kSnapGameScratch; kind <= kSnapSeriesHandicap; ++kind)
            TeamHighSnap[kind][n] = team[kTeamHighGameScratch + kind - kSnapGameScratch];
    }
    ForEachBowlerAndSub([](const WeekRow& row) {
        const int n = RecordNo(row);
        if (!HoldRecord(BowlerHighSnap, n))
            return;
        for (int kind = kSnapGameScratch; kind <= kSnapSeriesHandicap; ++kind)
            BowlerHighSnap[kind][n] = Whole(row[kHighGameScratch + kind - kSnapGameScratch]);
        for (int kind = kSnapFirstCount; kind <= kSnapLastCount; ++kind)
            BowlerHighSnap[kind][n] = Whole(row[kFirstCount + kind - kSnapFirstCount]);
    });
}

void MergeSeasonGames()
{
    for (int t = 1; t <= Teams(); ++t) {
        WeekRow& team = TeamWeek[t];
        const int n = RecordNo(team);
        if (!HoldRecord(TeamHighSnap, n))
            continue;
        float& scratch = TeamHighSnap[kSnapGameScratch][n];
        float& handicap = TeamHighSnap[kSnapGameHandicap][n];
        for (int g = 0; g < GamesOfNight(); ++g) {
            const float game = team[kGame1 + g];
            if (game <= 0)
                continue;
            Raise(scratch, game);
            const float teamHandicap = team[kTeamHandicapGame1 + g];
            if (TeamHandicapCounts(team) && !(teamHandicap == 0 && IgnoreZeroTeamHandicap()))
                Raise(handicap, game + teamHandicap);
        }
        team[kTeamHighGameScratch] = scratch;
        team[kTeamHighGameHandicap] = handicap;
    }

    ForEachBowlerAndSub([](WeekRow& row) {
        const int n = RecordNo(row);
        if (!HoldRecord(BowlerHighSnap, n))
            return;
        int16_t& scratch = BowlerHighSnap[kSnapGameScratch][n];
        int16_t& handicap = BowlerHighSnap[kSnapGameHandicap][n];
        if (!IsPreBowled(row)) {
            for (int g = 0; g < GamesOfNight(); ++g) {
                const float game = row[kGame1 + g];
                if (game <= 0)
                    continue;
                Raise(scratch, Whole(game));
                if (BowlerHandicapCounts(row))
                    Raise(handicap, Whole(game + row[kHandicapUsed]));
            }
        }
        row[kHighGameScratch] = scratch;
        row[kHighGameHandicap] = handicap;
    });
}

void MergeSeasonSeries()
{
    for (int t = 1; t <= Teams(); ++t) {
        WeekRow& team = TeamWeek[t];
        const int n = RecordNo(team);
        if (!HoldRecord(TeamHighSnap, n))
            continue;
        float& scratch = TeamHighSnap[kSnapSeriesScratch][n];
        float& handicap = TeamHighSnap[kSnapSeriesHandicap][n];
        Raise(scratch, team[kSeries]);
        const float total = team[kTeamHandicapTotal];
        if (TeamHandicapCounts(team) && !(total == 0 && IgnoreZeroTeamHandicap()))
            Raise(handicap, team[kSeries] + total);
        team[kTeamHighSeriesScratch] = scratch;
        team[kTeamHighSeriesHandicap] = handicap;
    }

    ForEachBowlerAndSub([](WeekRow& row) {
        const int n = RecordNo(row);
        if (!HoldRecord(BowlerHighSnap, n))
            return;
        int16_t& scratch = BowlerHighSnap[kSnapSeriesScratch][n];
        int16_t& handicap = BowlerHighSnap[kSnapSeriesHandicap][n];
        if (row[kSeries] > 0 && !IsPreBowled(row)) {
            float pins = 0;
            float withHandicap = 0;
            for (int g = 0; g < GamesOfSeries(); ++g) {
                pins += row[kGame1 + g];
                withHandicap += row[kGame1 + g] + row[kHandicapUsed];
            }
            Raise(scratch, Whole(pins));
            if (BowlerHandicapCounts(row))
                Raise(handicap, Whole(withHandicap));
        }
        row[kHighSeriesScratch] = scratch;
        row[kHighSeriesHandicap] = handicap;
    });
}

void CountOverThresholds()
{
    ForEachBowlerAndSub([](WeekRow& row) {
        const ConstantRec& c = LeagueConst;
        const int n = RecordNo(row);
        if (!HoldRecord(BowlerHighSnap, n))
            return;
        auto count = [n](int kind) {
            int16_t& season = BowlerHighSnap[kind][n];
            if (season < INT16_MAX)
                ++season;
        };
        for (int g = 0; g < GamesOfNight(); ++g) {
            const float game = row[kGame1 + g];
            if ((c.AltLastColumn == 1 && game >= c.Threshold1 && game < c.Threshold2) || (c.AltLastColumn == 5 && game == 111))
                count(kSnapFirstCount);
            if (game >= c.Threshold2)
                count(kSnapFirstCount + 1);
        }
        // Every series counts, also the series of a night of six games.
        const float series = row[kSeries];
        if (series >= c.Threshold3 && series < c.Threshold4)
            count(kSnapFirstCount + 2);
        else if (series >= c.Threshold4 && series < c.Threshold5)
            count(kSnapFirstCount + 3);
        else if (series >= c.Threshold5 && series < c.Threshold6)
            count(kSnapFirstCount + 4);
        else if (series >= c.Threshold6)
            count(kSnapFirstCount + 5);
        for (int kind = kSnapFirstCount; kind <= kSnapLastCount; ++kind)
            row[kFirstCount + kind - kSnapFirstCount] = BowlerHighSnap[kind][n];
    });
}
