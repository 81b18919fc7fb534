#pragma once
// The score sheets the bowlers fill in on a league night, as text in "Screen.Txt" or drawn on the
// printer: one sheet per match (or team) of the coming week's pairing (MatchOrder, LaneNos, the schedule record in LaneRecord and
// WeekDate, prepared by the score-sheet dialog, reports/ui/frmScoreSheet.h), in fixed columns for
// the league's pre-printed forms. The writers run headless on the dialog's choices as they stood
// at OK (ScoreSheetChoice) and on the settings the dialog stored (ScoreSheetOptions,
// ScoreSheetLines, ConstantRec.NoBowlerName, TeamHndcpOnSheet, ...).
//
// A writer computes the pairs' team averages and handicaps (team values 31 and 29) only to print
// them: every team's two values are put back when it ends, so the loaded week is unchanged.
#include "platform/PrintSurface.h"

#include <QString>

#include <cstdint>

// ScoreSheetOptions: one bit per option box of the dialog.
enum ScoreSheetOptionBit : int16_t {
    kSheetHandicap = 1,       // "Print bowlers handicap"
    kSheetAverage = 2,        // "Print bowlers Average"
    kSheetTeamHandicaps = 4,  // "Print team handicaps"
    kSheetTotalAverages = 8,  // "Total bowlers averages"
    kSheetTotalHandicaps = 16, // "Total bowlers handicaps"
    kSheetHandicapInBox = 32, // "Place hndcp in handicap box"
};

// What the score-sheet dialog's controls held at OK, as the writers read them.
struct ScoreSheetChoice {
    bool Selective = false;     // Check2 "Selectivly print score sheets": each match is offered first
    QString Bowlers;            // Text2, the number of bowlers to print, as typed
    QString Comment;            // Text3, its lines joined by CR LF
    bool Handicap = false;      // Check1(0)
    bool Average = false;       // Check1(1)
    bool TeamHandicaps = false; // Check1(2)
    bool TotalHandicaps = false; // Check1(4)
    bool NoNames = false;       // Check1(5)
    bool HandicapInBox = false; // Check1(11)
};

// The captions of the seven sheet types (type n is Option2(n - 1)).
QString ScoreSheetTypeCaption(int type);

// Types 1 ("Pre printed score sheets B", two sheets a page) and 2 ("Pre printed full sheet", one
// a page): "Screen.Txt" started afresh and closed at the end, ReportIsText -1, ReportName "Score
// Sheet Carbon", PrintoutNo 4. ScoreSheetType picks the layout (anything but 2 is type 1).
void PrintCarbonScoreSheets(const ScoreSheetChoice& choice);
// Type 7 ("Pre printed score sheets C", two wide sheets a page): as above, ReportName "Score
// Sheet 7", PrintoutNo 30.
void PrintFormCScoreSheets(const ScoreSheetChoice& choice);

// Types 3 ("Plain paper graphic score sheets", boxed without rules) and 4 ("Plain paper score
// sheets, text", ruled): one sheet per team in slot order, two to a page, written on to the
// "Screen.Txt" the caller opened. ReportName "Score Sheet Graphic" / PrintoutNo 5, or "Score Sheet
// Text" / 6. Cancel of selective printing ends the run with RetCode 27, the sheets written so far
// kept and the report files closed.
void PrintPlainScoreSheets(const ScoreSheetChoice& choice);

// The drawn sheets go straight to the current printer (plat::currentPrinterBackend()) as one job
// on letter paper, placed in inches from the corner of the printable area. A step the printer
// refuses is told once ("Printer Error") and ends the job; false then.
// Type 5 ("Pre printed score sheets A"): names and numbers into the boxes of the bought form, two
// matches a page, in the font the font dialog left (ScoreSheetFontName, ConstantRec's size and
// boldness).
bool DrawFormAScoreSheets(const ScoreSheetChoice& choice);
// Type 6 ("Card stock score sheets"): whole cards drawn, three matches a page; RetCode 27 after.
bool DrawCardScoreSheets();
// The printer font of form A.
plat::PrinterFont FormAFont();

// ---- The comment printed under every sheet: "Comment2.txt" of the league folder ----
// The comment as typed and one CR LF. Reading joins the file's lines with CR LF, the line end
// after the last line dropped, so a comment saved and read back is the same text; an empty text
// when there is no file.
QString LoadScoreSheetComment();
// Replaces the file whole; false when it could not be written (the user has been told).
bool SaveScoreSheetComment(const QString& comment);
