/*
 * Turns the scores of a pair, or of the whole league, into points won and lost. Match play and the
 * individual bonus read the pair's grids, return totals for the caller to put into the team score,
 * and write the members' shares straight into the shared week rows. Points to be settled by hand
 * are parked in ManualBowlerPoints and credited later in a separate step. The field system works
 * on the team rows alone, so every team's games and handicaps must be posted before it runs.
 * Almost everything here adds to running totals, so a second run over the same week would count
 * the points twice.
 */
#include "scoring/Points.h"

#include "core/LineupEntry.h"
#include "core/PointTables.h"
#include "core/State.h"
#include "platform/OldRuntime.h"

#include <algorithm>
#include <cmath>

namespace scoring {

namespace {

// Indices into a week row. The same number can mean different things on a member row and on a team
// row: 31 is read here as a member's sex code, while the posting keeps the team average there.
enum : int {
    kFirstGameValue = 3,
    kSeriesValue = 9,
    kSeasonWon = 12,
    kCurrentWon = 14,
    kFirstGameHandicap = 23,
    kManualWinsMark = 30,
    kSexCodeValue = 31,
    kExtraLineup = 32,
    kWonToday = 34,
    kPointsWon = 21,
    kPointsLost = 22,
    kMemberWonToday = 40,
};

constexpr size_t at(int i) { return static_cast<size_t>(i); }

// Tests against the size of the arrays, not against NumTeams, so it guards the indexing but does
// not prove that the team plays in this league. Team 0, an empty slot, fails.
bool isTeam(int team) { return team >= 1 && team <= kMaxTeams; }

// Returns a reference into the shared row and checks nothing; the team must have passed isTeam or
// come from a clamped loop.
float& teamValue(int team, int value) { return TeamWeek[at(team)][at(value)]; }

// The member bowling lineup position `position` of `team`, or null for nobody.
WeekRow* member(int team, int position)
{
    if (!isTeam(team) || position < 1 || position > kMaxPositions)
        return nullptr;
    // The lineup grid is indexed by position first and team second. It holds an entry, which
    // LineupMemberRow resolves to a bowler's or a sub's row.
    return LineupMemberRow(team, Lineup[at(position)][at(team)]);
}

// Values 21 and 22 grow over the season, while value 40 is replaced. Anything that is to come on
// top of today's points must therefore be added after this call.
void credit(WeekRow* row, float won, float lost)
{
    if (!row)
        return;
    (*row)[kPointsWon] += won;
    (*row)[kMemberWonToday] = won;
    (*row)[kPointsLost] += lost;
}

// Lineup positions of a side: LineupSize plus the team's extra count, within the grid's rows.
int sideLength(int team)
{
    // The team is checked before its row is read. A LineupSize of 5 with an extra count of 1 gives
    // 6 positions.
    const int extra = isTeam(team) ? plat::TruncInteger(teamValue(team, kExtraLineup)) : 0;
    return std::clamp(LineupSize + extra, 0, static_cast<int>(kLastLineupRow));
}

// One position's points in a match: the same four totals as a pair's.
void leftWins(PairPoints& p, float points)
{
    p.LeftWon += points;
    p.RightLost += points;
}
void rightWins(PairPoints& p, float points)
{
    p.RightWon += points;
    p.LeftLost += points;
}
// A tie counts as half a win and half a loss for both sides, so 1 point puts 0.5 into each of the
// four totals and won and lost stay in balance.
void halves(PairPoints& p, float points)
{
    p.LeftWon += points / 2;
    p.LeftLost += points / 2;
    p.RightWon += points / 2;
    p.RightLost += points / 2;
}

} // namespace

PairPoints MatchWins(int leftTeam, int rightTeam, const PairEntry& form)
{
    // Emptied before the team check, so that an early return cannot leave the previous pair's
    // points behind.
    ManualBowlerPoints = {};
    PairPoints match;
    if (!isTeam(leftTeam) || !isTeam(rightTeam))
        return match;

    const int blindTeam = LeagueConst.BlindTeamNo;
    const bool blindMatch = blindTeam > 0 && (leftTeam == blindTeam || rightTeam == blindTeam);
    // One marked team is enough to hold back the credits of both sides. ScorePair tests the same
    // condition before it opens the dialog and credits the members; if the two tests differed,
    // points would be lost or credited twice.
    const bool byHand = teamValue(leftTeam, kManualWinsMark) == -1 || teamValue(rightTeam, kManualWinsMark) == -1
                        || LeagueConst.ManualWinLoss == 1;
    const int games = form.Games();
    const float gamePoints = LeagueConst.IndGamePoints;
    const float seriesPoints = LeagueConst.IndSeriesPoints;
    const int positions = std::clamp(static_cast<int>(LineupSize), 0, kManualPointPositions);

    for (int i = 1; i <= positions; ++i) {
        PairPoints pos;
        int hL = 0;
        int hR = 0;
        if (LeagueConst.TeamHndcpType != 1 && !blindMatch) {
            hL = plat::CInt(form.value(0, i, kHndCol));
            hR = plat::CInt(form.value(1, i, kHndCol));
        }
        for (int g = 0; g < games; ++g) {
            const float sL = form.value(0, i, kFirstGameCol + g);
            const float sR = form.value(1, i, kFirstGameCol + g);
            // A negative score marks a blind or vacant game. Without BlindMatchPoint such a game
            // is compared by its magnitude in the branches below.
            if (LeagueConst.BlindMatchPoint == 1 && (sL < 0 || sR < 0)) {
                // A blind or vacant game goes the way of the teams' game.
                const bool left = form.Check1[at(g)].Value != 0;
                const bool right = form.Check2[at(g)].Value != 0;
                if (left && right)
                    halves(pos, gamePoints);
                else if (left)
                    leftWins(pos, gamePoints);
                else if (right)
                    rightWins(pos, gamePoints);
            } else if (blindMatch) {
                if (std::abs(sL) >= std::abs(sR))
                    leftWins(pos, gamePoints);
                else
                    rightWins(pos, gamePoints);
            } else {
                // The sign is only a mark, so it is dropped before the handicap is added: -140
                // with handicap 20 counts 160 and beats 155 with none.
                const float uL = std::abs(sL) + static_cast<float>(hL);
                const float uR = std::abs(sR) + static_cast<float>(hR);
                if (uL > uR)
                    leftWins(pos, gamePoints);
                else if (uR > uL)
                    rightWins(pos, gamePoints);
                else
                    halves(pos, gamePoints);
            }
        }
        if (seriesPoints > 0) {
            // The handicap counts once for each game. A series of 500 with handicap 10 over three
            // games becomes 530 and beats a plain 525.
            const float tL = form.seriesValue(0, i) + static_cast<float>(hL * games);
            const float tR = form.seriesValue(1, i) + static_cast<float>(hR * games);
            if (tL > tR)
                leftWins(pos, seriesPoints);
            else if (tR > tL)
                rightWins(pos, seriesPoints);
            else
                halves(pos, seriesPoints);
        }

        match.LeftWon += pos.LeftWon;
        match.LeftLost += pos.LeftLost;
        match.RightWon += pos.RightWon;
        match.RightLost += pos.RightLost;

        // The first index is 1 for won and 2 for lost, the last is 1 for the left and 2 for the
        // right side.
        if (byHand) {
            ManualBowlerPoints[1][at(i)][1] = pos.LeftWon;
            ManualBowlerPoints[2][at(i)][1] = pos.LeftLost;
            ManualBowlerPoints[1][at(i)][2] = pos.RightWon;
            ManualBowlerPoints[2][at(i)][2] = pos.RightLost;
        } else {
            // An empty position has no row to credit, yet its points are already in the match
            // totals.
            credit(member(leftTeam, i), pos.LeftWon, pos.LeftLost);
            credit(member(rightTeam, i), pos.RightWon, pos.RightLost);
        }
    }
    return match;
}

// The games come from the members' week rows and only the handicap from the form, so the members
// must be posted first. ScorePair calls this after MatchWins, which replaces value 40 where the
// bonus adds to it.
SideBonus IndBonusPoints(int leftTeam, int rightTeam, const PairEntry& form)
{
    SideBonus bonus;
    if (!isTeam(leftTeam) || !isTeam(rightTeam))
        return bonus;

    struct Best {
        float score = 0;
        WeekRow* holder = nullptr;
    };
    // [side][0 man, 1 woman]
    std::array<std::array<Best, 2>, 2> best{};
    const int games = form.Games();
    const std::array<int, 2> teams = {leftTeam, rightTeam};
    for (int side = 0; side < 2; ++side) {
        const int team = teams[at(side)];
        for (int k = 1; k <= sideLength(team); ++k) {
            WeekRow* row = member(team, k);
            if (!row)
                continue;
            const float h = form.value(side, k, kHndCol);
            const bool male = plat::TruncInteger((*row)[kSexCodeValue]) % 2 != 0;
            Best& b = best[at(side)][male ? 0 : 1];
            for (int g = 0; g < games; ++g) {
                const float score = (*row)[at(kFirstGameValue + g)] + h;
                // Bests start at 0, so a blind game such as -140 plus handicap 20 never takes the
                // place. The strict comparison keeps the first of equal bests.
                if (score > b.score) {
                    b.score = score;
                    b.holder = row;
                }
            }
        }
    }

    auto award = [&](int sex, float points) {
        const Best& left = best[0][at(sex)];
        const Best& right = best[1][at(sex)];
        // The bonus comes on top of the points the member won today.
        auto give = [points](const Best& b, float& sideBonus) {
            sideBonus += points;
            if (b.holder) {
                (*b.holder)[kPointsWon] += points;
                (*b.holder)[kMemberWonToday] += points;
            }
        };
        if (left.score > right.score)
            give(left, bonus.Left);
        else if (right.score > left.score)
            give(right, bonus.Right);
    };
    award(0, LeagueConst.MaleHighGameBonus);
    award(1, LeagueConst.FemaleHighGameBonus);
    return bonus;
}

std::vector<float> FieldPlacePoints(const std::vector<long>& scores, float topPoints, float step)
{
    const size_t n = scores.size();
    // Places by an exchange sort, highest first.
    std::vector<size_t> place(n);
    for (size_t i = 0; i < n; ++i)
        place[i] = i;
    // Only the index list is sorted, so the points can be handed back in the callers' order. Equal
    // scores may change places, which is harmless because they share their points.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (scores[place[j]] >= scores[place[i]])
                std::swap(place[i], place[j]);

    std::vector<float> points(n, 0);
    size_t first = 0;
    while (first < n) {
        size_t last = first;
        while (last + 1 < n && scores[place[last + 1]] == scores[place[first]])
            ++last;
        // The place k counts from 0. Scores 700, 650, 700 with 10 top points and step 2 give the
        // two 700s (10 + 8) / 2 = 9 each and the 650 gets 10 - 4 = 6, returned as 9, 6, 9.
        float sum = 0;
        for (size_t k = first; k <= last; ++k)
            sum += topPoints - step * static_cast<float>(k);
        const float share = sum / static_cast<float>(last - first + 1);
        for (size_t k = first; k <= last; ++k)
            points[place[k]] = share;
        first = last + 1;
    }
    return points;
}

void FieldSystemPoints()
{
    const int teams = std::clamp(static_cast<int>(NumTeams), 0, kMaxTeams);
    const int games = std::clamp(static_cast<int>(LeagueConst.GamesPerSession), 0, kMaxGames);
    std::vector<float> week(at(teams), 0);

    // Runs one ranking and adds its points to each team's sum for the week; `score` maps a team
    // number to its total.
    auto rank = [&](auto&& score) {
        std::vector<long> scores(at(teams));
        for (int t = 1; t <= teams; ++t)
            scores[at(t - 1)] = std::lround(plat::RoundHalfEven(score(t)));
        const std::vector<float> points = FieldPlacePoints(scores, LeagueConst.FieldTopPoints, LeagueConst.FieldStep);
        for (size_t i = 0; i < points.size(); ++i)
            week[i] += points[i];
    };
    for (int g = 0; g < games; ++g)
        rank([g](int t) {
            return static_cast<double>(teamValue(t, kFirstGameValue + g)) + teamValue(t, kFirstGameHandicap + g);
        });
    if (LeagueConst.FieldSeries == 1)
        rank([games](int t) {
            // Value 9 is the scratch series, so the handicap of each game has to be added to it.
            double total = teamValue(t, kSeriesValue);
            for (int g = 0; g < games; ++g)
                total += teamValue(t, kFirstGameHandicap + g);
            return total;
        });

    // The week's points add to the season and to the current won (which keeps the weeks before).
    for (int t = 1; t <= teams; ++t) {
        const float points = week[at(t - 1)];
        teamValue(t, kSeasonWon) += points;
        teamValue(t, kCurrentWon) += points;
        teamValue(t, kWonToday) = points;
    }
}

void CreditManualBowlerPoints(int leftTeam, int rightTeam)
{
    const std::array<int, 2> teams = {leftTeam, rightTeam};
    for (int side = 1; side <= 2; ++side) {
        const int team = teams[at(side - 1)];
        // MatchWins fills the table by position and side, and the same numbering is used here to
        // find the member.
        const int positions = std::min(sideLength(team), kManualPointPositions);
        for (int m = 1; m <= positions; ++m)
            credit(member(team, m), ManualBowlerPoints[1][at(m)][at(side)], ManualBowlerPoints[2][at(m)][at(side)]);
    }
}

} // namespace scoring
