#include "reports/ui/ShowReport.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/EditorDialogs.h"
#include "editor/ui/frmPreview.h"
#include "editor/ui/frmPrintPreview.h"
#include "editor/ui/frmSimpleEditor.h"
#include "editor/ui/frmNameEditor.h"
#include "editor/ui/frmTenvoraNxEditor.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/Shell.h"
#include "reports/ReportBuffer.h"
#include "reports/ReportHandOff.h"
#include "reports/ReportPages.h"
#include "reports/ui/frmToPrint.h"

#include <QDir>
#include <QPointer>

#include <memory>

namespace {

constexpr int kChoiceWidth = 60;

QString stored(const char* keyword)
{
    return QString::fromLatin1(keyword).leftJustified(kChoiceWidth);
}

// The program's own editor, modal.
void showOwnViewer()
{
    ShowDocumentEditor();
}

// The report handed to a word processor of the user's choice: the program named by the stored
// choice is started on a copy of the formatted report, with the copy as its only argument (never
// through a shell, so the choice cannot run anything else). When it does not start, the choice
// becomes the program's own viewer and the report is shown again from the start.
void runOutsideEditor()
{
    const QString choice = LeagueConst.EditorChoice;
    // A formatting pass that failed has told the user why: nothing is copied or started.
    if (LeagueConst.BypassFormatting == 0 && !FormatReportForEditor())
        return;
    QString error;
    const QString copy = CopyReportForEditor(QDir::tempPath(), &error);
    if (copy.isEmpty()) {
        // Nothing is started: an older copy would show the report before this one.
        plat::MsgBox(QStringLiteral("Only one copy of Screen.txt can be edited or printed at one time.\r\n"
                                    "Close the editor you have opened and try again."));
        return;
    }
    if (plat::startProgram(choice.trimmed(), {copy}))
        return;
    plat::MsgBox(choice.leftJustified(kChoiceWidth) +
                 QStringLiteral("\r\nNot FoundMake sure you use the proper extension.COM OR .EXE\r\n"
                                "Returning to Richedit for editor"));
    LeagueConst.EditorChoice = stored("RICHEDIT");
    ReportIsText = -1;
    // "Change Editors" is asked afresh: left loaded, it would still hold the program that failed,
    // and its OK would store it again and fail again, round and round.
    UnloadNameEditor();
    ShowReportInViewer();
}

} // namespace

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
        ShowSimpleViewer(); // modeless: the caller goes on at once
    } else if (keyword == u"RICHEDIT") {
        showOwnViewer();
    } else if (keyword == u"TO PRINT") {
        ShowToPrint();
    } else {
        runOutsideEditor();
    }

    if (forced)
        LeagueConst.EditorChoice = remembered;
    // The choice stayed loaded after its OK until the report was handed on.
    UnloadNameEditor();
}

void ShowWeekPreviewPages()
{
    CloseReportFiles();
    if (ReportBufferFailed())
        return;
    const QString reportName = ReportName;
    ReportName = QStringLiteral("Standing Sheet");
    // The sheet goes into a hidden page view whose text control the preview shows. A page view
    // already open (its "&Open" led here) keeps its own pages and dialog: a private one is used.
    const bool viewOpen = PreviewFormIfLoaded() != nullptr;
    std::unique_ptr<frmPreview> own;
    frmPreview* view = nullptr;
    if (viewOpen) {
        own = std::make_unique<frmPreview>(false);
        own->Form_Load();
        view = own.get();
    } else {
        view = &PreviewForm();
    }
    if (view->LoadScreen()) {
        frmPrintPreview preview(MainFormIfLoaded());
        preview.ShowPreview(*view->TXTextControl1);
    }
    if (!viewOpen)
        UnloadPreview();
    ReportName = reportName;
}
