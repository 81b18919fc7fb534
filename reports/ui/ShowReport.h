#pragma once
// ShowReport as the UI installs it (core/Requests.h): the finished report buffer handed to the
// viewer of the league's configuration.
#include "editor/ui/frmSimpleEditor.h" // SimpleViewerIfOpen, UnloadSimpleViewer

// The routing: the editor choice asked first when ConstantRec.AskEditor is 1; ForceOwnEditor -1
// shows this one report in the program's own viewer and keeps the stored choice; "TENVEDIT" is
// stored as "RICHEDIT"; "RICHEDIT" opens the viewer modally, "SIMPLE E" modeless (returning at
// once), "ASSOCIAT" hands the buffer file to the desktop, "TO PRINT" prints "Screen.Txt" straight
// away (frmToPrint); any other choice names a word processor that is started on a formatted copy.
// Nothing is shown when the buffer failed. "Change Editors", left loaded by its OK, is unloaded
// once the report is handed on.
void ShowReportInViewer();

// The week preview's pages: the standing sheet that WeekPreview (reports/WeekPreview.h) wrote into
// "Screen.Rtf", loaded into a hidden page view (editor/ui/frmPreview.h) and shown page by page in
// the print preview over its text control; the page view is unloaded afterwards. ReportName is put
// back afterwards.
void ShowWeekPreviewPages();
