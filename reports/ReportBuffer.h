#pragma once
// The report buffer: every printout is written as fixed-column text into "Screen.Txt" and copied,
// paragraph by paragraph, into the rich text "Screen.Rtf", both in the current (league) folder.
// Viewers, printers and the editor read the two files.
//
// The two channels are kept in memory while open and reach their files when closed (the text
// channel by CloseScreenTxt, AppendTxtToRtf or the closing of every file; the rich text by
// CloseScreenRtf or the closing of every file), so whoever reads a file reads it whole. An
// existing file is found ignoring case ("SCREEN.TXT" from Windows) and replaced, never doubled.
// Both are Windows-1252 text with CR LF line ends.
//
// A file of the buffer that cannot be written or read is told once, by name; from then on the
// report is abandoned: RetCode is 27, the buffer writes nothing more, and ReportBufferFailed()
// says so until the next report opens the buffer afresh (after every file was closed, or by
// opening "Screen.Txt" while neither file is open).
//
// The prefixes ParBlack ... ParGreen are shared values of core/State.h.
#include "platform/ReportLine.h"

#include <QStringView>

#include <functional>

// The header line of "Screen.Rtf": fonts f0 MS Sans Serif, f1 Symbol, f2 and f3 Courier New;
// colours cf0 black, cf1 blue, cf2 red, cf3 dark red, cf4 green. The document's group stays open.
inline constexpr char kScreenRtfHeader[] =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}"
    "{\\f2\\fmodern Courier New;}{\\f3\\fmodern Courier New;}}{\\colortbl\\red0\\green0\\blue0;"
    "\\red0\\green0\\blue255;\\red255\\green0\\blue0;\\red128\\green0\\blue0;\\red0\\green128\\blue0;}";

// ---- The text channel "Screen.Txt" ----
// Closes the text channel if it is open and starts "Screen.Txt" afresh.
void OpenScreenTxt();
// Opens "Screen.Txt" to write after what it holds (a missing file is started empty).
void OpenScreenTxtForAppend();
// The text channel the report writers write into. Text written while it is closed is lost, as a
// write to a closed file was.
plat::ReportLineWriter& ScreenTxt();
// Closes the text channel: "Screen.Txt" then holds what was written.
void CloseScreenTxt();

// ---- The rich-text channel "Screen.Rtf" ----
// Closes the rich-text channel if it is open, starts "Screen.Rtf" afresh and writes the header line.
void OpenScreenRtf();
// Control words (a prefix, a joint) into the rich text as they are, without a line end.
void WriteScreenRtf(QStringView markup);
// Report text into the rich text, without a line end: "\", "{" and "}" are escaped.
void WriteScreenRtfText(QStringView text);
// Ends a line of the rich text (CR LF).
void EndScreenRtfLine();
// Writes the closing line "\par }" and closes every file of the buffer.
void CloseScreenRtf();

// Closes every open file of the buffer (the old "Close" of all files).
void CloseReportFiles();

// ---- The prefixes ----
void SetColorPars();
void SetBlackPars();

// ---- Copies of the text into the rich text ----
// Closes the text channel and copies "Screen.Txt" line by line into the rich text: the first
// line bare, every further one after "\par ", each ended by CR LF. An empty file adds nothing.
void AppendTxtToRtf();
// SetBlackPars, OpenScreenRtf, then ParDarkRed without a line end.
void StartTxtToRtf();
// AppendTxtToRtf, then CloseScreenRtf.
void FinishTxtToRtf();
// A section of a sectioned report: `prefix` into the rich text, "Screen.Txt" afresh, the
// section's text by `writeText`, and its copy after the prefix.
void PrintTextSection(QStringView prefix, const std::function<void()>& writeText);
// The bowler standings' copy, which obeys the marker lines of "Screen.Txt": "#~~#" (the next line
// in black, the lines after it in blue), "~##~" (the next line in dark red), "~#~#" (the next
// line in blue). Every line stands one blank further right than in the text.
void AppendMarkedTxtToRtf();

// True from a failure of the buffer until the next report opens it afresh: the report is
// abandoned and must not be shown.
bool ReportBufferFailed();

// True while a sectioned report is being built ("Screen.Rtf" open): a routine that writes a report
// of its own through the buffer would replace it.
bool RichTextReportOpen();
