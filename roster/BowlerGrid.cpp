// The bowler and sub grid as data: fill, column rules, colours, recalculation and write-back.
#include "roster/BowlerGrid.h"

#include "core/Averages.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/OldRuntime.h"
#include "roster/Locate.h"
#include "roster/TeamGrid.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace roster {

namespace {

// What may be typed into a column; BowlerColumnAcceptsKey turns each value into its test on a
// single character.
enum class Keys { None, Any, Name, Upper, Game, Digits, Points };

// One grid column: the two heading lines, the width at fill time (0 hides it), the longest text,
// the keys taken and the status line. The position in kColumns is the grid column number, so
// entries can't be reordered without moving every column constant.
struct Column {
    const char* head1;
    const char* head2;
    int width;
    int maxLen;
    Keys keys;
    const char* status;
};

// Columns 0 to 41; 42 to 47 are empty and hidden. The threshold columns' texts are built from
// the configuration (columnHeading, BowlerColumnStatus).
constexpr std::array<Column, 42> kColumns {{
    {"", "Rec", 480, 0, Keys::None, ""},
    {"", " Bowler's Name", 2500, 0, Keys::None, "Right Click Mouse button to toggle full names to edit names"},
    {"", " First Name", 0, 16, Keys::Name, ""},
    {"", "MI", 0, 2, Keys::Name, ""},
    {"", " Last Name", 0, 21, Keys::Name, ""},
    {"", " Nickname", 0, 11, Keys::Name, ""},
    {"Jr/Sr", " III", 0, 4, Keys::Upper, ""},
    {"Game", "   1", 580, 4, Keys::Game, "Game 1 = First game bowled"},
    {"Game", "   2", 580, 4, Keys::Game, "Game 2 =  Second game bowled"},
    {"Game", "   3", 580, 4, Keys::Game, "Game 3 =  Third game bowled"},
    {"Game", "   4", 580, 4, Keys::Game, "Game 4 =  Fourth game bowled"},
    {"Game", "   5", 580, 4, Keys::Game, "Game 5 = Fifth game bowled"},
    {"Game", "   6", 580, 4, Keys::Game, "Game 6 =  Sixth game bowled"},
    {"Scr.", "Ser.", 480, 5, Keys::Digits, "Ser. Ser. = Scratch Series"},
    {"Total", "PinsS '10", 600, 5, Keys::Digits, "Total Pins = Total pins scratch for the year"},
    {"  # Of", "Games", 700, 3, Keys::Digits, "# Of Games = The total number of games the bowler or sub has bowled"},
    {"Book", "Avg.", 525, 3, Keys::Digits, "Book Avg. = Book average. This is the highest average from last year"},
    {"  Prior", "  Avg.", 700, 6, Keys::Points, "Prior Avg. = Previous average or last weeks average"},
    {"Current", "  Avg.", 700, 6, Keys::Points,
     "Bowler Avg. = Current average (Calculated from total pins divided by number of games)"},
    {"Cur.", "Hndcp", 700, 3, Keys::Digits, "Cur Cndcp = Current handicap"},
    {"Prior", "Hndcp", 700, 3, Keys::Digits, "Prior Hndcp = Previous or last weeks handicap"},
    {" High", "GameS", 700, 4, Keys::Digits, "High GameS = High game scratch"},
    {" High", "GameH", 700, 4, Keys::Digits, "High GameH = High game with handicap"},
    {" High", "Ser. S", 700, 4, Keys::Digits, "High Ser. S = High series scratch"},
    {" High", "Ser. H", 700, 4, Keys::Digits, "High Ser. H = High series with handicap"},
    {" Won ", "Today", 700, 5, Keys::Points, "Individual points or games won today"},
    {"Games", " Won", 700, 5, Keys::Points, "Games Won = Number of games/points won"},
    {"Games", " Lost", 700, 5, Keys::Points, "Games Lost = Number of games/points lost"},
    {" Div", "0 - 9", 480, 2, Keys::Digits, "Div = Class or division (Enter the division from 0 to 9)"},
    {"# Of", "", 525, 3, Keys::Digits, ""},
    {"# Of", "", 525, 3, Keys::Digits, ""},
    {"# Of", "", 525, 3, Keys::Digits, ""},
    {"# Of", "", 525, 3, Keys::Digits, ""},
    {"# Of", "", 525, 3, Keys::Digits, ""},
    {"# Of", "", 525, 3, Keys::Digits, ""},
    {" Keep", "  Avg", 700, 0, Keys::None,
     "Keep Avg = Keep averages and handicaps. (Used if you keep averages for x games (False = Calculate True = Keep)"},
    {"M/F", "Sex", 480, 0, Keys::None,
     "Sex = Gender of the bower, M = Male, F = Female (Toggle by double clicking the mouse or hit the space bar)"},
    {"Junior", "Bowler", 700, 0, Keys::None,
     "True = This is a junior bowler eligible for YABA awards. Change by double clicking the mouse or hit the space bar"},
    {"", "Pacer", 700, 0, Keys::None,
     "Pacer = Paser 0 = no, 1 = yes, (A pacer bowled with the team but didn't count, high games are ignored"},
    {"Pre", "Bowl", 700, 0, Keys::None,
     "Pre Bowl = Prebow. (This bowler bowled before the league bowled and is not eligible for high games)"},
    {"Team", "Captain", 750, 0, Keys::None, "Team Captain. True = This bowler is a team captain, false they are not"},
    {"   ABC", "& WIBC", 750, 0, Keys::None,
     "True = This bowler is an ABC and WIBC card holder and eligible for both male and female awards"},
}};

// Widths for columns 2 to 6 while the name parts are open. Their width in kColumns is 0, so a
// fresh fill starts with the parts closed.
constexpr std::array<int, 5> kNamePartWidths {1800, 340, 1800, 1500, 640};
// The columns that show a handicap or a score including one; StuffGrid2 hides them when the league
// has no handicap base.
constexpr std::array<int, 4> kHandicapCols {19, 20, 22, 24};

// Gives null for a column outside the table, such as the spare columns from 42 on, so callers test
// the result before using it.
const Column* column(int col)
{
    return col >= 0 && col < static_cast<int>(kColumns.size()) ? &kColumns[static_cast<size_t>(col)] : nullptr;
}

// The configured threshold behind a count column: 29 gives Threshold1 and 34 gives Threshold6. The
// index is col - 29, so col must be 29 to 34; callers test that range first.
int threshold(int col)
{
    const int16_t values[] = {LeagueConst.Threshold1, LeagueConst.Threshold2, LeagueConst.Threshold3,
                              LeagueConst.Threshold4, LeagueConst.Threshold5, LeagueConst.Threshold6};
    return values[col - 29];
}

float cellNumber(const QString& text)
{
    return static_cast<float>(plat::Val(text));
}

// These four texts are both what the grid shows and what the write-back compares, spaces included.
// A cell is a yes only if it equals kTrue exactly, and a man only if it equals kMale with its two
// leading spaces.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kMale = QStringLiteral("  M");
const QString kFemale = QStringLiteral("  F");

QString flag(bool on)
{
    return on ? kTrue : kFalse;
}

QColor buttonFace()
{
    // The palette belongs to the GUI application; when the program runs without one, a fixed light
    // grey stands in.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::Button);
    return QColor(240, 240, 240);
}

// FormatAverage works in place on the global TempStr, so whatever TempStr held before is lost. A
// team name that GetTeamRec left there must be used before any row is filled.
QString averageText(float value)
{
    TempStr = CellText(value);
    FormatAverage();
    return TempStr;
}

// The cells of a bowler or sub row from its week row and the master record just read.
void fillRow(plat::Grid& grid, int row, const WeekRow& week)
{
    // The name and the record fields come from globals, so GetBowlerRec must have run for this
    // same bowler just before the call.
    grid.setTextMatrix(row, kBowlerRecCol, plat::Format(week[0], "###"));
    grid.setTextMatrix(row, kBowlerNameCol, BowlerName);
    // The name parts are padded or cut to a fixed length, each one less than the column's maxLen:
    // 15 against 16 for the first name, 20 against 21 for the last.
    grid.setTextMatrix(row, 2, BowlerRecBuf.FirstName.leftJustified(15, u' ', true));
    grid.setTextMatrix(row, 3, BowlerRecBuf.MidInit.leftJustified(1, u' ', true));
    grid.setTextMatrix(row, 4, BowlerRecBuf.LastName.leftJustified(20, u' ', true));
    grid.setTextMatrix(row, 5, BowlerRecBuf.NickName.leftJustified(10, u' ', true));
    grid.setTextMatrix(row, kSuffixCol, BowlerRecBuf.Suffix.leftJustified(3, u' ', true));
    // Columns 7 to 34 take their number from the week row through BowlerColumnValue, the same
    // mapping StuffGridScore2 uses to store them again.
    for (int col = kFirstBowlerGameCol; col <= 34; ++col) {
        const float v = week[static_cast<size_t>(BowlerColumnValue(col))];
        QString text;
        if (col == kPriorAvgCol || col == kCurAvgCol)
            text = averageText(v);
        else if (col >= 25 && col <= 27)
            text = plat::Format(v, "###.0");
        else
            text = CellText(v);
        grid.setTextMatrix(row, col, text);
    }
    // The sex code packs two facts: odd is male and even female, and above 2 means junior. Code 3
    // shows as M with Junior True, code 2 as F with Junior False; code 0 shows as F.
    const float sex = week[31];
    grid.setTextMatrix(row, kKeepAvgCol, flag(week[30] == 2));
    grid.setTextMatrix(row, kSexCol, std::fmod(plat::Fix(sex), 2.0f) != 0 ? kMale : kFemale);
    grid.setTextMatrix(row, kJuniorCol, flag(sex > 2));
    grid.setTextMatrix(row, 38, flag(week[32] == 1));
    grid.setTextMatrix(row, 39, flag(week[33] == 1));
    grid.setTextMatrix(row, kCaptainCol, flag(BowlerRecBuf.Captain == 1));
    grid.setTextMatrix(row, kSanctionCol, flag(BowlerRecBuf.SanctionMember == 1));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int col = 0; col < kBowlerGridCols; ++col)
        grid.setCellAlignment(row, col, col >= kBowlerNameCol && col <= kSuffixCol ? left : right);
}

