// The team grid as data: fill, column rules, recalculation and write-back.
#include "roster/TeamGrid.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/Win1252.h"

#include <QRegularExpression>

#include <array>

namespace roster {

namespace {

// Each entry of kColumns describes the grid column equal to its index, and the fill, the key
// filter, the status line and the write-back all look columns up there. Column numbers also stand
// as literals in columnWidth, TeamColumnIsPoints and StuffGrid1, so inserting or moving an entry
// means changing those too.
struct Column {
    const char* head1;
    const char* head2;
    // Index into a team's WeekRow, used for both reading and writing back. It does not follow the
    // column order: column 12 holds value 34, column 13 value 14.
    int value;   // week value, -1 none
    int maxLen;  // 0: not edited
    bool points; // digits and "." accepted
    const char* status;
};

// Columns 0 to 29; 30 to 45 are empty and hidden.
constexpr std::array<Column, 30> kColumns {{
    {"", "Rec", -1, 0, false, ""},
    {"", "Team Name", -1, kTeamNameLength, false, "Enter or edit the team name"},
    {"", "", -1, 0, false, ""},
    {"Game", "   1", 3, 4, false, "Game 1 = First game bowled"},
    {"Game", "   2", 4, 4, false, "Game 2 = Second game bowled"},
    {"Game", "   3", 5, 4, false, "Game 3 = Third game bowled"},
    {"Game", "   4", 6, 4, false, "Game 4 = Fourth game bowled"},
    {"Game", "   5", 7, 4, false, "Game 5 = Fifth game bowled"},
    {"Game", "   6", 8, 4, false, "Game 6 = Sixth game bowled"},
    {"Scr.", "Ser.", 9, 5, false, "Scr. Series = Scratch Series, Total of all games this session"},
    {" Total", " PinsS", 10, 6, false, "Total PinsS = Total pins scratch for the year"},
    {" Total", " PinsH", 11, 6, false, "Total PinsH = Total pins with handicap for the year"},
    {"  Won", " Today", 34, 5, true, "Won Today = Number of games or points won today"},
    {"  Won", "Current", 14, 5, true, "Won Current = Current games or points won for this half or quarter"},
    {" Lost", "Current", 15, 5, true, "Lost Current = Current games or points lost for this half or quarter"},
    {" Won", " Year", 12, 5, true, "Won Year = Games or points won for the year"},
    {" Lost", " Year", 13, 5, true, "Lost Year = Games or points lost for the year"},
    {"Petersn.", "Points", 16, 5, true, "Peterson Points = Peterson Points"},
    {"Games", "Bowled", 17, 3, false, "Games Bowled = The total number of games the team has bowled"},
    {"  High", "GameS", 18, 5, false, "High GameS = High game scratch "},
    {"  High", "GameH", 19, 5, false, "High GameH = High game with handicap"},
    {" High", "Ser. S", 20, 5, false, "High SeriesS = High series scratch "},
    {" High", "Ser. H", 21, 5, false, "High SeriesH = High series with handicap "},
    {" Div", "0 - 9", 22, 5, false, "Div = Divisions (0 through 9)"},
    {"Hndcp", "Game1", 23, 4, false, "Hndcp Game1 = Team handicap used for game 1"},
    {"Hndcp", "Game2", 24, 4, false, "Hndcp Game2 = Team handicap used for game 2"},
    {"Hndcp", "Game3", 25, 4, false, "Hndcp Game3 = Team handicap used for game 3"},
    {"Hndcp", "Game4", 26, 4, false, "Hndcp Game4 = Team handicap used for game 4"},
    {"Hndcp", "Game5", 27, 4, false, "Hndcp Game5 = Team handicap used for game 5"},
    {"Hndcp", "Game6", 28, 4, false, "Hndcp Game6 = Team handicap used for game 6"},
}};

// Null for a column outside the table, such as the hidden 30 to 45; each caller turns that into
// its own neutral answer (-1, 0, false or empty text).
const Column* column(int col)
{
    return col >= 0 && col < static_cast<int>(kColumns.size()) ? &kColumns[static_cast<size_t>(col)] : nullptr;
}

// A width of 0 hides a column, and StuffGrid1 finds the last shown column from these widths.
int columnWidth(int col)
{
    const int games = LeagueConst.GamesPerSession;
    if (col == 0)
        return 420;
    if (col == 1)
        return 3000;
    // With 3 games per session, column 5 needs 5 - 3 + 1 = 3 games and is shown, while column 6
    // needs 4 and is hidden.
    if (col >= kFirstGameCol && col <= kLastGameCol)
        return games >= col - kFirstGameCol + 1 ? 600 : 0;
    if (col == kSeriesCol || col == kDivisionCol)
        return 525;
    if (col == kPinsSCol || col == kPinsHCol)
        return 800;
    if (col == 17)
        return LeagueConst.PetersonPoints != 0 ? 800 : 0;
    if (col >= 24 && col <= 29)
        return games >= col - 23 ? 700 : 0;
    // This range also spans column 17, so the Peterson test above has to come first or that column
    // could not be hidden.
    if (col >= 12 && col <= 22)
        return 700;
    return 0;
}

float cellNumber(const QString& text)
{
    return static_cast<float>(plat::Val(text));
}

} // namespace

QString CellText(float value)
{
    QString text = plat::Str(value).trimmed();
    // A fraction may come without its leading zero: ".5" becomes "0.5" and "-.5" becomes "-0.5".
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    else if (text.startsWith(QLatin1String("-.")))
        text.insert(1, u'0');
    return text;
}

// Stricter than plat::Val, which takes the leading number of a text: "12.", ".5" and "1e3" pass,
// while "12a" and an empty cell do not.
bool IsNumberText(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    return number.match(text).hasMatch();
}

QString PointsText(const QString& cellText)
{
    return plat::Format(cellNumber(cellText), "###.0");
}

TeamGridFill StuffGrid1(plat::Grid& grid)
{
    TeamGridFill fill;
    grid.setSize(NumTeams + kTeamHeadingRows, kTeamGridCols);
    grid.setFixedRows(kTeamHeadingRows);
    for (int col = 0; col < kTeamGridCols; ++col) {
        grid.setColWidth(col, columnWidth(col));
        if (grid.ColWidth(col) > 0)
            fill.LastTeamCol = col;
    }
    // Hiding these columns can move the last shown column, so it is searched again: with 3 games
    // it goes from 26 back to 23. Hidden cells are still filled below, because the write-back
    // reads them as well.
    if (LeagueConst.TeamHndcpType == 1) {
        for (int col : {11, 20, 22, 24, 25, 26, 27, 28, 29})
            grid.setColWidth(col, 0);
        for (int col = 0; col < kTeamGridCols; ++col)
            if (grid.ColWidth(col) > 0)
                fill.LastTeamCol = col;
    }
    for (int col = 0; col < kTeamGridCols; ++col) {
        const Column* c = column(col);
        grid.setTextMatrix(0, col, c ? QString::fromLatin1(c->head1) : QString());
        grid.setTextMatrix(1, col, c ? QString::fromLatin1(c->head2) : QString());
    }
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int i = 1; i <= NumTeams; ++i) {
        // Rows 0 and 1 are headings, so team 1 is in row 2; StuffGridScore1 reverses this with row
        // - 1.
        const int row = i + 1;
        const WeekRow& week = TeamWeek[static_cast<size_t>(i)];
        // RecNo selects the record for GetTeamRec, and the name is then taken from TempStr, so
        // both must be handled before the next team's turn.
        RecNo = plat::TruncInteger(week[0]);
        GetTeamRec();
        if (i == LeagueConst.BlindTeamNo) {
            fill.BlindTeamName = TempStr;
            fill.SavedBlindTeamNo = LeagueConst.BlindTeamNo;
        }
        grid.setTextMatrix(row, kTeamRecCol, plat::Format(week[0], "##"));
        grid.setTextMatrix(row, kTeamNameCol, TempStr);
        for (int col = 0; col < kTeamGridCols; ++col) {
            grid.setCellAlignment(row, col, col == kTeamNameCol ? left : right);
            const int value = TeamColumnValue(col);
            // Leaves the record number and name cells set above untouched.
            if (value < 0)
                continue;
            const float v = week[static_cast<size_t>(value)];
            grid.setTextMatrix(row, col, TeamColumnIsPoints(col) ? plat::Format(v, "###.0") : CellText(v));
        }
    }
    grid.setFixedCols(1);
    return fill;
}

