#pragma once
// The printouts of the name and address grid (the team editor's Print menu): mailing labels in
// five layouts, bowler records with or without the social security number, and the list of names
// and phone numbers, each written as fixed-column text for the report buffer. Rows are printed in
// the grid's current order (the toolbar sorts decide it) and only while shown; the name, the sex
// code and the age come from the bowler record, every other value from the grid row, so that
// edits not yet written back are printed.
#include "platform/Grid.h"
#include "platform/ReportLine.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace roster {

// The Print menu's items 1 to 8.
enum AddressPrintItem {
    kSingleLabels = 1,
    kLabels5160 = 2,
    kLabels5159 = 3,
    kLabels5161 = 4,
    kLabels5162 = 5,
    kRecordsWithSsn = 6,
    kRecordsWithoutSsn = 7,
    kNamesAndPhones = 8,
};

// The report name and the print settings record the viewer gets for an item.
struct AddressPrintoutKind {
    QString ReportName;
    int16_t PrintoutNo = 0;
};
AddressPrintoutKind AddressPrintoutOf(int item);

// The data rows shown (height at least 1), in the grid's order.
QList<int> AddressPrintRows(const plat::Grid& grid);

// The label sheets (items 2 to 5) start with empty lines the user chooses to suit the printer:
// the stored number of the layout (LeagueConst), none for another item.
int16_t* LabelTopLinesSetting(int item);
// The answer to the top-lines question as a number of lines: a whole number from 0 to 10; none
// for any other answer (a decimal point, out of range, not a number).
std::optional<int> LabelTopLinesAnswer(const QString& answer);

// The printout of `item` over the list positions `rows` of `grid` into `out`; `topLines` (the
// label sheets only) is the answer to the top-lines question. The bowler records are read once.
void WriteAddressPrintout(
    const plat::Grid& grid, const QList<int>& rows, int item, int topLines, plat::ReportLineWriter& out);

} // namespace roster
