// The File menu's items that go through the week-file dialogs and the league dialogs: opening,
// saving as and deleting weeks, changing to another league, creating one, and the start-up that
// runs the change of league.
#include "LeagueFolders.h"
#include "support/MessageScript.h"
#include "support/ui/ModalScript.h"
#include "support/QtPrint.h"

#include "core/MasterRecords.h"
#include "core/Startup.h"
#include "core/ui/Startup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/RecordFile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tnxtest;

namespace {

// Compared whole with the prompts the script records, so new wording in the program has to be
// repeated here.
const QString kOneLeague = "Only one league has been created. For additional leagues, select Create a New League";
const QString kMustCreate = "A league folder must be created before you can enter your league information";

// The data folder is a member, so it is built before SetUp loads the main form and destroyed after
// TearDown has unloaded it.
class MenuLeagueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = &LoadMainForm();
        window->show();
    }
    void TearDown() override
    {
        // Unloading here and not in the test bodies also covers a test that a failed ASSERT ends
        // early, or one that ends with a form still open, as the wizard test does.
        UnloadWeekForms();
        UnloadMainForm();
    }

    // Opens the league from the File menu, as the user does.
    void openFromMenu()
    {
        // The script lives for this call alone. It takes the one-league message, so the script a
        // test makes afterwards starts with no prompts recorded.
        MessageScript msgs;
        window->mnuFiles_Click(6);
    }

    DataFolder data;
    // Not owned: it points at the form LoadMainForm returned, and UnloadMainForm ends its use.
    frmTenvoraNx* window = nullptr;
};

} // namespace

TEST_F(MenuLeagueTest, OpenWithUnsavedChangesAndCancelLeavesTheWeek)
{
    // The list runs from the start week to the newest: for three weeks, index 0 is the start week,
    // index 1 is week 1 and the last is week 3.
    const QStringList weeks = data.league("Bowl", 3);
    {
        MessageScript msgs;
        window->mnuFiles_Click(6);
        EXPECT_EQ(msgs.prompts(), QStringList{kOneLeague});
    }
    ASSERT_EQ(WeekFile, weeks.last());
    // This score exists in memory only. If a cancelled open still reloaded the week, the score
    // would be gone and the check after the click would fail.
    BowlerWeek[1][1][14] = 250.0f;
    DataChanged = -1;
    {
        MessageScript msgs;
        msgs.answer(plat::IDCANCEL);
        ModalScript modal; // no dialog may open
        window->mnuFiles_Click(1);
        EXPECT_EQ(msgs.prompts(), QStringList{"Data has not been saved! Save it Now?"});
        EXPECT_EQ(BowlerWeek[1][1][14], 250.0f);
        EXPECT_EQ(DataChanged, -1);
        EXPECT_EQ(WeekFile, weeks.last());
    }
    {
        // Saved, then an older week loaded through the load dialog.
        MessageScript msgs;
        msgs.answer(plat::IDYES);
        ModalScript modal;
        // The handler runs while mnuFiles_Click is still waiting inside the dialog, so it must be
        // queued before the click.
        modal.expect("frmLoadData", [](QDialog& d) {
            auto& load = dynamic_cast<frmLoadData&>(d);
            EXPECT_EQ(ReportName, "Open File");
            // The rows follow the file order from the start week on, so row 1 is weeks[1], the
            // file of week 1.
            load.File1->setCurrentRow(1);
            load.Command1->click();
        });
        window->mnuFiles_Click(1);
        EXPECT_EQ(msgs.prompts(), (QStringList{"Data has not been saved! Save it Now?", "   File Saved"}));
        EXPECT_EQ(WeekFile, weeks[1]);
        EXPECT_EQ(WeekNo, 1);
        EXPECT_EQ(window->Text1->text(), "Bowl: " + weeks[1]);
        // The code is one above the index of the clicked item: item 1 gives 2 here, and in the
        // other tests 3 gives 4, 4 gives 5, 6 gives 7 and 7 gives 8.
        EXPECT_EQ(OperationCode, 2);
        EXPECT_EQ(LoadDataFormIfLoaded(), nullptr);
    }
}

TEST_F(MenuLeagueTest, SaveAsOpensTheSaveDialogWithoutWaiting)
{
    const QStringList weeks = data.league("Bowl", 3);
    openFromMenu();
    MessageScript msgs;
    window->mnuFiles_Click(3);
    frmSaveTqlFiles* form = SaveTqlFilesFormIfLoaded();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // The click has already returned with the form still open, which is why no ModalScript is
    // needed here.
    EXPECT_FALSE(form->isModal());
    // The proposal is the loaded week's own name.
    EXPECT_EQ(form->Text2->text(), weeks.last().left(2));
    // A week name such as 03Sep28.Tql is split in two: "03", the week number, goes to Text2 and
    // "Sep28" to Text1.
    EXPECT_EQ(form->Text1->text(), weeks.last().mid(2, 5));
    EXPECT_EQ(OperationCode, 4);
    form->cmdSaveDataCancel->click();
}

