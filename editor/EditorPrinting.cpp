/*
 * Covers the editor's way to paper: the number and paper rules of its two print dialogs, the
 * forced page breaks kept in a PrintIniRec, and the print loops. PrintEditorDocument narrows the
 * document to the selection if asked, saves the print settings, lays out the pages and hands them
 * to PrintDocumentPages, then puts page size and document back. The loop drives the backend
 * through a JobLoop, which tracks whether a job is open. PrintIni, MeasureUnit, PrintSelectedOnly
 * and RetCode-style globals from the program's state steer much of this, so they must be set
 * before the calls.
 */
#include "editor/EditorPrinting.h"

#include "core/State.h"
#include "editor/DocumentEditor.h"
#include "editor/PrintSettings.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/PageLayout.h"
#include "platform/PrintSurface.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdlib>

namespace {

double leadingNumber(const QString& text)
{
    return plat::Val(text);
}

} // namespace

// ---- "Printer Options" ----

PaperTwips OptionsPaper(bool legal, bool landscape)
{
    // In twips, 1440 to the inch: 12240 x 20160 is 8.5 x 14 inches, 12240 x 15840 is 8.5 x 11.
    if (legal)
        return landscape ? PaperTwips{20160, 12240} : PaperTwips{12240, 20160};
    return landscape ? PaperTwips{15840, 12240} : PaperTwips{12240, 15840};
}

int CopiesOf(const QString& field)
{
    const double n = leadingNumber(field);
    // Fractions are dropped, so 2.7 counts as 2; zero and negative numbers give 0.
    return n > 0 ? static_cast<int>(std::trunc(n)) : 0;
}

QString CopiesUp(const QString& field)
{
    const int n = CopiesOf(field) + 1;
    // Wraps round: 99 goes up to 1, whereas CopiesDown stops at 1.
    return QString::number(n > 99 ? 1 : n);
}

QString CopiesDown(const QString& field)
{
    const int n = CopiesOf(field) - 1;
    return QString::number(n < 1 ? 1 : n);
}

int MatchPrinter(const QStringList& names, const QString& wanted, const QString& current)
{
    const auto find = [&](const QString& name) {
        const QString trimmed = name.trimmed();
        // A blank name counts as not found, so it cannot match a blank entry in the list.
        if (trimmed.isEmpty())
            return -1;
        for (int i = 0; i < names.size(); ++i)
            if (names[i].trimmed() == trimmed)
                return i;
        return -1;
    };
    int at = find(wanted);
    if (at < 0)
        at = find(current);
    // Falls back to the first entry. An empty list gives 0 as well, so the result is no proof that
    // the index exists.
    return at < 0 ? 0 : at;
}

// ---- "Page Setup" ----

int TrapKeys(int keyAscii)
{
    // Lets through digits, minus, point, backspace (8) and Enter (13); other keys become 0, which
    // stands for no key.
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == '-' || keyAscii == '.' || keyAscii == 8 ||
        keyAscii == 13 || keyAscii == 0)
        return keyAscii;
    return 0;
}

int TwipsPerUnit()
{
    // 567 twips make a centimetre, 1440 an inch.
    return MeasureUnit == 2 ? 567 : 1440;
}

QString Twips2DlgString(double twips)
{
    return QString::number((twips + 0.0005) / TwipsPerUnit(), 'f', 2);
}

int DlgString2Twips(const QString& text)
{
    double value = leadingNumber(text);
    // A field that reads as zero stands for a quarter of a unit: 360 twips in inches, 142 in
    // centimetres (141.75 rounded).
    if (value == 0)
        value = 0.25;
    return static_cast<int>(std::nearbyint(value * TwipsPerUnit()));
}

const std::array<PaperEntry, 7>& PaperList()
{
    static const std::array<PaperEntry, 7> list{{{"A4", 11906, 16837},
                                                 {"A5", 8418, 11906},
                                                 {"B5", 9978, 14174},
                                                 {"Letter", 12240, 15840},
                                                 {"Legal", 12240, 20160},
                                                 {"LandScape", 15840, 12240},
                                                 {"User Defined", 0, 0}}};
    return list;
}

int RecognisePaper(int width, int height)
{
    // Compares the first five entries, so their place in PaperList() matters. The 9 twips absorb
    // the rounding to two decimals: A4's width of 11906 shows as 8.27 inches and reads back as
    // 11909.
    for (int i = 0; i < 5; ++i) {
        const PaperEntry& p = PaperList()[i];
        if (std::abs(p.width - width) <= 9 && std::abs(p.height - height) <= 9)
            return i;
    }
    return kUserDefinedPaper;
}

