/*
 * Keeps one fixed-size settings record for each printout kind, moves it between the file, the
 * global PrintIni and the editor, and rebuilds it when it is damaged. PrintoutNo is both the kind
 * and the record number, and zero or less means there is nothing to load or save.
 * LeagueConst.PrintIniState steers the rebuild: 1 makes the next writing of defaults cover every
 * kind, 2 lets the stored records be used. At start the record is loaded or defaulted and then
 * checked for damage; at close the editor's values are collected and written back. PrintPageOf
 * stands apart: it builds the settings of a given kind without changing PrintIni, PrintoutNo or
 * the file.
 */
#include "editor/PrintSettings.h"

#include "core/Constants.h"
#include "core/State.h"
#include "editor/PrintSettingsEditor.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/RecordFile.h"

#include <QDir>
#include <QFile>

#include <array>
#include <cmath>

namespace {

const QString kFile = QStringLiteral("PrintIniNx.Ini");
// An obsolete settings file of an older edition; it goes whenever the defaults are written.
const QString kObsoleteFile = QStringLiteral("PrintIni.Ini");
const QString kFailure = QStringLiteral("Error in Printini, Resetting it to default settings.");

// The path is worked out at each call, so a change of the current directory also changes which
// settings file is read and written.
QString settingsPath()
{
    return plat::findFile(QDir::currentPath(), kFile);
}

// The failure rule of every write: told once, and every record is rebuilt the next time the
// defaults are written. The file stays: its printers and page breaks survive that rebuild.
void writeFailed()
{
    plat::MsgBox(kFailure);
    // writeDefaults reads this state to choose between one record and all of them.
    LeagueConst.PrintIniState = 1;
}

// TrimNull works in place, so the field is copied first and the caller's record keeps its text.
QString trimmedName(const QString& field)
{
    QString s = field;
    TrimNull(s);
    return s;
}

// A NaN answers false to every comparison, so range tests such as `v <= 0 || v > 32767` would let
// it pass. This test therefore has to come before them.
bool allFinite(const PrintIniRec& r)
{
    for (float v : {r.FontSize, r.MarginTop, r.MarginBottom, r.MarginLeft, r.MarginRight, r.PageWidth, r.PageHeight})
        if (!std::isfinite(v))
            return false;
    return true;
}

// The control reports "mixed" for an attribute that only part of the text has; storing that as
// set would force it on the whole next report.
int16_t storedState(FontState s)
{
    return s == FontState::On ? 1 : 0;
}

// A float holds whole twips of this size exactly, which lets LoadRtPrintIni compare a saved page
// height with 20160 by plain equality.
float wholeTwips(double v)
{
    return static_cast<float>(plat::RoundHalfEven(v));
}

// Rewrites the defaults of the shown kind, or of every kind in state 1, then loads the shown
// record again. The state is not changed on success; a later successful save sets it to 2.
bool writeDefaults(PrintSettingsEditor* editor)
{
    if (PrintoutNo <= 0)
        return true;
    if (editor)
        editor->setTextVisible(false);
    const QString here = QDir::currentPath();
    if (plat::fileExists(here, kObsoleteFile))
        QFile::remove(plat::findFile(here, kObsoleteFile));

    // The loop below moves the global PrintoutNo through the records, so the shown kind is
    // remembered and put back before anything else uses it.
    const int16_t shown = PrintoutNo;
    const bool everyRecord = LeagueConst.PrintIniState == 1;
    const int first = everyRecord ? 1 : shown;
    const int last = everyRecord ? kPrintoutKinds : shown;
    plat::RecordFile file(settingsPath(), PrintIniRec::kSize);
    bool ok = true;
    for (int n = first; ok && n <= last; ++n) {
        PrintoutNo = static_cast<int16_t>(n);
        QByteArray bytes;
        ok = file.read(n, bytes);
        if (ok) {
            // The old record is decoded first because SetPrintIniDefaults sets only some fields.
            // The others, such as the printer name, go back as they were.
            PrintIni = decodePrintIniRec(bytes);
            SetPrintIniDefaults(PrintIni, n, NumTeams);
            ok = file.write(n, encodePrintIniRec(PrintIni));
        }
    }
    // Must come before the failure return and the reload, which both expect the shown kind again.
    PrintoutNo = shown;
    if (!ok) {
        writeFailed();
        if (editor) {
            // The text was hidden at the start, and this path skips LoadRtPrintIni, which would
            // otherwise show it again.
            editor->setEditorDefaults();
            editor->setTextVisible(true);
        }
        return false;
    }
    SaveConstants();
    // After a full rebuild PrintIni holds the last kind's record, so the shown one has to be read
    // back.
    if (editor)
        LoadRtPrintIni(*editor);
    else
        GetPrintIni();
    return true;
}

// True means that damage was found and a rewrite was tried, not that the rewrite succeeded.
bool checkDefaults(PrintSettingsEditor* editor)
{
    if (PrintoutNo <= 0 || !PrintIniDamaged(PrintIni, PrintoutNo))
        return false;
    if (editor)
        SetIniDefaults(*editor);
    else
        SetIniDefaults();
    return true;
}

} // namespace