// A code outside 1 to 4 has no colour of its own, and the cell then keeps the background it has.
void colourRecord(plat::Grid& grid, int row, int code)
{
    const QColor colour = SexCodeColour(code);
    if (colour.isValid())
        grid.setCellBackColor(row, kBowlerRecCol, colour);
}

// Rebuilds the sex code from the cells: 1 or 2 for the sex, plus 2 for a junior, so a junior woman
// gives 4. Text other than kMale counts as female here, so the result is within 1 to 4.
int sexCodeOfRow(const plat::Grid& grid, int row)
{
    const bool junior = grid.TextMatrix(row, kJuniorCol) == kTrue;
    const bool man = grid.TextMatrix(row, kSexCol) == kMale;
    return (man ? 1 : 2) + (junior ? 2 : 0);
}

} // namespace

int BowlerColumnWidth(int col)
{
    // Game columns show only as far as the league bowls: with 3 games per session, columns 7 to 9
    // are 580 wide and 10 to 12 are 0.
    if (col >= kFirstBowlerGameCol && col <= kLastBowlerGameCol)
        return LeagueConst.GamesPerSession >= col - kFirstBowlerGameCol + 1 ? 580 : 0;
    const Column* c = column(col);
    return c ? c->width : 0;
}

BowlerGridFill StuffGrid2(plat::Grid& grid, bool openBlankRows)
{
    // The counts are clamped to the array limits before they size the grid or index the week
    // tables.
    BowlerGridFill fill;
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    const int subs = std::clamp<int>(NumSubs, 0, kMaxSubs);
    // A sub whose week value 34 is not 0 gets no row. This count and the fill loop further down
    // must use the same test, or the grid size and the rows written would differ.
    int activeSubs = 0;
    for (int s = 1; s <= subs; ++s)
        if (SubWeek[static_cast<size_t>(s)][34] == 0)
            ++activeSubs;
    // Each team takes a heading row plus its positions, and the subs share one heading. With 10
    // teams of 4 and 3 active subs that is 10 * 5 + 1 + 3 = 54 rows below the column headings.
    const int rows = kBowlerHeadingRows + teams * (positions + 1) + (subs > 0 ? 1 : 0) + activeSubs;
    grid.setSize(0, 0); // every cell, height and colour of an earlier fill goes
    grid.setSize(rows, kBowlerGridCols);
    grid.setFixedRows(kBowlerHeadingRows);
    for (int col = 0; col < kBowlerGridCols; ++col) {
        grid.setColWidth(col, BowlerColumnWidth(col));
        if (grid.ColWidth(col) > 0)
            fill.LastBowlerCol = col;
    }
    // This runs after the general width loop, which would otherwise show these columns again. They
    // all lie left of the last visible column, so LastBowlerCol still holds.
    if (LeagueConst.MaleHndcpBase + LeagueConst.FemaleHndcpBase + LeagueConst.JrHndcpBase == 0)
        for (int col : kHandicapCols)
            grid.setColWidth(col, 0);
    for (int col = 0; col < kBowlerGridCols; ++col) {
        const Column* c = column(col);
        grid.setTextMatrix(0, col, c ? QString::fromLatin1(c->head1) : QString());
        // The second heading line of columns 29 to 34 is the configured threshold itself,
        // replacing the empty text in the table.
        grid.setTextMatrix(1, col, col >= 29 && col <= 34 ? CellText(static_cast<float>(threshold(col)))
                                   : c                    ? QString::fromLatin1(c->head2)
                                                          : QString());
    }

    const QColor grey(192, 192, 192);
    const QColor white(255, 255, 255);
    const QColor face = buttonFace();
    const QColor cyan(192, 255, 255);
    // The text goes into columns 1 and 2 because OpenNameParts hides one while showing the other,
    // so the heading can be read either way. Column 0 stays empty, which is how BowlerRowHasRecord
    // tells a heading from a bowler.
    const auto heading = [&](int row, const QString& text) {
        grid.setTextMatrix(row, 1, text);
        grid.setTextMatrix(row, 2, text);
        for (int col = 2; col <= 46; ++col)
            grid.setCellBackColor(row, col, grey);
    };

    MasterRecordsInMemory records;
    int row = kBowlerHeadingRows;
    for (int i = 1; i <= teams; ++i) {
        // GetTeamRec works on the global RecNo and leaves the team name in TempStr, which the
        // heading uses at once.
        RecNo = plat::TruncInteger(TeamWeek[static_cast<size_t>(i)][0]);
        GetTeamRec();
        heading(row++, QStringLiteral("{%1} %2").arg(i, 2).arg(TempStr));
        // Teams alternate their background: odd numbers white, even numbers the button colour.
        const QColor back = i % 2 == 1 ? white : face;
        for (int slot = 1; slot <= positions; ++slot, ++row) {
            const WeekRow& week = BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(i)];
            RecNo = plat::TruncInteger(week[0]);
            GetBowlerRec();
            for (int col = 2; col <= 46; ++col)
                grid.setCellBackColor(row, col, back);
            grid.setCellBackColor(row, kBowlerNameCol, cyan);
            fillRow(grid, row, week);
            // fillRow has already written zeros and flags for the empty slot. Clearing them, the
            // record number above all, makes BowlerRowHasRecord reject the row, so it can't be
            // toggled or written back.
            if (RecNo == 0) // an empty slot: no record number, no values
                for (int col = kBowlerRecCol; col < kBowlerGridCols; ++col)
                    grid.setTextMatrix(row, col, col == kBowlerNameCol ? BowlerName : QString());
            else
                colourRecord(grid, row, plat::TruncInteger(week[31]));
        }
    }
    if (subs > 0) {
        heading(row++, QStringLiteral(" Subs"));
        for (int s = 1; s <= subs; ++s) {
            const WeekRow& week = SubWeek[static_cast<size_t>(s)];
            if (week[34] != 0)
                continue;
            RecNo = plat::TruncInteger(week[0]);
            GetBowlerRec();
            fillRow(grid, row, week);
            colourRecord(grid, row, plat::TruncInteger(week[31]));
            ++row;
        }
    }
    records.drop(); // only read
    grid.setFixedCols(2);
    if (!openBlankRows)
        ShowBlankRows(grid, false);
    // With no teams and no subs only the heading rows exist, so the start row is held to the last
    // row there is.
    grid.setRow(std::min(kFirstBowlerRow, grid.Rows() - 1));
    grid.setCol(kFirstBowlerGameCol);
    return fill;
}