bool PageSetupValid(int width, int height, int left, int top, int right, int bottom)
{
    // Doubling the width limits it to 16383 twips, while the height may reach 32767.
    return width * 2 < 32767 && width > 0 && height > 0 && height <= 32767 && left > 0 && left <= width &&
           right > 0 && right <= width && top > 0 && top <= height && bottom > 0 && bottom <= height;
}

// ---- Forced page breaks ----

void RecordPageBreak(PrintIniRec& rec, const plat::CaretPlace& caret)
{
    const auto line = static_cast<int16_t>(caret.line);
    // One break is kept per page for the first three pages; a second one on the same page replaces
    // the first. The mark stored beside the line is the page number, which InsertAllPageBreaks
    // checks.
    switch (caret.page) {
    case 1:
        rec.Break1 = line;
        rec.Break1Set = 1;
        break;
    case 2:
        rec.Break2 = line;
        rec.Break2Set = 2;
        break;
    case 3:
        rec.Break3 = line;
        rec.Break3Set = 3;
        break;
    default:
        break;
    }
}

void ForgetBreaksBeyond(PrintIniRec& rec, int pageCount)
{
    // Break1 is kept in every case.
    if (pageCount <= 1) {
        rec.Break2 = rec.Break2Set = 0;
        rec.Break3 = rec.Break3Set = 0;
    } else if (pageCount == 2) {
        rec.Break3 = rec.Break3Set = 0;
    }
}

void InsertAllPageBreaks(plat::TextDocument& doc, const PrintIniRec& rec)
{
    // Without a break on page 1 the others are not looked at, and the caret stays where it was.
    if (rec.Break1Set == 0)
        return;
    const int16_t marks[] = {rec.Break1Set, rec.Break2Set, rec.Break3Set};
    const int16_t lines[] = {rec.Break1, rec.Break2, rec.Break3};
    // Goes from the first page on, because a break moves the text after it: the lines of page 2
    // can be counted only once the break on page 1 is in.
    for (int n = 1; n <= 3; ++n) {
        if (marks[n - 1] != n || lines[n - 1] <= 0)
            continue;
        if (doc.hasSelection())
            continue;
        if (doc.setCaret({n, lines[n - 1], 0}))
            doc.insertPageBreak();
    }
    doc.setCaret({1, 1, 0});
}

void ClearPageBreaks(PrintIniRec& rec)
{
    rec.Break1 = rec.Break2 = rec.Break3 = 0;
    rec.Break1Set = rec.Break2Set = rec.Break3Set = 0;
}

// ---- The print loops ----

namespace {

// Keeps at most one job open on the backend and can run several in turn. A job starts with its
// first page, so a report without pages never starts one. Leaving the loop early aborts a job
// still open through the destructor.
class JobLoop {
public:
    JobLoop(plat::PrinterBackend& backend, const plat::PagedReport& report, const QString& title, QString* error)
        : backend_(backend)
        , report_(report)
        , title_(title)
        , error_(error)
    {
    }
    ~JobLoop()
    {
        if (open_)
            backend_.abortJob();
    }

    // Draws one page: the job opens with it, or a new page of the open job begins.
    bool page(int page)
    {
        if (!open_) {
            if (!backend_.startJob(title_, report_.setup(), error_))
                return false;
            open_ = true;
        } else if (!backend_.newPage(error_)) {
            return false;
        }
        return backend_.drawDocumentPage(report_, page, error_);
    }
    bool end()
    {
        if (!open_)
            return true;
        // Cleared before endJob, so a job whose end fails is not aborted a second time by the
        // destructor.
        open_ = false;
        return backend_.endJob(error_);
    }

private:
    plat::PrinterBackend& backend_;
    const plat::PagedReport& report_;
    QString title_;
    QString* error_;
    bool open_ = false;
};

} // namespace

