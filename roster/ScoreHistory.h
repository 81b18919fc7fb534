#pragma once
// An entry's values week by week over the season, as a table of week rows: a grid with two
// heading rows, then one row per week of the season (data row 2 + k for the k-th week of
// SeasonWeekList()). The two walks fill the table from the week files and write it back; the
// steps carry a corrected cell forward through the later weeks. The score corrections of a
// bowler or sub and of a team share the walks and the steps; each names its own columns.
//
// Conventions of every step:
// - A cell's number is the number its text begins with; an empty or non-numeric text is 0.
// - Numbers are written as plain number text (no leading blank) unless a format is named.
// - A row of height 10 twips or less is a hidden week (not loaded, or not holding the entry) and
//   is skipped; "the row above" is the nearest shown row above.
#include "formats/WeekText.h"
#include "platform/Grid.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace roster {

constexpr int kHistoryHeadingRows = 2;
constexpr int kHistoryRowTwips = 240;

// What a week's row of the table stands for.
enum class HistoryWeek : char { Listed, NotHeld, NotLoaded };

struct SeasonHistory {
    plat::Grid grid;
    // By data row (grid row - kHistoryHeadingRows): the week file as the folder spells it, what
    // the row holds, and the week's WeekNo (0 when it did not load).
    QStringList files;
    std::vector<HistoryWeek> weeks;
    std::vector<int16_t> weekNos;
    // The grid row of the entry's first listed week; kept as it was when no week lists it.
    int FirstWeekRow = kHistoryHeadingRows;
    // The entry's row of its last listed week, and whether it was a sub's row there.
    WeekRow lastListed{};
    bool lastListedSub = false;
    bool anyListed = false;
};

// ---- The cells ----
double CellValue(const plat::Grid& grid, int row, int col);
// A number as plain text: "165.33", "180", "0.5", "-2".
QString PlainNumber(double value);
bool RowShown(const plat::Grid& grid, int row);
// The nearest shown data row above `row`; -1 when there is none.
int RowAbove(const SeasonHistory& history, int row);
// The games of a night that count (ConstantRec.GamesPerSession within 1 to 6).
int GamesPerNight();

// ---- The walks ----
// The chosen entry's row in the week in memory, and whether it is a sub's row; no row when the
// week does not hold the entry.
struct FoundEntry {
    WeekRow* row = nullptr;
    bool sub = false;
};
using EntryFinder = std::function<FoundEntry()>;
// Fills grid row `row` (columns 1 on) from the entry's row of the week.
using RowLister = std::function<void(plat::Grid& grid, int row, const WeekRow& values, bool sub)>;
// Copies grid row `row` into the entry's row of the week.
using RowWriter = std::function<void(const plat::Grid& grid, int row, WeekRow& values)>;

// The listing walk: loads every week of the season in week order (WeeksBatch set), tells the
// user of each week that does not load, and lists the entry's row of each week that holds it
// (column 0 the file name in upper case). The data rows are emptied first; listed rows get
// height 240, the others 0; the current cell becomes row 2, column 1. Ends with the newest week
// loaded: the pending team-count week when there is one, else the last week; WeekFile names the
// week really in memory.
void ListSeasonWeeks(SeasonHistory& history, const EntryFinder& find, const RowLister& list);
// The rewriting walk: every listed week from the entry's first one on is loaded, given its row
// of the table and saved. A week that did not load while listing, or does not load now, is told
// and not written. The pending
// team-count week is kept in step: the entry's row in it takes the values of the listed week
// with its WeekNo, and it ends loaded. The weeks are written in one joint save. False when a week
// could not be saved: the user was told the file, and no week was written. WeekFile names the week really in memory.
bool RewriteSeasonWeeks(SeasonHistory& history, const EntryFinder& find, const RowWriter& write);

// ---- The carry-forward ----
// A committed cell: where, and what the commit found.
struct CarryEdit {
    int row = 0;
    int col = 0;
    double delta = 0;  // the cell's number before the edit minus its number after it
    bool gameAdded = false;   // from 0 to a score above 0
    bool gameRemoved = false; // from a score above 0 to 0
};
// Runs `step` on every shown row from `edit.row` down to the last row. A week that did not load
// stops it when a listed week lies below it: that week's grid row is returned (the rows below
// keep their values), else -1.
int CarryForward(const SeasonHistory& history, int fromRow, const std::function<void(int row)>& step);

