#pragma once
// The prize fund's printouts, from the grid model (finance/PrizeFund.h):
//
// - the money breakdown: every visible row's Total Amt, and the misc amount as a last row named
//   "Secretary", split over the ticked denominations in table order; and the money sheet that
//   shows the rows, their sums and how many of each bill and coin to fetch (printout 31);
// - the prize labels, six lines of at most 31 columns per visible row: raw to a printer port
//   ("LPT1" to "LPT4", device paths of the installation) or, through the scratch file "Label.$$$",
//   three across on Avery 5160 sheets (printout 12, "Label5160").
//
// Money runs in plat::Currency. A number too wide for its place is printed whole, ending where
// it would have ended, rather than losing its first digits.
#include "finance/PrizeFund.h"
#include "platform/ReportLine.h"

#include <QByteArray>
#include <QString>

// Fills model.Counts and model.Remainders. A denomination takes part while its box is ticked or
// grey; one whose value is 0 or less takes nothing. The grid itself is not changed.
void BreakDownMoney(PrizeFundModel& model);
// The money sheet of the last breakdown.
void WriteMoneySheet(const PrizeFundModel& model, plat::ReportLineWriter& out);
// The breakdown and its sheet into "Screen.Txt" (closed afterwards); false when the report
// buffer failed (told there).
bool PrintMoney(PrizeFundModel& model);

// The labels of every visible row, CR LF line ends; the grid's cursor is at row 1, column 1
// afterwards.
QByteArray PrintSingleWideLabels(PrizeFundModel& model);
// The test label: five lines of 31 "X" and one line holding a blank.
QByteArray TestLabel();
// Sends the bytes to the port named "LPT1" to "LPT4" (the installation's device path). A port
// that cannot be opened or written is told, naming it and the system's reason; false then.
bool SendToPort(const QString& port, const QByteArray& bytes);

// The label sheet from the labels as "Label.$$$" holds them: `labelCount` labels of six lines
// (past the file's end empty), three across at columns 2, 38 and 74, ten groups a page, four
// empty lines between groups and a form feed at the start of a new page's first line. It stops
// after the group that reaches the last label written or `labelCount`.
void Label5160(const QByteArray& labelFile, int labelCount, plat::ReportLineWriter& out);
// "&Avery 5160 Labels" up to the viewer: the labels written to "Label.$$$", read back and laid
// out into "Screen.Txt". False, with the file named and the reason told, when "Label.$$$" or the
// report buffer cannot be written or read; "Screen.Txt" is then not started.
bool PrepareAveryLabels(PrizeFundModel& model);
// Deletes "Label.$$$" when it is there.
void RemoveLabelFile();