// Opening gives only rows of height 0 the normal height and leaves other heights alone. Closing
// hides rows whose name cell is blank; team and sub headings stay because they carry text in that
// column.
void ShowBlankRows(plat::Grid& grid, bool open)
{
    for (int row = open ? 0 : kFirstBowlerRow; row < grid.Rows(); ++row) {
        if (open) {
            if (grid.RowHeight(row) == 0)
                grid.setRowHeight(row, kBlankRowHeight);
        } else if (grid.TextMatrix(row, kBowlerNameCol).trimmed().isEmpty()) {
            grid.setRowHeight(row, 0);
        }
    }
}

// Maps a grid column to its place in a WeekRow, for both fill and write-back. Column 25 breaks the
// run: 24 gives 20, 25 gives 40 and 26 gives 21. Other columns give -1, which must not be used as
// an index.
int BowlerColumnValue(int col)
{
    if (col >= kFirstBowlerGameCol && col <= 24)
        return col - 4; // games 3-8, series 9, pins 10, games 11, book 12, averages, handicaps, highs
    if (col == 25)
        return 40;
    if (col >= 26 && col <= 34)
        return col - 5; // won 21, lost 22, division 23, counts 24-29
    return -1;
}

int BowlerColumnMaxLen(int col)
{
    const Column* c = column(col);
    return c ? c->maxLen : 0;
}