PrintLoopResult PrintDocumentPages(plat::PrinterBackend& backend, const plat::PagedReport& report,
                                   const PrintLoopOptions& options, const std::function<bool()>& askContinue,
                                   QString* error)
{
    const int copies = options.copies > 0 ? options.copies : 1;
    const int pages = report.pageCount();
    JobLoop job(backend, report, options.title, error);
    for (int copy = 1; copy <= copies; ++copy) {
        // In sequence, each copy is one job: two copies of three pages make two jobs, and a pause
        // comes between whole copies rather than pages.
        if (options.inSequence) {
            for (int p = 0; p < pages; ++p)
                if (!job.page(p))
                    return PrintLoopResult::Failed;
            if (!job.end())
                return PrintLoopResult::Failed;
            if (options.pause && !askContinue())
                return PrintLoopResult::Stopped;
            continue;
        }
        for (int p = 0; p < pages; ++p) {
            if (!job.page(p))
                return PrintLoopResult::Failed;
            if (options.pause) {
                // The job is ended before the question, so the page is handed over while the user
                // decides. Two copies of three pages make six jobs and four questions, two in each
                // copy.
                if (!job.end())
                    return PrintLoopResult::Failed;
                // Not after a copy's last page: the next copy follows, or printing is done.
                if (p + 1 < pages && !askContinue())
                    return PrintLoopResult::Stopped;
            }
        }
        // After a pause no job is open here, and end() then simply succeeds.
        if (!job.end())
            return PrintLoopResult::Failed;
    }
    return PrintLoopResult::Printed;
}

// ---- The editor's printing ----

PrintLoopResult PrintEditorDocument(DocumentEditor& editor, double widthBefore, double heightBefore,
                                    plat::PrinterBackend& backend)
{
    // Stays empty unless the whole document was saved, and so tells the end of the function
    // whether there is something to bring back.
    QString wholePath;
    PrintLoopResult result = PrintLoopResult::Failed;
    QString error;
    bool print = true;
    if (PrintSelectedOnly == -1) {
        // The whole document waits on disk; only the selection is printed.
        print = editor.hasSelection() && editor.SaveFile(QString::fromLatin1(kSelectionFile));
        if (print) {
            // Taken before the document is cut down, so the restore also runs when
            // KeepSelectionOnly fails.
            wholePath = editor.filePath();
            print = editor.KeepSelectionOnly();
        }
    }
    if (print) {
        if (PrintIni.Copies <= 0)
            PrintIni.Copies = 1;
        // Follows the correction of Copies, so the saved settings carry the corrected number.
        SaveRtPrintIni(editor);
        PrintLoopOptions options;
        options.copies = PrintIni.Copies;
        options.pause = PrintIni.PausePages == 1;
        options.inSequence = PrintIni.PrintInSequence == 1;
        options.title = editor.caption();
        // Made after the reduction to the selection, so its pages are those of what remains.
        const plat::PagedReport report = plat::PagedReport::of(editor.sharedDocument());
        result = PrintDocumentPages(
            backend, report, options,
            [] { return plat::MsgBox(QString::fromLatin1(kContinuePrinting), plat::MB_OKCANCEL) == plat::IDOK; },
            &error);
        if (result == PrintLoopResult::Failed)
            plat::MsgBox(error.isEmpty() ? QStringLiteral("The document could not be printed.") : error);
    }
    if (heightBefore > kLegalHeight) {
        PageGeometry page = editor.page();
        page.width = widthBefore;
        page.height = heightBefore;
        editor.setPage(page);
    }
    // The whole document comes back even when the printing failed: the closing must never keep
    // the selection as the report.
    if (!wholePath.isEmpty() && QFileInfo::exists(wholePath)) {
        // Loaded before the file is removed, since the file holds the whole document at this
        // point.
        editor.FileOpenProc(QString::fromLatin1(kSelectionFile));
        QFile::remove(wholePath);
    }
    return result;
}

void RecordBreakAtCaret(DocumentEditor& editor)
{
    // Notes the caret's place without inserting a break, so the page count below is that of the
    // document as it stands.
    RecordPageBreak(PrintIni, editor.document().caret());
    ForgetBreaksBeyond(PrintIni, editor.document().pageCount());
}

void InsertBreakAtCaret(DocumentEditor& editor)
{
    plat::TextDocument& doc = editor.document();
    // Recorded before the insertion, which moves the text and the caret with it. The page count is
    // read afterwards, since the new break can add a page: a break in a one-page document leaves
    // two, and just Break3 is cleared.
    RecordPageBreak(PrintIni, doc.caret());
    doc.insertPageBreak();
    ForgetBreaksBeyond(PrintIni, doc.pageCount());
}