TEST_F(MenuLeagueTest, DeleteFilesRunsTheDeleteDialog)
{
    data.league("Bowl", 2);
    openFromMenu();
    ModalScript modal;
    // Command2 leaves the dialog without deleting, so the loaded week must still be the one named
    // in the main window.
    modal.expect("frmDeleteFiles", [](QDialog& d) { dynamic_cast<frmDeleteFiles&>(d).Command2->click(); });
    window->mnuFiles_Click(4);
    EXPECT_EQ(modal.shown(), QStringList{"frmDeleteFiles"});
    EXPECT_EQ(OperationCode, 5);
    EXPECT_EQ(DeleteFilesFormIfLoaded(), nullptr);
    EXPECT_EQ(window->Text1->text(), "Bowl: " + WeekFile);
}

TEST_F(MenuLeagueTest, ChangeToAnotherLeagueLeavesTheOneOpen)
{
    // The leagues have different numbers of weeks, so WeekNo 4 at the end can come from Tuesday
    // alone and not from a week left over from Friday.
    data.league("Friday", 2);
    const QStringList tuesday = data.league("Tuesday", 4);
    {
        MessageScript msgs;
        ModalScript modal;
        modal.expect("frmNewLeague", [](QDialog& d) {
            auto& chooser = dynamic_cast<frmNewLeague&>(d);
            chooser.List1->setCurrentRow(0);
            chooser.Command1->click();
        });
        window->mnuFiles_Click(6);
    }
    ASSERT_EQ(LeagueFolder, "Friday");
    DataChanged = -1;
    {
        // Cancel at the save prompt: still in the league, nothing asked.
        MessageScript msgs;
        msgs.answer(plat::IDCANCEL);
        // No dialog is expected in this script: after Cancel the league chooser must not come up.
        ModalScript modal;
        window->mnuFiles_Click(6);
        EXPECT_EQ(LeagueFolder, "Friday");
        EXPECT_EQ(QDir::currentPath(), data.leaguePath("Friday"));
        EXPECT_TRUE(DataMenusEnabled());
    }
    MessageScript msgs;
    // No lets the change go on without a save, and the flag must still be back at 0 once the other
    // league is open.
    msgs.answer(plat::IDNO);
    ModalScript modal;
    modal.expect("frmNewLeague", [](QDialog& d) {
        auto& chooser = dynamic_cast<frmNewLeague&>(d);
        chooser.List1->setCurrentRow(1);
        chooser.Command1->click();
    });
    window->mnuFiles_Click(6);
    EXPECT_EQ(LeagueFolder, "Tuesday");
    EXPECT_EQ(QDir::currentPath(), data.leaguePath("Tuesday"));
    EXPECT_EQ(WeekFile, tuesday.last());
    EXPECT_EQ(WeekNo, 4);
    EXPECT_EQ(DataChanged, 0);
    EXPECT_TRUE(DataMenusEnabled());
    EXPECT_EQ(OperationCode, 7);
    EXPECT_EQ(StartupFlag, 0);
}

// With no league folder in the data path, item 6 leads to the create dialog instead of the
// chooser.
TEST_F(MenuLeagueTest, ChangeOfLeagueWithoutLeaguesMakesOneAndOffersItsOptions)
{
    {
        // The folder dialog cancelled: back in the data path.
        MessageScript msgs;
        ModalScript modal;
        modal.expect("frmCreateLeague", [](QDialog& d) { d.reject(); });
        window->mnuFiles_Click(6);
        // Item 6 stays silent when the folder dialog is cancelled, while item 7 answers the same
        // cancel with kMustCreate.
        EXPECT_TRUE(msgs.prompts().isEmpty());
        EXPECT_EQ(QDir::currentPath(), data.path());
        EXPECT_FALSE(DataMenusEnabled());
    }
    MessageScript msgs;
    ModalScript modal;
    modal.expect("frmCreateLeague", [](QDialog& d) {
        auto& create = dynamic_cast<frmCreateLeague&>(d);
        create.Text1->setText("Fresh");
        create.Command1->click();
    });
    // Creating the folder leads straight on to this dialog within the same click, so the
    // expectations are queued in the order the dialogs open.
    modal.expect("frmNewLeagueOptions", [](QDialog& d) {
        auto& options = dynamic_cast<frmNewLeagueOptions&>(d);
        options.Option1[1]->setChecked(true);
        options.Command1->click();
    });
    // The restore it chose, cancelled at its first dialog: no week to load.
    modal.expect("frmCDrive", [](QDialog& d) { d.reject(); });
    window->mnuFiles_Click(6);
    EXPECT_TRUE(msgs.prompts().isEmpty());
    // Cancelling the restore does not undo the new folder: it stays the current directory and the
    // open league, just without a week.
    EXPECT_EQ(QDir::currentPath(), data.leaguePath("Fresh"));
    EXPECT_EQ(LeagueFolder, "Fresh");
    EXPECT_EQ(NewLeagueFormIfLoaded(), nullptr);
    EXPECT_EQ(NewLeagueOptionsFormIfLoaded(), nullptr);
}

