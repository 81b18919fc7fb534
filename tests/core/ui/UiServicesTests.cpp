// The shared questions, the save prompt, the shell hand-offs and the help pages.
#include "support/MessageScript.h"
#include "support/ui/ModalScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include "core/InstallSettings.h"
#include "core/Places.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmOpeningScreen.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/Help.h"
#include "platform/Shell.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The message texts under test break lines with CR LF and are compared whole, so the expected
// strings are joined with this.
const QString kCrLf = "\r\n";

// Creates the file empty, or empties an existing one; a relative path counts from the current
// directory. The ASSERT leaves this helper alone, so a test whose touch failed still runs on,
// already marked as failed.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Stands in for the desktop while it lives. The constructor installs a hook that records the URL
// and returns `result`; the destructor puts empty hooks back. The hook holds `this`, so the
// recorder must stay where it was built.
struct ShellRecorder {
    std::vector<QUrl> opened;
    // Read at the time of the call, so a test can set it to false between two calls to play a
    // desktop that refuses the document.
    bool result = true;
    ShellRecorder()
    {
        plat::setShellHooks({[this](const QUrl& u) {
                                 opened.push_back(u);
                                 return result;
                             },
                             {}});
    }
    ~ShellRecorder() { plat::setShellHooks({}); }
};

class UiServicesTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the main form and the help window close while the
    // folder and both scripts are still in place.
    void TearDown() override
    {
        UnloadMainForm();
        CloseHelp();
    }
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
};

} // namespace

// ---- Save prompt ----

