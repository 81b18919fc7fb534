#pragma once
// The standing sheet's own lines: the banner that opens the sheet and the league heading block
// (name, sanction number, officers, association, date bowled) that the standing sheet, the recap,
// the final averages and the lane efficiency print at their top. Both write into "Screen.Txt"
// (reports/ReportBuffer.h), which the caller has opened.

// One line: a blank and the installation's web address, "Tenvora (Zenth Edition)" at column 42,
// "Version " and the first six characters of VersionText at column 82.
void PrintBanner();

// The heading block. The phones stand right-aligned to column 95 (column 66 on, 16 further left,
// when ReportName is "Final Average"); "Date Bowled: " and DateText (set here) stand at column
// 73 (57), on the last line left open when it has not passed that column, else on a line of
// their own.
void PrintLeagueHeading();
