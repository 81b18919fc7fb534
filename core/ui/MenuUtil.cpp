// The Utilities menu of the main window.
#include "core/ui/frmTenvoraNx.h"

#include "core/ui/MenuSupport.h"

#include "core/DelimitedExport.h"
#include "core/InstallSettings.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "finance/ui/frmFinance.h"
#include "finance/ui/frmPrizeFund3.h"
#include "platform/Messages.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFileInfo>

using namespace menus;

namespace {

// Starts the configured installer from the parent of the current folder: with /data/leagues/monday
// open, it is looked for in /data/leagues.
void installClipart()
{
    const ClipartSettings& clipart = Clipart();
    // The installer lies in the folder above the league folders; only a plain file name is taken.
    const QString folder = QFileInfo(QDir::currentPath()).absolutePath();
    const QString name = clipart.Installer;
    const QFileInfo installer(QDir(folder).filePath(name));
    // A name with a path in it, such as "sub/setup.exe", fails because fileName() gives back only
    // "setup.exe". An empty name is tested separately, and the message then points to the setting
    // instead of naming a file.
    if (name.isEmpty() || QFileInfo(name).fileName() != name || !installer.isFile()) {
        plat::MsgBox(QStringLiteral("The bowling clip art installer was not found in ") + QDir::toNativeSeparators(folder)
                         + (name.isEmpty() ? QStringLiteral(".\r\nIts name is a setting of the installation (Installation.ini).")
                                           : QStringLiteral(" (") + name + QStringLiteral(").")),
                     plat::MB_ICONEXCLAMATION);
        return;
    }
    if (!plat::startProgram(installer.absoluteFilePath(), {}, folder)) {
        plat::MsgBox(name + QStringLiteral(" could not be started."), plat::MB_ICONEXCLAMATION);
        return;
    }
    plat::MsgBox(QStringLiteral("The bowling clip art is installed in ") + QDir::toNativeSeparators(clipart.Folder));
}

} // namespace

void frmTenvoraNx::mnuUtil_Click(int index)
{
    // Index 4 gives 480 and index 9 gives 1080.
    OperationCode = static_cast<int16_t>(index * 120);
    ReportIsText = -1;
    switch (index) {
    case 4:
        // The form is shown at least once and again for as long as it closes with RetCode 25.
        do
            ShowPrizeFund3();
        while (RetCode == 25);
        break;
    case 5:
        // Here RetCode carries a value into the call, so it must be set before OpenEditTeams.
        RetCode = 26;
        OpenEditTeams();
        break;
    case 6: ShowFinance(); break;
    case 8: WriteDelimitedFiles(true); break;
    case 9: WriteDelimitedFiles(false); break;
    case 11: installClipart(); break;
    default: break;
    }
    defaultPointer();
    // Clears codes such as the 26 above, so that a later action does not read them as its own
    // result.
    RetCode = 0;
    ShowFileSaved();
}
