/*
 * Works out what each team, bowler and substitute is to be paid from the prize fund, in a grid
 * whose cells are text and whose sums are done in Currency. OpenPrizeFund reads the settings,
 * builds the rows from the week tables and lays the saved amounts over them. After an edit
 * ComputeColumns refigures the rows and ComputeGrandTotal adds up the visible ones. Hiding sets a
 * width or height to 0 and keeps the contents, so the same flags steer the display, the totals and
 * the cursor. Two files in the league folder carry the state between sessions, one for settings
 * and one for amounts.
 */
#include "finance/PrizeFund.h"

#include "core/FileMessages.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/ItemReader.h"
#include "platform/OldRuntime.h"
#include "platform/TextWriter.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <limits>

namespace {

// Week row values read here.
enum : int {
    kRecNo = 0,
    kTeamSeasonWon = 12,
    kTeamSeasonLost = 13,
    kTeamWon = 14,
    kTeamLost = 15,
    kBowlerWon = 21,
    kBowlerLost = 22,
    kSubStatus = 34,
};

// Team and substitute names get a background colour; bowler rows keep the grid's own.
const QColor kTeamColour(0, 255, 255);
const QColor kSubColour(0, 255, 0);

// The headings of the format string; each column is as wide as its heading.
constexpr std::array<const char16_t*, kPrizeCols> kHeadings = {
    u"Name                       ", u" Wins ", u"Per Win ", u"Losses ", u"Per Loss", u" Place $",
    u"High Gm/Ser", u"Amt Owed", u" Total Amt"};
// The blanks in a heading count towards the width: " Wins " has 6 characters, so 6 x 90 + 120 =
// 660 twips. Trimming the table above would narrow the columns.
constexpr int kTwipsPerHeadingChar = 90;
constexpr int kColumnMargin = 120;

const QString kSettingsFile = QStringLiteral("Prize.Tqk");
const QString kWorkingFile = QStringLiteral("Prize.$$$");

QString folderPath(const QString& name)
{
    // An existing file keeps the path findFile reports; a missing one gets a plain path in the
    // current folder, so that a first save can create it.
    const QString found = plat::findFile(QDir::currentPath(), name);
    return found.isEmpty() ? QDir(QDir::currentPath()).filePath(name) : found;
}

plat::Currency cellAmount(const plat::Grid& grid, int row, int col)
{
    return plat::Currency::fromText(grid.TextMatrix(row, col));
}

void recomputeRow(PrizeFundModel& m, int row)
{
    const plat::Grid& g = m.Grid;
    plat::Currency total;
    if (m.colVisible(kPrizeWins))
        total += PrizeProduct(cellAmount(g, row, kPrizeWins), cellAmount(g, row, kPrizePerWin));
    if (m.colVisible(kPrizeLosses))
        total += PrizeProduct(cellAmount(g, row, kPrizeLosses), cellAmount(g, row, kPrizePerLoss));
    if (m.colVisible(kPrizePlace))
        total += cellAmount(g, row, kPrizePlace);
    if (m.colVisible(kPrizeHigh))
        total += cellAmount(g, row, kPrizeHigh);
    if (m.colVisible(kPrizeOwed))
        total -= cellAmount(g, row, kPrizeOwed);
    m.Grid.setTextMatrix(row, kPrizeTotal, plat::Format(total, "#####.00"));
}

// Grid rows and Kinds must grow together, because Kinds is looked up by grid row. The amount cells
// stay empty until an edit or the working copy fills them.
int addRow(PrizeFundModel& m, const QString& name, PrizeRowKind kind, float won, float lost)
{
    const int row = m.Grid.Rows();
    m.Grid.setSize(row + 1, kPrizeCols);
    m.Grid.setRowHeight(row, kPrizeRowHeight);
    m.Grid.setTextMatrix(row, kPrizeName, name);
    m.Grid.setTextMatrix(row, kPrizeWins, plat::Format(won, "###.0"));
    m.Grid.setTextMatrix(row, kPrizeLosses, plat::Format(lost, "###.0"));
    for (int col = 1; col < kPrizeCols; ++col)
        m.Grid.setCellAlignment(row, col, Qt::AlignRight | Qt::AlignVCenter);
    if (kind == PrizeRowKind::Team)
        m.Grid.setCellBackColor(row, kPrizeName, kTeamColour);
    else if (kind == PrizeRowKind::Sub)
        m.Grid.setCellBackColor(row, kPrizeName, kSubColour);
    m.Kinds.push_back(kind);
    return row;
}

// Width 0 is what hides a column, so the real width has to be in SavedWidths beforehand or the
// column could not be shown again.
void setColumnShown(PrizeFundModel& m, int col, bool shown)
{
    m.Grid.setColWidth(col, shown ? m.SavedWidths[static_cast<size_t>(col)] : 0);
}

// After a column was hidden the cursor leaves it to the right.
void stepOffHiddenColumn(PrizeFundModel& m)
{
    // The walk ends at the last column at the latest; that is the total, which has no hide mark.
    // The name column is left alone.
    while (m.Grid.Col() >= 1 && m.Grid.Col() < kPrizeCols - 1 && !m.colVisible(m.Grid.Col()))
        m.Grid.setCol(m.Grid.Col() + 1);
}

// A text item as the item reader takes it back: quoted (quotes doubled) when it holds a comma or
// a quote, which would otherwise cut it.
QString itemText(const QString& text)
{
    // For example, Misc, "A" is written as "Misc, ""A""" and comes back unchanged through
    // readItemText.
    if (!text.contains(u',') && !text.contains(u'"'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString readItemText(const QString& line)
{
    // An unquoted line is taken whole rather than through the item reader, so a comma in it does
    // not cut the text.
    if (line.trimmed().startsWith(u'"')) {
        plat::ItemReader reader(plat::toWin1252(line));
        QString text;
        reader.readString(text);
        return text;
    }
    return line.trimmed();
}

// The plain text form of an amount (".50" comes back as "0.5").
QString plainNumber(plat::Currency value)
{
    QString text = plat::Str(value).trimmed();
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    else if (text.startsWith(QStringLiteral("-.")))
        text.insert(1, u'0');
    return text;
}

QStringList numberItems(const QString& line)
{
    // Commas and blanks both separate items, and runs of them count once, so the padding around
    // printed numbers yields no empty items.
    QString spaced = line;
    spaced.replace(u',', u' ');
    return spaced.split(u' ', Qt::SkipEmptyParts);
}

QStringList fileLines(const QByteArray& bytes)
{
    QString text = plat::fromWin1252(bytes);
    // The order matters: CR LF becomes one line end first, or the lone-CR step would double it.
    // The empty piece after the final line end is dropped, so an empty file gives an empty list.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool writeLeagueFile(const QString& name, const QByteArray& bytes)
{
    const QString path = folderPath(name);
    QString error;
    if (plat::replaceFile(path, bytes, &error))
        return true;
    ShowNotSaved(path, error);
    return false;
}

} // namespace

// Wins x amount per win: both may hold fractions; the product is rounded to four places, halves
// to the even count, as the old runtime's Currency product.
plat::Currency PrizeProduct(plat::Currency a, plat::Currency b)
{
    // Both counts are in ten-thousandths, so their product carries the scale twice and may not fit
    // 64 bits; one division by kScale brings it back.
    const __int128 product = static_cast<__int128>(a.count()) * b.count();
    __int128 q = product / plat::Currency::kScale;
    const __int128 r = product % plat::Currency::kScale;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    // Twice the remainder is compared with the scale to find halves exactly. 0.5 x 0.0003 is 1.5
    // counts and goes to 2, while 0.5 x 0.0001 is 0.5 counts and goes to 0. The step's direction
    // comes from the product, since q may be 0 and then has no sign.
    if (twice > plat::Currency::kScale || (twice == plat::Currency::kScale && (q % 2) != 0))
        q += product < 0 ? -1 : 1;
    // A result too large for the 64-bit count stops at the limit instead of wrapping round to the
    // other sign.
    const __int128 limit = std::numeric_limits<int64_t>::max();
    q = std::clamp<__int128>(q, -limit, limit);
    return plat::Currency::fromCount(static_cast<int64_t>(q));
}

DenominationTable DefaultDenominations()
{
    // The order is the file's order too: the settings file stores names and values by position,
    // and the two lists must stay in step.
    static const std::array<std::pair<const char*, const char*>, kDenominations> defaults = {{
        {"One Hundreds", "100"}, {"Fifties", "50"}, {"Twenties", "20"}, {"Tens", "10"}, {"Fives", "5"},
        {"Ones", "1"}, {"Misc1", "0"}, {"Misc2", "0"}, {"Half Dollars", ".50"}, {"Quarters", ".25"},
        {"Dimes", ".10"}, {"Nickels", ".05"}, {"Pennies", ".01"}, {"Misc1", "0"}, {"Misc2", "0"}, {"Misc3", "0"},
    }};
    DenominationTable table;
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = {0, QString::fromLatin1(defaults[i].first), QString::fromLatin1(defaults[i].second)};
    return table;
}

PrizeFundModel::PrizeFundModel() : Grid(1, kPrizeCols, 1, 1)
{
    // The heading row needs an entry as well, so that Kinds[row] fits the grid row without an
    // offset.
    Kinds.push_back(PrizeRowKind::Team);
}

QString PrizeCellText(int col, plat::Currency value)
{
    // Wins and losses show one decimal for half points, the money columns two.
    return plat::Format(value, (col == kPrizeWins || col == kPrizeLosses) ? "###.0" : "#####.00");
}

QString PrizeCellFormat(int col, const QString& typed)
{
    return PrizeCellText(col, plat::Currency::fromText(typed));
}

// Rebuilds the grid from nothing: heading and widths, then every team followed by its bowlers,
// then the substitutes. Amounts in the old grid are lost, so a working copy has to be read after
// this call.
void LoadGrid(PrizeFundModel& m)
{
    m.Grid.setSize(1, kPrizeCols);
    m.Grid.setFixedRows(1);
    m.Grid.setFixedCols(1);
    m.Grid.setRow(0);
    m.Grid.setCol(0);
    m.Kinds.assign(1, PrizeRowKind::Team);
    m.Grid.setRowHeight(0, kPrizeRowHeight);
    for (int col = 0; col < kPrizeCols; ++col) {
        const QString heading = QString::fromUtf16(kHeadings[static_cast<size_t>(col)]);
        m.Grid.setTextMatrix(0, col, heading.trimmed());
        m.Grid.setCellAlignment(0, col, (col == kPrizeName ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        const int width = static_cast<int>(heading.size()) * kTwipsPerHeadingChar + kColumnMargin;
        m.Grid.setColWidth(col, width);
        // Kept before any hiding is applied, as setColumnShown takes the visible width from here.
        m.SavedWidths[static_cast<size_t>(col)] = width;
    }

    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    const int slotCount = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    for (int team = 1; team <= teams; ++team) {
        const WeekRow& t = TeamWeek[static_cast<size_t>(team)];
        RecNo = plat::TruncInteger(t[kRecNo]);
        GetTeamRec();
        // Wins and losses come from the same pair: the season figures when the season wins are
        // higher, else the other pair. With 40 season wins against 22, both season figures are
        // used.
        const bool season = t[kTeamSeasonWon] > t[kTeamWon];
        addRow(m, TeamRecBuf.TeamName.leftJustified(30, u' ', true), PrizeRowKind::Team,
               season ? t[kTeamSeasonWon] : t[kTeamWon], season ? t[kTeamSeasonLost] : t[kTeamLost]);
        for (int slot = 1; slot <= slotCount; ++slot) {
            const WeekRow& b = BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)];
            RecNo = plat::TruncInteger(b[kRecNo]);
            GetBowlerRec();
            // An unfilled slot gives no row, so row numbers cannot be worked out from team and
            // slot.
            if (BowlerName.trimmed().isEmpty())
                continue;
            addRow(m, BowlerName, PrizeRowKind::Bowler, b[kBowlerWon], b[kBowlerLost]);
        }
    }
    const int subs = std::clamp<int>(NumSubs, 0, kMaxSubs);
    for (int sub = 1; sub <= subs; ++sub) {
        const WeekRow& s = SubWeek[static_cast<size_t>(sub)];
        // A substitute is listed just when the status value is 0.
        if (s[kSubStatus] != 0)
            continue;
        RecNo = plat::TruncInteger(s[kRecNo]);
        GetBowlerRec();
        if (BowlerName.isEmpty())
            continue;
        addRow(m, BowlerName, PrizeRowKind::Sub, s[kBowlerWon], s[kBowlerLost]);
    }

    m.DataRows = m.Grid.Rows() - 1;
    // The hides come after the rows are in place, since a new row gets its full height in addRow.
    ApplyColumnHides(m);
    ApplyRowHides(m);
    m.Grid.setRow(0);
    m.Grid.setCol(0);
    PrizeTabTrap = -1;
}

void ApplyColumnHides(PrizeFundModel& m)
{
    // Wins and Per Win share a mark, as do losses and Per Loss, so a factor is not shown without
    // its partner. The row totals are not refigured here, though recomputeRow depends on what is
    // visible; that takes a later ComputeColumns.
    setColumnShown(m, kPrizeWins, !m.Hide[kHideWins]);
    setColumnShown(m, kPrizePerWin, !m.Hide[kHideWins]);
    setColumnShown(m, kPrizeLosses, !m.Hide[kHideLosses]);
    setColumnShown(m, kPrizePerLoss, !m.Hide[kHideLosses]);
    setColumnShown(m, kPrizePlace, !m.Hide[kHidePlace]);
    setColumnShown(m, kPrizeHigh, !m.Hide[kHideHigh]);
    setColumnShown(m, kPrizeOwed, !m.Hide[kHideCharges]);
    stepOffHiddenColumn(m);
}

void ApplyRowHides(PrizeFundModel& m)
{
    for (int row = 1; row < m.Grid.Rows(); ++row) {
        const PrizeRowKind kind = m.Kinds[static_cast<size_t>(row)];
        const int mark = kind == PrizeRowKind::Team ? kHideTeams : kind == PrizeRowKind::Sub ? kHideSubs : kHideBowlers;
        // Sets the height both ways, so clearing a mark brings the rows back with their amounts
        // untouched.
        m.Grid.setRowHeight(row, m.Hide[static_cast<size_t>(mark)] ? 0 : kPrizeRowHeight);
    }
}

void HideAllColumns(PrizeFundModel& m, bool hide)
{
    // Relies on the column marks having consecutive numbers from kHideWins to kHideCharges.
    for (int mark = kHideWins; mark <= kHideCharges; ++mark)
        m.Hide[static_cast<size_t>(mark)] = hide;
    ApplyColumnHides(m);
}

// Sums the total cells as they stand, so a typed total counts as typed. Hidden rows are left out,
// and the misc amount is added on top.
void ComputeGrandTotal(PrizeFundModel& m)
{
    plat::Currency sum;
    for (int row = 1; row < m.Grid.Rows(); ++row)
        if (m.rowVisible(row))
            sum += cellAmount(m.Grid, row, kPrizeTotal);
    m.GrandTotal = sum + plat::Currency::fromText(m.MiscAmount);
}

// Refigures the cursor's row and the grand total; on the heading row it does nothing. Without a
// committed edit no amount is copied to other rows.
void ComputeColumns(PrizeFundModel& m, const QString* committedEdit)
{
    const int r = m.Grid.Row();
    if (r <= 0)
        return;
    recomputeRow(m, r);
    const int last = m.Grid.Rows() - 1;
    // A rate typed in one of the first two rows is meant for everybody: it goes into the visible
    // rows from row 2 down, replacing what they held. From row 3 on, an edit stays in its own row.
    // Hidden rows keep their old rate, but their totals are refigured too.
    if (committedEdit && (m.EditCol == kPrizePerWin || m.EditCol == kPrizePerLoss) && r <= 2) {
        const QString amount = plat::Format(plat::Currency::fromText(*committedEdit), "####.00");
        for (int row = 2; row <= last; ++row) {
            if (m.rowVisible(row))
                m.Grid.setTextMatrix(row, m.EditCol, amount);
            recomputeRow(m, row);
        }
    } else if (committedEdit && m.EditCol == kPrizeTotal) {
        // The recompute above has already replaced the total with the calculated one, so the typed
        // text has to be put back before it is formatted.
        m.Grid.setTextMatrix(m.EditRow, kPrizeTotal, *committedEdit);
        m.Grid.setTextMatrix(r, kPrizeTotal, PrizeCellFormat(kPrizeTotal, m.Grid.TextMatrix(r, kPrizeTotal)));
    }
    m.Grid.setRow(r);
    ComputeGrandTotal(m);
}

// Moves the cursor one visible cell on or back, wrapping at the row ends and from bottom to top or
// top to bottom. True is returned just when a forward move to another row finds no visible row; a
// grid without data cells leaves the cursor where it is.
bool MoveGridCursor(plat::Grid& g, bool backwards)
{
    const int fixed = g.FixedCols();
    const int lastRow = g.Rows() - 1;
    const int lastCol = g.Cols() - 1;
    if (lastRow < 1 || lastCol < fixed)
        return false;
    // A size of 10 or less counts as hidden, not just 0.
    auto wide = [&g](int col) { return g.ColWidth(col) > 10; };
    auto high = [&g](int row) { return g.RowHeight(row) > 10; };
    int row = g.Row();
    int col = g.Col();
    bool atEnd = false;
    if (backwards) {
        // The visible data column to the left; the first visible one counts as the first.
        int left = col - 1;
        while (left > fixed && !wide(left))
            --left;
        // The search may end on the first data column while that is hidden, so its width is tested
        // again; if it is hidden the move goes up a row instead.
        if (col > fixed && left >= fixed && wide(left)) {
            col = left;
        } else if (row <= 1) {
            row = lastRow;
            col = lastCol;
            while (row > 1 && !high(row))
                --row;
        } else {
            // Going up lands on the last column. If the rows above are hidden the search reaches
            // the heading, row 0, and row 1 is taken in its place.
            col = lastCol;
            --row;
            while (row > 0 && !high(row))
                --row;
            if (row == 0)
                row = 1;
        }
    } else if (col < lastCol) {
        ++col;
        while (col < lastCol && !wide(col))
            ++col;
    } else {
        // Past the last column the cursor starts the next visible row at its first visible column:
        // with row 4 hidden, the end of row 3 leads to row 5.
        col = fixed;
        while (col < lastCol && !wide(col))
            ++col;
        if (row >= lastRow) {
            // Back to the top: the first row that is shown.
            row = 1;
            while (row < lastRow && !high(row))
                ++row;
            if (!high(row))
                atEnd = true;
        } else {
            ++row;
            while (row < lastRow && !high(row))
                ++row;
            if (!high(row))
                atEnd = true;
        }
    }
    g.setRow(row);
    g.setCol(col);
    return atEnd;
}

// Gives row 1 or column 1 when nothing is visible in that direction, so the result is a usable
// position whenever the grid has data cells.
void FirstVisibleCell(const plat::Grid& g, int& row, int& col)
{
    row = 1;
    while (row < g.Rows() && g.RowHeight(row) <= 10)
        ++row;
    if (row >= g.Rows())
        row = 1;
    col = 1;
    while (col < g.Cols() && g.ColWidth(col) <= 10)
        ++col;
    if (col >= g.Cols())
        col = 1;
}

QByteArray PrizeSettingsBytes(const PrizeFundModel& m)
{
    plat::TextWriter out;
    for (const Denomination& d : m.Denominations)
        out.printNumber(d.State);
    for (int i = 0; i < 4; ++i)
        out.printNumber(0);
    out.endLine();
    for (const Denomination& d : m.Denominations) {
        out.printText(itemText(d.Name));
        out.endLine();
    }
    for (int i = 0; i < 4; ++i) {
        out.printText("Temp");
        out.endLine();
    }
    for (const Denomination& d : m.Denominations) {
        out.printText(itemText(d.Value));
        out.endLine();
    }
    for (int i = 0; i < 4; ++i) {
        out.printText(".00");
        out.endLine();
    }
    for (int i = 0; i < 20; ++i)
        out.printNumber(0);
    out.endLine();
    for (const bool mark : m.Hide)
        out.printNumber(mark ? -1 : 0);
    out.endLine();
    return out.take();
}

// Takes over what the file has and leaves the rest as it was, so a short file still gives its
// first settings.
void ReadPrizeSettings(PrizeFundModel& m, const QByteArray& bytes)
{
    const QStringList lines = fileLines(bytes);
    // Counts lines from 1, as the layout does; past the end it gives an empty text, which makes an
    // empty list of items.
    const auto line = [&lines](int number) { return number <= lines.size() ? lines[number - 1] : QString(); };
    if (lines.isEmpty())
        return;
    const QStringList states = numberItems(line(1));
    for (int i = 0; i < kDenominations; ++i) {
        Denomination& d = m.Denominations[static_cast<size_t>(i)];
        // A state outside 0 to 2 is pulled to the nearer end, so a stored 5 becomes 2.
        if (i < states.size())
            d.State = std::clamp(static_cast<int>(plat::Currency::fromText(states[i]).roundWhole()), 0, 2);
        if (2 + i <= lines.size())
            d.Name = readItemText(line(2 + i));
        if (22 + i <= lines.size())
            d.Value = plainNumber(plat::Currency::fromText(readItemText(line(22 + i))));
    }
    // The Hide marks, whenever the file has them.
    const QStringList marks = numberItems(line(43));
    // The marks are taken as a whole or not at all: a line with too few changes none of them. Any
    // number other than 0 means hidden.
    if (marks.size() >= kPrizeHideMarks)
        for (int i = 0; i < kPrizeHideMarks; ++i)
            m.Hide[static_cast<size_t>(i)] = !plat::Currency::fromText(marks[i]).isZero();
}

bool SavePrize(const PrizeFundModel& m)
{
    return writeLeagueFile(kSettingsFile, PrizeSettingsBytes(m));
}

void LoadPrize(PrizeFundModel& m)
{
    // A missing file is normal and passes silently; one that will not open is reported. Either way
    // the model keeps its present settings.
    if (!plat::fileExists(QDir::currentPath(), kSettingsFile))
        return;
    QFile file(folderPath(kSettingsFile));
    if (!file.open(QIODevice::ReadOnly)) {
        ShowNotRead(file.fileName(), file.errorString());
        return;
    }
    ReadPrizeSettings(m, file.readAll());
}

// Writes the data rows, hidden ones included, then three closing lines: misc description, misc
// amount and grand total. Names are not stored, so on reading a row is matched by its position
// alone.
QByteArray WorkingCopyBytes(const PrizeFundModel& m)
{
    plat::TextWriter out;
    for (int row = 1; row < m.Grid.Rows(); ++row) {
        for (int col = 1; col < kPrizeCols; ++col) {
            out.printText(plat::Str(cellAmount(m.Grid, row, col)));
            out.printText(" ");
        }
        out.endLine();
    }
    out.printText(itemText(m.MiscDescription));
    out.endLine();
    out.printText(itemText(m.MiscAmount));
    out.endLine();
    // The single-precision figure may be off in its last digits; OpenPrizeFund sums the total
    // afresh after loading.
    out.printNumber(m.GrandTotal.toSingle());
    out.endLine();
    return out.take();
}

void ReadWorkingCopy(PrizeFundModel& m, const QByteArray& bytes)
{
    const QStringList lines = fileLines(bytes);
    // The three closing lines are found from the end of the file, not from the grid's size. A file
    // of 43 lines has 40 rows; with 38 in the grid the first 38 are filled and the description is
    // still read from the 41st line.
    const int fileRows = std::max(0, static_cast<int>(lines.size()) - 3);
    const int rows = std::min(fileRows, m.Grid.Rows() - 1);
    for (int row = 1; row <= rows; ++row) {
        const QStringList items = numberItems(lines[row - 1]);
        for (int col = 1; col < kPrizeCols; ++col) {
            // Items missing at the end of a row become 0, so cells of an earlier state do not
            // linger.
            const plat::Currency value =
                col - 1 < items.size() ? plat::Currency::fromText(items[col - 1]) : plat::Currency();
            m.Grid.setTextMatrix(row, col, PrizeCellText(col, value));
        }
    }
    if (lines.size() < 3)
        return;
    m.MiscDescription = readItemText(lines[fileRows]);
    m.MiscAmount = plat::Format(plat::Currency::fromText(readItemText(lines[fileRows + 1])), "#####.00");
    m.GrandTotal = plat::Currency::fromText(lines[fileRows + 2]);
}

bool SaveWorkingCopy(const PrizeFundModel& m)
{
    return writeLeagueFile(kWorkingFile, WorkingCopyBytes(m));
}

// True means the file was opened and read, even if it was short; false leaves the grid as LoadGrid
// built it.
bool LoadWorkingCopy(PrizeFundModel& m)
{
    if (!plat::fileExists(QDir::currentPath(), kWorkingFile))
        return false;
    QFile file(folderPath(kWorkingFile));
    if (!file.open(QIODevice::ReadOnly)) {
        ShowNotRead(file.fileName(), file.errorString());
        return false;
    }
    ReadWorkingCopy(m, file.readAll());
    return true;
}

void OpenPrizeFund(PrizeFundModel& m)
{
    // The order is needed: LoadGrid applies the hide marks that LoadPrize reads, and
    // LoadWorkingCopy fills rows that must exist already. The saved rows cover the wins and losses
    // too, so these replace the figures just taken from the week tables.
    LoadPrize(m);
    LoadGrid(m);
    m.LastSessionAvailable = LoadWorkingCopy(m);
    // The rows keep their amounts as saved (a typed total among them); only the grand total is
    // summed again.
    ComputeGrandTotal(m);
}
