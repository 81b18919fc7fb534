#pragma once
// The print settings kept per printout kind in "PrintIniNx.Ini" in the current folder (the league
// folder while a league is open): record n holds printout kind n, 1 to 40. PrintoutNo names the
// kind of the report being shown; PrintIni (core/State.h) holds its record in memory.
//
// A PrintoutNo of 0 or less (no printout has set one yet) reads, writes and rebuilds nothing.
// Reading never creates the file; a record past its end reads as zero bytes. A write that fails
// shows "Error in Printini, Resetting it to default settings." once and sets
// ConstantRec.PrintIniState to 1, so that the next writing of the defaults rebuilds every record;
// the file is kept as it is.
#include "formats/PrintIniRec.h"

#include <QString>

#include <cstdint>

class PrintSettingsEditor;

constexpr int kPrintoutKinds = 40;

// ---- Plain rules on a record ----

// Puts the general defaults and the differences of printout `kind` into `rec` (the schedule, kind
// 3, is landscape for 26 teams or more). Copies, pause, forced breaks, TextOption, printer, in
// sequence, WasRtf and the reserved bytes keep what `rec` holds. A kind outside 1 to 40 gets the
// general defaults.
void SetPrintIniDefaults(PrintIniRec& rec, int kind, int numTeams);
// The damage test: true when the record cannot be used as it stands (no page or font, a margin
// of 0, a page size of 0 or above 32767, size outside 6 to below 60, spacing outside 1 to 200,
// kind 30 narrower than 12960 twips, a value that is no number).
bool PrintIniDamaged(const PrintIniRec& rec, int kind);
// The View menu's zoom item (1 to 14: 10 %, 20 %, 25 %, 50 %, 75 %, 80 %, 85 %, 90 %, 95 %,
// 100 %, 105 %, 110 %, 150 %, 200 %) showing `zoom`; 0 when none does.
int ZoomItemOf(int zoom);

// ---- The file ----

// Record `recNo` of "PrintIniNx.Ini" in the current folder. False (and `rec` untouched) when the
// number is below 1 or the file could not be read; a missing file or a record past its end reads
// as zero bytes and the file is not created.
bool ReadPrintIniRecord(int recNo, PrintIniRec& rec);
// Writes `rec` whole as record `recNo`; the file grows with zero records up to it. A failed write
// follows the failure rule above; a number below 1 writes nothing. False in both cases.
bool WritePrintIniRecord(int recNo, const PrintIniRec& rec);

// Reads record PrintoutNo into PrintIni. Nothing when PrintoutNo is 0 or less; false when the file
// could not be read (PrintIni then unchanged).
bool GetPrintIni();
// Writes PrintIni as record PrintoutNo (the score-sheet printer choice writes record 15 this way).
// Nothing when PrintoutNo is 0 or less; false when the write failed.
bool PutPrintIni();

// Writes the defaults into record PrintoutNo, or into records 1 to 40 when
// ConstantRec.PrintIniState is 1, each keeping its kept fields; deletes an obsolete "PrintIni.Ini";
// saves the configuration; then PrintIni holds record PrintoutNo, applied to the editor when one
// is given (LoadRtPrintIni). On failure the editor takes its built-in settings; false then.
bool SetIniDefaults(PrintSettingsEditor& editor);
bool SetIniDefaults();

// Reads record PrintoutNo into PrintIni and applies it to the editor: page, TextOption, bold,
// italic, size, font, spacing, underline (kinds above 2 only), zoom (outside 10 to 400: 100),
// the bars, the pause, legal and landscape marks and the zoom item. With PrintoutNo 0 or less it
// only shows the text; when the record cannot be read the editor takes its built-in settings.
void LoadRtPrintIni(PrintSettingsEditor& editor);

// Reads the editor's settings back into PrintIni (whole twips, the size rounded half to even,
// an attribute the selection mixes as 0, underline only for kinds above 2, landscape when the
// page is wider than high, the bars' check marks as -1 or 0) and writes record PrintoutNo; then
// ConstantRec.PrintIniState is 2. Nothing when the editor's SkipSettingsSave is set or PrintoutNo
// is 0 or less. False when the write failed.
bool SaveRtPrintIni(PrintSettingsEditor& editor);

// The damage test on PrintIni for PrintoutNo; damaged settings are written again from the
// defaults (SetIniDefaults). True when it found damage.
bool CheckDefaults(PrintSettingsEditor& editor);
bool CheckDefaults();

// ---- The editor's use of them ----

// At the editor's start, once the report is loaded and selected: the printout's record when
// ConstantRec.PrintIniState is 2 and "PrintIniNx.Ini" exists, else the defaults written first
// (every record when the state is 1); then the damage test.
void LoadPrintSettingsAtStart(PrintSettingsEditor& editor);
// At the editor's closing, except in the formatting pass (RetCode 275): the editor's settings go
// into the printout's record, ConstantRec.PrintIniState becomes 2 and the configuration is saved.
// When the record could not be written the state stays 1, so every record is rebuilt next time.
void SavePrintSettingsAtClose(PrintSettingsEditor& editor);
// "Set Page Settings to Defaults for This Page": the state becomes 2 and the printout's record is
// written from the defaults (the editor then opens the report again).
bool ResetThisPrintoutsSettings(PrintSettingsEditor& editor);
// "Set Page Settings to Defaults for All pages": the state becomes 1, every record is written from
// the defaults, and "All pages have been reset to thie default vaules" is shown.
bool ResetAllPrintoutsSettings(PrintSettingsEditor& editor);

// ---- For laying a report out on pages ----

// What a report of one printout kind is laid out and printed with.
struct PrintPageSettings {
    float pageWidth = 0;  // twips
    float pageHeight = 0; // twips
    float marginTop = 0;  // twips
    float marginBottom = 0;
    float marginLeft = 0;
    float marginRight = 0;
    bool landscape = false;
    QString fontName; // trimmed
    float fontSize = 0;
    int16_t lineSpacing = 0; // percent
    bool bold = false;
    bool italic = false;
    bool underline = false; // never for kinds 1 and 2
    int16_t zoom = 100;     // 10 to 400
    int16_t copies = 1;     // at least 1
    QString printerName;    // trimmed; empty: the current printer
};

// The settings of `rec` read as printout kind `kind`.
PrintPageSettings PrintPageFrom(const PrintIniRec& rec, int kind);
// The settings a report of printout kind `kind` is laid out with: record `kind` of
// "PrintIniNx.Ini" in the current folder when ConstantRec.PrintIniState is 2 and the record passes
// the damage test, else the kind's defaults for the loaded league's NumTeams. Only reads: the file
// is never created, written or repaired here (the editor does that). A kind of 0 or less gives
// the general defaults.
PrintPageSettings PrintPageOf(int kind);
