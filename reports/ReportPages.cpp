/*
 * Picks the buffer file that a viewer shows and lays it out on pages for viewers and printers.
 * LoadReportPages looks the file up in the current folder, turns the print settings of PrintoutNo
 * into a page setup and hands both to PagedReport. PrintoutNo, ReportName and ReportIsText are
 * shared state, so a report has to set them before its pages are loaded.
 */
#include "reports/ReportPages.h"

#include "core/State.h"
#include "editor/PrintSettings.h"
#include "platform/Files.h"

#include <QDir>

#include <cmath>

namespace {

int twips(float value)
{
    // Rounds to the nearest whole value: 1439.6 becomes 1440, where a bare cast would cut it to
    // 1439.
    return static_cast<int>(std::lround(value));
}

} // namespace

plat::PageSetup ReportPageSetup(int printoutNo)
{
    const PrintPageSettings s = PrintPageOf(printoutNo);
    plat::PageSetup setup;
    setup.paperWidth = twips(s.pageWidth);
    setup.paperHeight = twips(s.pageHeight);
    setup.marginTop = twips(s.marginTop);
    setup.marginBottom = twips(s.marginBottom);
    setup.marginLeft = twips(s.marginLeft);
    setup.marginRight = twips(s.marginRight);
    setup.fontName = s.fontName;
    setup.fontSize = s.fontSize;
    setup.lineSpacing = s.lineSpacing;
    setup.bold = s.bold;
    setup.italic = s.italic;
    setup.underline = s.underline;
    return setup;
}

QString OwnViewerFile()
{
    return ReportIsText == -1 ? QStringLiteral("Screen.Txt") : QStringLiteral("Screen.Rtf");
}

QString SimpleViewerFile()
{
    return ReportName == u"Standing Sheet" || ReportName == u"Alt Standing Sheet" ? QStringLiteral("Screen.Rtf")
                                                                                  : QStringLiteral("Screen.Txt");
}

bool LoadReportPages(const QString& name, plat::PagedReport& report, QString* error)
{
    const QString path = plat::findFile(QDir::currentPath(), name);
    // The ending of the requested name, not the content of the file, decides whether it is read as
    // plain text or as rich text.
    return plat::PagedReport::fromFile(path, name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive),
                                       ReportPageSetup(PrintoutNo), report, error);
}