int TeamColumnValue(int col)
{
    const Column* c = column(col);
    return c ? c->value : -1;
}

int TeamColumnMaxLen(int col)
{
    const Column* c = column(col);
    return c ? c->maxLen : 0;
}

bool TeamColumnIsPoints(int col)
{
    // Narrower than the points flag of the table: column 17 accepts a period too, but its cells
    // are shown through CellText.
    return col >= 12 && col <= 16;
}

QString TeamColumnStatus(int col)
{
    const Column* c = column(col);
    return c ? QString::fromLatin1(c->status) : QString();
}

bool TeamColumnAcceptsKey(int col, QChar typed)
{
    // Tested before the column lookup, so Backspace passes even for a column that is not edited.
    if (typed == QChar(8))
        return true;
    const Column* c = column(col);
    if (!c || c->maxLen == 0)
        return false;
    if (col == kTeamNameCol)
        return TakesWin1252(typed); // the name goes into "TeamRec.Tqk"
    // isDigit is also true for digits of other scripts, hence the limit to ASCII.
    if (typed.isDigit() && typed.unicode() < 128)
        return true;
    return c->points && typed == u'.';
}

bool TakesWin1252(QChar typed)
{
    // A "?" from the conversion marks a character the code page lacks, so a typed "?" has to be
    // let through by its own test.
    return typed.unicode() >= 32 && (typed == u'?' || plat::toWin1252(typed) != '?');
}

