#pragma once
// Printing from the document editor, without widgets: the paper tables and rules of the "Printer
// Options" and "Page Setup" dialogs, the forced page breaks a printout kind remembers by line, and
// the print loops that send the document's pages to the printer page by page or copy by copy.
// The dialogs (editor/ui/frmMultipleCopies.h, editor/ui/frmPageDlg.h) and the editor window
// (editor/ui/frmTenvoraNxEditor.h) show and ask; the rules live here so they are tested alone.
#include "formats/PrintIniRec.h"
#include "platform/TextDocument.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace plat {
class PagedReport;
class PrinterBackend;
} // namespace plat

// ---- "Printer Options" ----

struct PaperTwips {
    int width = 0;
    int height = 0;
    friend bool operator==(const PaperTwips&, const PaperTwips&) = default;
};

constexpr int kLegalHeight = 20160; // twips: a page this high prints on legal paper

// The editor's page for the legal and landscape boxes: letter or legal, portrait or landscape.
PaperTwips OptionsPaper(bool legal, bool landscape);

// The copies field's whole leading number ("ab" and "" give 0).
int CopiesOf(const QString& field);
// The up and down arrows: the field's number plus or minus one, "1" above 99 and below 1.
QString CopiesUp(const QString& field);
QString CopiesDown(const QString& field);

// The list entry (from 0) of the printout's printer: the first name equal to `wanted` trimmed,
// else the first equal to `current` (the platform's current printer) trimmed, else 0.
int MatchPrinter(const QStringList& names, const QString& wanted, const QString& current);

// ---- "Page Setup" ----

// The key filter of the six number fields: digits, "-", ".", Backspace, Enter and the null key
// pass; any other character gives 0 (the field beeps and drops it).
int TrapKeys(int keyAscii);
// Twips of one unit of MeasureUnit: 567 for centimetres (2), 1440 for inches (1 and any other
// value: an unknown unit is read as inches rather than ending the program).
int TwipsPerUnit();
// Twips as the text of a length in the current unit, two decimals ("8.50").
QString Twips2DlgString(double twips);
// The text of a length in the current unit as whole twips, halves to even. A field whose leading
// number is 0 (empty, "0", ".", no number) counts as 0.25 of the unit.
int DlgString2Twips(const QString& text);

struct PaperEntry {
    const char* name;
    int width;
    int height;
};
constexpr int kUserDefinedPaper = 6;
constexpr int kLandscapePaper = 5;
// "A4", "A5", "B5", "Letter", "Legal", "LandScape", "User Defined" (its size 0 x 0).
const std::array<PaperEntry, 7>& PaperList();
// The first of A4, A5, B5, Letter and Legal whose width and height both lie within 9 twips of the
// given ones; else "User Defined" (a landscape page too).
int RecognisePaper(int width, int height);
// Whether OK may be pressed for these values (twips).
bool PageSetupValid(int width, int height, int left, int top, int right, int bottom);

// ---- Forced page breaks ----

// A break put at the caret: its line is remembered for pages 1 to 3; later pages record nothing.
void RecordPageBreak(PrintIniRec& rec, const plat::CaretPlace& caret);
// The breaks of pages the document no longer has (2 and 3 for one page, 3 for two) are forgotten.
void ForgetBreaksBeyond(PrintIniRec& rec, int pageCount);
// Puts the remembered breaks into the document (nothing at all without a page-1 break), each on
// its page's stored line, then moves the caret to the start. A line the page does not have puts
// nothing in.
void InsertAllPageBreaks(plat::TextDocument& doc, const PrintIniRec& rec);
// Forgets all six break fields.
void ClearPageBreaks(PrintIniRec& rec);

// ---- The print loops ----

struct PrintLoopOptions {
    int copies = 1;           // 0 or less prints one
    bool pause = false;       // ask "Click OK to continue printing" between jobs
    bool inSequence = false;  // one job per copy holding every page; else page by page
    QString title;            // the jobs' name: the window caption
};

enum class PrintLoopResult { Printed, Stopped, Failed };

inline constexpr char kContinuePrinting[] = "Click OK to continue printing";

// Prints the document's pages on the backend. Page by page (not in sequence), the copies are the
// outer loop: a job per copy, or with the pause a job per page and the question after every page
// but a copy's last. In sequence, a job per copy holding every page, with the pause the question
// after each copy. `askContinue` answers the question (true: OK). A job's paper is the document's
// page. Failed with the reason in `error` when the printer refused a step (the open job thrown
// away).
PrintLoopResult PrintDocumentPages(plat::PrinterBackend& backend, const plat::PagedReport& report,
                                   const PrintLoopOptions& options, const std::function<bool()>& askContinue,
                                   QString* error = nullptr);

// ---- The editor's printing ----

class DocumentEditor;

inline constexpr char kSelectionFile[] = "Selection.Rtf";

// What File "&Print..." does once "Printer Options" has been left with OK (`pageBefore`: the
// editor's page before it opened): a selection (PrintSelectedOnly -1) is printed alone while the
// whole document waits in "Selection.Rtf"; Copies 0 becomes 1; the settings are written back;
// the pages go to the backend (PrintDocumentPages, the questions and the failure told through
// the message port). At the end, whatever happened, a page above legal height gets its size back
// and the whole document returns from "Selection.Rtf", which is deleted.
PrintLoopResult PrintEditorDocument(DocumentEditor& editor, double widthBefore, double heightBefore,
                                    plat::PrinterBackend& backend);

// A forced break is being put at the caret (Ctrl+Enter, before the break takes effect): its line
// is remembered for the printout and the breaks of pages the document lacks are forgotten.
void RecordBreakAtCaret(DocumentEditor& editor);
// The menu item: the break is remembered, put in at the caret, and the breaks beyond the document's
// pages after it forgotten.
void InsertBreakAtCaret(DocumentEditor& editor);