bool BowlerColumnAcceptsKey(int col, QChar typed)
{
    // Character 8 is backspace; it is let through for every column, before the column's own rule
    // applies.
    if (typed == QChar(8))
        return true;
    const Column* c = column(col);
    // isDigit also accepts digits of other scripts, so the code limit narrows it to 0 to 9.
    const bool digit = typed.isDigit() && typed.unicode() < 128;
    switch (c ? c->keys : Keys::None) {
    case Keys::Name:
    case Keys::Upper: return TakesWin1252(typed);
    case Keys::Game: return digit || typed == u'-';
    case Keys::Digits: return digit;
    case Keys::Points: return digit || typed == u'.';
    case Keys::Any:
    case Keys::None: break;
    }
    return false;
}

QString BowlerColumnStatus(int col)
{
    if (col >= 29 && col <= 34) {
        const QString t = CellText(static_cast<float>(threshold(col)));
        // Thresholds in columns 29 and 30 count games, those in 31 to 34 count series. A threshold
        // of 200 in column 29 reads "# Of 200 = Number of 200 games bowled".
        return QStringLiteral("# Of ") + t + QStringLiteral(" = Number of ") + t
             + (col <= 30 ? QStringLiteral(" games bowled") : QStringLiteral(" series bowled"));
    }
    const Column* c = column(col);
    return c ? QString::fromLatin1(c->status) : QString();
}

