#pragma once
// Posting a makeup: the match entered on the makeup's form goes into the missed week, and the
// making-up team's games into the current week's season totals. Both weeks are saved; the current
// week is loaded at the end. Works on the form's pair model and the shared state that
// MakeupGames (scoring/Makeups.h) set up: MatchOrder(1) left, MatchOrder(2) right, LeftIsMakeup
// and RightIsMakeup, MakeupSaved, ExcludeMakeupHighs.
//
// Points: per game the side whose W box alone is ticked wins GamePoints, both ticked share them,
// neither gives nothing; the series boxes the same with SeriesPoints. Without match play every
// lineup member is credited once with his team's points (IndWins) in each of the two weeks; with
// match play MatchWins credits the positions and its totals reach the teams unless
// SeparateMatchPts, and the individual high-game bonus applies as in a night's posting.
namespace scoring {
class PairEntry;
}

// The team values and points of the pair in the loaded (missed) week, saved; then the current
// week's team totals and points; then StuffMakeupBowler. Both weeks (and the configuration) are
// written in one joint save at the end. False when they could not be saved (the user was told):
// both week files are then as they were before the makeup.
bool StuffMakeupTeam(const scoring::PairEntry& form);
// The making-up members' games, series and averages in the missed week and their pins, games and
// averages in the current week; a member missing from a week is reported and skipped. The current
// week is loaded at the end. Called alone, it saves both weeks in one joint save; called from
// StuffMakeupTeam, within that one. False when the weeks could not be saved.
bool StuffMakeupBowler(const scoring::PairEntry& form);