TEST_F(MenuLeagueTest, NewLeagueCancelledSaysAFolderIsNeeded)
{
    data.league("Bowl", 2);
    openFromMenu();
    MessageScript msgs;
    ModalScript modal;
    modal.expect("frmCreateLeague", [](QDialog& d) { d.reject(); });
    window->mnuFiles_Click(7);
    EXPECT_EQ(msgs.prompts(), QStringList{kMustCreate});
    // Cancelling does not go back to Bowl. The league that was open is closed, its names are
    // emptied and the program stands in the data path.
    EXPECT_EQ(QDir::currentPath(), data.path());
    EXPECT_EQ(LeagueFolder, "");
    EXPECT_EQ(WeekFile, "");
    EXPECT_EQ(TeamWeek[1][0], 0.0f); // the tables are empty
    EXPECT_FALSE(DataMenusEnabled());
    EXPECT_FALSE(window->mnuFiles[2]->isEnabled());
    EXPECT_EQ(OperationCode, 8);
}

TEST_F(MenuLeagueTest, NewLeagueStartsTheConfigurationWizard)
{
    data.league("Bowl", 2);
    openFromMenu();
    MessageScript msgs;
    ModalScript modal;
    modal.expect("frmCreateLeague", [](QDialog& d) {
        auto& create = dynamic_cast<frmCreateLeague&>(d);
        create.Text1->setText("Winter");
        create.Command1->click();
    });
    modal.expect("frmNewLeagueOptions", [](QDialog& d) {
        auto& options = dynamic_cast<frmNewLeagueOptions&>(d);
        options.Option1[0]->setChecked(true);
        options.Command1->click();
    });
    window->mnuFiles_Click(7);
    EXPECT_EQ(msgs.prompts(), QStringList{"Using the Enter Key after each selection will allow Tenvora to guide\r\n"
                                          "you though each selection and each screen in the proper order"});
    EXPECT_EQ(QDir::currentPath(), data.leaguePath("Winter"));
    EXPECT_EQ(NewLeagueFlag, 0);
    EXPECT_TRUE(LeagueConst.LeagueName.trimmed().isEmpty());
    ASSERT_NE(ConfigNxFormIfLoaded(), nullptr);
    EXPECT_TRUE(ConfigNxFormIfLoaded()->isVisible());
    // The text is league, colon, blank and week file. A new league has no week file yet, so it
    // ends after the blank.
    EXPECT_EQ(window->Text1->text(), "Winter: ");
}

// A plain TEST and not the fixture, because the fixture loads the main form itself and here
// StartProgram has to do it. The unloading at the end is therefore done by hand.
TEST(MenuStartup, StartUpRunsTheChangeOfLeague)
{
    QTemporaryDir locks;
    DataFolder data;
    const QStringList weeks = data.league("Bowl", 3);
    {
        ProgramIniRec rec;
        rec.ShowAboutBypass = 1;
        // The record file is a temporary, gone at the end of this statement, so the settings are
        // written before StartProgram reads them.
        ASSERT_TRUE(plat::RecordFile(QDir(data.path()).filePath("QmInfoNx.Ini"), 256).write(1, encodeProgramIniRec(rec)));
    }
    MessageScript msgs; // one league at start-up: no message
    ModalScript modal;
    ASSERT_TRUE(StartProgram({}, {QString(), locks.path()}));
    EXPECT_TRUE(msgs.prompts().isEmpty());
    EXPECT_EQ(OperationCode, 7);
    EXPECT_EQ(StartupFlag, 0);
    EXPECT_EQ(LeagueFolder, "Bowl");
    EXPECT_EQ(WeekFile, weeks.last());
    EXPECT_TRUE(DataMenusEnabled());
    ASSERT_NE(MainFormIfLoaded(), nullptr);
    EXPECT_TRUE(MainFormIfLoaded()->Check1->isChecked());
    UnloadWeekForms();
    UnloadMainForm();
}
