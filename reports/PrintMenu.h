#pragma once
// The steps the Print menu takes around every printout, and the printouts of its own (the read-me
// file). The menu's handlers are in reports/ui/MenuPrint.cpp; they add the printer and the viewer.
#include <QString>

#include <cstdint>

// What a printout may change while it is written and the menu puts back afterwards.
struct PrintMenuNotes {
    int16_t UseNicknames = 0;
    int16_t WeekNo2 = 0;
    QString WeekDate;
    int16_t WeekNo = 0;
    int16_t LaneWeeksToShow = 0;
    int16_t BowlersBySchedule = 0;
};

// Before a Print menu item of index `index`: notes the values, OperationCode = index x 60,
// ReportIsText = 0, RetCode = 0; ReportName empty, ForceOwnEditor 0, every file closed; the black
// prefixes; "Screen.Rtf" and "Screen.Txt" started afresh. The printer is the menu's own step.
PrintMenuNotes BeginPrintItem(int index);
// After every Print menu item, whatever happened (cancelled, failed writer): every file closed,
// RetCode 0; the scratch files of the awards and newspaper reports deleted unless `keepScratch`;
// the noted values back (the date only when the noted one is not blank), PrintAsBowled 0; then
// the configuration written.
void EndPrintItem(const PrintMenuNotes& notes, bool keepScratch = false);
// The scratch files EndPrintItem deletes.
inline constexpr const char* kPrintScratchFiles[] = {"Awards.$$$", "TeamNews.$$$", "BowlerNewsM.$$$",
                                                     "BowlerNewsF.$$$"};

// Print > "Readme F&ile": "ReadmeNx.txt" of the data path (any case) copied over "Screen.Txt",
// ReportIsText -1, PrintoutNo 18, ReportName "ReadmeNx"; true when it is to be shown. Without the
// file (or when it cannot be copied): a beep and "ReadmeNx.Txt not found", false.
bool PrintReadmeFile();

// A printout whose writer is not built yet: says so by its caption and leaves RetCode 27, so that
// nothing is shown.
void PrintoutNotAvailable(const QString& caption);
