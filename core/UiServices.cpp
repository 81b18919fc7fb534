#include "core/UiServices.h"

#include "core/InstallSettings.h"
#include "core/Notifier.h"
#include "core/Places.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// What the last of EnableDataMenus / DisableDataMenus left, window or not.
bool dataMenusOn = false;
// File > Save: only DisableDataMenus turns it off; before any tell it counts as on.
bool saveMenuOn = true;

QString shellErrorText(int code)
{
    switch (code) {
    case 2: return QStringLiteral("File not found");
    case 3: return QStringLiteral("Path not found");
    case 5: return QStringLiteral("Access denied");
    case 8: return QStringLiteral("Out of memory");
    case 11: return QStringLiteral("Invalid EXE file or error in EXE image");
    case 26: return QStringLiteral("A sharing violation occurred");
    case 27: return QStringLiteral("Incomplete or invalid file association");
    case 28: return QStringLiteral("DDE Time out");
    case 29: return QStringLiteral("DDE transaction failed");
    case 30: return QStringLiteral("DDE busy");
    case 31: return QStringLiteral("No association for file extension");
    case 32: return QStringLiteral("DLL not found");
    default: return QStringLiteral("Unknown error");
    }
}

} // namespace

// ---- Questions and feedback ----

void AskYesNo(const QString& title, const QString& prompt)
{
    // 548 names a third default button on a two-button box: the last button, No, the safe answer.
    MsgButtons = plat::MB_YESNO + plat::MB_ICONQUESTION + plat::MB_DEFBUTTON3;
    MsgAnswer = static_cast<int16_t>(plat::MsgBox(prompt, MsgButtons, title));
}

void AskAbort()
{
    MsgButtons = plat::MB_YESNO + plat::MB_ICONQUESTION;
    MsgAnswer = static_cast<int16_t>(plat::MsgBox(MsgPrompt, MsgButtons, MsgTitle));
    if (MsgAnswer == plat::IDYES)
        RetCode = 27;
}

void AskSaveData()
{
    // File > Save disabled means no week is loaded: there is nothing to save.
    if (!saveMenuOn)
        return;
    MsgAnswer = plat::IDYES;
    if (DataChanged == 0)
        return;
    MsgButtons = plat::MB_YESNOCANCEL + plat::MB_ICONSTOP;
    MsgAnswer = static_cast<int16_t>(
        plat::MsgBox(QStringLiteral("Data has not been saved! Save it Now?"), MsgButtons, QStringLiteral("Save Data")));
    switch (MsgAnswer) {
    case plat::IDYES:
        if (SaveWeekFile()) {
            ShowFileSaved();
            plat::MsgBox(QStringLiteral("   File Saved"));
        } else {
            // The user was told why; going on as if saved would drop the week's changes.
            MsgAnswer = plat::IDCANCEL;
            RetCode = 27;
        }
        break;
    case plat::IDCANCEL:
        RetCode = 27;
        break;
    default:
        RetCode = 0;
        break;
    }
}

void WarnReInputDisabled()
{
    AskYesNo(QString(),
             QStringList{QStringLiteral("We must dissable the Re Input weekly scores for this week only."),
                         QStringLiteral("if you continue, but next time you input scores, it will be available again"),
                         QStringLiteral("Do any re input weekly scores before you do this function."), QString(),
                         QStringLiteral("Do you want to continue anyway?")}
                 .join(kCrLf));
    if (MsgAnswer == plat::IDYES && ReInputMode == -1)
        ReInputMode = 0;
}

void BeepUser()
{
    plat::Beep();
}

// ---- Dialogs of other functions ----

// ---- Tells: the status strip and the menus ----

void ShowFileSaved()
{
    emit LeagueNotifier().fileSavedShown(DataChanged);
}

void ShowStatusLine()
{
    HideProgress();
    QString folder = LeagueFolder;
    TrimNull(folder);
    emit LeagueNotifier().statusLineChanged(folder + QStringLiteral(": ") + WeekFile);
    ShowCaption();
}