TEST_F(UiServicesTest, SavePromptAsksNothingWhenNothingChangedOrNoWeekIsLoaded)
{
    // Both start at values the call would not leave by chance: MsgAnswer must go from 2 to 6, the
    // same value a Yes gives, while RetCode must stay 5. A caller can therefore go on as if the
    // user had agreed.
    MsgAnswer = 2;
    RetCode = 5;
    AskSaveData();
    EXPECT_EQ(MsgAnswer, 6);
    EXPECT_EQ(RetCode, 5);

    // File > Save disabled: no week loaded; nothing is asked and nothing changes.
    frmTenvoraNx& f = LoadMainForm();
    // The prompt looks at the menu state, so unsaved data alone does not make it ask. Here
    // MsgAnswer keeps its 2, unlike the 6 above.
    DisableDataMenus();
    ASSERT_FALSE(f.mnuFiles[2]->isEnabled());
    DataChanged = -1;
    MsgAnswer = 2;
    AskSaveData();
    EXPECT_EQ(MsgAnswer, 2);
    EXPECT_EQ(RetCode, 5);
    EXPECT_EQ(DataChanged, -1);
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(UiServicesTest, SavePromptCancelAndNo)
{
    struct Case {
        int answer;
        int16_t retCode;
    };
    // RetCode starts at 9, so both results must have been written: 27 for Cancel and 0 for No. No
    // leaves DataChanged at -1, so declining to save does not mark the data as saved.
    for (const Case c : {Case{plat::IDCANCEL, 27}, Case{plat::IDNO, 0}}) {
        DataChanged = -1;
        RetCode = 9;
        msgs.answer(c.answer);
        AskSaveData();
        EXPECT_EQ(MsgAnswer, c.answer);
        EXPECT_EQ(RetCode, c.retCode);
        EXPECT_EQ(DataChanged, -1);
        EXPECT_EQ(msgs.lastPrompt(), "Data has not been saved! Save it Now?");
        EXPECT_EQ(msgs.lastTitle(), "Save Data");
        EXPECT_EQ(msgs.lastButtons(), 19);
    }
}

TEST_F(UiServicesTest, SavePromptYesSavesTheWeekAndSaysSo)
{
    frmTenvoraNx& f = LoadMainForm();
    EnableDataMenus();
    // No league is loaded, so the shared state is filled by hand with a tiny week: two teams of
    // one bowler. WeekFile has no folder, so the file lands in the current directory.
    NumTeams = 2;
    BowlersPerTeam = 1;
    LineupSize = 1;
    WeekNo = 1;
    WeekDate = "09/14/2004";
    WeekFile = "01Sep14.Tql";
    DataChanged = -1;
    // Called ahead of the prompt with the main form loaded. It shows no message itself, since the
    // exact list below starts with the question; Check1 is expected to be checked at the end.
    ShowFileSaved();
    msgs.answer(plat::IDYES);
    AskSaveData();
    // The whole list is compared, which also fixes the order: the question first, then the
    // confirmation once the week is written.
    EXPECT_EQ(msgs.prompts(), (QStringList{"Data has not been saved! Save it Now?", "   File Saved"}));
    EXPECT_EQ(MsgAnswer, 6);
    EXPECT_EQ(DataChanged, 0);
    EXPECT_TRUE(QFile::exists(WeekFile));
    EXPECT_TRUE(f.Check1->isChecked());
}

TEST_F(UiServicesTest, SavePromptWhoseSaveFailsActsAsCancel)
{
    NumTeams = 2;
    BowlersPerTeam = 1;
    LineupSize = 1;
    WeekNo = 1;
    WeekDate = "09/14/2004";
    WeekFile = "01Sep14.Tql";
    QDir().mkdir(WeekFile); // the week cannot be written over a folder
    DataChanged = -1;
    // Starts at 0 so that the 27 below can come from nothing but the failed save.
    RetCode = 0;
    msgs.answer(plat::IDYES);
    AskSaveData();
    EXPECT_FALSE(msgs.prompts().contains("   File Saved"));
    // Although the user said Yes, the failed save turns the answer into Cancel: MsgAnswer 2 and
    // RetCode 27. DataChanged stays -1, so a caller that stops on Cancel does not lose the unsaved
    // week.
    EXPECT_EQ(MsgAnswer, 2);
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(DataChanged, -1);
}

// ---- Questions ----

TEST_F(UiServicesTest, YesNoQuestionsAndTheAbortQuestion)
{
    msgs.answer(plat::IDNO);
    AskYesNo("A title", "A question?");
    EXPECT_EQ(MsgAnswer, 7);
    // The button value is left in the shared MsgButtons as well as handed to the box, and both
    // must agree.
    EXPECT_EQ(MsgButtons, 548);
    EXPECT_EQ(msgs.lastButtons(), 548);
    EXPECT_EQ(msgs.lastTitle(), "A title");

    // AskAbort has no parameters: its title and question are taken from MsgTitle and MsgPrompt,
    // which have to be set before the call.
    MsgTitle = "Weekly Payments";
    MsgPrompt = "Leave without saving?";
    RetCode = 0;
    // No leaves RetCode at 0 and Yes sets it to 27, the same code a cancelled save prompt gives.
    // The box gets 36 although AskYesNo left 548 in MsgButtons, so AskAbort sets its own buttons.
    msgs.answer(plat::IDNO);
    AskAbort();
    EXPECT_EQ(RetCode, 0);
    msgs.answer(plat::IDYES);
    AskAbort();
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(msgs.lastButtons(), 36);
    EXPECT_EQ(msgs.lastPrompt(), "Leave without saving?");
    EXPECT_EQ(msgs.lastTitle(), "Weekly Payments");
}

// A plain TEST, because the fixture's MessageScript would answer the question before a real box
// could appear.
TEST(AskYesNoBox, TheRealBoxDefaultsToNo)
{
    // The real box, answered by pressing Enter on its default button.
    plat::setMessageHooks({});
    QString defaultText;
    // Queued before the question because AskYesNo blocks until the box is answered. The timer
    // fires inside the event loop of the box, when it is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        defaultText = box->defaultButton()->text();
        box->defaultButton()->click();
    });
    AskYesNo("End Program", " Exit Tenvora?");
    // Replaces the emptied hooks before the checks, so that a later unscripted message does not
    // open a real box and block the run.
    tnxtest::installUnexpectedMessageGuard();
    EXPECT_EQ(defaultText, "&No");
    EXPECT_EQ(MsgAnswer, plat::IDNO);
    // Without the fixture, the answer left in the shared variables has to be cleared here.
    ResetSharedState();
}

TEST_F(UiServicesTest, ReInputWarningClearsReInputOnlyOnYes)
{
    // Compared character by character, including the four CR LF breaks, two of which make the
    // blank line before the question.
    const QString warning = "We must dissable the Re Input weekly scores for this week only." + kCrLf +
                            "if you continue, but next time you input scores, it will be available again" + kCrLf +
                            "Do any re input weekly scores before you do this function." + kCrLf + kCrLf +
                            "Do you want to continue anyway?";
    ReInputMode = -1;
    msgs.answer(plat::IDNO);
    WarnReInputDisabled();
    EXPECT_EQ(ReInputMode, -1);
    EXPECT_EQ(msgs.lastPrompt(), warning);
    EXPECT_EQ(msgs.lastTitle(), "");
    msgs.answer(plat::IDYES);
    WarnReInputDisabled();
    EXPECT_EQ(ReInputMode, 0);
}

