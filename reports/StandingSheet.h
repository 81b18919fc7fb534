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

// ---- The whole sheet ----
// Asks for the comments first (the comment editor, unless LeagueConst.BypassComments is set), chooses
// the colour or black prefixes and builds the sheet. RetCode 27 when the editor was cancelled:
// nothing is written then; else 0.
void PrintStandingSheet();
// Writes the whole sheet into the report buffer: "Screen.Rtf" afresh, the banner, the heading, the
// lane schedule, the team standings, the highs (twice with LeagueConst.LastWeekHighs), the warning
// when they came out empty, the bowler standings, the subs and the comments, then the closing
// line. "Screen.Txt" holds the last section's text afterwards. The prefixes must be set.
void BuildStandingSheet();
// The banner and the league heading block as sections (also the alternate sheet's top).
void PrintHeadingSection();
// The banner without a paragraph break before it, so it is the document's first paragraph: blue
// bold Courier with the colour prefixes, black otherwise.
void PrintBannerSection();
// The most-improved list as a section of the alternate sheet: the black prefix, the list
// (PrintMostImprovedList, reports/MostImproved.h) and its copy.
void PrintImprovedSection();