// Steps shared by both corrections, on the columns the caller names.
void ComputeSeries(SeasonHistory& h, int row, int seriesCol, int pinsCol);
void ComputeTotalPins(SeasonHistory& h, int row, int pinsCol, int seriesCol);
void ComputeGamesBowled(SeasonHistory& h, int row, int gamesCol, const CarryEdit& edit);
void ReComputeGamesBowled(SeasonHistory& h, int row, int gamesCol, const CarryEdit& edit);
// A later week drops by the edit; an exact 0 takes the row above's value; "###.0", and a value
// of 0 or less shows "0".
void UpdateWins(SeasonHistory& h, int row, int col, const CarryEdit& edit);
// The same without the last rule: a zero shows ".0", a negative value stays.
void UpdateLosses(SeasonHistory& h, int row, int col, const CarryEdit& edit);
// A later week takes the row above's cell.
void UpdateBookAvg(SeasonHistory& h, int row, int col, const CarryEdit& edit);

// ---- A bowler's or sub's table ----
enum BowlerHistoryCol : int {
    kHistFileCol = 0,
    kHistGame1Col = 1,
    kHistSeriesCol = 7,
    kHistPinsCol = 8,
    kHistGamesCol = 9,
    kHistCurAvgCol = 10,
    kHistWonCol = 11,
    kHistLostCol = 12,
    kHistBookCol = 13,
    kHistCalcCol = 14,
    kHistPriorHcpCol = 15,
    kHistCurHcpCol = 16,
    kHistPriorAvgCol = 17,
    kBowlerHistoryCols = 18,
};
// Columns, widths and the two heading rows.
void SetBowlerHistoryColumns(plat::Grid& grid);
// The list of bowlers and subs of the week in memory: the text shown and the record number, in
// table order (the dialog's list sorts them). With `separate`, bowlers are preceded by a blank
// and subs by "<S>".
std::vector<std::pair<QString, int16_t>> BowlerHistoryEntries(bool separate);
// FindBowler for record `recNo` in the week in memory.
FoundEntry FindBowlerEntry(int16_t recNo);
void ListBowlerRow(plat::Grid& grid, int row, const WeekRow& values, bool sub);
// StuffBowlersScores / StuffSubsScores: the row's cells as single-precision values.
void StuffBowlerRow(const plat::Grid& grid, int row, WeekRow& values);

// The row the average computation works on: the entry's row in the week in memory, or, when that
// week does not hold it, its row of its last listed week. The week in memory is never changed.
struct AverageWork {
    WeekRow row{};
    bool sub = false;
};
AverageWork BowlerAverageWork(const SeasonHistory& history, int16_t recNo);
void ComputeNewAverage(SeasonHistory& h, int row, const AverageWork& work);

// Commits `typed` into cell (row, col): the cell takes the text as typed, and unless `manual`
// the steps of the edited column run on every shown row from `row` down. Returns the grid row of
// the week that stopped the carry-forward, or -1.
int CommitBowlerCell(SeasonHistory& h, int row, int col, const QString& typed, bool manual, const AverageWork& work);

// ---- A team's table ----
enum TeamHistoryCol : int {
    kTeamGame1Col = 1,
    kTeamSeriesCol = 7,
    kTeamPinsSCol = 8,
    kTeamPinsHCol = 9,
    kTeamWonCurCol = 10,
    kTeamLostCurCol = 11,
    kTeamWonYearCol = 12,
    kTeamLostYearCol = 13,
    kTeamPetersonCol = 14,
    kTeamGamesCol = 15,
    kTeamHistoryCols = 16,
};
// Columns, widths and the two heading rows. Total PinsH is hidden in a scratch league and the
// Peterson points without them; both are still listed and written back.
void SetTeamHistoryColumns(plat::Grid& grid);
// The teams of the week in memory in table order: the name as stored (blank-filled) and the
// record number.
std::vector<std::pair<QString, int16_t>> TeamHistoryEntries();
// FindTeamByRecNo for record `recNo` in the week in memory: no row when the team is not among
// the week's NumTeams teams.
FoundEntry FindTeamEntry(int16_t recNo);
void ListTeamRow(plat::Grid& grid, int row, const WeekRow& values, bool sub);
// StuffTeamsScores: the row's cells as single-precision values.
void StuffTeamRow(const plat::Grid& grid, int row, WeekRow& values);
// The handicap total moves with every edit by its difference and never below 0; the edited row
// keeps a total typed into the column itself.
void ComputeTotalPinsH(SeasonHistory& h, int row, const CarryEdit& edit);
// As CommitBowlerCell for a team's table; every column commits, there is no average step.
int CommitTeamCell(SeasonHistory& h, int row, int col, const QString& typed, bool manual);

} // namespace roster