// Sets the general values first and then lets the kind override some of them. The printer, pause,
// text option and page break fields are not touched, and writeDefaults relies on that to preserve
// them.
void SetPrintIniDefaults(PrintIniRec& r, int kind, int numTeams)
{
    r.FontName = QStringLiteral("Courier New");
    r.FontSize = 10;
    r.LineSpacing = 98;
    r.Underline = 0;
    r.Bold = 0;
    r.Italic = 0;
    r.ToolBar = 1;
    r.Zoom = 100;
    r.Landscape = 0;
    r.MarginTop = 360;
    r.MarginBottom = 720;
    r.MarginLeft = 360;
    r.MarginRight = 360;
    r.PageWidth = 12240;
    r.PageHeight = 15840;
    r.Copies = 1;
    r.ParaBar = -1;
    r.Ruler = -1;
    r.StatusBar = -1;

    switch (kind) {
    case 3: // the schedule: a wide league's lanes need the page turned
        r.Underline = 1;
        // With 26 teams the page becomes 15840 x 12240 at 9 points; with 25 it stays upright at 10
        // points, and only the underline differs from the general defaults.
        if (numTeams >= 26) {
            r.Landscape = 1;
            r.PageWidth = 15840;
            r.PageHeight = 12240;
            r.LineSpacing = 102;
            r.FontSize = 9;
        }
        break;
    case 5:
    case 29:
    case 31:
    case 35:
        r.Underline = 1;
        break;
    case 12: // Avery 5160 labels: the label sheet's own left edge, less than one twip
        r.FontSize = 9;
        r.LineSpacing = 84;
        // PrintIniDamaged refuses only margins of zero or less, so this small margin passes.
        r.MarginLeft = 0.75f;
        break;
    case 22:
    case 24:
        r.Underline = 1;
        r.FontSize = 8;
        r.LineSpacing = 107;
        r.Bold = 0;
        break;
    case 30:
        r.MarginLeft = 360;
        r.Underline = 0;
        r.FontSize = 10;
        r.LineSpacing = 85;
        // Equals the least width PrintIniDamaged accepts for kind 30; the general 12240 would be
        // reported as damage at every check.
        r.PageWidth = 12960;
        break;
    default: // 6 and every other kind: the general defaults
        break;
    }
}

bool PrintIniDamaged(const PrintIniRec& r, int kind)
{
    // Values that are no number, or sizes below zero, are damage as plainly as the zeros the
    // test has always caught: no page can be laid out with them.
    if (!allFinite(r))
        return true;
    const auto badPage = [](float v) { return v <= 0 || v > 32767; };
    if (badPage(r.PageHeight) || badPage(r.PageWidth))
        return true;
    if (trimmedName(r.FontName).isEmpty())
        return true;
    // The size 6 is accepted and 60 is not.
    if (r.FontSize < 6 || r.FontSize >= 60)
        return true;
    if (r.LineSpacing <= 0 || r.LineSpacing > 200)
        return true;
    for (float m : {r.MarginTop, r.MarginBottom, r.MarginLeft, r.MarginRight})
        if (m <= 0)
            return true;
    return kind == 30 && r.PageWidth < 12960;
}

// Positions count from 1, so a zoom of 100 gives 10. A zoom that is not in the list, such as 120,
// gives 0.
int ZoomItemOf(int zoom)
{
    static constexpr std::array<int, 14> kItems = {10, 20, 25, 50, 75, 80, 85, 90, 95, 100, 105, 110, 150, 200};
    for (size_t i = 0; i < kItems.size(); ++i)
        if (kItems[i] == zoom)
            return static_cast<int>(i) + 1;
    return 0;
}

// `rec` is assigned only after a successful read, so on failure the caller's record is unchanged.
bool ReadPrintIniRecord(int recNo, PrintIniRec& rec)
{
    if (recNo < 1)
        return false;
    plat::RecordFile file(settingsPath(), PrintIniRec::kSize);
    QByteArray bytes;
    if (!file.read(recNo, bytes))
        return false;
    rec = decodePrintIniRec(bytes);
    return true;
}

bool WritePrintIniRecord(int recNo, const PrintIniRec& rec)
{
    // A record number below 1 fails quietly: no message, and the rebuild state stays as it is.
    if (recNo < 1)
        return false;
    plat::RecordFile file(settingsPath(), PrintIniRec::kSize);
    if (file.write(recNo, encodePrintIniRec(rec)))
        return true;
    writeFailed();
    return false;
}