bool BowlerColumnToggles(int col)
{
    return col >= kKeepAvgCol && col <= kSanctionCol;
}

// Team headings, the sub heading and empty slots all have a blank record number, so this one test
// keeps editing and write-back to real bowlers.
bool BowlerRowHasRecord(const plat::Grid& grid, int row)
{
    return row >= kBowlerHeadingRows && !grid.TextMatrix(row, kBowlerRecCol).trimmed().isEmpty();
}

QColor SexCodeColour(int code)
{
    switch (code) {
    case 1: return QColor(0, 255, 255);
    case 2: return QColor(255, 192, 255);
    case 3: return QColor(0, 192, 192);
    case 4: return QColor(255, 0, 255);
    default: return {};
    }
}

// Swaps the single name column for the five part columns and back. The closed width 2500 repeats
// the one in kColumns and has to change with it.
void OpenNameParts(plat::Grid& grid, bool open)
{
    grid.setColWidth(kBowlerNameCol, open ? 0 : 2500);
    for (int i = 0; i < 5; ++i)
        grid.setColWidth(kFirstNamePartCol + i, open ? kNamePartWidths[static_cast<size_t>(i)] : 0);
}

// Returns true only if the cell changed; a column that doesn't toggle or a row without a record is
// left as it is. Text other than the exact yes or male value turns into that value.
bool ToggleBowlerCell(plat::Grid& grid, int row, int col)
{
    if (!BowlerColumnToggles(col) || !BowlerRowHasRecord(grid, row))
        return false;
    const QString text = grid.TextMatrix(row, col);
    if (col == kSexCol)
        grid.setTextMatrix(row, col, text != kMale ? kMale : kFemale);
    else
        grid.setTextMatrix(row, col, flag(text != kTrue));
    // The record number's colour shows sex and junior status together, so a change to either one
    // recolours it, from the cells already updated above.
    if (col == kSexCol || col == kJuniorCol)
        grid.setCellBackColor(row, kBowlerRecCol, SexCodeColour(sexCodeOfRow(grid, row)));
    return true;
}

