// The name and address grid as data: fill, column rules, dates, fees, cities, phones, the name
// parts shared with the bowler grid, the write-back and the delimited export.
#include "roster/AddressGrid.h"

#include "core/Constants.h"
#include "core/Dates.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/OldRuntime.h"
#include "platform/TextWriter.h"
#include "roster/TeamGrid.h"

#include <QDate>
#include <QFile>

#include <algorithm>
#include <array>

namespace roster {

namespace {

// Which typed characters a column's box takes, as AddressColumnAcceptsKey decides it. Phone adds
// brackets and the dash to the digits, DateOrNumber the dash alone, so a typed slash is refused in
// the date columns.
enum class Keys { Any, Digits, Phone, DateOrNumber };

// An entry's place in kColumns is its column number: a row moved or inserted there shifts the
// rules of every column after it against the column constants of the header.
struct Column {
    const char* header;
    int width;
    bool left;
    int maxLen; // 0: the box's limit is left as it was
    Keys keys;
    bool properCase;
    const char* status; // nullptr: the status line is left as it was
};

// The State column's width depends on the USA format (AddressColumnWidth).
constexpr std::array<Column, kAddressGridCols> kColumns {{
    {"Rec", 480, true, 0, Keys::Any, false, nullptr},
    {" Bowler's Name", 2500, true, 0, Keys::Any, false, nullptr},
    {" First Name", 1800, true, 16, Keys::Any, true, "First Name or the Sub of Bowler"},
    {"MI", 340, true, 2, Keys::Any, true, "Middle Inital one character (Optional)"},
    {" Last Name", 1800, true, 21, Keys::Any, true, "Bowler or sub's Last Name"},
    {" Nickname", 1500, true, 10, Keys::Any, true, "Bowler or sub's Nickname (Optional)"},
    {"Jr/Sr", 640, true, 6, Keys::Any, true, "Bowler or sub's suffix such as Jr., Sr. or III (Optional)"},
    {" Address 1", 2500, true, 26, Keys::Any, true, "Bowler or sub's address"},
    {" Address 2", 2000, true, 16, Keys::Any, true, "Bowler or sub's address continued if needed"},
    {" City", 1800, true, 21, Keys::Any, false, "Bowler or sub's city"},
    {"State", 1800, false, 21, Keys::Any, false, "Bowler or sub's state"},
    {"Zip Code", 1200, false, 11, Keys::Any, false, "Enter the Zip Code"},
    {" S.S Number", 1200, false, 0, Keys::DateOrNumber, false, "Enter their Social Security Number"},
    {" Phone Number", 1500, false, 12, Keys::Phone, false, "Enter their phone number"},
    {" Birthday", 1125, true, 0, Keys::DateOrNumber, false, "Enter Date of Birth"},
    {"Age", 480, false, 4, Keys::Digits, false, "Enter their Age"},
    {" Sanct.#", 1125, false, 11, Keys::Any, true, "Enter the sanction number"},
    {"Fees Were Paid In", 1800, true, 0, Keys::Any, false,
     "Double Click to toggle where the sanction fees were paid or not paid"},
    {" Date Paid", 1125, true, 0, Keys::DateOrNumber, false, "Date they purchased their card"},
    {"ABC", 700, false, 6, Keys::Digits, false, "First part of the bowler's ABC Card Number"},
    {"ABC", 850, true, 7, Keys::Digits, false, "Second part of the bowler's ABC Card Number"},
    {"WIBC", 700, false, 6, Keys::Digits, false, "First part of the bowler's WIBC Card Number"},
    {"WIBC", 850, true, 7, Keys::Digits, false, "Second part of the bowler's WIBC Card Number\""},
    {"Email Address", 2500, true, 41, Keys::Any, false, "Enter the bowler's email address (Optional)"},
    {"Cell Phone", 1500, false, 15, Keys::Phone, false, "Enter the bowler's Cell Phone (Optional)"},
    {"Work Phone", 1500, false, 15, Keys::Phone, false, "Enter the bowler's Work Phone (Optional)"},
    // The record holds 4 characters: a longer extension would be cut when written back.
    {"Ext", 640, false, 4, Keys::Phone, false, nullptr},
}};

// The accessor the single-column rules go through. A column outside 0-26 gives nullptr, and the
// callers then fall back to width 0, left alignment, no length limit, no key taken and no
// capitals.
const Column* column(int col)
{
    return col >= 0 && col < kAddressGridCols ? &kColumns[static_cast<size_t>(col)] : nullptr;
}

// The grid's text for a missing date. It is no calendar date, so FormatAddressDates turns it into
// itself and may run over a cell again and again.
const QString kNoDate = QStringLiteral("00/00/0000");
constexpr int kShownRowHeight = 240;
// The index is the fee code kept in the record. FeeText reads the table one way and FeeCode
// searches it the other way, so the order must stay as the stored codes are.
const std::array<const char*, 4> kFeeTexts = {"Have not been paid", "Paid in this league", "In another league",
                                              "Local Association"};

// A stored text as shown: cut at its first NUL, blanks at both ends gone.
QString shown(QString text)
{
    TrimNull(text);
    return text;
}

// The old Trim: blanks only.
QString trimBlanks(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.mid(b, e - b);
}

// A text field's value as written: cut or blank-filled to the field's width.
QString field(const QString& text, int width)
{
    return text.left(width).leftJustified(width, u' ');
}

// An empty slot has no number in column 0. The write-back and the name copying pass over such
// rows.
bool hasRecord(const plat::Grid& grid, int row)
{
    return !grid.TextMatrix(row, kAddrRecCol).trimmed().isEmpty();
}

// Works on the globals: RecNo, BowlerName and BowlerRecBuf must already hold this row's bowler, so
// GetBowlerRec has to run right before it.
void fillRow(plat::Grid& grid, int row)
{
    const BowlerRec& b = BowlerRecBuf;
    // A record number of 0 or less leaves the cell empty instead of showing "0", which is what
    // hasRecord looks for later.
    grid.setTextMatrix(row, kAddrRecCol, RecNo > 0 ? QString::number(RecNo) : QString());
    grid.setTextMatrix(row, kAddrNameCol, BowlerName);
    grid.setTextMatrix(row, kAddrFirstCol, shown(b.FirstName));
    grid.setTextMatrix(row, kAddrMidCol, shown(b.MidInit));
    grid.setTextMatrix(row, kAddrLastCol, shown(b.LastName));
    grid.setTextMatrix(row, kAddrNickCol, shown(b.NickName));
    grid.setTextMatrix(row, kAddrSuffixCol, b.Suffix);
    grid.setTextMatrix(row, kAddress1Col, shown(b.Address1));
    grid.setTextMatrix(row, 8, shown(b.Address2));
    grid.setTextMatrix(row, kCityCol, shown(b.City));
    grid.setTextMatrix(row, kStateCol, shown(b.State));
    grid.setTextMatrix(row, kZipCol, shown(b.Zip));
    grid.setTextMatrix(row, kSSNoCol, b.SSNo);
    grid.setTextMatrix(row, kPhoneCol, shown(b.Phone));
    // The order of the two calls matters: FormatAddressDates refuses every text with a dash, so a
    // dashed stored date must get its slashes from AddressDateText first.
    grid.setTextMatrix(row, kBirthdayCol, FormatAddressDates(AddressDateText(b.Birthday)));
    // FormatAddressDates has just left its own result in BirthDateText, so the stored birthday is
    // put back before ComputeAge. AgeYears starts at 0 to keep the previous row's age from
    // carrying over.
    BirthDateText = b.Birthday;
    AgeYears = 0;
    ComputeAge();
    // The cast cuts a fraction instead of rounding it: 34.9 shows as 34.
    grid.setTextMatrix(row, kAgeCol, QString::number(static_cast<int>(AgeYears)));
    grid.setTextMatrix(row, 16, shown(b.SanctionNo));
    // A code outside 0-3 has no text and leaves the cell empty. FeeCode then finds nothing for it
    // in StuffGridScore3, and the record keeps its code.
    const QString fee = FeeText(b.FeesPaidWhere);
    if (!fee.isEmpty())
        grid.setTextMatrix(row, kFeesCol, fee);
    // Dashed zeros are brought to the same text as a missing birthday. Unlike the birthday, the
    // date paid is not tested against the calendar here, so an odd stored text stays visible.
    QString paid = AddressDateText(shown(b.CardPaidDate));
    if (paid == QStringLiteral("00-00-0000"))
        paid = kNoDate;
    grid.setTextMatrix(row, kCardDateCol, paid);
    grid.setTextMatrix(row, 19, CellText(b.CardMen1));
    grid.setTextMatrix(row, 20, CellText(b.CardMen2));
    grid.setTextMatrix(row, 21, CellText(b.CardWomen1));
    grid.setTextMatrix(row, 22, CellText(b.CardWomen2));
    grid.setTextMatrix(row, kEMailCol, b.EMail);
    grid.setTextMatrix(row, kCellPhoneCol, shown(b.CellPhone));
    grid.setTextMatrix(row, kWorkPhoneCol, shown(b.WorkPhone));
    grid.setTextMatrix(row, kExtCol, shown(b.PhoneExt));
}

} // namespace

// Sizes the grid first, then fills the team rows and after them the active subs, and hides the
// blank rows last. It moves the global RecNo, BowlerName and record buffer along with each row.
void StuffGrid3(plat::Grid& grid)
{
    // The three counts size the grid and drive the loops over the week's arrays, so a negative or
    // oversized one is brought into its range before use.
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    const int subs = std::clamp<int>(NumSubs, 0, kMaxSubs);
    // The active subs are counted ahead because the row count must be known before filling. The
    // test has to match the one in the sub loop below. Ten teams of 5 with 3 active subs give 10 *
    // 5 + 3 + 1 = 54 rows, header included.
    int activeSubs = 0;
    for (int s = 1; s <= subs; ++s)
        if (SubWeek[static_cast<size_t>(s)][34] == 0)
            ++activeSubs;
    grid.setSize(0, 0); // every cell and height of an earlier fill goes
    grid.setSize(teams * positions + activeSubs + 1, kAddressGridCols);
    grid.setFixedRows(1);
    grid.setFixedCols(2);
    for (int col = 0; col < kAddressGridCols; ++col) {
        grid.setColWidth(col, AddressColumnWidth(col, LeagueConst.USAFormat == 1));
        grid.setTextMatrix(0, col, QString::fromLatin1(kColumns[static_cast<size_t>(col)].header));
    }

    // Stays alive through both loops, so the many GetBowlerRec calls are served from one reading
    // of the file. Nothing is committed here.
    MasterRecordsInMemory records;
    int row = 1;
    for (int team = 1; team <= teams; ++team)
        for (int slot = 1; slot <= positions; ++slot, ++row) {
            // The row moves on for an empty slot too, so a fresh fill has a fixed place for each
            // slot: with 5 positions, team 3 slot 2 lands in row 2 * 5 + 2 = 12. A later sort ends
            // that.
            RecNo = plat::TruncInteger(BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)][0]);
            GetBowlerRec();
            fillRow(grid, row);
        }
    for (int s = 1; s <= subs; ++s) {
        if (SubWeek[static_cast<size_t>(s)][34] != 0)
            continue;
        // The row advances just for the subs that pass the test, so they follow the last team row
        // without gaps.
        RecNo = plat::TruncInteger(SubWeek[static_cast<size_t>(s)][0]);
        GetBowlerRec();
        fillRow(grid, row++);
    }
    // Comes after the filling because it decides by the display names now in the cells.
    ShowBlankAddressRows(grid, false);
    // With no slots and no subs the header is the sole row, and the minimum keeps the cursor on
    // row 0 instead of a row that does not exist.
    grid.setRow(std::min(1, grid.Rows() - 1));
    grid.setCol(kAddrFirstCol);
}