bool GetPrintIni()
{
    // Having no printout counts as success and leaves PrintIni as it is.
    if (PrintoutNo <= 0)
        return true;
    return ReadPrintIniRecord(PrintoutNo, PrintIni);
}

bool PutPrintIni()
{
    if (PrintoutNo <= 0)
        return true;
    return WritePrintIniRecord(PrintoutNo, PrintIni);
}

bool SetIniDefaults(PrintSettingsEditor& editor)
{
    return writeDefaults(&editor);
}

bool SetIniDefaults()
{
    return writeDefaults(nullptr);
}

// Puts the shown kind's record on the editor. The text is hidden while the attributes are set, and
// each way out shows it again.
void LoadRtPrintIni(PrintSettingsEditor& ed)
{
    if (PrintoutNo <= 0) {
        ed.setTextVisible(true);
        return;
    }
    PrintIniRec rec;
    const bool read = ReadPrintIniRecord(PrintoutNo, rec);
    // A record holding values that are no numbers is still copied to PrintIni, because
    // CheckDefaults looks there for the damage.
    if (read)
        PrintIni = rec;
    // A record that cannot be read or holds no numbers is not put on the document; the damage
    // test that follows at the editor's start writes it again.
    if (!read || !allFinite(rec)) {
        ed.setEditorDefaults();
        ed.setTextVisible(true);
        return;
    }

    // An existing selection is kept; otherwise the whole text is selected before the attributes
    // are set. The selection is collapsed again further down.
    if (!ed.hasSelection())
        ed.selectAll();
    ed.setTextVisible(false);
    // Only the copy in memory is corrected: a stored zoom of 5 becomes 100 here and reaches the
    // file with the next save.
    if (PrintIni.Zoom > 400 || PrintIni.Zoom < 10)
        PrintIni.Zoom = 100;

    ed.setPage({PrintIni.PageWidth, PrintIni.PageHeight, PrintIni.MarginLeft, PrintIni.MarginTop,
                PrintIni.MarginRight, PrintIni.MarginBottom});
    ed.setTextOption(PrintIni.TextOption);
    ed.setBold(PrintIni.Bold != 0);
    ed.setItalic(PrintIni.Italic != 0);
    ed.setFontSize(PrintIni.FontSize);
    PrintIni.FontName = trimmedName(PrintIni.FontName);
    ed.setFontName(PrintIni.FontName);
    ed.setLineSpacing(PrintIni.LineSpacing);
    // The standing sheets' underlined headings come from the report itself.
    if (PrintoutNo > 2)
        ed.setUnderline(PrintIni.Underline != 0);
    ed.setZoom(PrintIni.Zoom);

    ed.setPauseMark(PrintIni.PausePages != 0);
    ed.setLegalMark(PrintIni.PageHeight == 20160);
    ed.setLandscapeMark(PrintIni.Landscape == 1);

    ed.collapseSelection();
    ed.setTextVisible(true);
    // Any value but 0 shows the bar: the defaults use both 1 and -1, and SaveRtPrintIni writes -1.
    ed.setBarShown(EditorBar::ToolBar, PrintIni.ToolBar != 0);
    ed.setBarShown(EditorBar::ParaBar, PrintIni.ParaBar != 0);
    ed.setBarShown(EditorBar::Ruler, PrintIni.Ruler != 0);
    ed.setBarShown(EditorBar::StatusBar, PrintIni.StatusBar != 0);
    ed.markZoomItem(ZoomItemOf(PrintIni.Zoom));
}

// Collects the editor's state into PrintIni and writes the whole record. A skipped save also
// returns true; false means that the write failed, and PrintIni then still holds the new values.
bool SaveRtPrintIni(PrintSettingsEditor& ed)
{
    if (ed.skipSettingsSave() || PrintoutNo <= 0)
        return true;
    const PageGeometry page = ed.page();
    PrintIni.MarginLeft = wholeTwips(page.left);
    PrintIni.MarginTop = wholeTwips(page.top);
    PrintIni.MarginRight = wholeTwips(page.right);
    PrintIni.MarginBottom = wholeTwips(page.bottom);
    PrintIni.PageWidth = wholeTwips(page.width);
    PrintIni.PageHeight = wholeTwips(page.height);
    PrintIni.TextOption = ed.textOption();
    PrintIni.Bold = storedState(ed.bold());
    PrintIni.Italic = storedState(ed.italic());
    // Sizes are stored as whole points, so 10.5 becomes 10.
    PrintIni.FontSize = static_cast<float>(plat::RoundHalfEven(ed.fontSize()));
    PrintIni.FontName = trimmedName(ed.fontName());
    PrintIni.LineSpacing = ed.lineSpacing();
    // Kinds 1 and 2 keep their stored underline, matching LoadRtPrintIni, which does not apply it
    // to them.
    if (PrintoutNo > 2)
        PrintIni.Underline = storedState(ed.underline());
    PrintIni.Zoom = ed.zoom();
    // Orientation follows from the page itself: 15840 wide and 12240 high gives 1, while a square
    // page gives 0.
    PrintIni.Landscape = PrintIni.PageHeight < PrintIni.PageWidth ? 1 : 0;
    const auto mark = [&](EditorBar bar) { return static_cast<int16_t>(ed.barChecked(bar) ? -1 : 0); };
    PrintIni.ToolBar = mark(EditorBar::ToolBar);
    PrintIni.ParaBar = mark(EditorBar::ParaBar);
    PrintIni.Ruler = mark(EditorBar::Ruler);
    PrintIni.StatusBar = mark(EditorBar::StatusBar);

    // One whole-record write: copies, pause, breaks, printer and in-sequence go as PrintIni holds
    // them, where the print dialog and the page-break handling keep them.
    if (!WritePrintIniRecord(PrintoutNo, PrintIni))
        return false;
    LeagueConst.PrintIniState = 2;
    return true;
}