void ColourBowlerRow(plat::Grid& grid, int row)
{
    grid.setCellBackColor(row, kBowlerRecCol, SexCodeColour(sexCodeOfRow(grid, row)));
}

// Settings 2 and 3 both give two decimals, so 187.5 becomes 187.50, while 1 gives one decimal.
// Under any other setting the typed text is returned untouched.
QString AverageCellText(const QString& typed)
{
    switch (LeagueConst.AvgDecimals) {
    case 1: return plat::Format(cellNumber(typed), "###.0");
    case 2:
    case 3: return plat::Format(cellNumber(typed), "###.00");
    default: return typed;
    }
}

QChar PCaseIt2(QChar typed, const QString& text, int caret)
{
    return PCaseIt1(typed, text, caret);
}

// Run after a cell edit: a game score renews the series and the total pins, and a won or lost
// figure is set to one decimal. If the row has a record number, the average in `page` is then
// worked out again.
void CalcSeriesBowler(plat::Grid& grid, int row, int col, BowlerPageFigures& page)
{
    if (row < kBowlerHeadingRows)
        return;
    if (col >= kFirstBowlerGameCol && col <= kLastBowlerGameCol) {
        // The old series must be read before it is overwritten, because the total pins already
        // contain it. With 5000 pins, an old series of 450 and a new one of 480, the total becomes
        // 5000 - 450 + 480 = 5030.
        const float oldSeries = cellNumber(grid.TextMatrix(row, kBowlerSeriesCol));
        const float oldPins = cellNumber(grid.TextMatrix(row, kBowlerPinsCol));
        float series = 0;
        for (int game = 1; game <= LeagueConst.GamesPerSession && game <= 6; ++game) {
            const float score = cellNumber(grid.TextMatrix(row, kFirstBowlerGameCol + game - 1));
            // Only scores above 0 add to the series, so a score typed with a minus sign stays in
            // its cell without counting.
            if (score > 0)
                series += score;
        }
        grid.setTextMatrix(row, kBowlerSeriesCol, CellText(series));
        grid.setTextMatrix(row, kBowlerPinsCol, CellText(oldPins - oldSeries + series));
    } else if (col >= 25 && col <= 27) {
        grid.setTextMatrix(row, col, plat::Format(cellNumber(grid.TextMatrix(row, col)), "###.0"));
    }
    const float recNo = cellNumber(grid.TextMatrix(row, kBowlerRecCol));
    if (recNo > 0) {
        // CalcTempBowlerAvg takes its bowler from the global RecNo, not from a parameter.
        RecNo = plat::TruncInteger(recNo);
        CalcTempBowlerAvg(page);
    }
}

// The counterpart of CalcSeriesBowler for the single bowler page: it works on the page's texts and
// leaves the grid alone.
void CalcBowlerSeries(BowlerPageFigures& page)
{
    // The pins from before this series, taken while the page still holds the old one. If either
    // text is not a number this is 0, and the total pins then equal the new series.
    const float difference = IsNumberText(page.Pins) && IsNumberText(page.Series)
                                 ? cellNumber(page.Pins) - cellNumber(page.Series)
                                 : 0.0f;
    float series = 0;
    for (int game = 1; game <= LeagueConst.GamesPerSession && game <= 6; ++game) {
        const float score = cellNumber(page.Games[static_cast<size_t>(game - 1)]);
        if (score > 0)
            series += score;
    }
    page.Series = CellText(series);
    page.Pins = CellText(difference + series);
    const float recNo = cellNumber(page.RecNoLabel);
    if (recNo > 0) {
        RecNo = plat::TruncInteger(recNo);
        CalcTempBowlerAvg(page);
    }
}

