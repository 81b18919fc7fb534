#pragma once
// The points systems of a posted week, on the shared week rows and the pair's entry model:
// match play (each lineup position against the opposing one), the individual bonus for the
// highest handicap game of a man and of a woman, the field system (every team of the league
// ranked against every other) and the crediting of points entered by hand.
//
// Members are credited on their week rows: value 21 points won, 22 points lost, 40 won today.
#include "scoring/PairEntry.h"

#include <vector>

namespace scoring {

// What each side of a pair won and lost; may hold halves.
struct PairPoints {
    float LeftWon = 0;
    float LeftLost = 0;
    float RightWon = 0;
    float RightLost = 0;
};

// Match play of the pair on `form` (its grids: Hnd column, games, series): lineup positions 1 to
// LineupSize (at most the grid's 9 rows; the extra lineup count is not matched) of `leftTeam`
// against the same positions of `rightTeam`. Returns the match totals. ManualBowlerPoints is
// emptied first; when either team's wins were overridden (value 30 -1) or the league enters
// points by hand, each position's points go into ManualBowlerPoints and nobody is credited,
// else each member is credited with its position's points.
//
// A game with a blind or vacant score under BlindMatchPoint follows the team game's W boxes
// (both ticked: halves; both clear: no points). In a blind match no handicap counts, the
// magnitudes of the games are compared and a tie of games goes to the left position, while equal
// series share the series points.
PairPoints MatchWins(int leftTeam, int rightTeam, const PairEntry& form);

// The individual high-game bonus of the pair on `form`: on each side the best game plus handicap
// of a man and of a woman (value 31 odd: male; the first of equal bests holds it) among lineup
// positions 1 to LineupSize + the team's value 32. The side with the higher best gets
// MaleHighGameBonus (FemaleHighGameBonus), added to its holder's values 21 and 40; equal bests
// give nothing, and a side without a man (woman) has best 0. Returns each side's bonus.
struct SideBonus {
    float Left = 0;
    float Right = 0;
};
SideBonus IndBonusPoints(int leftTeam, int rightTeam, const PairEntry& form);

// Points by place of one ranking: `scores` in any order (index = team - 1); the first place
// gets `topPoints`, each following place `step` less (below 0 when the places outnumber the
// steps); a run of equal scores shares the points of its places equally.
std::vector<float> FieldPlacePoints(const std::vector<long>& scores, float topPoints, float step);

// The field system: teams 1 to NumTeams ranked by each game with handicap (values 3.. + 23..)
// and, with FieldSeries, by the series with handicap (value 9 + values 23..). Each team's points
// of the week are added to values 12 and 14 and become its value 34. No lost points; FreezeSeason
// does not apply.
void FieldSystemPoints();

// Credits the lineup members of both teams with the points of ManualBowlerPoints (positions 1 to
// the side's lineup length, at most 9): value 21 += won, value 40 := won, value 22 += lost.
void CreditManualBowlerPoints(int leftTeam, int rightTeam);

} // namespace scoring