bool CheckDefaults(PrintSettingsEditor& editor)
{
    return checkDefaults(&editor);
}

bool CheckDefaults()
{
    return checkDefaults(nullptr);
}

void LoadPrintSettingsAtStart(PrintSettingsEditor& editor)
{
    // State 2 alone is not enough: when the file is gone from the current directory, the defaults
    // are written instead.
    if (LeagueConst.PrintIniState == 2 && plat::fileExists(QDir::currentPath(), kFile))
        LoadRtPrintIni(editor);
    else
        SetIniDefaults(editor);
    editor.collapseSelection();
    // Runs after loading, because a readable record can still hold values out of range.
    CheckDefaults(editor);
}

void SavePrintSettingsAtClose(PrintSettingsEditor& editor)
{
    // This return code leaves without saving either the printout settings or the constants.
    if (RetCode == 275)
        return;
    // A failed write has set the state to 1; marking the file valid now would keep the damage.
    if (SaveRtPrintIni(editor))
        LeagueConst.PrintIniState = 2;
    SaveConstants();
}

bool ResetThisPrintoutsSettings(PrintSettingsEditor& editor)
{
    // State 2 must be set first, so that writeDefaults rewrites the shown record alone.
    LeagueConst.PrintIniState = 2;
    return SetIniDefaults(editor);
}

bool ResetAllPrintoutsSettings(PrintSettingsEditor& editor)
{
    LeagueConst.PrintIniState = 1;
    // The printout number is tested here because writeDefaults returns true for zero or less
    // without writing, and the message below would then report a reset that never ran.
    if (PrintoutNo <= 0 || !SetIniDefaults(editor))
        return false;
    plat::MsgBox(QStringLiteral("All pages have been reset to thie default vaules"));
    return true;
}

// Corrects values only in the result: a zoom outside 10 to 400 becomes 100 and copies below 1
// become 1, while the record itself stays as it is.
PrintPageSettings PrintPageFrom(const PrintIniRec& rec, int kind)
{
    PrintPageSettings s;
    s.pageWidth = rec.PageWidth;
    s.pageHeight = rec.PageHeight;
    s.marginTop = rec.MarginTop;
    s.marginBottom = rec.MarginBottom;
    s.marginLeft = rec.MarginLeft;
    s.marginRight = rec.MarginRight;
    s.landscape = rec.Landscape == 1;
    s.fontName = trimmedName(rec.FontName);
    s.fontSize = rec.FontSize;
    s.lineSpacing = rec.LineSpacing;
    s.bold = rec.Bold != 0;
    s.italic = rec.Italic != 0;
    s.underline = kind > 2 && rec.Underline != 0;
    s.zoom = rec.Zoom < 10 || rec.Zoom > 400 ? int16_t(100) : rec.Zoom;
    s.copies = rec.Copies < 1 ? int16_t(1) : rec.Copies;
    s.printerName = trimmedName(rec.PrinterName);
    return s;
}

PrintPageSettings PrintPageOf(int kind)
{
    PrintIniRec rec;
    // The conditions run from left to right, so the file is read only in state 2 and when it
    // exists, and the damage test sees only a record that was read.
    const bool fromFile = kind > 0 && LeagueConst.PrintIniState == 2 &&
                          plat::fileExists(QDir::currentPath(), kFile) && ReadPrintIniRecord(kind, rec) &&
                          !PrintIniDamaged(rec, kind);
    if (!fromFile) {
        // A damaged record has already filled `rec`, so it is emptied first; otherwise fields the
        // defaults do not set, such as the printer name, would carry over from it.
        rec = PrintIniRec{};
        SetPrintIniDefaults(rec, kind, NumTeams);
    }
    return PrintPageFrom(rec, kind);
}