void ShowCaption()
{
    emit LeagueNotifier().captionChanged(QStringLiteral("Tenvora (Zenth Edition) Version ") + VersionText);
}

void StepProgress()
{
    Notifier& n = LeagueNotifier();
    const int stripTwips = n.progressStripTwips ? n.progressStripTwips() : 0;
    if (stripTwips <= 0)
        return;
    if (ProgressCount == 0)
        ProgressCount = 1000;
    ++ProgressCount;
    // The counter is 16 bits: on a strip wider than that many twips it starts over there.
    if (ProgressCount >= std::min(stripTwips, 32767))
        ProgressCount = 100;
    emit n.progressStepped(ProgressCount, WeekFile);
}

void HideProgress()
{
    ProgressCount = 0;
    emit LeagueNotifier().progressHidden();
}

void DisableDataMenus()
{
    if (RetCode == 27)
        return;
    dataMenusOn = false;
    saveMenuOn = false;
    emit LeagueNotifier().dataMenusDisabled();
}

void EnableDataMenus()
{
    dataMenusOn = true;
    saveMenuOn = true;
    const QString here = QDir::currentPath();
    if (!plat::fileExists(here, QStringLiteral("RedoScores.tqk")))
        ReInputMode = 0;
    emit LeagueNotifier().dataMenusEnabled();

    // The print settings are rebuilt from the defaults unless the league keeps its own.
    if (LeagueConst.PrintIniState != 2) {
        const QString path = plat::findFile(here, QStringLiteral("PrintIniNx.Ini"));
        if (QFile::exists(path))
            QFile::remove(path);
        LeagueConst.PrintIniState = 1;
    }
}

bool DataMenusEnabled()
{
    return dataMenusOn;
}

bool SaveMenuEnabled()
{
    return saveMenuOn;
}

void EnableMainMenus()
{
    emit LeagueNotifier().mainMenusEnabled(true);
}

void DisableMainMenus()
{
    emit LeagueNotifier().mainMenusEnabled(false);
}

void AllowLoadingAnotherWeek()
{
    emit LeagueNotifier().loadingAnotherWeekAllowed();
}

void DisableReInputItem()
{
    emit LeagueNotifier().reInputItemDisabled();
}

void ShowBusyPointer()
{
    emit LeagueNotifier().busyPointerShown();
}

void RestoreDefaultPointer()
{
    emit LeagueNotifier().defaultPointerRestored();
}

void ResetTellState()
{
    dataMenusOn = false;
    saveMenuOn = true;
}

// ---- Shell ----

void OpenUrl()
{
    plat::openUrl(ShellTarget);
}

int StartDoc(const QString& document)
{
    switch (plat::openDocument(document)) {
    case plat::OpenResult::Opened: return 33;
    case plat::OpenResult::NotFound: return 2;
    case plat::OpenResult::NoHandler: break;
    }
    return 31;
}

void AssociatedEditor()
{
    QString document;
    if (StartupFlag == 1)
        document = plat::findFile(DataPath, QStringLiteral("TenvoraNxManual.pdf"));
    else if (StartupFlag == 2)
        document = plat::findFile(DataPath, QStringLiteral("TenvoraNx.pdf"));
    else
        document = plat::findFile(QDir(DataPath).filePath(LeagueFolder),
                                  ReportIsText == -1 ? QStringLiteral("Screen.Txt") : QStringLiteral("Screen.rtf"));
    const int result = StartDoc(document);
    if (result > 32)
        return;
    plat::MsgBox(shellErrorText(result));
}

void RunAcrobat()
{
    const QString name = StartupFlag == 1 ? QStringLiteral("TenvoraNxManual.pdf") : QStringLiteral("TenvoraNx.Pdf");
    if (plat::fileExists(DataPath, name)) {
        AssociatedEditor();
        return;
    }
    plat::MsgBox(QStringLiteral("User guide or manual was not located in the ") + DataPath + QStringLiteral(" Directory") +
                 kCrLf + QStringLiteral("You can download these files from our web page at...") + kCrLf + kCrLf +
                 Supplier().DocsDownload);
}