// The header row is included, so each heading lines up with its column. The smaller of the two
// column counts lets it run on a narrower grid.
void JustifyGrid3(plat::Grid& grid)
{
    for (int col = 0; col < std::min(grid.Cols(), kAddressGridCols); ++col) {
        const Qt::Alignment align = (AddressColumnLeft(col) ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        for (int row = 0; row < grid.Rows(); ++row)
            grid.setCellAlignment(row, col, align);
    }
}

// The State column is answered before the table is asked, so its width is changed here and not in
// kColumns.
int AddressColumnWidth(int col, bool usaFormat)
{
    if (col == kStateCol)
        return usaFormat ? 550 : 1800;
    const Column* c = column(col);
    return c ? c->width : 0;
}

// The two directions are not mirror images. Opening touches just the rows of height 0 and leaves
// other heights as they are, while closing hides a blank row whatever its height. The header row
// stays out of both.
void ShowBlankAddressRows(plat::Grid& grid, bool open)
{
    for (int row = 1; row < grid.Rows(); ++row) {
        if (open) {
            if (grid.RowHeight(row) == 0)
                grid.setRowHeight(row, kShownRowHeight);
        } else if (trimBlanks(grid.TextMatrix(row, kAddrNameCol)).isEmpty()) {
            grid.setRowHeight(row, 0);
        }
    }
}

QString FeeText(int code)
{
    return code >= 0 && code <= 3 ? QString::fromLatin1(kFeeTexts[static_cast<size_t>(code)]) : QString();
}

// The comparison is exact, case and blanks included, so a shortened or edited text has no code.
std::optional<int> FeeCode(const QString& text)
{
    for (int code = 0; code <= 3; ++code)
        if (text == QLatin1String(kFeeTexts[static_cast<size_t>(code)]))
            return code;
    return std::nullopt;
}

// Steps through the codes 0 to 3 and round again: "In another league" (2) gives "Local
// Association" (3), which gives "Have not been paid" (0). An empty or unknown text also starts at
// code 0.
QString NextFeeText(const QString& text)
{
    const std::optional<int> code = FeeCode(text);
    return FeeText(code && *code < 3 ? *code + 1 : 0);
}

// The parts "Ann", "", "Lee " and "Jr." give "Ann Lee Jr.": an empty initial leaves no double
// blank behind.
QString AddressDisplayName(const QString& first, const QString& mid, const QString& last, const QString& suffix)
{
    QStringList parts;
    for (const QString& part : {first, mid, last, suffix}) {
        const QString text = shown(part);
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(u' ');
}

// Changes the layout without judging the date, so a text that is no date can come through. The
// callers that need a date test the result themselves.
QString AddressDateText(const QString& stored)
{
    // Older records hold dashed dates, two-digit years among them: they show with slashes.
    return FormatDateText(SlashDate(stored));
}

QString FormatAddressDates(const QString& cell)
{
    // Val reads the number before the first slash, so this is a quick test of the month alone.
    // "02/30/1980" passes it with month 2 and is caught by the QDate check further down.
    const double month = plat::Val(cell);
    QString date = cell;
    if (cell.contains(u'-') || trimBlanks(cell).size() != 10 || month < 1 || month > 12)
        date = kNoDate;
    date = FormatDateText(date);
    // An unfinished entry ("12/__/____") or a day the month does not have is no date either.
    if (!QDate::fromString(date, QStringLiteral("MM/dd/yyyy")).isValid())
        date = kNoDate;
    // Set on every path, the refused ones included, so the global never keeps the date of an
    // earlier call.
    BirthDateText = date;
    return BirthDateText;
}

bool AddressColumnLeft(int col)
{
    const Column* c = column(col);
    return !c || c->left;
}

int AddressColumnMaxLen(int col)
{
    const Column* c = column(col);
    return c ? c->maxLen : 0;
}

bool AddressColumnAcceptsKey(int col, QChar typed)
{
    const Column* c = column(col);
    if (!c)
        return false;
    // Compared with the plain characters 0 to 9, so digits of other scripts are refused.
    const bool digit = typed >= u'0' && typed <= u'9';
    switch (c->keys) {
    case Keys::Any: return TakesWin1252(typed);
    case Keys::Digits: return digit;
    case Keys::Phone: return digit || typed == u'(' || typed == u')' || typed == u'-';
    case Keys::DateOrNumber: return digit || typed == u'-';
    }
    return false;
}

bool AddressColumnProperCase(int col)
{
    const Column* c = column(col);
    return c && c->properCase;
}

// Columns 0, 1 and 26 have no help text and give a null string, as does a column outside the
// table.
QString AddressColumnStatus(int col)
{
    const Column* c = column(col);
    return c && c->status ? QString::fromLatin1(c->status) : QString();
}

// Decides from the text before the caret as it stands before the key is inserted. With "mary " and
// the caret at 5 a typed "a" becomes "A"; with "mc" and the caret at 2 a typed "d" stays small.
QChar PCaseIt3(QChar typed, const QString& text, int caret)
{
    if (LeagueConst.AutoProperCase != 1)
        return typed;
    const ushort code = typed.unicode();
    // Capitals, digits and accented letters lie outside this range and pass unchanged.
    if (code < 96 || code > 122)
        return typed;
    // A blank is below "!", a hyphen or apostrophe is not, so the letter after one of those stays
    // as typed. A caret outside the text counts as a word start, which also keeps at() within its
    // bounds.
    if (caret <= 0 || caret > text.size() || text.at(caret - 1).unicode() < u'!')
        return QChar(static_cast<ushort>(code - 32));
    return typed;
}

// Later words of a city keep the capitals they are typed with, since any caret past the start
// returns the key untouched.
QChar PcaseItCbo(QChar typed, int caret)
{
    if (LeagueConst.AutoProperCase != 1 || caret > 0)
        return typed;
    const ushort code = typed.unicode();
    return code >= 96 && code <= 122 ? QChar(static_cast<ushort>(code - 32)) : typed;
}

// Builds the number from the right: four digits, then three, then whatever is left. "12345"
// becomes "1-2345", and eleven digits such as 15551234567 become "1555-123-4567", the front part
// undivided.
QString UsaPhone(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits += c;
    // An empty phone stays empty: the pattern would make "0000" of it.
    if (digits.isEmpty())
        return text;
    // The loop stops before the last digit, so a text of zeros keeps one and ends as "0000".
    qsizetype lead = 0;
    while (lead < digits.size() - 1 && digits.at(lead) == u'0')
        ++lead;
    digits = digits.mid(lead); // read as a whole number: leading zeros go
    // Fewer than four digits are filled with zeros on the left: "555" gives "0555" and no dash.
    const QString last = digits.right(4).rightJustified(4, u'0');
    const QString rest = digits.left(std::max<qsizetype>(0, digits.size() - 4));
    QString out;
    if (!rest.isEmpty()) {
        const QString middle = rest.right(3);
        const QString front = rest.left(std::max<qsizetype>(0, rest.size() - 3));
        out = front.isEmpty() ? middle + u'-' : front + u'-' + middle + u'-';
    }
    return out + last;
}

// An underscore is a place of the input mask left unfilled. Any other text that is not blank is
// handed on without a check of its length.
QString SsnBoxText(const QString& cell)
{
    if (cell.contains(u'_') || cell.trimmed().isEmpty())
        return QStringLiteral("000-00-0000");
    return cell;
}

// Looks at the shape only, ten characters with slashes in the third and sixth place. A date the
// calendar lacks can therefore open in the box, to be judged by FormatAddressDates.
QString DateBoxText(const QString& cell)
{
    const QString date = AddressDateText(cell);
    return date.size() == 10 && date.at(2) == u'/' && date.at(5) == u'/' ? date : kNoDate;
}

bool CityListHas(const QStringList& list, const QString& city)
{
    const QString key = trimBlanks(city).toUpper();
    return std::any_of(list.begin(), list.end(), [&key](const QString& entry) { return trimBlanks(entry).toUpper() == key; });
}

// Each city is looked up in the additions as well as in the list, so "Salem" in one row and
// "SALEM" in a later one add a single entry, spelled as in the first row.
QStringList NewCities(const plat::Grid& grid, const QStringList& list)
{
    QStringList added;
    for (int row = 1; row < grid.Rows(); ++row) {
        const QString city = shown(grid.TextMatrix(row, kCityCol));
        if (!city.isEmpty() && !CityListHas(list, city) && !CityListHas(added, city))
            added << city;
    }
    return added;
}

// With "sal", the caret at 3 and the entry "Salem" the result is "salem": the typed letters stay
// and the entry supplies the rest.
std::optional<QString> CompleteCity(const QStringList& list, const QString& text, int caret)
{
    if (text.isEmpty())
        return std::nullopt;
    const int p = std::clamp<int>(caret, 0, static_cast<int>(text.size()));
    const QString prefix = text.left(p).toUpper();
    const QString whole = text.toUpper();
    for (const QString& entry : list) {
        const QString upper = entry.toUpper();
        // An entry equal to the whole text is passed over, so with "salem" already in the box and
        // the caret at 3 the search goes on to the next entry beginning with "sal".
        if (upper.startsWith(prefix) && upper != whole)
            return text.left(p) + entry.mid(p);
    }
    return std::nullopt;
}

int CityPrefixIndex(const QStringList& list, const QString& typed)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).startsWith(typed, Qt::CaseInsensitive))
            return i;
    return -1;
}

