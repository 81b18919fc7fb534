#pragma once
// The team and bowler sorts reports of the sorts window's menus "Print && Sort &Teams" (items 1
// to 10) and "Print && Sort &Bowlers" (items 1 to 13), also the grids' right-button pop-ups. Both
// rank the loaded week's tables in memory, never the window's grids, so a sort made in a grid
// changes nothing here. Both keep the old exchange pass's order (reports/ExchangeSort.h): equal
// keys come out in the reverse of their collection order.
#include "formats/WeekText.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

constexpr int kTeamSortCount = 10;
constexpr int kBowlerSortCount = 13;

// ---- Team sorts ("TeamSorts", printout 35, plain text) ----

// The value a team is ranked on by `item` (1..10), from its week row: 1 scratch series (value 9),
// 2 plus the team handicap (value 29), 3 the highest game, 4 the highest game plus the team
// handicap per game (value 29 / games, to the nearest whole number, halves to even), 5 and 6 total
// pins scratch and with handicap, 7 to 10 the yearly highs (values 20, 21, 18, 19). The weekly
// games count only when above 0, and give 0 when none is.
float TeamSortValue(const WeekRow& row, int item, int gamesPerSession);
// The report's title of `item` ("Team Scratch Series (Week)" ...); empty outside 1..10.
QString TeamSortTitle(int item);
// Every team 1 to NumTeams ranked high to low on `item` (equal values: the higher team number
// first): "Team Name" and the title at column 40, then rank, name from column 5 and the value's
// shortest text ending at column 79. A value longer than five characters takes the blank columns
// before it, so 102000 stands whole in columns 74 to 79. Written to "Screen.Txt" and shown.
void TeamSortsReport(int item);

// ---- Bowler sorts ("BowlerSorts", printout 27, with the rich-text copy) ----

// The check boxes of "Sort Options" the report reads (Check1(0) to Check1(16)).
enum SortOptionBox : int {
    kSortMale = 0,
    kSortFemale = 1,
    kSortJuniorMale = 2,
    kSortJuniorFemale = 3,
    kSortHighestGameOnly = 4,
    kSortPrebowl = 5,
    kSortLastNameFirst = 6,
    kSortTeamNumbers = 7,
    kSortGamesBowled = 8,
    kSortPointsWon = 9,
    kSortTotalPins = 10,
    kSortScratchGames = 11,
    kSortHandicapGames = 12,
    kSortScratchSeries = 13,
    kSortHandicapSeries = 14,
    kSortHighScoreHeading = 15,
    kSortIncludeSubs = 16,
    kSortOptionBoxes = 17,
};

// What the options dialog hands over after OK: the three limits as numbers (empty or other text
// counts 0), the boxes and how many places to print. The direction is ConstantRec.SortLowToHigh.
struct BowlerSortOptions {
    double minimumGames = 0;  // T1: fewer games than this drop a bowler
    double lowestScore = 0;   // T2: the lowest key field (score) listed
    double handicapAfter = 0; // T3: items 9 and 11 drop bowlers with this many games or fewer
    std::array<bool, kSortOptionBoxes> box {};
    int howMany = 999;        // SortHowMany
};

// One entry of the ranked list: a team bowler (team and slot) or a sub (its index), and its key.
struct BowlerSortCandidate {
    int16_t recNo = 0;
    double key = 0;
    bool sub = false;
    int team = 0; // team bowlers: the team 1..NumTeams
    int slot = 0; // team bowlers: the slot 1..BowlersPerTeam; subs: the index into SubWeek
};

// The report's title and suffix of `item` (1..13).
QString BowlerSortTitle(int item);
QString BowlerSortSuffix(int item);
// The caption the options dialog's second limit takes for `item`: "Ignore series lower than"
// (1, 2, 8, 9), "Ignore games lower than" (3, 4, 10, 11); empty: it stays as it was.
QString BowlerSortLimitCaption(int item);
// Before the options dialog: a series base of 0 becomes the games per night; OperationCode is
// 100 x item and ReportIsText -1.
void PrepareBowlerSorts(int item);

// The candidates of `item` in collection order (team by team, slot by slot, then with box 16 the
// active subs), filtered as the options say: the series sorts (the 3-game league whose series
// counts 2 takes the first pair of games both above 0), the weekly game sorts (one candidate per
// game above 0, or with box 4 the best game only), the other sorts, then the sex boxes, the
// minimum games, prebowlers (unless box 5) and, for items 9 and 11, the handicap games limit.
std::vector<BowlerSortCandidate> CollectBowlerSorts(int item, const BowlerSortOptions& options);
// The candidates in the order of the exchange pass, high to low or low to high as
// ConstantRec.SortLowToHigh says (1 low to high, anything else high to low).
std::vector<BowlerSortCandidate> RankBowlerSorts(std::vector<BowlerSortCandidate> candidates);
// The whole report after the options dialog's OK: no candidate says "Nothing to print" and
// leaves the report buffer as it was; else the list is written to "Screen.Txt" with its rich-text
// copy and shown. Names of "Blind", "Vacant" and "Dummy" bowlers, and empty names, are not
// printed, though their places count; printing stops after place `howMany`.
void BowlerSortsReport(int item, const BowlerSortOptions& options);
