#include "reports/ui/ShowReport.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/EditorDialogs.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"
#include "reports/ReportBuffer.h"
#include "reports/ReportPages.h"
#include "reports/ui/frmReportViewer.h"

#include <QPointer>

namespace {

constexpr int kChoiceWidth = 60;

QString stored(const char* keyword)
{
    return QString::fromLatin1(keyword).leftJustified(kChoiceWidth);
}

QPointer<frmReportViewer>& simpleViewer()
{
    static QPointer<frmReportViewer> viewer;
    return viewer;
}

// The program's own viewer, modal (the document editor's place).
void showOwnViewer()
{
    frmReportViewer viewer(MainFormIfLoaded());
    if (!viewer.openReport(OwnViewerFile(), QStringLiteral("TenvoraNx - ") + ReportName))
        return;
    plat::RunModal(viewer);
}

// The simple viewer, modeless: the caller goes on at once.
void showSimpleViewer()
{
    QPointer<frmReportViewer>& viewer = simpleViewer();
    if (!viewer) {
        viewer = new frmReportViewer(MainFormIfLoaded());
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    const QString file = SimpleViewerFile();
    if (!viewer->openReport(file, file.toUpper())) {
        delete viewer.data();
        return;
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace

frmReportViewer* SimpleViewerIfOpen()
{
    return simpleViewer().data();
}

void UnloadSimpleViewer()
{
    delete simpleViewer().data();
}

void ShowReportInViewer()
{
    // The writer's files reach the disk before any viewer reads them; a failed buffer is an
    // abandoned report.
    CloseReportFiles();
    if (ReportBufferFailed())
        return;

    if (LeagueConst.AskEditor == 1) {
        ShowNameEditor();
        if (RetCode == 27)
            return;
    }
    const QString remembered = LeagueConst.EditorChoice;
    const bool forced = ForceOwnEditor == -1;
    if (forced)
        LeagueConst.EditorChoice = stored("RICHEDIT");
    if (LeagueConst.EditorChoice.left(8).toUpper() == u"TENVEDIT")
        LeagueConst.EditorChoice = stored("RICHEDIT");

    const QString keyword = LeagueConst.EditorChoice.left(8).toUpper();
    if (keyword == u"ASSOCIAT") {
        StartupFlag = 0;
        AssociatedEditor();
    } else if (keyword == u"SIMPLE E") {
        showSimpleViewer();
    } else if (keyword == u"RICHEDIT") {
        showOwnViewer();
    } else {
        // Direct printing and outside editors come next; meanwhile the report opens here.
        plat::MsgBox(keyword == u"TO PRINT"
                         ? QStringLiteral("Printing reports directly is not available yet; the report opens in the "
                                          "viewer, where it can be printed.")
                         : QStringLiteral("Outside editors are not available yet; the report opens in the viewer."),
                     plat::MB_ICONINFORMATION);
        showOwnViewer();
    }

    if (forced)
        LeagueConst.EditorChoice = remembered;
}