// A row without a State is skipped before its city is compared, so a row that has just been given
// its city does not answer for itself. Case counts here, unlike in CityListHas.
std::optional<std::pair<QString, QString>> StateZipOfCity(const plat::Grid& grid, const QString& city)
{
    for (int r = 1; r < grid.Rows(); ++r) {
        if (trimBlanks(grid.TextMatrix(r, kStateCol)).isEmpty() || grid.TextMatrix(r, kCityCol) != city)
            continue;
        return std::make_pair(grid.TextMatrix(r, kStateCol), grid.TextMatrix(r, kZipCol));
    }
    return std::nullopt;
}

// Both cells are replaced together, so a blank zip in the row found also blanks this one. Without
// a match the row is left alone.
bool CopyStateZip(plat::Grid& grid, int row, const QString& city)
{
    const auto found = StateZipOfCity(grid, city);
    if (!found)
        return false;
    grid.setTextMatrix(row, kStateCol, found->first);
    grid.setTextMatrix(row, kZipCol, found->second);
    return true;
}

void SyncNameParts(plat::Grid& from, int fromRow, plat::Grid& to, int toFirstRow, int recNo)
{
    const QString first = shown(from.TextMatrix(fromRow, kAddrFirstCol));
    const QString mid = shown(from.TextMatrix(fromRow, kAddrMidCol)).trimmed();
    const QString last = shown(from.TextMatrix(fromRow, kAddrLastCol));
    const QString nick = shown(from.TextMatrix(fromRow, kAddrNickCol));
    const QString suffix = shown(from.TextMatrix(fromRow, kAddrSuffixCol));
    // The source row gets its new display name even when the other grid has no row for this
    // record.
    BowlerName = AddressDisplayName(first, mid, last, suffix);
    from.setTextMatrix(fromRow, kAddrNameCol, BowlerName);
    for (int row = toFirstRow; row < to.Rows(); ++row) {
        // Val makes 0 of an empty cell, so without hasRecord an empty row would match a record
        // number of 0.
        if (!hasRecord(to, row) || plat::Val(to.TextMatrix(row, kAddrRecCol)) != recNo)
            continue;
        // The order must follow columns 1 to 6, because the loop takes each part by its distance
        // from the name column.
        const QString parts[] = {BowlerName, first, mid, last, nick, suffix};
        for (int col = kAddrNameCol; col <= kAddrSuffixCol; ++col)
            to.setTextMatrix(row, col, parts[col - kAddrNameCol]);
        return;
    }
}

