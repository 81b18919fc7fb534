#pragma once
// The season's twenty high-score lists (HiScores, core/State.h) and the season highs and
// threshold counts of every team, bowler and sub. Plain calculations over the week tables and
// the configuration record: nothing is shown and no file is touched.
//
// Lists: 1 team game scratch, 2 team game with handicap, 3 team series scratch, 4 team series
// with handicap; then per class c (1 man, 2 woman, 3 junior boy, 4 junior girl) 4c + 1 game
// scratch, 4c + 2 game with handicap, 4c + 3 series scratch, 4c + 4 series with handicap. A
// negative score marks a place that the precedence rules took away; it keeps its absolute score.
//
// Posting runs DimHighSnapshots, fills the snapshots from the rows, CountOverThresholds, then
// MergeSeasonGames, MergeSeasonSeries, UpdateHiScores and TidyHiScores. A season-wide recount
// sizes the snapshots once and repeats the merges to TidyHiScores for every week.

// The list numbers of one group (0 the teams, 1..4 a class).
constexpr int HiListGameScratch(int group) { return 4 * group + 1; }
constexpr int HiListGameHandicap(int group) { return 4 * group + 2; }
constexpr int HiListSeriesScratch(int group) { return 4 * group + 3; }
constexpr int HiListSeriesHandicap(int group) { return 4 * group + 4; }

// Offers the loaded week's games and series to all 20 lists, keeping what they hold: team games
// and series, then per class the bowlers' (and, with LeagueConst.SubsInHighs, the subs') games
// and series. Rows of record number 0 (empty places) and the blind team are never offered.
void UpdateHiScores();
void AddTeamGameHighs(bool scratch, int list);
void AddTeamSeriesHighs(bool scratch, int list);
void AddBowlerGameHighs(int sexClass, bool scratch, int list);
void AddSubGameHighs(int sexClass, bool scratch, int list);
void AddBowlerSeriesHighs(int sexClass, bool scratch, int list);
void AddSubSeriesHighs(int sexClass, bool scratch, int list);

// Enters (HiCandId, HiCandScore) into the list with one place per record: a record already in
// places 1..11 only raises its score there; anyone else takes place 12.
void OfferHiScore(int list);
// Places 1..11 lose their suppression, then the list is sorted highest first; equal scores
// change places.
void SortHiList(int list);

// Applies the precedence modes (LeagueConst.TeamPrecedence for lists 1..4,
// LeagueConst.BowlerPrecedence for the class lists) from scratch: one place per record and list
// (except under mode 6), the rules between the lists of a group, suppressed places last in order
// of their scores. LeagueConst.HighestTakesPrecedence takes no part.
void TidyHiScores();
void SuppressTeamScratchLists();
void SuppressTeamHndcpLists();
void SuppressBowlerScratchLists();
void SuppressBowlerHndcpLists();

// Sizes and clears TeamHighSnap (record numbers 0 to the highest team's + 4) and BowlerHighSnap
// (0 to the highest bowler's or sub's + 500) from the loaded week's rows.
void DimHighSnapshots();
// Fills the snapshots from the season highs and counts the rows hold, by record number: team
// values 18..21 into TeamHighSnap kinds 1..4, bowler and sub values 17..20 and 24..29 into
// BowlerHighSnap kinds 1..10 as whole numbers. A record number held twice keeps the later row's.
void SnapshotPersonalHighs();
// Raise the season highs in the snapshots from the week's games and series and write them into
// the rows: team values 18..21, bowler and sub values 17..20.
void MergeSeasonGames();
void MergeSeasonSeries();
// Adds the week's games and series to the season counts over LeagueConst.Threshold1..6
// (snapshot kinds 5..10) and writes them into values 24..29 of every bowler and sub row.
void CountOverThresholds();
