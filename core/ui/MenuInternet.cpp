// The Internet menu of the main window.
#include "core/ui/frmTenvoraNx.h"

#include "core/ui/MenuSupport.h"

#include "core/InstallSettings.h"
#include "core/Startup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"
#include "platform/Zip.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>

using namespace menus;

namespace {

// Also reached without the menu: OpenLeague's update offer calls mnuInternet_Click(3), possibly
// during start-up. The address is checked first, so nobody is asked to save for a download that
// cannot begin.
void downloadUpdate()
{
    const QString address = Internet().UpdateDownload;
    if (!addressIsSet(address, QStringLiteral("the download of the current version")))
        return;
    // The menu made MsgAnswer Yes first: it says Cancel only when the prompt was answered so.
    AskSaveData();
    if (MsgAnswer == plat::IDCANCEL)
        return;
    MsgAnswer = static_cast<int16_t>(
        plat::MsgBox(joinLines({QStringLiteral("We will close Tenvora, log onto the internet and download the update."),
                                QStringLiteral("Save the update to the desktop so it can be easily found."), QString(),
                                QStringLiteral("Now we will exit tenvora so you can install the update."), QString(),
                                QStringLiteral("Would you like to continue?")}),
                     plat::MB_YESNO, QStringLiteral("Download and install the update?")));
    if (MsgAnswer != plat::IDYES)
        return;
    // The page is opened while the program is still running; clearing the scratch files and ending
    // come after it.
    ShellTarget = address;
    OpenUrl();
    DeleteScratchFiles();
    // Leaves the same RetCode with which exitProgram ends the program.
    RetCode = 0;
    endProgram();
}

// Packs the open league into League.zip, puts the file's path on the clipboard and opens a mail to
// the support address. The user attaches the file, since the mailto address carries only the
// recipient. Declining to pack, or a failed pack, ends the routine without opening the mail.
void sendLeagueData()
{
    const QString mail = Supplier().SupportMail;
    if (!addressIsSet(mail, QStringLiteral("the support mail")))
        return;
    // With no league open there is nothing to pack: only the mail is opened.
    if (!LeagueFolder.trimmed().isEmpty()) {
        const QString folder = QDir::currentPath();
        // The archive is written into the league folder itself, the folder the message below tells
        // the user to browse to.
        const QString zip = QDir(folder).filePath(QStringLiteral("League.zip"));
        plat::MsgBox(joinLines({QStringLiteral("To send your league data, click on Attatch File."),
                                QStringLiteral("Click on Insert and File Attachment if using OutLook Express"),
                                QStringLiteral("or Click on attach file or other email programs"),
                                QStringLiteral("Browse to your league folder ") + QDir::toNativeSeparators(folder),
                                QStringLiteral("and click on League.zip or Press CTRL V to paste the filename"),
                                QStringLiteral("CTRL V will insert the filname into the file to upload dialog box.")}));
        // No is the default button, so personal data is packed only on a deliberate Yes.
        MsgAnswer = static_cast<int16_t>(plat::MsgBox(
            joinLines({QStringLiteral("League.zip will hold every file of this league, with the bowlers' personal data:"),
                       QStringLiteral("their addresses, phone numbers, birthdays, card numbers and social security numbers."),
                       QString(), QStringLiteral("Send it only to someone you trust with that data."), QString(),
                       QStringLiteral("Pack the league into League.zip now?")}),
            plat::MB_YESNO + plat::MB_ICONEXCLAMATION + plat::MB_DEFBUTTON2, QStringLiteral("Send Your League Data")));
        if (MsgAnswer != plat::IDYES)
            return;
        QString error;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const bool packed = plat::packFolder(folder, zip, &error);
        // The pointer is reset before the result is looked at, so the error message does not
        // appear under a wait cursor.
        defaultPointer();
        if (!packed) {
            plat::MsgBox(QStringLiteral("League.zip could not be written\r\n\r\n") + error, plat::MB_ICONEXCLAMATION);
            return;
        }
        // Set only after a successful pack, so the pasted path names a file that was written. It
        // uses the platform's separators because it is meant for a file dialog.
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(QDir::toNativeSeparators(zip));
    }
    ShellTarget = QStringLiteral("mailto:") + mail;
    OpenUrl();
}

} // namespace

void frmTenvoraNx::mnuInternet_Click(int index)
{
    // AskSaveData may return without asking anything. A Cancel left over from an earlier message
    // box would then make downloadUpdate stop as if the user had just cancelled.
    MsgAnswer = plat::IDYES;
    switch (index) {
    case 1: openAddress(Internet().HomePage, QStringLiteral("the Tenvora home page")); break;
    case 2: openAddress(Internet().BowlingBodyHomePage, QStringLiteral("the national bowling association's home page")); break;
    // RunUpdateDownload in OpenLeague.cpp relies on this index being 3.
    case 3: downloadUpdate(); break;
    case 4: openAddress(Internet().WhatsNew, QStringLiteral("the page of what's new in the current version")); break;
    case 6: sendLeagueData(); break;
    default: break;
    }
}