// Works out average and handicap from the page's figures by lending them to the bowler's week row,
// since the compute functions work on that row. RecNo must be set by the caller; if it matches no
// bowler or sub, the page stays as it was.
void CalcTempBowlerAvg(BowlerPageFigures& page)
{
    if (RecNo <= 0)
        return;
    // Sets the global indexes for RecNo. A TeamIdx above 0 means a team bowler; otherwise SubIdx
    // must lie within both the number of subs and the array.
    LocateBowlerOrSub();
    const bool bowler = TeamIdx > 0;
    if (!bowler && (SubIdx < 1 || SubIdx > NumSubs || SubIdx > kMaxSubs))
        return;
    WeekRow& row = bowler ? BowlerWeek[static_cast<size_t>(BowlerIdx)][static_cast<size_t>(TeamIdx)]
                          : SubWeek[static_cast<size_t>(SubIdx)];
    // Both copies are taken before the row is touched: the row for restoring at the end, and
    // DataChanged so that a mere preview doesn't alter the file's changed state.
    const WeekRow saved = row;
    const int16_t changed = DataChanged;
    row[10] = cellNumber(page.Pins);
    row[14] = cellNumber(page.CurAvg);
    row[11] = plat::CInt(cellNumber(page.GamesBowled));
    row[15] = plat::CInt(cellNumber(page.CurHndcp));
    if (bowler)
        ComputeBowlerAverage();
    else
        ComputeSubAverage();
    DataChanged = changed;
    ShowFileSaved();
    // The results must be read before the row is restored, since `row` is a reference into the
    // week table.
    page.CurAvg = averageText(row[14]);
    page.CurHndcp = CellText(row[15]);
    // The computation only shows its result: the week row stays as the grid's write-back left it.
    row = saved;
}

// Writes the grid back to the week tables and, where needed, to the bowler records. Rows are
// matched by record number, not by position, so the grid's order doesn't matter. The name columns
// are not read here.
void StuffGridScore2(const plat::Grid& grid)
{
    MasterRecordsInMemory records;
    for (int gridRow = kFirstBowlerRow; gridRow < grid.Rows(); ++gridRow) {
        if (!BowlerRowHasRecord(grid, gridRow))
            continue;
        RecNo = plat::TruncInteger(cellNumber(grid.TextMatrix(gridRow, kBowlerRecCol)));
        LocateBowlerOrSub();
        const bool bowler = TeamIdx > 0;
        if (!bowler && (SubIdx < 1 || SubIdx > NumSubs || SubIdx > kMaxSubs))
            continue;
        WeekRow& week = bowler ? BowlerWeek[static_cast<size_t>(BowlerIdx)][static_cast<size_t>(TeamIdx)]
                               : SubWeek[static_cast<size_t>(SubIdx)];
        // Loads the whole record first, because PutBowlerRec below stores the buffer and only
        // three of its fields are set from the grid.
        GetBowlerRec();
        for (int col = kFirstBowlerGameCol; col <= 34; ++col) {
            float v = cellNumber(grid.TextMatrix(gridRow, col));
            // The book average is kept as a whole number with the fraction cut off, so 187.6 is
            // stored as 187.
            if (col == kBookAvgCol)
                v = plat::Fix(v);
            week[static_cast<size_t>(BowlerColumnValue(col))] = v;
        }
        week[30] = grid.TextMatrix(gridRow, kKeepAvgCol) == kTrue ? 2 : 1;
        const QString sex = grid.TextMatrix(gridRow, kSexCol);
        // The reverse of fillRow: M gives 1, F gives 2 and a junior adds 2, so a junior man is
        // stored as 3. A cell with neither text counts as 0 before the junior part.
        float code = sex == kMale ? 1 : sex == kFemale ? 2 : 0;
        if (grid.TextMatrix(gridRow, kJuniorCol) == kTrue)
            code += 2;
        week[31] = code;
        week[32] = grid.TextMatrix(gridRow, 38) == kTrue ? 1 : 0;
        week[33] = grid.TextMatrix(gridRow, 39) == kTrue ? 1 : 0;

        const int16_t captain = grid.TextMatrix(gridRow, kCaptainCol) == kTrue ? 1 : 0;
        const int16_t sanction = grid.TextMatrix(gridRow, kSanctionCol) == kTrue ? 1 : 0;
        const int16_t sexCode = static_cast<int16_t>(code);
        // The record is put back only if one of the three values differs, so an unchanged bowler
        // causes no write.
        if (BowlerRecBuf.Captain != captain || BowlerRecBuf.SexCode != sexCode || BowlerRecBuf.SanctionMember != sanction) {
            BowlerRecBuf.Captain = captain;
            BowlerRecBuf.SexCode = sexCode;
            BowlerRecBuf.SanctionMember = sanction;
            PutBowlerRec();
        }
    }
    // Ends the pass over the in-memory records with commit, where StuffGrid2, which only reads,
    // uses drop.
    records.commit();
}

} // namespace roster
