#pragma once
// The report buffer laid out on pages for the viewers and the printers: which file a viewer shows
// and the page setup of the printout kind.
#include "platform/PageLayout.h"

#include <QString>

// The page setup of printout kind `printoutNo`: its print settings (editor/PrintSettings.h) when
// they are kept and sound, else the kind's defaults; a kind of 0 or less gets the general ones.
plat::PageSetup ReportPageSetup(int printoutNo);

// The file the program's own viewer shows: "Screen.Txt" when ReportIsText is -1, else "Screen.Rtf".
QString OwnViewerFile();
// The file the simple viewer shows: "Screen.Rtf" for "Standing Sheet" and "Alt Standing Sheet",
// "Screen.Txt" for every other report.
QString SimpleViewerFile();

// Lays out the buffer file `name` of the current folder (found in any case) with the page setup of
// PrintoutNo. False with the system's reason when it cannot be read.
bool LoadReportPages(const QString& name, plat::PagedReport& report, QString* error);
