#pragma once
// A split season, headless: the boxes of the split dialog (setup/ui/frmSplitSeason) and their
// rules on plain states, the zeroing the ticked boxes apply to the loaded week, and the adding of
// the earlier halves' team totals to the loaded week at the season's end (setup/ui/frmCmbinSplit).
#include <QString>
#include <QStringList>

#include <array>

// The dialog's boxes, in the order of its controls.
enum SplitBox : int {
    kShowCurrentWins,    // Check1(0) "Show current wins"
    kSortCurrentWins,    // Check1(1) "Sort on current wins"
    kZeroEveryWeekly,    // Check1(2) "Zero every weekly"
    kZeroCurrentWonLost, // Check1(3) "Zero current won/lost"
    kShowSeasonWins,     // Check2(0) "Show season wins"
    kSortSeasonWins,     // Check2(1) "Sort on season wins"
    kFreezeSeasonColumn, // Check2(2) "Freeze this column"
    kZeroSeasonWonLost,  // Check2(3) "Zero season won/lost"
    kZeroPinsGames,      // Check3(0) "Zero pins games and averages (On team standings)"
    kZeroStandingHighs,  // Check4(0) "Zero high games (On team standings)"
    kSortOnPercentages,  // Check4(1) "Sort on percentages"
    kZeroTeamLists,      // Check5(0) "Zero high games (For teams only)"
    kZeroBowlerLists,    // Check5(1) "Zero yearly high games (For bowlers only)"
    kZeroBowlerPoints,   // Check6 "Zero bowler's individual  wins and losses (Points)"
    kSplitBoxCount
};

struct SplitBoxes {
    std::array<bool, kSplitBoxCount> ticked {};
    std::array<bool, kSplitBoxCount> enabled = [] {
        std::array<bool, kSplitBoxCount> all {};
        all.fill(true);
        return all;
    }();
    // The group of the box changed last: 1 a won-lost, pins or percentage box, 2 the team lists,
    // 3 the bowler lists, 4 the bowlers' points.
    int lastOptionGroup = 1;
};

// Sets a box. When its value changes, its rule runs, and every box a rule changes runs its own
// rule in turn, as if the user had changed it; the rules also set LeagueConst's SortOnCurrent,
// SortedWonLostOnly, PctColumn and NoPctColumn. Setting a box to the value it has does nothing.
void SetSplitBox(SplitBoxes& boxes, int box, bool ticked);
// The boxes as the dialog opens them: the won-lost columns both shown and sorted on the season
// column, the bowler lists box as LeagueConst.ZeroYearlyHighs says, PctColumn 0.
SplitBoxes OpeningSplitBoxes();
// The dialog's first activation: "Sort on current wins" and "Zero current won/lost" ticked.
void ActivateSplitBoxes(SplitBoxes& boxes);

// Clears in the loaded tables what the ticked zeroing boxes name, records each as SplitOpt1 to
// SplitOpt7 (-1 cleared, else 0) and sets LeagueConst's FreezeSeason and ZeroWeekly from their
// boxes. The caller reads the stored week first, so unticking a box brings its values back.
void ApplySplitZeroing(const SplitBoxes& boxes);

// ---- Combining the halves ----
// The choices of "Split Season" at the season's end, Option1(0) to Option1(5).
enum SplitCombine : int {
    kCombineAll,            // "Combine all wins/losses and total pins": 10 to 15 and 17
    kCombineCurrentAndPins, // "Combine current won/lost and total pins": 10, 11, 14, 15
    kCombineSeasonAndPins,  // "Combine season won/lost and total pins": 10 to 13
    kCombineCurrentOnly,    // "Combine current won/lost only": 14, 15
    kCombineSeasonOnly,     // "Combine seasons won/lost only": 12, 13
    kCombineNothing,        // "Don't combine standings"
};

// Whether the season's end offers to combine: a week marked "Split Season" came before the loaded
// one and the loaded week is not the pending team-count week.
bool OffersCombineSplit();

// Adds to the loaded week's team rows the values `choice` names from the team rows of the week
// files `files` (names in the current folder), passing over the loaded week's own file. Rows are
// matched by team record number (value 0), so a team-order change or added teams cannot mix them
// up; a row without a match is passed over. Every file is read before anything is added: when
// one does not read as a week file, nothing is added, `badFile` names it and false is returned.
// Choices 1 to 4 set SortOnCurrent;
// SortedWonLostOnly becomes 0. When a value was added, SplitCombined becomes -1 (cleared by the
// next week load): the week in memory is no week to save.
bool CombineSplitHalves(int choice, const QStringList& files, QString* badFile);