QChar PCaseIt1(QChar typed, const QString& text, int caret)
{
    if (LeagueConst.AutoProperCase != 1)
        return typed;
    const ushort code = typed.unicode();
    if (code < 96 || code > 122)
        return typed;
    // The character before the caret decides: after "Pin " an "a" becomes "A", after "Pin" it
    // stays. The bounds tests come first because they protect the text.at call.
    if (caret <= 0 || caret > text.size() || text.at(caret - 1).unicode() < u'!')
        return QChar(static_cast<ushort>(code - 32));
    return typed;
}

void CalcTeamSeries(plat::Grid& grid)
{
    CalcTeamSeries(grid, grid.Row(), grid.Col());
}

void CalcTeamSeries(plat::Grid& grid, int row, int col)
{
    if (row < kTeamHeadingRows)
        return;
    if (col >= kFirstGameCol && col <= kLastGameCol) {
        float series = 0;
        // Only the games of the session count, and a blank or negative score adds nothing.
        for (int game = 1; game <= LeagueConst.GamesPerSession && game <= 6; ++game) {
            const float score = cellNumber(grid.TextMatrix(row, kFirstGameCol + game - 1));
            if (score > 0)
                series += score;
        }
        // The old series must be read before its cell is overwritten below. If it was 450 and is
        // now 480, pins of 9000 become 9030; a repeated call with the same scores then adds 0.
        const float oldSeries = cellNumber(grid.TextMatrix(row, kSeriesCol));
        for (int pins : {kPinsSCol, kPinsHCol})
            grid.setTextMatrix(row, pins, CellText(cellNumber(grid.TextMatrix(row, pins)) - oldSeries + series));
        grid.setTextMatrix(row, kSeriesCol, CellText(series));
    } else if (TeamColumnIsPoints(col)) {
        grid.setTextMatrix(row, col, PointsText(grid.TextMatrix(row, col)));
    }
}

// Finds the row by record number rather than by position. The result 0 can mean "none" because row
// 0 is a heading.
int BlindTeamRow(const plat::Grid& grid)
{
    const int blind = LeagueConst.BlindTeamNo;
    if (blind < 1 || blind > NumTeams)
        return 0;
    const float recNo = TeamWeek[static_cast<size_t>(blind)][0];
    // Without the number test a blank cell would read as 0 and could match a record number of 0.
    for (int row = kTeamHeadingRows; row < grid.Rows(); ++row)
        if (IsNumberText(grid.TextMatrix(row, kTeamRecCol)) && cellNumber(grid.TextMatrix(row, kTeamRecCol)) == recNo)
            return row;
    return 0;
}

bool BlindTeamRenamed(const plat::Grid& grid, const QString& blindTeamName)
{
    const int row = BlindTeamRow(grid);
    // Without a blind team row the answer is false, so no rename is reported.
    return row > 0 && grid.TextMatrix(row, kTeamNameCol) != blindTeamName;
}

void StuffGridScore1(const plat::Grid& grid)
{
    // "TeamRec.Tqk" read once and replaced once for the whole grid, not once per team.
    MasterRecordsInMemory records;
    for (int row = kTeamHeadingRows; row < grid.Rows(); ++row) {
        const QString recText = grid.TextMatrix(row, kTeamRecCol);
        // A row without a record number of at least 1 skips only the name; its values are still
        // written to TeamWeek below.
        if (IsNumberText(recText) && cellNumber(recText) >= 1) {
            RecNo = plat::TruncInteger(cellNumber(recText));
            // The record is read first so that its other fields survive the put; when the read
            // fails, nothing is put.
            if (GetTeamRec()) {
                TeamRecBuf.TeamName = grid.TextMatrix(row, kTeamNameCol).left(kTeamNameLength).leftJustified(kTeamNameLength);
                PutTeamRec();
            }
        }
        const int team = row - 1;
        // Keeps the index inside the teams TeamWeek is used for, whatever number of rows the grid
        // has.
        if (team < 1 || team > kMaxTeams)
            continue;
        WeekRow& week = TeamWeek[static_cast<size_t>(team)];
        for (int col = 0; col < kTeamGridCols; ++col) {
            const int value = TeamColumnValue(col);
            // Skips value 0 as well as -1, so no column mapping can overwrite the record number.
            if (value < 1)
                continue;
            const QString text = grid.TextMatrix(row, col);
            if (IsNumberText(text))
                week[static_cast<size_t>(value)] = cellNumber(text);
            else if (col >= kFirstGameCol && col <= kLastGameCol && text.trimmed().isEmpty())
                week[static_cast<size_t>(value)] = 0;
        }
    }
}

} // namespace roster