TEST_F(UiServicesTest, Beep)
{
    BeepUser();
    EXPECT_EQ(msgs.beeps(), 1);
}

TEST_F(UiServicesTest, SelectActiveTextSelectsTheFocusedField)
{
    // Two fields are needed to show that the selection follows the focus and not the order in the
    // layout. Both are children of the form and are deleted with it.
    QDialog form;
    auto* layout = new QVBoxLayout(&form);
    auto* other = new QLineEdit("other", &form);
    auto* field = new QLineEdit("Smith", &form);
    layout->addWidget(other);
    layout->addWidget(field);
    form.show();
    field->setFocus();
    SelectActiveText(&form);
    EXPECT_EQ(field->selectedText(), "Smith");
    EXPECT_FALSE(other->hasSelectedText());
    // A null form must be accepted; returning without a crash is the whole check.
    SelectActiveText(nullptr);
}

// ---- Shell ----

TEST_F(UiServicesTest, OpenUrlHandsTheTargetToTheDesktop)
{
    // OpenUrl has no parameters either and takes its address from ShellTarget, so the target is
    // set before each call.
    ShellRecorder shell;
    ShellTarget = "mailto:support@example.org";
    OpenUrl();
    shell.result = false; // a failure is not reported
    ShellTarget = "https://example.org/";
    OpenUrl();
    ASSERT_EQ(shell.opened.size(), 2u);
    EXPECT_EQ(shell.opened[0], QUrl("mailto:support@example.org"));
    EXPECT_EQ(shell.opened[1], QUrl("https://example.org/"));
}

TEST_F(UiServicesTest, AssociatedEditorOpensTheChosenDocumentOrSaysWhy)
{
    ShellRecorder shell;
    DataPath = QDir::currentPath();
    LeagueFolder = "Monday Mixed";
    QDir().mkdir(LeagueFolder);
    touch("TenvoraNxManual.PDF");
    touch("TenvoraNx.pdf");
    touch("Monday Mixed/Screen.txt");
    touch("Monday Mixed/Screen.Rtf");
    // StartupFlag 1 and 2 pick one of the two PDF files in DataPath. With 0 the report of the
    // league folder is opened, as Screen.txt when ReportIsText is -1 and as Screen.Rtf when it is
    // 0.
    struct Case {
        int16_t startupFlag;
        int16_t reportIsText;
        QString opened;
    };
    const Case cases[] = {
        {1, 0, "TenvoraNxManual.PDF"},
        {2, 0, "TenvoraNx.pdf"},
        {0, -1, "Monday Mixed/Screen.txt"},
        {0, 0, "Monday Mixed/Screen.Rtf"},
    };
    for (const Case& c : cases) {
        shell.opened.clear();
        StartupFlag = c.startupFlag;
        ReportIsText = c.reportIsText;
        AssociatedEditor();
        ASSERT_EQ(shell.opened.size(), 1u);
        EXPECT_EQ(shell.opened[0], QUrl::fromLocalFile(QDir(DataPath).filePath(c.opened)));
    }
    EXPECT_TRUE(msgs.messages().empty());

    // The last case still holds, so these calls aim at Screen.Rtf. The refused open gives the
    // association message; once the file is removed, the missing file is reported instead,
    // although the hook would still refuse.
    shell.result = false;
    AssociatedEditor();
    EXPECT_EQ(msgs.lastPrompt(), "No association for file extension");
    QFile::remove("Monday Mixed/Screen.Rtf");
    AssociatedEditor();
    EXPECT_EQ(msgs.lastPrompt(), "File not found");
    // Results follow the ShellExecute convention, in which a value above 32 means success; a
    // refused document gives 31.
    EXPECT_EQ(StartDoc(QDir(DataPath).filePath("TenvoraNx.pdf")), 31);
    shell.result = true;
    EXPECT_GT(StartDoc(QDir(DataPath).filePath("TenvoraNx.pdf")), 32);
}

