/*
 * Turns the loaded week's tables into two sortable grids, one for teams and one for bowlers. A
 * fill walks the week rows, picks bowlers by gender filter, converts each row to strings in column
 * order and moves the finished grid over the caller's. Names travel through shared globals: RecNo
 * is set, the record is fetched, then TempStr or BowlerName is read before the next fetch. The
 * column number ties widths, headings, hints, cells and sort kind together, so a column moved in
 * one table must move in all of them. Sorting and clearing work on the filled grid and leave the
 * week tables as they are.
 */
#include "awards/Sorts.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/OldRuntime.h"

#include <algorithm>
#include <array>

namespace {

// One width per column, in the same order as the headings and the cells; a scratch league later
// overwrites some of these with 0.
constexpr std::array<int, kTeamSortCols> kTeamWidths = {480, 2000, 750, 700, 750, 700, 750, 700, 750,
                                                        700, 700,  700, 700, 800, 800, 800, 900, 700};
constexpr std::array<int, kBowlerSortCols> kBowlerWidths = {480, 2000, 750, 700, 750, 700, 750, 700, 750, 700,
                                                            700, 700,  800, 800, 800, 800, 900, 800, 700};

using Headings = std::array<std::array<const char*, kBowlerSortCols>, kSortHeadingRows>;

// Captions repeat across neighbouring cells on purpose: merging joins equal neighbours, so four
// cells of " Weekly Highs" become one group caption. The array is as wide as the bowler grid, so
// each team row ends in a nullptr that the column loop does not reach.
constexpr Headings kTeamHeadings = {{
    {"No", "Team Name", " Weekly Highs", " Weekly Highs", " Weekly Highs", " Weekly Highs", " Yearly Highs",
     " Yearly Highs", " Yearly Highs", " Yearly Highs", " Yearly Highs", " Yearly Highs", " Points Won and Lost",
     " Points Won and Lost", " Points Won and Lost", " Points Won and Lost", " Points Won and Lost", "", nullptr},
    {"No", "Team Name", "Scratch", "Hndcp", "Scratch", "Hndcp", "Scratch", "Hndcp", "Scratch", "Hndcp", "Total",
     "Total", "Current", "Current", "Season", "Season", "Peterson", "Games", nullptr},
    {"No", "Team Name", " Game", "Game", "Series", "Series", " Game", "Game", "Series", "Series", "PinsS", "PinsH",
     "  Won", "  Lost", "  Won", "  Lost", "  Points", "Bowled", nullptr},
}};

// "No" and "Bowler's Name" stand in all three rows so that column merging can join them downwards.
constexpr Headings kBowlerHeadings = {{
    {"No", "Bowler's Name", " Weekly Highs", " Weekly Highs", " Weekly Highs", " Weekly Highs", " Yearly Highs",
     " Yearly Highs", " Yearly Highs", " Yearly Highs", " Yearly Highs", " Game Points", " Game Points",
     "Miscellaneous", "Miscellaneous", "Miscellaneous", "Miscellaneous", "Miscellaneous", "Miscellaneous"},
    {"No", "Bowler's Name", "Scratch", "Hndcp", "Scratch", "Hndcp", "Scratch", "Hndcp", "Scratch", "Hndcp", "Total",
     "Won and Lost", "Won and Lost", "  True", " Book", "+- Book", "Games", "Bowler's", "Bowler"},
    {"No", "Bowler's Name", " Game", "Game", "Series", "Series", " Game", "Game", "Series", "Series", "PinsS",
     "  Won", "  Lost", "Average", "Average", "Average", "Bowled", "Gender", "or Sub"},
}};

// The handicap columns that a scratch league hides.
constexpr std::array<int, 5> kTeamHandicapCols = {3, 5, 7, 9, 11};
// Shorter than the team list because column 11 here holds points lost, not pins with handicap.
constexpr std::array<int, 4> kBowlerHandicapCols = {3, 5, 7, 9};

// Indexed by grid column; the number and name columns have an empty hint.
const char* const kTeamHints[kTeamSortCols] = {
    "",
    "",
    "Highest scratch game bowled this week",
    "Highest handicap game bowled this week",
    "Highest scratch series bowled this week",
    "Highest handicap series bowled this week",
    "Highest scratch game bowled this year",
    "Highest handicap game bowled this year",
    "Highest scratch series bowled this year",
    "Highest handicap series bowled this year",
    "Total pins scratch for the year",
    "Total pins with handicap for the year",
    "Won Current = Current games or points won for this half or quarter",
    "Lost Current = Current games or points lost for this half or quarter",
    "Won Year = Games or points won for the year",
    "Lost Year = Games or points lost for the year",
    "Peterson Points = Peterson Points",
    "Games Bowled = The total number of games the team has bowled",
};

const char* const kBowlerHints[kBowlerSortCols] = {
    "",
    "",
    "Bowler's highest scratch game of the set for the week",
    "Bowler's highest handicap game of the set for the week",
    "Bowler's highest scratch series for the week",
    "Bowler's highest handicap series for the week",
    "Bowler's highest scratch game for the year",
    "Bowler's highest handicap game for the year",
    "Bowler's highest scratch series for the year",
    "Bowler's highest handicap series for the year",
    "Total number of pins bowled for the year, (Total Pins)",
    "Number of games or points won for the year",
    "Number of games or points lost for the year",
    "Bowlers current average",
    "Bowlers Book or entering average",
    "Number of pins over the bowler's book average",
    "Total number of games bowled",
    "Gender. (Male, Female, Junior Male, Junior Female)",
    "Is this bowler a regular bowler or a sub",
};

// Entry i belongs to filter i + 1, so the order must follow the cases of takesSex: the fourth
// caption, junior males, is filter 4, which accepts sex 3.
const char* const kGenderCaptions[kGenderFilters] = {
    "&Sort Only Male Bowlers, Hide Others",
    "Sort Only &Female Bowlers, Hide Others",
    "Sort &Both Male and Female Bowlers",
    "Sort &Junior Male Bowlers, Hide All Others",
    "Sort Junior Female &Bowlers, Hide All Others",
    "Sort Junior Male &and Junior Female Bowlers Only",
    "Show &Every Bowler Including Subs",
};

// A number in its shortest text form.
QString shortest(float value)
{
    // Trimmed so that no blank from Str ends up in a cell.
    return plat::Str(value).trimmed();
}

// Limits the game count to what a week row holds: games sit in values 3 to 8 and value 9 is the
// series, so a seventh game would read the series as a game.
int gamesOf(int gamesPerSession)
{
    return std::clamp(gamesPerSession, 0, 6);
}

// The highest of games 1 to `games` (values 3 on), 0 when none is above 0.
float highestGame(const WeekRow& row, int games)
{
    // Starting at 0 is what gives 0 for a row without games, and also when `games` is 0 and the
    // loop does not run.
    float high = 0;
    for (int k = 1; k <= games; ++k)
        high = std::max(high, row[static_cast<size_t>(2 + k)]);
    return high;
}

// The highest of game k plus `handicap(k)` over games 1 to `games`, at least 0.
template <class Handicap>
float highestHandicapGame(const WeekRow& row, int games, Handicap handicap)
{
    float high = 0;
    for (int k = 1; k <= games; ++k)
        high = std::max(high, row[static_cast<size_t>(2 + k)] + handicap(k));
    return high;
}

// Maps a filter (1 to 7) to the sex codes it accepts (1 to 4). The two numberings agree only for 1
// and 2. Filter 7 still rejects a code outside 1 to 4, so a row with sex 0 passes no filter, and
// an unknown filter accepts nothing.
bool takesSex(int gender, int sex)
{
    switch (gender) {
    case 1: return sex == 1;
    case 2: return sex == 2;
    case 3: return sex == 1 || sex == 2;
    case 4: return sex == 3;
    case 5: return sex == 4;
    case 6: return sex == 3 || sex == 4;
    case 7: return sex >= 1 && sex <= 4;
    default: return false;
    }
}

QString sexText(int sex)
{
    switch (sex) {
    case 1: return QStringLiteral("Male");
    case 2: return QStringLiteral("Female");
    case 3: return QStringLiteral("Jr Male");
    case 4: return QStringLiteral("Jr Female");
    default: return QString();
    }
}

// Replaces the whole grid, so it must run before any data row is written. N, taken from the
// widths, lets both grids share the code, while `cols` says how many heading columns are read.
template <size_t N>
void setHeadings(plat::Grid& grid, int dataRows, int cols, const Headings& headings, const std::array<int, N>& widths,
                 bool scratchLeague, const int* hidden, size_t hiddenCount)
{
    grid = plat::Grid(kSortHeadingRows + std::max(dataRows, 0), cols, kSortHeadingRows, kSortFixedCols);
    for (int c = 0; c < cols; ++c)
        grid.setColWidth(c, widths[static_cast<size_t>(c)]);
    // Runs after the normal widths are set, which would otherwise bring the columns back. A width
    // of 0 hides a column but keeps its number, so cells, hints and sorts need no shift.
    if (scratchLeague)
        for (size_t i = 0; i < hiddenCount; ++i)
            grid.setColWidth(hidden[i], 0);
    const Qt::Alignment centre = Qt::AlignCenter;
    for (int r = 0; r < kSortHeadingRows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.setTextMatrix(r, c, QString::fromLatin1(headings[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    // The group captions, and the first cell of each group in the row below them, are centred.
    for (int c = kSortFixedCols; c < cols; ++c) {
        grid.setCellAlignment(0, c, centre);
        // A caption unlike its left neighbour starts a group: column 6, " Yearly Highs", follows "
        // Weekly Highs" in column 5, so its second-row cell is centred as well.
        if (grid.TextMatrix(0, c) != grid.TextMatrix(0, c - 1))
            grid.setCellAlignment(1, c, centre);
    }
    grid.setMergeRow(0, true);
    grid.setMergeRow(1, true);
    grid.setMergeCol(0, true);
    grid.setMergeCol(1, true);
}

// Writes cells from column 0 on, so the list's order decides the column. Numbers go to the right;
// the name, and in the bowler grid gender and bowler or sub, go to the left.
void writeRow(plat::Grid& grid, int row, const QStringList& cells, bool bowlerGrid)
{
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        grid.setTextMatrix(row, c, cells[c]);
        const bool text = c == 1 || (bowlerGrid && c >= 17);
        grid.setCellAlignment(row, c, (text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
}

int weekInt(float value)
{
    return plat::TruncInteger(value);
}

} // namespace

// Gives pointers into BowlerWeek and SubWeek, not copies, so the result must be used before those
// tables are loaded again. The order is team by team, slot by slot, then the subs.
std::vector<BowlerSortSource> BowlerSortRows(int gender)
{
    std::vector<BowlerSortSource> rows;
    // The clamps keep the loops inside the tables whatever the league record says; a count of 0 or
    // less gives no rows.
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    for (int team = 1; team <= teams; ++team)
        for (int slot = 1; slot <= positions; ++slot) {
            // The slot is the first index and the team the second, the reverse of the loop
            // nesting.
            const WeekRow& row = BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)];
            if (takesSex(gender, weekInt(row[31])))
                rows.push_back({&row, false});
        }
    // Subs appear under filter 7 alone. They are chosen by value 34 being 0, and their sex code is
    // not tested, so a sub can be listed with an empty gender cell.
    if (gender == 7) {
        const int subs = std::clamp<int>(NumSubs, 0, kMaxSubs);
        for (int s = 1; s <= subs; ++s) {
            const WeekRow& row = SubWeek[static_cast<size_t>(s)];
            if (row[34] == 0)
                rows.push_back({&row, true});
        }
    }
    return rows;
}

// Builds the 18 cells in column order, which is not the order of the week row: the current won and
// lost (values 14 and 15) come before those of the season (12 and 13). The caller supplies the
// name, since the row holds just the number.
QStringList TeamSortCells(const WeekRow& row, const QString& name, int gamesPerSession)
{
    const int games = gamesOf(gamesPerSession);
    const auto v = [&row](int i) { return row[static_cast<size_t>(i)]; };
    return {
        plat::Format(v(0), u"##"),
        u' ' + name.trimmed(),
        shortest(highestGame(row, games)),
        shortest(highestHandicapGame(row, games, [&](int k) { return v(22 + k); })),
        shortest(v(9)),
        shortest(v(9) + v(29)),
        shortest(v(18)),
        shortest(v(19)),
        shortest(v(20)),
        shortest(v(21)),
        shortest(v(10)),
        shortest(v(11)),
        plat::Format(v(14), u"###.0"),
        plat::Format(v(15), u"###.0"),
        plat::Format(v(12), u"###.0"),
        plat::Format(v(13), u"###.0"),
        plat::Format(v(16), u"###.000"),
        shortest(v(17)),
    };
}

// Builds the 19 cells in column order. The handicap series adds value 16 once per game: a series
// of 550 with a handicap of 20 over 3 games gives 610.
QStringList BowlerSortCells(const WeekRow& row, const QString& name, bool sub, int gamesPerSession)
{
    const int games = gamesOf(gamesPerSession);
    const auto v = [&row](int i) { return row[static_cast<size_t>(i)]; };
    const float bowled = v(11);
    const float book = v(12);
    // Pins divided by games, with 0 for a bowler without games so that nothing is divided by zero.
    const float trueAverage = bowled == 0 ? 0.0f : v(10) / bowled;
    QString overBook;
    // The lack of games is tested before the lack of a book average, so a team bowler with neither
    // shows "No Avg" and a sub "No Book". With both present the cell is a signed difference: 5400
    // pins in 30 games average 180, and a book of 175.5 gives 4.5 over.
    if (bowled == 0)
        overBook = sub ? QStringLiteral("No Book") : QStringLiteral("No Avg");
    else if (book == 0)
        overBook = QStringLiteral("No Book");
    else
        overBook = plat::Format(trueAverage - book, u"##.000");
    return {
        plat::Format(v(0), u"###"),
        u' ' + name.trimmed(),
        shortest(highestGame(row, games)),
        shortest(highestHandicapGame(row, games, [&](int) { return v(16); })),
        shortest(v(9)),
        shortest(v(9) + v(16) * static_cast<float>(gamesPerSession)),
        shortest(v(17)),
        shortest(v(18)),
        shortest(v(19)),
        shortest(v(20)),
        shortest(v(10)),
        plat::Format(v(21), u"###.0"),
        plat::Format(v(22), u"###.0"),
        plat::Format(trueAverage, u"###.00"),
        shortest(book),
        overBook,
        shortest(bowled),
        sexText(weekInt(v(31))),
        sub ? QStringLiteral("Sub") : QStringLiteral("Bowler"),
    };
}

void SetTeamSortHeadings(plat::Grid& grid, int dataRows, bool scratchLeague)
{
    setHeadings(grid, dataRows, kTeamSortCols, kTeamHeadings, kTeamWidths, scratchLeague, kTeamHandicapCols.data(),
                kTeamHandicapCols.size());
}

void SetBowlerSortHeadings(plat::Grid& grid, int dataRows, bool scratchLeague)
{
    setHeadings(grid, dataRows, kBowlerSortCols, kBowlerHeadings, kBowlerWidths, scratchLeague,
                kBowlerHandicapCols.data(), kBowlerHandicapCols.size());
}

// Lists teams in number order, one row for each, even when the name is empty.
void FillTeamSortGrid(plat::Grid& grid)
{
    // A local object, so it lasts until the function returns and covers each record fetch in the
    // loop.
    MasterRecordsInMemory records;
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    // Built aside and handed over whole: the view redraws once, not once per cell.
    plat::Grid filled;
    SetTeamSortHeadings(filled, teams, LeagueConst.TeamHndcpType == 1);
    for (int team = 1; team <= teams; ++team) {
        const WeekRow& row = TeamWeek[static_cast<size_t>(team)];
        // RecNo is the input of the fetch and TempStr its output; both are globals, so the name
        // must be used before the next team overwrites it.
        RecNo = plat::TruncInteger(row[0]);
        GetTeamRec();
        // Team 1 goes to row 3, the first row under the three heading rows.
        writeRow(filled, team + 2, TeamSortCells(row, TempStr, LeagueConst.GamesPerSession), false);
    }
    // The current cell starts at the first data row and the first score column; SortSortsGrid
    // later takes its column from here unless the user moves it.
    filled.setRow(kSortHeadingRows);
    filled.setCol(2);
    grid = std::move(filled);
}

// Collects the rows before making the grid, because the row count is known only after nameless
// bowlers are dropped.
void FillBowlerSortGrid(plat::Grid& grid, int gender)
{
    MasterRecordsInMemory records;
    std::vector<QStringList> rows;
    const std::vector<BowlerSortSource> sources = BowlerSortRows(gender);
    for (size_t i = 0; i < sources.size(); ++i) {
        const WeekRow& row = *sources[i].row;
        RecNo = plat::TruncInteger(row[0]);
        GetBowlerRec();
        // Trimmed first, so a name made of blanks counts as empty.
        const QString name = BowlerName.trimmed();
        // A row without a name is dropped, but the first data row always stays.
        if (i > 0 && name.isEmpty())
            continue;
        rows.push_back(BowlerSortCells(row, name, sources[i].sub, LeagueConst.GamesPerSession));
    }
    plat::Grid filled;
    // At least one data row is asked for, so a filter that matches nobody leaves one blank row for
    // the current cell to stand on.
    SetBowlerSortHeadings(filled, std::max<int>(static_cast<int>(rows.size()), 1), LeagueConst.TeamHndcpType == 1);
    // Uses the index in `rows`, not in `sources`, so dropped bowlers leave no gaps.
    for (size_t i = 0; i < rows.size(); ++i)
        writeRow(filled, kSortHeadingRows + static_cast<int>(i), rows[i], true);
    filled.setRow(kSortHeadingRows);
    filled.setCol(2);
    grid = std::move(filled);
}

// Drops the text, headings included, by building a fresh grid of the same size. Widths, heights,
// merging and the current cell are carried over, so columns hidden for a scratch league stay
// hidden. Cell alignments are not copied; a later fill sets them again.
void ClearSortGrid(plat::Grid& grid)
{
    plat::Grid empty(grid.Rows(), grid.Cols(), grid.FixedRows(), grid.FixedCols());
    for (int c = 0; c < grid.Cols(); ++c) {
        empty.setColWidth(c, grid.ColWidth(c));
        empty.setMergeCol(c, grid.MergeCol(c));
    }
    for (int r = 0; r < grid.Rows(); ++r) {
        empty.setRowHeight(r, grid.RowHeight(r));
        empty.setMergeRow(r, grid.MergeRow(r));
    }
    empty.setRow(grid.Row());
    empty.setCol(grid.Col());
    grid = std::move(empty);
}

bool SortsColumnIsText(bool bowlerGrid, int col)
{
    // Columns 17 and 18 hold words, gender and "Bowler" or "Sub", which have no numeric order.
    return bowlerGrid && (col == 0 || col == 17 || col == 18);
}

// Sorts on the grid's current column, so the caller must set that column first. The cells
// themselves are reordered, and a refill brings back the collection order.
void SortSortsGrid(plat::Grid& grid, bool bowlerGrid, bool descending)
{
    const int col = grid.Col();
    plat::GridSort order;
    if (SortsColumnIsText(bowlerGrid, col))
        order = descending ? plat::GridSort::TextDescending : plat::GridSort::TextAscending;
    else
        order = descending ? plat::GridSort::NumericDescending : plat::GridSort::NumericAscending;
    grid.Sort(col, order);
}

// Gives an empty string for a column outside the table, so a pointer position beyond the grid
// needs no check by the caller.
QString TeamSortHint(int col)
{
    return col >= 0 && col < kTeamSortCols ? QString::fromLatin1(kTeamHints[col]) : QString();
}

QString BowlerSortHint(int col)
{
    return col >= 0 && col < kBowlerSortCols ? QString::fromLatin1(kBowlerHints[col]) : QString();
}

QString GenderFilterCaption(int gender)
{
    // Filters count from 1 and the table from 0, hence the subtraction; 0 or 8 gives an empty
    // string.
    return gender >= 1 && gender <= kGenderFilters ? QString::fromLatin1(kGenderCaptions[gender - 1]) : QString();
}
