/*
 * Turns chosen rows of the name and address grid into printed lines: labels one, two or three
 * across, a list of bowler records, or names with phones. WriteAddressPrintout has readList gather
 * the rows first, in the order given, with name, sex and age from the master record and the rest
 * from the grid's cells. One layout function per kind then sends that list to the line writer. The
 * other public functions serve the steps before: which rows to print, what the printout is called,
 * and how many lines to leave at the top of label sheets. Reading goes through the globals RecNo,
 * BowlerName and BowlerRecBuf.
 */
#include "roster/AddressPrintouts.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "roster/AddressGrid.h"

#include <QRegularExpression>

#include <array>
#include <vector>

namespace roster {

namespace {

// What one list position prints.
struct PrintedBowler {
    // 0 when the row has no record number. The list still keeps the entry, and printsAsPerson
    // sorts it out later where a layout asks.
    int RecNo = 0;
    QString Name; // the stored name, formal
    int SexCode = 0;
    int Age = 0;
    QString RecCell; // the record-number cell as it stands
    QString ShownName;
    QString Address1, Address2, City, State, Zip, SSNo, Phone, Birthday, DatePaid, Abc, Wibc;
    QString CellPhone, WorkPhone, Ext, EMail;
};

QString cell(const plat::Grid& grid, int row, int col)
{
    QString text = grid.TextMatrix(row, col);
    TrimNull(text);
    return text;
}

// Applied to city, state and zip, so that these three are never empty in the list.
QString blankIfEmpty(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

// An association number from its two parts: 5 characters right-aligned, "-", 7 left-aligned.
QString cardNumber(const plat::Grid& grid, int row, int firstCol)
{
    // The result is 13 characters wide: "123" and "4567" give two blanks, "123-4567" and three
    // blanks. That keeps the dashes of all bowlers under each other, and firstCol + 1 must be the
    // column of the second part.
    return plat::RightIn(5, cell(grid, row, firstCol)) + u'-' + plat::LeftIn(7, cell(grid, row, firstCol + 1));
}

// Makes one entry per row, empty slots included, so list positions match the rows handed in. An
// address edited in the grid prints as shown there, while the name is the one in the record.
std::vector<PrintedBowler> readList(const plat::Grid& grid, const QList<int>& rows)
{
    std::vector<PrintedBowler> list;
    list.reserve(static_cast<size_t>(rows.size()));
    // Kept for the whole loop so that the records are not fetched from the file row by row.
    MasterRecordsInMemory records;
    for (int row : rows) {
        PrintedBowler p;
        RecNo = static_cast<int16_t>(plat::TruncInteger(plat::Val(grid.TextMatrix(row, kAddrRecCol))));
        p.RecNo = RecNo;
        GetBowlerRec();
        p.Name = BowlerName;
        // A code above 199 is printed as 1 (Male), and on the next line an age above 199 as 0.
        p.SexCode = BowlerRecBuf.SexCode > 199 ? 1 : BowlerRecBuf.SexCode;
        p.Age = BowlerRecBuf.Age > 199 ? 0 : BowlerRecBuf.Age;
        p.RecCell = grid.TextMatrix(row, kAddrRecCol);
        p.ShownName = cell(grid, row, kAddrNameCol);
        p.Address1 = cell(grid, row, kAddress1Col);
        p.Address2 = cell(grid, row, kAddress1Col + 1);
        p.City = blankIfEmpty(cell(grid, row, kCityCol));
        p.State = blankIfEmpty(cell(grid, row, kStateCol));
        p.Zip = blankIfEmpty(cell(grid, row, kZipCol));
        p.SSNo = cell(grid, row, kSSNoCol);
        p.Phone = cell(grid, row, kPhoneCol);
        p.Birthday = cell(grid, row, kBirthdayCol);
        p.DatePaid = cell(grid, row, kCardDateCol);
        p.Abc = cardNumber(grid, row, 19);
        p.Wibc = cardNumber(grid, row, 21);
        p.CellPhone = cell(grid, row, kCellPhoneCol);
        p.WorkPhone = cell(grid, row, kWorkPhoneCol);
        p.Ext = cell(grid, row, kExtCol);
        p.EMail = cell(grid, row, kEMailCol);
        list.push_back(std::move(p));
    }
    return list;
}

// Used by the single labels and the lists. The two- and three-wide labels do not ask it, so there
// each entry takes up its label.
bool printsAsPerson(const PrintedBowler& p)
{
    return p.RecNo > 0 && !p.Name.isEmpty();
}

// Ends one line more than the number given: 0 gives one line and 3 gives four.
void topLines(plat::ReportLineWriter& out, int lines)
{
    for (int i = 0; i <= lines; ++i)
        out.endLine();
}

// Each label takes six lines whatever it holds, or the following ones would drift off their
// labels: four or three lines of text, a blank one in place of a missing second address, and two
// between labels.
void singleLabels(const std::vector<PrintedBowler>& list, plat::ReportLineWriter& out)
{
    for (const PrintedBowler& p : list) {
        if (!printsAsPerson(p))
            continue;
        out.text(p.Name).endLine();
        out.text(p.Address1).endLine();
        if (!p.Address2.isEmpty())
            out.text(p.Address2).endLine();
        out.text(p.City + u' ' + p.State + u' ' + p.Zip).endLine();
        if (p.Address2.isEmpty())
            out.endLine();
        out.endLine().endLine();
    }
}

using Field = QString (*)(const PrintedBowler&);

// Walks the list three entries at a time and prints line by line across the row: all names, then
// all first addresses, and so on. A missing second address leaves an empty line, so the rows keep
// their height.
void threeWide(const std::vector<PrintedBowler>& list, plat::ReportLineWriter& out)
{
    constexpr int columns[] = {1, 32, 64};
    const Field fields[] = {
        [](const PrintedBowler& p) -> QString { return p.Name; },
        [](const PrintedBowler& p) -> QString { return p.Address1; },
        [](const PrintedBowler& p) -> QString { return p.Address2; },
        [](const PrintedBowler& p) -> QString {
            return p.City + QStringLiteral("  ") + p.State + QStringLiteral("  ") + p.Zip;
        },
    };
    const size_t n = list.size();
    int rowOnPage = 0;
    for (size_t first = 0; first < n; first += 3) {
        for (Field field : fields) {
            // The second condition ends a last row that has just one or two labels.
            for (size_t k = 0; k < 3 && first + k < n; ++k)
                out.tab(columns[k]).text(field(list[first + k]) + (k < 2 ? QStringLiteral(" ") : QString()));
            out.endLine();
        }
        // A full row is four lines of text and two blank ones. A short row can only be the last,
        // so nothing has to be spaced after it.
        if (first + 2 < n)
            out.endLine().endLine();
        // A sheet's last row turns the page, unless nothing follows: a page break at the very end
        // would feed an empty sheet through the printer.
        if (++rowOnPage == 10) {
            // Ten rows of three make 30 labels to a sheet. With 30 entries the last row starts at
            // 27 and no page break follows; with 31 there is one.
            rowOnPage = 0;
            if (first + 3 < n)
                out.formFeed();
        }
    }
}

// The same walk with two labels side by side, at columns 5 and 45. The three label kinds that use
// it differ in the lines between rows and at the end.
void twoWide(const std::vector<PrintedBowler>& list, int item, plat::ReportLineWriter& out)
{
    const Field fields[] = {
        [](const PrintedBowler& p) -> QString { return p.Name; },
        [](const PrintedBowler& p) -> QString { return p.Address1; },
        [](const PrintedBowler& p) -> QString { return p.Address2; },
        [](const PrintedBowler& p) -> QString { return p.City + u' ' + p.State + u' ' + p.Zip; },
    };
    // Blank lines after each row that does not end a page; the third kind has none between its
    // rows.
    const int gap = item == kLabels5161 ? 3 : item == kLabels5162 ? 2 : 0;
    const size_t n = list.size();
    int rowNo = 0;
    for (size_t left = 0; left < n; left += 2) {
        for (size_t f = 0; f < 4; ++f) {
            const bool blankAfterLeft = f == 1 || f == 2;
            out.tab(5).text(fields[f](list[left]) + (blankAfterLeft ? QStringLiteral(" ") : QString()));
            if (left + 1 < n)
                out.tab(45).text(fields[f](list[left + 1]));
            out.endLine();
        }
        // Seven rows make a page of 14 labels. The page break takes the place of the gap after the
        // seventh row, so 15 entries cause one break and 14 none.
        if (++rowNo % 7 == 0) {
            // As on the three-wide sheet, no page break ends the printout.
            if (left + 2 < n)
                out.formFeed();
        } else {
            for (int i = 0; i < gap; ++i)
                out.endLine();
        }
    }
    if (item == kLabels5159)
        out.endLine().endLine().endLine();
}

// The column is chosen so that each text ends at position 78: "Male" starts at 75 and has 4
// letters, "Junior Female" starts at 66 and has 13. Another code gives an empty text, and the
// caller then prints nothing.
QString sexText(int code, int& column)
{
    switch (code) {
    case 1: column = 75; return QStringLiteral("Male");
    case 2: column = 73; return QStringLiteral("Female");
    case 3: column = 68; return QStringLiteral("Junior Male");
    case 4: column = 66; return QStringLiteral("Junior Female");
    default: column = 0; return {};
    }
}

// Writes a heading, then a block of lines and a blank line for each bowler. The number and
// birthday come in two variants, with and without the social security number, and the headings
// must follow the same choice.
void bowlerRecords(const std::vector<PrintedBowler>& list, bool withSsn, plat::ReportLineWriter& out)
{
    out.tab(5).text("Name").tab(69).text("Phone");
    // The next tab goes back to a lower column without an endLine, in both variants. The layout
    // therefore leans on how the writer's tab treats a column already passed, and so do the lines
    // of each bowler below.
    if (withSsn)
        out.tab(5).text("SS Number");
    out.tab(46).text("Birthday").tab(69).text("Sex").endLine();
    out.tab(1)
        .text("No.")
        .tab(5)
        .text("Age")
        .tab(26)
        .text("Address")
        .tab(46)
        .text("Sanct. Date")
        .tab(59)
        .text("ABC No");
    out.tab(69).text("WIBC No").endLine();
    out.text(QString(79, u'=')).endLine();
    int count = 0;
    for (const PrintedBowler& p : list) {
        if (!printsAsPerson(p))
            continue;
        // Counted after the skip, so the printed numbers run without gaps. They are not record
        // numbers.
        ++count;
        out.tab(1).text(plat::RightIn(3, count)).tab(5).text(p.Name).tab(26).text(p.Address1 + u' ').text(p.Address2);
        out.tab(65).text(plat::RightIn(14, p.Phone));
        if (withSsn)
            out.tab(5).text(p.SSNo);
        out.tab(26).text(p.City.left(15) + u' ' + p.State.left(10) + u' ');
        out.tab(46).text(plat::RightIn(10, p.Birthday)).tab(57).text(plat::RightIn(13, p.Abc));
        int column = 0;
        const QString sex = sexText(p.SexCode, column);
        if (!sex.isEmpty())
            out.tab(column).text(sex);
        out.endLine();
        out.tab(4).number(p.Age).tab(26).text(p.Zip).tab(46).text(plat::RightIn(10, p.DatePaid));
        out.tab(66).text(plat::RightIn(13, p.Wibc)).endLine();
        out.endLine();
    }
}

// Unlike the bowler records, each line starts with the record number as it stands in the grid.
void namesAndPhones(const std::vector<PrintedBowler>& list, plat::ReportLineWriter& out)
{
    out.text("       Name                  Home Phone   Cell Phone   Work Phone Ext     Email Address").endLine();
    out.text(QString(95, u'=')).endLine();
    for (const PrintedBowler& p : list) {
        // The name shown in the grid must be there as well as the stored one, so a bowler whose
        // name cell is blank is left out even though the record has a name.
        if (!printsAsPerson(p) || p.ShownName.isEmpty())
            continue;
        out.tab(1).text(p.RecCell).tab(4).text(p.Name.left(25)).tab(28).text(p.Phone).tab(41).text(p.CellPhone);
        out.tab(54).text(p.WorkPhone).tab(67).text(p.Ext).tab(72).text(p.EMail.left(25)).endLine();
    }
}

} // namespace

// The two kinds 5161 and 5162 share an entry here and a top line setting in LabelTopLinesSetting.
// Both record lists, the phone list and any unknown item take the last entry.
AddressPrintoutKind AddressPrintoutOf(int item)
{
    switch (item) {
    case kSingleLabels: return {QStringLiteral("SingleLabel"), 34};
    case kLabels5160: return {QStringLiteral("Label5160"), 12};
    case kLabels5159: return {QStringLiteral("Label5159"), 32};
    case kLabels5161:
    case kLabels5162: return {QStringLiteral("Label5162"), 33};
    default: return {QStringLiteral("PrintRecords"), 34};
    }
}

// Rows come in the grid's present order, so a sort of the grid carries over to the printout.
// Hidden rows have height 0 and stay out.
QList<int> AddressPrintRows(const plat::Grid& grid)
{
    QList<int> rows;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (grid.RowHeight(row) >= 1)
            rows.append(row);
    return rows;
}

// The pointer leads into the global LeagueConst, so a value stored through it changes the setting
// itself. Items other than the two- and three-wide labels give nullptr, which the caller has to
// test before using it.
int16_t* LabelTopLinesSetting(int item)
{
    switch (item) {
    case kLabels5160: return &LeagueConst.LabelTopLines5160;
    case kLabels5159: return &LeagueConst.LabelTopLines5159;
    case kLabels5161:
    case kLabels5162: return &LeagueConst.LabelTopLines5161;
    default: return nullptr;
    }
}

std::optional<int> LabelTopLinesAnswer(const QString& answer)
{
    // At most six digits are let through, so toInt cannot overflow. A sign is allowed: "+3" gives
    // 3, while "-1" passes here and fails the range below. "2.5" and an empty answer give none.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,6}$"));
    const QString text = answer.trimmed();
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    const int lines = text.toInt();
    if (lines < 0 || lines > 10)
        return std::nullopt;
    return lines;
}

void WriteAddressPrintout(
    const plat::Grid& grid, const QList<int>& rows, int item, int lines, plat::ReportLineWriter& out)
{
    // The list is complete before the first line goes out, so no layout touches the grid or the
    // record globals while printing.
    const std::vector<PrintedBowler> list = readList(grid, rows);
    switch (item) {
    case kSingleLabels: singleLabels(list, out); break;
    case kLabels5160:
        // The number of top lines counts for the label sheets alone. The single labels and the
        // lists start at once and ignore it.
        topLines(out, lines);
        threeWide(list, out);
        break;
    case kLabels5159:
    case kLabels5161:
    case kLabels5162:
        topLines(out, lines);
        twoWide(list, item, out);
        break;
    case kRecordsWithSsn:
    case kRecordsWithoutSsn: bowlerRecords(list, item == kRecordsWithSsn, out); break;
    case kNamesAndPhones: namesAndPhones(list, out); break;
    default: break;
    }
}

} // namespace roster
