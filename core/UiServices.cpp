#include "core/UiServices.h"

#include "core/InstallSettings.h"
#include "core/Places.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/frmTenvoraNx.h"
#include "platform/Files.h"
#include "platform/ui/Help.h"
#include "platform/Messages.h"
#include "platform/Shell.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextEdit>

#include <algorithm>
#include <initializer_list>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

void enable(const MenuArray& menu, std::initializer_list<int> indexes, bool on)
{
    for (int i : indexes)
        if (QAction* a = menu[i])
            a->setEnabled(on);
}

void enableTop(std::initializer_list<QMenu*> menus, bool on)
{
    for (QMenu* m : menus)
        if (m)
            m->menuAction()->setEnabled(on);
}

// What the last of EnableDataMenus / DisableDataMenus left, window or not.
bool dataMenusOn = false;

bool treasurerOnly()
{
    return LeagueConst.TreasurerMode == 1;
}

void ensureHelpFolder()
{
    if (!plat::helpFolder().isEmpty())
        return;
    QString folder = FindShipped(QStringLiteral("help"));
    if (folder.isEmpty())
        folder = QDir(ShippedFolders().value(0)).filePath(QStringLiteral("help"));
    plat::setHelpFolder(folder);
}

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
    if (const frmTenvoraNx* f = MainFormIfLoaded())
        if (const QAction* save = f->mnuFiles[2]; save && !save->isEnabled())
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

void SelectActiveText(QWidget* form)
{
    QWidget* w = form ? form->focusWidget() : nullptr;
    if (!w)
        return;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->selectAll();
}

// ---- Dialogs of other functions ----

void ShowCalculator()
{
    plat::MsgBox(QStringLiteral("The calculator is not available yet."), plat::MB_ICONINFORMATION);
}

void ShowArrangeTeam()
{
    plat::MsgBox(QStringLiteral("Arranging the team order is not available yet."), plat::MB_ICONINFORMATION);
}

// ---- Main window: status strip and menus ----

void ShowFileSaved()
{
    frmTenvoraNx* f = MainFormIfLoaded();
    if (!f)
        return;
    if (DataChanged == 0)
        f->Check1->setChecked(true);
    else if (DataChanged == -1)
        f->Check1->setChecked(false);
}

void ShowStatusLine()
{
    HideProgress();
    if (frmTenvoraNx* f = MainFormIfLoaded()) {
        QString folder = LeagueFolder;
        TrimNull(folder);
        f->Text1->setText(folder + QStringLiteral(": ") + WeekFile);
    }
    ShowCaption();
}

void ShowCaption()
{
    if (frmTenvoraNx* f = MainFormIfLoaded())
        f->setWindowTitle(QStringLiteral("Tenvora (Zenth Edition) Version ") + VersionText);
}

void StepProgress()
{
    frmTenvoraNx* f = MainFormIfLoaded();
    if (!f)
        return;
    if (ProgressCount == 0)
        ProgressCount = 1000;
    f->Picture2->show();
    ++ProgressCount;
    // The counter is 16 bits: on a screen wider than that many twips it starts over there.
    const int stripTwips = std::min(f->pixelsToTwipsX(f->statusBar()->width()), 32767);
    if (ProgressCount >= stripTwips) {
        ProgressCount = 100;
        f->Label1->setFixedWidth(0);
    }
    f->Label1->setFixedWidth(f->twipsToPixelsX(ProgressCount));
    f->Label1->setText(WeekFile);
}

void HideProgress()
{
    ProgressCount = 0;
    if (frmTenvoraNx* f = MainFormIfLoaded()) {
        f->Label1->setFixedWidth(0);
        f->Picture2->hide();
    }
}

void DisableDataMenus()
{
    if (RetCode == 27)
        return;
    dataMenusOn = false;
    frmTenvoraNx* f = MainFormIfLoaded();
    if (!f)
        return;
    f->mnuFiles[4]->setEnabled(!plat::listFiles(QDir::currentPath(), QStringLiteral("*.tql")).isEmpty());
    enable(f->mnuFiles, {1, 2, 3, 8, 11, 13}, false);
    enable(f->mnuFiles, {9}, true);
    enable(f->mnuFiles, {12}, !LeagueFolder.trimmed().isEmpty());

    enable(f->mnuInput, {1}, false);
    if (treasurerOnly())
        f->mnuInput[3]->setVisible(false);

    enableTop({f->mnuCnfgBar, f->mnuEditBar, f->mnuPrintBar, f->mnuSortsBar}, false);
    enable(f->mnuUtil, {4, 5, 8, 11}, false);
}

void EnableDataMenus()
{
    dataMenusOn = true;
    const QString here = QDir::currentPath();
    if (!plat::fileExists(here, QStringLiteral("RedoScores.tqk")))
        ReInputMode = 0;

    if (frmTenvoraNx* f = MainFormIfLoaded()) {
        enable(f->mnuFiles, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}, true);
        enable(f->mnuInput, {1}, true);
        if (treasurerOnly()) {
            f->mnuInput[2]->setVisible(false);
            f->mnuInput[3]->setVisible(false);
        } else {
            // Shown again: a treasurer-only league opened before may have hidden it.
            f->mnuInput[2]->setVisible(true);
            f->mnuInput[2]->setEnabled(ReInputMode == -1);
            f->mnuInput[3]->setVisible(true);
            f->mnuInput[3]->setEnabled(true);
        }
        enableTop({f->mnuEditBar, f->mnuCnfgBar, f->mnuPrintBar, f->mnuSortsBar, f->mnuUtilBar}, true);
        enable(f->mnuUtil, {6, 8, 10, 11}, true);
        enable(f->mnuUtil, {4, 5}, plat::fileExists(here, QStringLiteral("BowlrRec.Tqk")));
        f->mnuInput[1]->setText(treasurerOnly() ? QStringLiteral("&Weekly Bowler Payments")
                                                : QStringLiteral("&Weekly Scores"));
    }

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

void EnableMainMenus()
{
    if (frmTenvoraNx* f = MainFormIfLoaded())
        enableTop({f->mnuFileBar, f->mnuInputBar, f->mnuEditBar, f->mnuPrintBar, f->mnuSortsBar, f->mnuInternetBar,
                   f->mnuUtilBar, f->mnuCnfgBar, f->mnuAccessoriesBar, f->mnuHelpBar},
                  true);
}

void DisableMainMenus()
{
    if (frmTenvoraNx* f = MainFormIfLoaded())
        enableTop({f->mnuFileBar, f->mnuInputBar, f->mnuEditBar, f->mnuPrintBar, f->mnuSortsBar, f->mnuInternetBar,
                   f->mnuUtilBar, f->mnuCnfgBar, f->mnuAccessoriesBar, f->mnuHelpBar},
                  false);
}

// ---- Help by context id ----

void InitHelp(QWidget* owner)
{
    ensureHelpFolder();
    plat::setHelpOwner(owner);
}

void ShowHelpTopic(int contextId)
{
    ensureHelpFolder();
    plat::showHelpTopic(contextId);
}

void ShowHelpPopup(int contextId)
{
    ensureHelpFolder();
    plat::showHelpPopup(contextId);
}

void ShowHelpContents()
{
    ensureHelpFolder();
    plat::showHelpContents();
}

void ShowHelpSearch()
{
    ensureHelpFolder();
    plat::showHelpSearch();
}

void CloseHelp()
{
    plat::closeHelp();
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