// Takes each row's record from column 0, so it works after any sort. RecNo and BowlerRecBuf carry
// the record from GetBowlerRec to PutBowlerRec and must not be moved in between.
void StuffGridScore3(const plat::Grid& grid)
{
    {
        // The inner block ends the life of the records in memory before SaveConstants runs.
        MasterRecordsInMemory records;
        for (int row = 1; row < grid.Rows(); ++row) {
            if (!hasRecord(grid, row))
                continue;
            RecNo = plat::TruncInteger(plat::Val(grid.TextMatrix(row, kAddrRecCol)));
            if (RecNo < 1)
                continue;
            // Read first, so that every field the grid does not show keeps its stored value.
            GetBowlerRec();
            BowlerRec& b = BowlerRecBuf;
            // Fixed widths need blanks at the end: "Ann" goes into FirstName as 3 letters and 12
            // blanks, and a longer text is cut at 15.
            const auto text = [&grid, row](int col, int width) { return field(trimBlanks(grid.TextMatrix(row, col)), width); };
            b.FirstName = text(kAddrFirstCol, 15);
            b.MidInit = text(kAddrMidCol, 1);
            b.LastName = text(kAddrLastCol, 20);
            b.NickName = text(kAddrNickCol, 10);
            b.Suffix = text(kAddrSuffixCol, 3);
            b.Address1 = text(kAddress1Col, 25);
            b.Address2 = text(8, 15);
            b.City = text(kCityCol, 20);
            b.State = text(kStateCol, 20);
            b.Zip = text(kZipCol, 10);
            b.SSNo = text(kSSNoCol, 11);
            b.Phone = text(kPhoneCol, 14);
            b.Birthday = text(kBirthdayCol, 10);
            b.SanctionNo = text(16, 10);
            b.CardPaidDate = text(kCardDateCol, 10);
            b.EMail = text(kEMailCol, 40);
            b.CellPhone = field(grid.TextMatrix(row, kCellPhoneCol), 14);
            b.WorkPhone = field(grid.TextMatrix(row, kWorkPhoneCol), 14);
            b.PhoneExt = field(grid.TextMatrix(row, kExtCol), 4);
            // The age is taken from the cell as it stands and is not worked out again from the
            // birthday.
            b.Age = plat::CInt(plat::Val(grid.TextMatrix(row, kAgeCol)));
            // With no code for the cell's text the code just read stays in the record.
            if (const std::optional<int> code = FeeCode(grid.TextMatrix(row, kFeesCol)))
                b.FeesPaidWhere = static_cast<int16_t>(*code);
            b.CardMen1 = static_cast<float>(plat::Val(grid.TextMatrix(row, 19)));
            b.CardMen2 = static_cast<float>(plat::Val(grid.TextMatrix(row, 20)));
            b.CardWomen1 = static_cast<float>(plat::Val(grid.TextMatrix(row, 21)));
            b.CardWomen2 = static_cast<float>(plat::Val(grid.TextMatrix(row, 22)));
            PutBowlerRec();
        }
        // Reached once, after the last row: the changes of all rows go out together.
        records.commit();
    }
    SaveConstants();
}

// The old content is read first and written again in front of the new rows, because replaceFile
// puts a whole new file in place. A file that exists but cannot be opened ends the export before
// anything is replaced.
bool AppendNameAddress(const plat::Grid& grid, const QString& path, QString* error)
{
    QByteArray bytes;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = file.errorString();
            return false;
        }
        bytes = file.readAll();
        file.close();
    }
    plat::TextWriter out;
    for (int row = 1; row < grid.Rows(); ++row) {
        // A height of up to 10 counts as hidden, so the rows closed by ShowBlankAddressRows stay
        // out. A blank row that has been opened is still left out for its missing name.
        if (grid.RowHeight(row) <= 10 || trimBlanks(grid.TextMatrix(row, kAddrNameCol)).isEmpty())
            continue;
        // Empty cells are written too, so each record has the same 27 fields in column order.
        for (int col = 0; col < kAddressGridCols; ++col)
            out.writeText(grid.TextMatrix(row, col));
        out.endRecord();
    }
    // With no row to add, the file is written again with its old content, or made empty if there
    // was none.
    return plat::replaceFile(path, bytes + out.take(), error);
}

} // namespace roster
