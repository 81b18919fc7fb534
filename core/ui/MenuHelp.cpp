// The Help menu of the main window.
#include "core/ui/frmTenvoraNx.h"

#include "core/ui/MenuSupport.h"

#include "core/InstallSettings.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmAboutTenvora.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QClipboard>

using namespace menus;

namespace {

// Shows the address in the prompt, then copies it and opens it. An empty address ends the routine
// before any question is asked.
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
    // The copy is made before the browser is started, so the user can paste the address by hand if
    // the page does not open.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(address);
    }
    // OpenUrl takes no argument; the address reaches it through ShellTarget, which must be set
    // first.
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
        // StartupFlag is all that differs between the two RunAcrobat calls, 1 for entry 11 and 2
        // for entry 12, so it must be set before the call.
        StartupFlag = 1;
        RunAcrobat();
        break;
    case 12:
        StartupFlag = 2;
        RunAcrobat();
        break;
    default: break;
    }
    // Runs for an index without a case as well.
    ShowStatusLine();
}
