/*
 * Shows one bowler's, sub's or team's season as a grid with a row per week file, and carries a
 * typed correction down through the later weeks. A listing walk loads the week files in turn and
 * copies the entry's row into the grid; a commit changes one cell and reruns that column's steps
 * on the shown rows from there down; a rewriting walk loads the weeks again, copies the grid rows
 * back and saves them jointly. The two kinds of table differ in the finder, lister and writer
 * handed to the walks. Listing has to come first, because its file names, week states and first
 * listed row steer the other two. The walks talk to the week loader through the globals WeekFile
 * and RetCode, and the finders leave their hits in TeamIdx, BowlerIdx and SubIdx.
 */
#include "roster/ScoreHistory.h"

#include "core/Averages.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "platform/OldRuntime.h"
#include "roster/Locate.h"

#include <algorithm>
#include <cmath>

namespace roster {

namespace {

// Values of a bowler or sub row.
enum : int {
    // Game c of the night is value kGame1 + c - 1, so games 1 to 6 fill values 3 to 8 and end just
    // before the series at 9. Team rows hold their games at the same place, which is why both
    // tables can use this constant.
    kGame1 = 3,
    kSeries = 9,
    kPins = 10,
    kGames = 11,
    kBook = 12,
    kPriorAvg = 13,
    kCurAvg = 14,
    kCurHcp = 15,
    kPriorHcp = 16,
    kWon = 21,
    kLost = 22,
    kAvgMode = 30,
    kSubStatus = 34,
};

// Negative for a heading row, so callers test the result against 0 and the list size before they
// index with it.
int dataIndex(int row)
{
    return row - kHistoryHeadingRows;
}

void setNumber(plat::Grid& grid, int row, int col, double value)
{
    grid.setTextMatrix(row, col, PlainNumber(value));
}

// Asks for the row height as well as the state, so it answers correctly only after the listing
// walk has set the heights.
bool isListed(const SeasonHistory& h, int row)
{
    const int k = dataIndex(row);
    return k >= 0 && k < int(h.weeks.size()) && h.weeks[size_t(k)] == HistoryWeek::Listed && RowShown(h.grid, row);
}

// The games above 0 among games 1 to G of a row.
int gamesAboveZero(const plat::Grid& grid, int row)
{
    int n = 0;
    for (int c = 1; c <= GamesPerNight(); ++c)
        if (CellValue(grid, row, c) > 0)
            ++n;
    return n;
}

// The format "###" prints no digit for 0, so with no decimals a sub without an average gets an
// empty cell where a bowler gets "0". Both read back as 0.
QString averageText(float value, bool sub)
{
    switch (LeagueConst.AvgDecimals) {
    case 0: return plat::Format(value, sub ? u"###" : u"##0");
    case 1: return plat::Format(value, u"###.0");
    case 2:
    case 3: return plat::Format(value, u"###.00");
    default: return PlainNumber(value);
    }
}

// One bowler or sub average computation on the work row, in the week tables' spare row 0 so
// that the week in memory keeps every value it had.
void computeOn(WeekRow& work, bool sub)
{
    // The average routines take their row from the global indexes and may set DataChanged, so the
    // four globals are kept here and put back at the end. Without that, a trial computation would
    // move the current selection or mark the week as changed.
    const int16_t team = TeamIdx, slot = BowlerIdx, subIdx = SubIdx, changed = DataChanged;
    WeekRow& spare = sub ? SubWeek[0] : BowlerWeek[0][0];
    const WeekRow kept = spare;
    spare = work;
    // Index 0 points the routines at the spare row, which lies outside the rosters and the sub
    // list, as those count from 1.
    TeamIdx = BowlerIdx = SubIdx = 0;
    if (sub)
        ComputeSubAverage();
    else
        ComputeBowlerAverage();
    // The result must be taken out before the spare row gets its old contents back.
    work = spare;
    spare = kept;
    TeamIdx = team;
    BowlerIdx = slot;
    SubIdx = subIdx;
    // The saved-state display is refreshed only when the computation really touched the flag.
    if (DataChanged != changed) {
        DataChanged = changed;
        ShowFileSaved();
    }
}

// Games 1 to 6 (values 3 to 8) into columns 1 to 6 and the series of the night's games into
// column 7: each game as a whole number, counted when above 0. Both tables share these columns.
void listGames(plat::Grid& grid, int row, const WeekRow& v)
{
    // The series is summed from the games instead of being read from the stored value. Games of
    // 150, 0 and 201.7 give 150 + 201 = 351; games past the night's count are listed in their
    // columns but stay out of the sum.
    long series = 0;
    for (int c = 1; c <= 6; ++c) {
        setNumber(grid, row, c, v[size_t(kGame1 + c - 1)]);
        const double whole = std::trunc(double(v[size_t(kGame1 + c - 1)]));
        if (c <= GamesPerNight() && whole >= 1)
            series += long(whole);
    }
    setNumber(grid, row, kHistSeriesCol, double(series));
}

// The committed cell takes the text as typed; the edit records what it changed.
CarryEdit commitTyped(SeasonHistory& h, int row, int col, const QString& typed)
{
    // The old number has to be read before the cell takes the new text. Changing 150 to 170 gives
    // a delta of -20, so the later steps subtract the delta to raise a total. Correcting one score
    // to another sets neither flag; only a change from or to 0 alters the count of games.
    CarryEdit edit;
    edit.row = row;
    edit.col = col;
    const double before = CellValue(h.grid, row, col);
    const double after = plat::Val(typed);
    edit.delta = before - after;
    edit.gameRemoved = before > 0 && after == 0;
    edit.gameAdded = after > 0 && before == 0;
    h.grid.setTextMatrix(row, col, typed);
    return edit;
}

// A table's frame: the heading rows, the file column and the six game columns, those past the
// night's games hidden.
void setFileAndGameColumns(plat::Grid& grid, int cols)
{
    // At least one row is kept below the two fixed heading rows, also before any week is listed.
    grid.setSize(std::max(grid.Rows(), kHistoryHeadingRows + 1), cols);
    grid.setFixedRows(kHistoryHeadingRows);
    grid.setFixedCols(1);
    const int games = LeagueConst.GamesPerSession;
    grid.setColWidth(0, 1500);
    // Width 0 only hides a game column: its cells are still filled and written back, so the values
    // of unused games survive a rewrite.
    for (int c = 1; c <= 6; ++c)
        grid.setColWidth(c, c <= games ? 600 : 0);
}

// The two heading rows of a table.
void setHeadings(plat::Grid& grid, const char* const* top, const char* const* second, int cols)
{
    for (int c = 0; c < cols; ++c) {
        grid.setTextMatrix(0, c, QString::fromLatin1(top[c]));
        grid.setTextMatrix(1, c, QString::fromLatin1(second[c]));
    }
}

} // namespace

// ---- The cells ----

double CellValue(const plat::Grid& grid, int row, int col)
{
    return plat::Val(grid.TextMatrix(row, col));
}

QString PlainNumber(double value)
{
    // Going through single precision gives the short text of the stored value, 165.33 and not a
    // long tail of digits. Str puts a blank before a positive number and leaves out the zero
    // before the point, hence the trim and the repair of ".5" to "0.5" and "-.5" to "-0.5".
    QString text = plat::Str(static_cast<float>(value)).trimmed();
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    else if (text.startsWith(QLatin1String("-.")))
        text.insert(1, u'0');
    return text;
}

bool RowShown(const plat::Grid& grid, int row)
{
    return grid.RowHeight(row) > 10;
}

int RowAbove(const SeasonHistory& history, int row)
{
    for (int r = row - 1; r >= kHistoryHeadingRows; --r)
        if (RowShown(history.grid, r))
            return r;
    return -1;
}

int GamesPerNight()
{
    // The clamp keeps loops over the night's games inside the six game columns, and at least one
    // game counts whatever the league constant holds.
    return std::clamp<int>(LeagueConst.GamesPerSession, 1, 6);
}

// ---- The walks ----

void ListSeasonWeeks(SeasonHistory& h, const EntryFinder& find, const RowLister& list)
{
    // WeekFile is overwritten with each name tried, so the name of the last week that really
    // loaded is tracked apart. When nothing loads, the name from before the walk comes back.
    const QString before = WeekFile;
    QString inMemory = before;
    h.files = SeasonWeekList();
    const int count = int(h.files.size());
    h.grid.setSize(kHistoryHeadingRows + count, h.grid.Cols());
    for (int r = kHistoryHeadingRows; r < h.grid.Rows(); ++r)
        for (int c = 0; c < h.grid.Cols(); ++c)
            h.grid.setTextMatrix(r, c, QString());
    // Each week starts as NotLoaded, so the early exit after a failed load needs no marking of its
    // own.
    h.weeks.assign(size_t(count), HistoryWeek::NotLoaded);
    h.weekNos.assign(size_t(count), 0);
    h.anyListed = false;

    WeeksBatch = 1;
    for (int k = 0; k < count; ++k) {
        WeekFile = h.files[k];
        // RetCode must be cleared before each load, or a failure would be counted against the next
        // week too. 2733 is told to the user, 27 passes without a message, and both leave the row
        // empty.
        RetCode = 0;
        LoadWeekFile();
        if (RetCode == 2733)
            ShowBadWeekFile();
        if (RetCode == 2733 || RetCode == 27)
            continue;
        inMemory = WeekFile;
        // Kept so that the rewriting walk can match the pending team-count week to its listed week
        // by number.
        h.weekNos[size_t(k)] = WeekNo;
        // The row found points into the week tables in memory, which the next load refills; it has
        // to be listed and copied before the loop goes on.
        const FoundEntry found = find();
        if (!found.row) {
            h.weeks[size_t(k)] = HistoryWeek::NotHeld;
            continue;
        }
        const int row = kHistoryHeadingRows + k;
        h.weeks[size_t(k)] = HistoryWeek::Listed;
        h.grid.setTextMatrix(row, kHistFileCol, h.files[k].toUpper());
        list(h.grid, row, *found.row, found.sub);
        h.lastListed = *found.row;
        h.lastListedSub = found.sub;
        h.anyListed = true;
    }
    // The newest week ends in memory, as before the walk: the pending team-count week when there
    // is one.
    const QString pending = PendingWeekFile();
    // The pending week is loaded to end in memory but gets no grid row of its own; its values
    // follow a listed week when the table is written back.
    if (!pending.isEmpty()) {
        WeekFile = pending;
        RetCode = 0;
        LoadWeekFile();
        if (RetCode == 2733)
            ShowBadWeekFile();
        if (RetCode != 2733 && RetCode != 27)
            inMemory = pending;
    }
    WeeksBatch = 0;
    WeekFile = inMemory;
    RetCode = 0;
    HideProgress();

    // The file column is filled only for listed weeks, so an empty cell there means the row is to
    // be hidden. FirstWeekRow becomes the topmost named row.
    bool first = true;
    for (int r = kHistoryHeadingRows; r < h.grid.Rows(); ++r) {
        const bool named = !h.grid.TextMatrix(r, kHistFileCol).isEmpty();
        h.grid.setRowHeight(r, named ? kHistoryRowTwips : 0);
        if (named && first) {
            h.FirstWeekRow = r;
            first = false;
        }
    }
    // With no weeks the grid has only its heading rows, and the minimum keeps the current row
    // inside it.
    h.grid.setRow(std::min(kHistoryHeadingRows, h.grid.Rows() - 1));
    h.grid.setCol(1);
}

bool RewriteSeasonWeeks(SeasonHistory& h, const EntryFinder& find, const RowWriter& write)
{
    QString inMemory = WeekFile;
    bool saved = true;
    WeeksBatch = 1;
    // The weeks are written together: a week that cannot be saved leaves every week as it was, so
    // the season is never half corrected.
    JointWeekSave joint;
    // Starts at the entry's first listed week, as the rows above hold nothing of the entry, and
    // ends at the first week that cannot be saved.
    for (int r = h.FirstWeekRow; r < h.grid.Rows() && saved; ++r) {
        const int k = dataIndex(r);
        if (k < 0 || k >= int(h.files.size()))
            continue;
        // A week that did not load while listing is told again and never written: its row holds
        // nothing of the entry.
        if (h.weeks[size_t(k)] == HistoryWeek::NotLoaded) {
            WeekFile = h.files[k];
            ShowBadWeekFile();
            continue;
        }
        // A week that loaded but did not hold the entry has no file name in its row and is passed
        // over without loading it again.
        if (h.grid.TextMatrix(r, kHistFileCol).trimmed().isEmpty())
            continue;
        WeekFile = h.files[k];
        RetCode = 0;
        LoadWeekFile();
        if (RetCode == 2733)
            ShowBadWeekFile();
        if (RetCode == 2733 || RetCode == 27)
            continue;
        inMemory = WeekFile;
        // The entry is looked up afresh in each week, since its place can differ from one week to
        // the next: another team or position, or the sub list.
        const FoundEntry found = find();
        if (!found.row)
            continue;
        write(h.grid, r, *found.row);
        saved = SaveWeekFile();
    }
    // The pending team-count week takes the values of the listed week it was saved from.
    const QString pending = PendingWeekFile();
    // Skipped after a failed save, because the joint save is then not committed and the pending
    // week must not run ahead of the others.
    if (saved && !pending.isEmpty()) {
        WeekFile = pending;
        RetCode = 0;
        LoadWeekFile();
        if (RetCode == 2733)
            ShowBadWeekFile();
        if (RetCode != 2733 && RetCode != 27) {
            inMemory = pending;
            // When several listed weeks carry the same WeekNo, the last one wins. With no match,
            // or without the entry in the pending week, that week is left as loaded and is not
            // saved.
            int from = -1;
            for (int k = 0; k < int(h.weekNos.size()); ++k)
                if (h.weekNos[size_t(k)] == WeekNo && isListed(h, kHistoryHeadingRows + k))
                    from = kHistoryHeadingRows + k;
            const FoundEntry found = find();
            if (from >= 0 && found.row) {
                write(h.grid, from, *found.row);
                saved = SaveWeekFile();
            }
        }
    }
    // Commits only when each save before it succeeded; the commit itself can still fail and turn
    // the result false.
    if (saved)
        saved = joint.commit();
    // The newest week ends in memory also when the entry left the league before it (a week that did
    // not load while listing has been told already and is not tried again).
    const QStringList all = SeasonWeeksAndPending();
    // Names are compared without regard to case, so the last week is not loaded twice over a
    // difference in spelling.
    if (saved && !all.isEmpty() && all.last().compare(inMemory, Qt::CaseInsensitive) != 0) {
        const int k = int(h.files.indexOf(all.last()));
        // A name outside the listed files, such as the pending week's, gives -1. That test has to
        // stand first, as it guards the index into the week states.
        if (k < 0 || h.weeks[size_t(k)] != HistoryWeek::NotLoaded) {
            WeekFile = all.last();
            RetCode = 0;
            LoadWeekFile();
            if (RetCode == 2733)
                ShowBadWeekFile();
            if (RetCode != 2733 && RetCode != 27)
                inMemory = WeekFile;
        }
    }
    WeeksBatch = 0;
    WeekFile = inMemory;
    RetCode = 0;
    HideProgress();
    h.grid.setRow(std::min(kHistoryHeadingRows, h.grid.Rows() - 1));
    h.grid.setCol(1);
    return saved;
}

// ---- The carry-forward ----

int CarryForward(const SeasonHistory& h, int fromRow, const std::function<void(int row)>& step)
{
    // Rows run from top to bottom because several steps read the row above and expect it to be
    // corrected already.
    for (int r = fromRow; r < h.grid.Rows(); ++r) {
        const int k = dataIndex(r);
        // The edited row itself cannot stop the walk. With an edit in row 3 and an unloaded week
        // in row 5, rows 3 and 4 are stepped; 5 is returned if a shown row follows, otherwise -1,
        // since nothing below was left out. A week that loaded without the entry does not stop the
        // walk, it is only hidden.
        if (r > fromRow && k >= 0 && k < int(h.weeks.size()) && h.weeks[size_t(k)] == HistoryWeek::NotLoaded) {
            for (int below = r + 1; below < h.grid.Rows(); ++below)
                if (RowShown(h.grid, below))
                    return r;
            return -1;
        }
        if (!RowShown(h.grid, r))
            continue;
        step(r);
    }
    return -1;
}

void ComputeSeries(SeasonHistory& h, int row, int seriesCol, int pinsCol)
{
    // The total moves by the change in the series, so it must be written while the old series is
    // still in its cell. With 1000 pins and a series of 450, a game raised from 150 to 170 gives
    // 1000 - 450 + 470 = 1020 pins and a series of 470.
    double s = 0;
    for (int c = 1; c <= GamesPerNight(); ++c)
        s += CellValue(h.grid, row, c);
    setNumber(h.grid, row, pinsCol, CellValue(h.grid, row, pinsCol) - CellValue(h.grid, row, seriesCol) + s);
    setNumber(h.grid, row, seriesCol, s);
}

void ComputeTotalPins(SeasonHistory& h, int row, int pinsCol, int seriesCol)
{
    // Rebuilds the running total from the row above: 1000 pins there and a series of 470 here give
    // 1470. This replaces whatever the row held; the row keeps its own total only when no shown
    // row lies above or that row has no pins.
    const int above = RowAbove(h, row);
    if (above >= 0 && CellValue(h.grid, above, pinsCol) > 0)
        setNumber(h.grid, row, pinsCol, CellValue(h.grid, above, pinsCol) + CellValue(h.grid, row, seriesCol));
}

void ComputeGamesBowled(SeasonHistory& h, int row, int gamesCol, const CarryEdit& edit)
{
    // Moves the count by one when the edit added or removed a game, then holds it at 0 or more
    // and, past the first listed week, at no less than the row above. In a run of steps this
    // result stands for the edited row; in later rows ReComputeGamesBowled replaces it.
    double games = CellValue(h.grid, row, gamesCol);
    if (edit.gameAdded)
        games += 1;
    if (edit.gameRemoved)
        games -= 1;
    games = std::max(games, 0.0);
    const int above = RowAbove(h, row);
    if (row > h.FirstWeekRow && above >= 0 && games < CellValue(h.grid, above, gamesCol))
        games = CellValue(h.grid, above, gamesCol);
    setNumber(h.grid, row, gamesCol, games);
}

void ReComputeGamesBowled(SeasonHistory& h, int row, int gamesCol, const CarryEdit& edit)
{
    // The edited row is left alone, so a count typed there or set by ComputeGamesBowled survives.
    // A later row takes the count above plus its own games: 12 above and three scores here give
    // 15.
    const int above = RowAbove(h, row);
    if (row == edit.row || above < 0)
        return;
    setNumber(h.grid, row, gamesCol, CellValue(h.grid, above, gamesCol) + gamesAboveZero(h.grid, row));
}

namespace {

void shiftWonOrLost(SeasonHistory& h, int row, int col, const CarryEdit& edit, bool zeroFloor)
{
    // The edited row is only reformatted, so a typed "5" becomes "5.0". Later rows shift by the
    // edit: 20 corrected to 22 has a delta of -2, and a later 24 becomes 26. The test for an exact
    // 0 comes after the shift, so a row that lands on 0 takes the value above instead.
    double v = CellValue(h.grid, row, col);
    if (row != edit.row) {
        v -= edit.delta;
        const int above = RowAbove(h, row);
        if (v == 0 && above >= 0)
            v = CellValue(h.grid, above, col);
    }
    h.grid.setTextMatrix(row, col, zeroFloor && v <= 0 ? QStringLiteral("0") : plat::Format(v, u"###.0"));
}

} // namespace

void UpdateWins(SeasonHistory& h, int row, int col, const CarryEdit& edit)
{
    shiftWonOrLost(h, row, col, edit, true);
}

void UpdateLosses(SeasonHistory& h, int row, int col, const CarryEdit& edit)
{
    shiftWonOrLost(h, row, col, edit, false);
}

// Copies the text as it stands; as the rows run downward, the value typed in the edited row
// reaches each later shown row.
void UpdateBookAvg(SeasonHistory& h, int row, int col, const CarryEdit& edit)
{
    const int above = RowAbove(h, row);
    if (row != edit.row && above >= 0)
        h.grid.setTextMatrix(row, col, h.grid.TextMatrix(above, col));
}

// ---- A bowler's or sub's table ----

void SetBowlerHistoryColumns(plat::Grid& grid)
{
    setFileAndGameColumns(grid, kBowlerHistoryCols);
    // One width for each column from the series on, so a new column needs an entry here and in
    // both heading lists. The last three are 0: the prior handicap, current handicap and prior
    // average stay hidden but are needed for the write-back.
    const int widths[] = {700, 700, 700, 800, 700, 700, 900, 900, 0, 0, 0};
    for (int c = kHistSeriesCol; c < kBowlerHistoryCols; ++c)
        grid.setColWidth(c, widths[c - kHistSeriesCol]);
    const char* const top[] = {"File", "Game", "Game", "Game", "Game", "Game", "Game", "Scratch", "Total",
                               "Games", "Current", "Games", "Games", "  Book", "Calculate", "", "", ""};
    const char* const second[] = {"Name", "   1", "   2", "   3", "   4", "   5", "   6", "Series", "PinsS",
                                  "Bowled", "Average", "  Won", "  Lost", "Average", "Average", "", "", ""};
    setHeadings(grid, top, second, kBowlerHistoryCols);
}

std::vector<std::pair<QString, int16_t>> BowlerHistoryEntries(bool separate)
{
    // Goes through the master record of each person, so RecNo and the bowler record buffer are
    // left on the last one read. Slots with a blank name are left out.
    std::vector<std::pair<QString, int16_t>> entries;
    auto add = [&](const WeekRow& row, const QString& mark) {
        RecNo = plat::TruncInteger(row[0]);
        GetBowlerRec();
        if (!BowlerName.trimmed().isEmpty())
            entries.emplace_back((separate ? mark : QString()) + BowlerNameLastFirst, RecNo);
    };
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    const int subs = std::clamp<int>(NumSubs, 0, kMaxSubs);
    for (int t = 1; t <= teams; ++t)
        for (int p = 1; p <= positions; ++p)
            add(BowlerWeek[p][t], QStringLiteral(" "));
    // Only subs with status 0 are offered; hidden and deleted ones are not.
    for (int s = 1; s <= subs; ++s)
        if (SubWeek[s][kSubStatus] == 0)
            add(SubWeek[s], QStringLiteral("<S>"));
    return entries;
}

// The search leaves RecNo and the row indexes set to its hit, and a team index above 0 tells a
// roster slot from a sub row. The pointer returned refers to the week now in memory and is stale
// once another week is loaded.
FoundEntry FindBowlerEntry(int16_t recNo)
{
    RecNo = recNo;
    FindBowler();
    if (RecFound == 0)
        return {};
    if (TeamIdx > 0)
        return {&BowlerWeek[BowlerIdx][TeamIdx], false};
    return {&SubWeek[SubIdx], true};
}

void ListBowlerRow(plat::Grid& grid, int row, const WeekRow& v, bool sub)
{
    listGames(grid, row, v);
    setNumber(grid, row, kHistPinsCol, v[kPins]);
    setNumber(grid, row, kHistGamesCol, v[kGames]);
    grid.setTextMatrix(row, kHistCurAvgCol, averageText(v[kCurAvg], sub));
    grid.setTextMatrix(row, kHistWonCol, plat::Format(v[kWon], u"###.0"));
    grid.setTextMatrix(row, kHistLostCol, plat::Format(v[kLost], u"###.0"));
    setNumber(grid, row, kHistBookCol, v[kBook]);
    // A kept average holds up to and including the limit: with KeepAvgGames at 9, a row of 9 games
    // shows "Keep" and one of 10 "Calculate". The word is settled at listing time and
    // ComputeNewAverage obeys it, so a later change of the game count does not switch it.
    const bool keep = v[kAvgMode] == 2 && v[kGames] <= LeagueConst.KeepAvgGames;
    grid.setTextMatrix(row, kHistCalcCol, keep ? QStringLiteral("Keep") : QStringLiteral("Calculate"));
    setNumber(grid, row, kHistPriorHcpCol, v[kPriorHcp]);
    setNumber(grid, row, kHistCurHcpCol, v[kCurHcp]);
    setNumber(grid, row, kHistPriorAvgCol, v[kPriorAvg]);
}

// Values without a column, among them the record number and the average mode, are not touched and
// keep what the loaded week holds.
void StuffBowlerRow(const plat::Grid& grid, int row, WeekRow& v)
{
    auto cell = [&](int col) { return static_cast<float>(CellValue(grid, row, col)); };
    for (int c = 1; c <= 6; ++c)
        v[size_t(kGame1 + c - 1)] = cell(c);
    v[kSeries] = cell(kHistSeriesCol);
    v[kPins] = cell(kHistPinsCol);
    v[kGames] = cell(kHistGamesCol);
    v[kCurAvg] = cell(kHistCurAvgCol);
    v[kWon] = cell(kHistWonCol);
    v[kLost] = cell(kHistLostCol);
    v[kBook] = cell(kHistBookCol);
    v[kPriorHcp] = cell(kHistPriorHcpCol);
    v[kCurHcp] = cell(kHistCurHcpCol);
    v[kPriorAvg] = cell(kHistPriorAvgCol);
}

// Returns a copy, so the computations that start from it cannot alter the week or the table's
// remembered row.
AverageWork BowlerAverageWork(const SeasonHistory& history, int16_t recNo)
{
    const FoundEntry found = FindBowlerEntry(recNo);
    if (found.row)
        return {*found.row, found.sub};
    return {history.lastListed, history.lastListedSub};
}

// Runs the average routine twice on a copy of the base row: first with the totals before the
// night, which gives the prior handicap, then with the totals after it, which gives the current
// average and handicap. A row marked "Keep" is left as it is.
void ComputeNewAverage(SeasonHistory& h, int row, const AverageWork& base)
{
    plat::Grid& g = h.grid;
    if (g.TextMatrix(row, kHistCalcCol) == QLatin1String("Keep"))
        return;
    const int n = gamesAboveZero(g, row);
    WeekRow work = base.row;
    const float pins = float(CellValue(g, row, kHistPinsCol));
    const float games = float(CellValue(g, row, kHistGamesCol));
    const float series = float(CellValue(g, row, kHistSeriesCol));
    const int above = RowAbove(h, row);
    // The first week has no row above, so the totals before the night are found by taking the
    // night off: 1470 pins in 12 games with a series of 470 in three games become 1000 pins in 9.
    // If the series is the whole total, or the base row already has this total, the figures are
    // used as they stand.
    if (row == h.FirstWeekRow || above < 0) {
        if (work[kPins] == pins || pins - series == 0) {
            work[kPins] = pins;
            work[kGames] = games;
        } else {
            work[kPins] = pins - series;
            work[kGames] = games - float(n);
        }
        work[kPriorAvg] = 0;
    } else {
        // Later weeks start from the row above, whose current average becomes this week's prior
        // average. It must therefore have been recomputed already.
        work[kPins] = float(CellValue(g, above, kHistPinsCol));
        work[kGames] = float(CellValue(g, above, kHistGamesCol));
        work[kPriorAvg] = float(CellValue(g, above, kHistCurAvgCol));
    }
    computeOn(work, base.sub);
    setNumber(g, row, kHistPriorHcpCol, work[kPriorHcp]);
    // The work row keeps what the first pass left in it; only pins and games are replaced for the
    // second pass.
    work[kPins] = pins;
    work[kGames] = games;
    computeOn(work, base.sub);
    setNumber(g, row, kHistCurAvgCol, work[kCurAvg]);
    setNumber(g, row, kHistCurHcpCol, work[kCurHcp]);
    setNumber(g, row, kHistPriorAvgCol, work[kPriorAvg]);
}

// The steps hold references to the edit and the work row, which is sound because CarryForward runs
// them before this call returns.
int CommitBowlerCell(SeasonHistory& h, int row, int col, const QString& typed, bool manual, const AverageWork& work)
{
    const CarryEdit edit = commitTyped(h, row, col, typed);
    if (manual)
        return -1;
    std::function<void(int)> step;
    if (col >= kHistGame1Col && col <= 6) {
        // The order matters: the series feeds the pins total, and the average needs the final pins
        // and games of its row as well as those of the row above.
        step = [&](int r) {
            ComputeSeries(h, r, kHistSeriesCol, kHistPinsCol);
            ComputeTotalPins(h, r, kHistPinsCol, kHistSeriesCol);
            ComputeGamesBowled(h, r, kHistGamesCol, edit);
            ReComputeGamesBowled(h, r, kHistGamesCol, edit);
            ComputeNewAverage(h, r, work);
        };
    } else if (col == kHistPinsCol) {
        step = [&](int r) {
            ComputeTotalPins(h, r, kHistPinsCol, kHistSeriesCol);
            ReComputeGamesBowled(h, r, kHistGamesCol, edit);
            ComputeNewAverage(h, r, work);
        };
    } else if (col == kHistGamesCol) {
        step = [&](int r) {
            ReComputeGamesBowled(h, r, kHistGamesCol, edit);
            ComputeNewAverage(h, r, work);
        };
    } else if (col == kHistWonCol) {
        step = [&](int r) { UpdateWins(h, r, kHistWonCol, edit); };
    } else if (col == kHistLostCol) {
        step = [&](int r) { UpdateLosses(h, r, kHistLostCol, edit); };
    } else if (col == kHistBookCol) {
        step = [&](int r) { UpdateBookAvg(h, r, kHistBookCol, edit); };
    } else {
        // The remaining columns, such as the series or the current average, take the typed text
        // and nothing else follows from it.
        return -1;
    }
    return CarryForward(h, row, step);
}

// ---- A team's table ----

namespace {

// Values of a team row.
enum : int {
    // From value 9 on, a team row is laid out differently from a bowler's row, so the two sets of
    // constants must not be mixed.
    kTeamSeries = 9,
    kTeamPinsS = 10,
    kTeamPinsH = 11,
    kTeamWonYear = 12,
    kTeamLostYear = 13,
    kTeamWonCur = 14,
    kTeamLostCur = 15,
    kTeamPeterson = 16,
    kTeamGames = 17,
};

// Column by column, the team row's value it lists and writes back.
struct TeamColumn {
    int col;
    int value;
    bool tenths; // shown "###.0"
};
// Listing and write-back both run through this one table, so a column added here is shown and
// stored alike.
constexpr TeamColumn kTeamColumns[] = {
    {kTeamSeriesCol, kTeamSeries, false},   {kTeamPinsSCol, kTeamPinsS, false},
    {kTeamPinsHCol, kTeamPinsH, false},     {kTeamWonCurCol, kTeamWonCur, true},
    {kTeamLostCurCol, kTeamLostCur, true},  {kTeamWonYearCol, kTeamWonYear, true},
    {kTeamLostYearCol, kTeamLostYear, true}, {kTeamPetersonCol, kTeamPeterson, false},
    {kTeamGamesCol, kTeamGames, false},
};

} // namespace

void SetTeamHistoryColumns(plat::Grid& grid)
{
    setFileAndGameColumns(grid, kTeamHistoryCols);
    // Series, Won Year and Lost Year keep the grid's default width.
    grid.setColWidth(kTeamPinsSCol, 660);
    grid.setColWidth(kTeamPinsHCol, LeagueConst.TeamHndcpType == 1 ? 0 : 660);
    grid.setColWidth(kTeamWonCurCol, 700);
    grid.setColWidth(kTeamLostCurCol, 700);
    grid.setColWidth(kTeamPetersonCol, LeagueConst.PetersonPoints != 0 ? 600 : 0);
    grid.setColWidth(kTeamGamesCol, 700);
    const char* const top[] = {"File", "Game", "Game", "Game", "Game", "Game", "Game", "Scratch",
                               "Total", "Total", "  Won", " Lost", "Won", "Lost", "Petersn.", "Games"};
    const char* const second[] = {"Name", "   1", "   2", "   3", "   4", "   5", "   6", "Series",
                                  "PinsS", "PinsH", "Current", "Current", "Year", "Year", "Points", "Bowled"};
    setHeadings(grid, top, second, kTeamHistoryCols);
}

// Teams are listed whether or not they have a name, and RecNo and the team buffer end on the last
// team.
std::vector<std::pair<QString, int16_t>> TeamHistoryEntries()
{
    std::vector<std::pair<QString, int16_t>> entries;
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    for (int t = 1; t <= teams; ++t) {
        RecNo = plat::TruncInteger(TeamWeek[size_t(t)][0]);
        GetTeamRec();
        entries.emplace_back(TeamRecBuf.TeamName, RecNo);
    }
    return entries;
}

FoundEntry FindTeamEntry(int16_t recNo)
{
    RecNo = recNo;
    FindTeamByRecNo();
    // The search result is checked against the week's own team count before it is used as an
    // index, so a leftover row past the last team is not taken for a match.
    if (TeamIdx < 1 || TeamIdx > std::clamp<int>(NumTeams, 0, kMaxTeams))
        return {};
    return {&TeamWeek[size_t(TeamIdx)], false};
}

void ListTeamRow(plat::Grid& grid, int row, const WeekRow& v, bool)
{
    listGames(grid, row, v);
    for (const TeamColumn& c : kTeamColumns) {
        // The series cell was just summed from the games; the stored value would overwrite that
        // sum.
        if (c.col == kTeamSeriesCol)
            continue;
        if (c.tenths)
            grid.setTextMatrix(row, c.col, plat::Format(v[size_t(c.value)], u"###.0"));
        else
            setNumber(grid, row, c.col, v[size_t(c.value)]);
    }
}

void StuffTeamRow(const plat::Grid& grid, int row, WeekRow& v)
{
    for (int c = 1; c <= 6; ++c)
        v[size_t(kGame1 + c - 1)] = static_cast<float>(CellValue(grid, row, c));
    for (const TeamColumn& c : kTeamColumns)
        v[size_t(c.value)] = static_cast<float>(CellValue(grid, row, c.col));
}

// The handicap total cannot be rebuilt from the scratch series, so it is shifted by the edit: a
// game raised from 800 to 850 has a delta of -50 and turns 9000 into 9050, here and in each later
// row. When the total itself was typed, its row already holds the new figure and must not shift
// again.
void ComputeTotalPinsH(SeasonHistory& h, int row, const CarryEdit& edit)
{
    if (edit.col == kTeamPinsHCol && row == edit.row)
        return;
    setNumber(h.grid, row, kTeamPinsHCol, std::max(CellValue(h.grid, row, kTeamPinsHCol) - edit.delta, 0.0));
}

int CommitTeamCell(SeasonHistory& h, int row, int col, const QString& typed, bool manual)
{
    const CarryEdit edit = commitTyped(h, row, col, typed);
    if (manual)
        return -1;
    std::function<void(int)> step;
    if (col >= kTeamGame1Col && col <= 6) {
        // The same order as for a bowler: series before scratch total, and the edited row's game
        // count before the later rows build on it.
        step = [&](int r) {
            ComputeSeries(h, r, kTeamSeriesCol, kTeamPinsSCol);
            ComputeTotalPins(h, r, kTeamPinsSCol, kTeamSeriesCol);
            ComputeTotalPinsH(h, r, edit);
            ComputeGamesBowled(h, r, kTeamGamesCol, edit);
            ReComputeGamesBowled(h, r, kTeamGamesCol, edit);
        };
    } else if (col == kTeamPinsSCol) {
        step = [&](int r) {
            ComputeTotalPins(h, r, kTeamPinsSCol, kTeamSeriesCol);
            ReComputeGamesBowled(h, r, kTeamGamesCol, edit);
        };
    } else if (col == kTeamPinsHCol) {
        step = [&](int r) { ComputeTotalPinsH(h, r, edit); };
    } else if (col >= kTeamWonCurCol && col <= kTeamPetersonCol) {
        // The five columns from current wins to Peterson points share one rule, so team losses,
        // unlike a bowler's, also show "0" for a value of 0 or less.
        step = [&](int r) { UpdateWins(h, r, col, edit); };
    } else if (col == kTeamGamesCol) {
        step = [&](int r) { ReComputeGamesBowled(h, r, kTeamGamesCol, edit); };
    } else {
        return -1;
    }
    return CarryForward(h, row, step);
}

} // namespace roster
