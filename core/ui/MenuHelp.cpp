// The Help menu of the main window.
#include "core/ui/frmTenvoraNx.h"

#include "core/ui/MenuSupport.h"

#include "awards/AwardsDialogs.h"
#include "core/Constants.h"
#include "core/DelimitedExport.h"
#include "core/InstallSettings.h"
#include "core/LeagueBackup.h"
#include "core/LeagueRepair.h"
#include "core/OpenLeague.h"
#include "core/ui/OpenLeague.h"
#include "core/Places.h"
#include "core/Requests.h"
#include "core/Startup.h"
#include "core/ui/Startup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"
#include "core/ui/WeekFileActions.h"
#include "core/WeekPreview.h"
#include "core/ui/frmAboutTenvora.h"
#include "core/ui/frmDeleteFiles.h"
#include "core/ui/frmLoadData.h"
#include "core/ui/frmSaveTqlFiles.h"
#include "editor/EditorDialogs.h"
#include "finance/FinanceDialogs.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/Shell.h"
#include "platform/Zip.h"
#include "reports/ReportDialogs.h"
#include "roster/RosterDialogs.h"
#include "setup/SetupServices.h"
#include "setup/ui/frmConfigNx.h"
#include "setup/ui/frmCreateLeague.h"
#include "setup/ui/frmNewLeague.h"
#include "setup/ui/frmNewLeagueOptions.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTimer>

using namespace menus;

namespace {

void questionsAndAnswers()
{
    const QString address = Internet().QuestionsAndAnswers;
    if (!addressIsSet(address, QStringLiteral("the questions and answers page")))
        return;
    MsgAnswer = static_cast<int16_t>(plat::MsgBox(
        joinLines({QStringLiteral("We will take you to the web and to our question and answer page"),
                   QStringLiteral("We will also copy the url to the clipboard to paste into the web"), QString(),
                   QStringLiteral("If we can't log on automatically then all you have to do is to "),
                   QStringLiteral("log on to the web manually, click in the address and press CTRL V."),
                   QStringLiteral("We will paste in the address for you, or you can type it in"), QString(), address,
                   QString(), QStringLiteral("Would you like to log on now?")}),
        plat::MB_YESNO + plat::MB_ICONQUESTION, QStringLiteral("Questions and Answers")));
    if (MsgAnswer != plat::IDYES)
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(address);
    }
    ShellTarget = address;
    OpenUrl();
}

} // namespace

void frmTenvoraNx::mnuHelp_Click(int index)
{
    switch (index) {
    case 1: questionsAndAnswers(); break;
    case 3: ShowHelpContents(); break;
    case 4: ShowHelpSearch(); break;
    case 6: ShowAboutScreen(this); break;
    case 9: ShowHelpTopic(10780); break;
    case 11:
        StartupFlag = 1;
        RunAcrobat();
        break;
    case 12:
        StartupFlag = 2;
        RunAcrobat();
        break;
    default: break;
    }
    ShowStatusLine();
}