TEST_F(UiServicesTest, RunAcrobatOpensTheManualOrSaysWhereToGetIt)
{
    ShellRecorder shell;
    DataPath = QDir::currentPath();
    // Flag 2 asks for TenvoraNx.pdf, which does not exist yet in the new folder, so nothing may
    // reach the desktop.
    StartupFlag = 2;
    RunAcrobat();
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_EQ(msgs.lastPrompt(), "User guide or manual was not located in the " + DataPath + " Directory" + kCrLf +
                                     "You can download these files from our web page at..." + kCrLf + kCrLf +
                                     Supplier().DocsDownload);

    // The upper-case name must be found too, and the URL must carry the name as it is on disk,
    // which matters where file names are case-sensitive.
    touch("TENVORANX.PDF");
    RunAcrobat();
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], QUrl::fromLocalFile(QDir(DataPath).filePath("TENVORANX.PDF")));
}

// ---- Installation settings and the support screen ----

TEST_F(UiServicesTest, SupplierSettingsOverThePlaceholders)
{
    const QString ini = QDir::current().filePath("Installation.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Commas, semicolons and backslashes are part of the text, as the user wrote it.
    f.write("; who supports us\r\n[Supplier]\r\nName=\"Lanes, Pins & Co\"\r\n"
            "Address=1 Pin Street | Springfield, IL 62701\r\nHours=Mon-Fri 9-5; Sat 10-2\r\n"
            "SupportMail=help@example.org\r\n[Internet]\r\nHomePage=https://example.org/a,b\r\n"
            "[Clipart]\r\nFolder=C:\\Clipart\r\n");
    // Closing flushes the text to disk, so the readers below see the whole file.
    f.close();
    const SupplierInfo s = ReadSupplierInfo(ini);
    EXPECT_EQ(s.Name, "Lanes, Pins & Co");
    // The bar in the file stands for a line break, and the blanks around it are dropped.
    EXPECT_EQ(s.Address, "1 Pin Street\nSpringfield, IL 62701");
    EXPECT_EQ(s.Hours, "Mon-Fri 9-5; Sat 10-2");
    EXPECT_EQ(s.SupportMail, "help@example.org");
    // A missing supplier entry falls back to its placeholder, while the missing WhatsNew address
    // below is simply empty.
    EXPECT_EQ(s.Phone, DefaultSupplierInfo().Phone);
    EXPECT_EQ(ReadInternetAddresses(ini).HomePage, "https://example.org/a,b");
    EXPECT_EQ(ReadInternetAddresses(ini).WhatsNew, "");
    EXPECT_EQ(ReadClipartSettings(ini).Folder, "C:\\Clipart");
    EXPECT_EQ(ReadSupplierInfo(QString()).Name, "Your league software supplier");
    // The shipped file names no supplier.
    EXPECT_EQ(Supplier().Name, "Your league software supplier");
}

TEST_F(UiServicesTest, SupportScreenShowsTheSupplierAndMailsSupport)
{
    ShellRecorder shell;
    frmOpeningScreen support;
    EXPECT_EQ(support.windowTitle(), "Tenvora");
    EXPECT_EQ(support.lblMaker->text(), Supplier().Name);
    EXPECT_EQ(support.lblContact->text(), "After you have checked for any updates and still can't resolve the problem, "
                                          "please feel free to contact us.");
    // Only the scheme is compared here, so the test does not depend on the support address in the
    // settings.
    support.Command3->click();
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0].scheme(), "mailto");
    support.Command2->click();
    ASSERT_NE(plat::helpBrowser(), nullptr);
    EXPECT_EQ(plat::helpBrowser()->source().fileName(), "index.html");
    // Closing the support screen must also take down the help window it opened, so the browser is
    // gone afterwards.
    support.Command1->click();
    EXPECT_EQ(plat::helpBrowser(), nullptr);
}

// ---- Help pages shipped with the program ----

TEST(HelpPages, EveryTopicOfTheseDialogsHasAPageLinkedFromTheContents)
{
    const QString help = FindShipped("help");
    ASSERT_FALSE(help.isEmpty());
    QFile index(QDir(help).filePath("index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString contents = QString::fromUtf8(index.readAll());
    // Each number is both the topic and the file name: 500 needs 500.html with a title on one line
    // and a link in index.html. The list is kept by hand, so a topic added to a dialog has to be
    // added here as well.
    for (int id : {500, 4810, 10960, 10930, 10780, 10810, 10820, 10800, 520, 530, 11540}) {
        const QString name = QString::number(id) + ".html";
        QFile page(QDir(help).filePath(name));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << id;
        EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QRegularExpression("<title>.+</title>"))) << id;
        EXPECT_TRUE(contents.contains("href=\"" + name + "\"")) << id;
    }
}
