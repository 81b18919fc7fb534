#pragma once
// Printing the text report "Screen.Txt" straight on the printer, without a viewer: each copy a
// job of its own named by ReportName, a form feed a new page, the lines in their columns.
#include "platform/PrintSurface.h"

#include <QString>
#include <QStringList>

// The lines of a text report as they are printed: trailing blanks cut, leading blanks kept (the
// reports are laid out by them). A line whose first non-blank character is a form feed is a page
// break, and what follows the form feed on it opens the new page.
struct DirectPrintLine {
    bool newPage = false;
    bool print = true; // false: a form feed alone on its line
    QString text;
};
QList<DirectPrintLine> DirectPrintLines(const QString& reportText);

// Prints the report of the current folder: "Screen.Txt", or for a rich-text report (ReportIsText 0,
// the standing sheets, whose "Screen.Txt" holds only their last section) the text of "Screen.Rtf",
// a paragraph a line; `copies` times in the font on the printer. A step that
// fails (reading the file, starting the job or a page, a line, ending the job) asks "Printer
// Error" with Retry and Cancel: Retry repeats that step (a job that could not be sent is sent again
// whole), Cancel throws the open job away and ends. False when the user cancelled.
bool PrintScreenTxtDirectly(const plat::PrinterFont& font, int copies, plat::PrinterBackend& printer);
