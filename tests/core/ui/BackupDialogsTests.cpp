// The user's roads through backing up, restoring and deleting leagues: File > Backup and Restore,
// the new-league option that restores backup files, the backup offer of another caller, the file
// list as a week picker, and File > Delete a League.
#include "LeagueFolders.h"
#include "support/MessageScript.h"
#include "support/ui/ModalScript.h"
#include "support/QtPrint.h"

#include "core/LeagueBackup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "core/ui/frmBackup.h"
#include "core/ui/frmCDrive.h"
#include "core/ui/frmRemoveLeague.h"
#include "platform/Files.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace tnxtest;

namespace {

const QString kCrLf = "\r\n";
// The tests compare whole prompt lists with these texts, so a changed space or line break in a
// dialog's message must be changed here too.
const QString kOneLeague = "Only one league has been created. For additional leagues, select Create a New League";
const QString kOtherDrive = "To backup to another drive or folder Click on that drive and click OK" + kCrLf
                            + "or open the drop down drive and folder menu and select the drive or folder";
const QString kWriteProtected = "Write Protected Disk or you are not saving to a different drive or directory.";

// Replaces a file that already exists. The ASSERT leaves just this helper when the file cannot be
// opened; the calling test runs on with the failure recorded.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A snapshot of one folder, names mapped to contents, so that a single comparison catches missing,
// extra and altered files. Subfolders are not entered, and a file that cannot be opened is left
// out.
std::map<QString, QByteArray> filesOf(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(QDir(folder).filePath(name));
        if (f.open(QIODevice::ReadOnly))
            files[name] = f.readAll();
    }
    return files;
}

void copyFolder(const QString& from, const QString& to, const QStringList& except = {})
{
    // QFile::copy refuses to overwrite, so the target must not yet hold a file of the same name.
    // Names in `except` must match in case as well.
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        if (!except.contains(name)) {
            ASSERT_TRUE(QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)));
        }
    }
}

// Chooses `folder` in the drive dialog and presses OK.
ModalScript::Driver chooseFolder(const QString& folder)
{
    // The folder is captured by value because the driver runs later, once the dialog is open. A
    // dialog of another type makes the reference cast throw, and a folder the dialog does not
    // accept ends the driver before OK is pressed.
    return [folder](QDialog& d) {
        auto& drive = dynamic_cast<frmCDrive&>(d);
        ASSERT_TRUE(drive.SetDir1Path(folder));
        drive.Command1->click();
    };
}

// The league keeps its own print settings "PrintIniNx.Ini" (a load rebuilds them otherwise).
void keepPrintSettings(ConstantRec& rec)
{
    rec.PrintIniState = 2;
}

void pressOk(QDialog& d)
{
    // Finds the button by its object name, so one driver serves different dialogs as long as their
    // OK button is called "Command1".
    d.findChild<QPushButton*>("Command1")->click();
}

// Menu clicks run modal dialogs and return when these are closed. A test therefore scripts the
// answers in MessageScript and the dialog drivers in ModalScript first, then clicks, then checks
// prompts, files and the program's global state.
class BackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = &LoadMainForm();
        window->show();
    }
    void TearDown() override
    {
        // The forms are reached through free functions and outlive a test body, so they are
        // unloaded here, also after a failed ASSERT. The main window goes last.
        UnloadCDrive();
        UnloadBackup();
        UnloadRemoveLeague();
        UnloadWeekForms();
        UnloadMainForm();
    }

    // League "Bowl" with the start week and `weeks` weeks, the re-input snapshot and the print
    // settings, the program settings in the data path; opened from the File menu.
    QStringList openLeague(int weeks)
    {
        // The returned list starts with the start week and ends with the newest: 12 weeks give 13
        // names, and weeks[3] is the third week after the start.
        const QStringList files = data.league("Bowl", weeks, keepPrintSettings);
        league = data.leaguePath("Bowl");
        // The length is given because the text holds a zero byte: 8 letters, the zero and two more
        // bytes make 11. Without it the array would end at "snapshot".
        writeFile(league + "/RedoScores.tqk", QByteArray("snapshot\0\x01\x02", 11));
        writeFile(league + "/PrintIniNx.Ini", "[Print]\r\nCopies=2\r\n");
        // This file lies in the data path, outside the league folder, yet a full backup is
        // expected to take it along. The 256 bytes name no backup folder, so the first drive
        // button starts out disabled.
        writeFile(data.path() + "/QmInfoNx.Ini", QByteArray(1, '\x01') + QByteArray(255, '\0'));
        MessageScript msgs;
        window->mnuFiles_Click(6);
        // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT. A second
        // league in the data folder would change this prompt.
        EXPECT_EQ(msgs.prompts(), QStringList{kOneLeague});
        return files;
    }

    // As a member it is still alive during TearDown, while the forms are being unloaded.
    DataFolder data;
    // Filled by openLeague alone; tests that create their leagues directly must ask
    // data.leaguePath instead.
    QString league;
    frmTenvoraNx* window = nullptr;
};

} // namespace

// One stick goes through a first backup, a second one over the same files, a restore and a
// cancelled restore. The parts build on each other: the folder kept by the first backup changes
// the prompts of the later ones.
TEST_F(BackupTest, FileBackupCopiesEveryLeagueFileWithBothSettingsAndAsksNothing)
{
    const QStringList weeks = openLeague(12);
    ASSERT_EQ(weeks.size(), 13);
    std::map<QString, QByteArray> expected = filesOf(league);
    // PrintIni.ini is not part of a backup, unlike PrintIniNx.Ini, which stays in the expected
    // set.
    expected.erase("PrintIni.ini");
    expected["QmInfoNx.Ini"] = filesOf(data.path())["QmInfoNx.Ini"];
    QStringList names;
    for (const auto& [name, bytes] : expected)
        names << name;
    // 13 week files, the five files named below and the two settings files PrintIniNx.Ini and
    // QmInfoNx.Ini make 20.
    EXPECT_EQ(names.size(), 20) << names.join(' ').toStdString();
    for (const char* kept : {"Constant.Tqk", "TeamRec.Tqk", "BowlrRec.Tqk", "Lanes.tqk", "RedoScores.tqk"})
        EXPECT_TRUE(names.contains(kept, Qt::CaseInsensitive)) << kept;

    QTemporaryDir stick;
    {
        // The scripts live in a block of their own so that the next backup starts with an empty
        // prompt list.
        MessageScript msgs;
        ModalScript modal;
        modal.expect("frmCDrive", [&](QDialog& d) {
            auto& drive = dynamic_cast<frmCDrive&>(d);
            EXPECT_EQ(drive.windowTitle(), "Backup Data Files");
            EXPECT_FALSE(drive.Command1->isEnabled());
            EXPECT_FALSE(drive.Picture1[0]->isEnabled()); // no backup folder kept yet
            EXPECT_TRUE(drive.Picture1[2]->isEnabled());  // home
            chooseFolder(stick.path())(d);
        });
        modal.expect("frmBackup", [&](QDialog& d) {
            auto& files = dynamic_cast<frmBackup&>(d);
            // The list shows the source, the league folder, although the dialog before it chose
            // the stick.
            EXPECT_EQ(files.Path(), league);
            // The two settings files are copied but not listed: 20 copied less 2 leaves 18
            // entries.
            EXPECT_EQ(files.Entries().size(), 18);
            EXPECT_EQ(files.Selection(), std::vector<bool>(18, true));
            EXPECT_TRUE(files.Option1[0]->isChecked());
            files.Command1->click();
        });
        window->mnuFiles_Click(11);
        EXPECT_EQ(msgs.prompts(), (QStringList{kOtherDrive, "20 Files Copied", "Backup Complete"}));
        EXPECT_EQ(OperationCode, 12);
    }
    EXPECT_EQ(filesOf(stick.path()), expected);
    // The drive dialog makes the chosen folder current, so the backup has to go back to the league
    // folder before it ends.
    EXPECT_EQ(QDir::currentPath(), league);
    EXPECT_EQ(KeptBackupFolder(), stick.path());
    EXPECT_EQ(CDriveFormIfLoaded(), nullptr);
    EXPECT_EQ(BackupFormIfLoaded(), nullptr);

    // The next backup names that folder as drive A:, whose button takes it.
    writeFile(league + "/" + weeks.last(), "changed week");
    {
        MessageScript msgs;
        ModalScript modal;
        modal.expect("frmCDrive", [&](QDialog& d) {
            auto& drive = dynamic_cast<frmCDrive&>(d);
            drive.Picture1[0]->click();
            EXPECT_EQ(drive.Dir1Path(), stick.path());
            drive.Command1->click();
        });
        modal.expect("frmBackup", pressOk);
        window->mnuFiles_Click(11);
        // With a folder kept, the drive A: advice comes before the usual text in the same message,
        // not as a prompt of its own.
        const QString driveA = "To backup to the A: Drive (" + stick.path()
                               + "), Insert a blank formatted disk or your backup disk in drive A:" + kCrLf
                               + "Click on the A drive icon and click on the OK button" + kCrLf + kCrLf;
        EXPECT_EQ(msgs.prompts(), (QStringList{driveA + kOtherDrive, "20 Files Copied", "Backup Complete"}));
    }
    EXPECT_EQ(filesOf(stick.path())[weeks.last()], "changed week");

    // File > Restore offers that folder first; Yes takes it without the drive dialog.
    writeFile(league + "/" + weeks.last(), expected[weeks.last()]);
    writeFile(stick.filePath(weeks.last()), expected[weeks.last()]);
    // Damaged in the league alone: the good bytes can come back from nowhere but the stick.
    writeFile(league + "/" + weeks[3], "damaged");
    {
        MessageScript msgs;
        msgs.answer(plat::IDYES);
        // No driver for frmCDrive is scripted here, because Yes goes straight to the file list.
        ModalScript modal;
        modal.expect("frmBackup", [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Restore Files");
            EXPECT_EQ(dynamic_cast<frmBackup&>(d).Path(), stick.path());
            pressOk(d);
        });
        window->mnuFiles_Click(12);
        EXPECT_EQ(msgs.prompts(),
                  (QStringList{"              Do you wish to" + kCrLf + "Restore league files from drive A: ("
                                   + stick.path() + ")?",
                               "Insert Backup disk in drive A: (" + stick.path() + ") and click OK", "20 Files Copied"}));
        EXPECT_EQ(msgs.messages().front().title, "Restore Files");
        EXPECT_EQ(msgs.messages().front().buttons, plat::MB_YESNOCANCEL);
    }
    // Restore leaves 11 where backup leaves 12, although both run through the same file form.
    EXPECT_EQ(OperationCode, 11);
    EXPECT_EQ(filesOf(league)[weeks[3]], expected[weeks[3]]);
    EXPECT_EQ(WeekFile, weeks.last());
    EXPECT_EQ(QDir::currentPath(), league);
    {
        // Cancel at the question ends the restore.
        MessageScript msgs;
        msgs.answer(plat::IDCANCEL);
        ModalScript modal;
        window->mnuFiles_Click(12);
        EXPECT_EQ(msgs.prompts().size(), 1);
        EXPECT_EQ(CDriveFormIfLoaded(), nullptr);
    }
}

// Calls the OK handler directly, without a modal loop, to see its effect on the menu entry and the
// current folder alone.
TEST_F(BackupTest, TheDriveDialogsOkOffersScoresOnlyWithAWeekLoaded)
{
    openLeague(1);
    QTemporaryDir stick;
    // The loaded case must come first: DisableDataMenus in the second pass is not undone.
    for (const bool loaded : {true, false}) {
        SCOPED_TRACE(loaded);
        if (!loaded)
            DisableDataMenus();
        // Switched off before each press, so that an enabled entry afterwards can come from
        // nothing but OK.
        window->mnuInput[1]->setEnabled(false);
        // The value a File > Backup leaves, set by hand because no menu is clicked here.
        OperationCode = 12;
        frmCDrive& drive = CDriveForm();
        ASSERT_TRUE(drive.SetDir1Path(stick.path()));
        drive.Command1_Click();
        EXPECT_EQ(window->mnuInput[1]->isEnabled(), loaded);
        EXPECT_EQ(QDir::currentPath(), stick.path());
        UnloadCDrive();
        // OK made the stick the current folder; the next pass and the removal of the temporary
        // folder should not find it so.
        QDir::setCurrent(league);
    }
}

TEST_F(BackupTest, AnotherCallerAsksFirstInEveryFourthWeekOnly)
{
    openLeague(8);
    const QString question = "Do you want to back your league files now?";
    struct Case {
        int week;
        std::vector<int> answers;
        bool dialogs;
        QStringList prompts;
    };
    // Week 8 is divisible by four and brings the question, where No ends the matter before a
    // dialog opens. Week 6 leaves a remainder of 2 and goes straight to the drive dialog.
    const Case cases[] = {
        {8, {plat::IDNO}, false, {question}},
        {8, {plat::IDYES}, true, {question, kOtherDrive}},
        {6, {}, true, {kOtherDrive}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        MessageScript msgs;
        for (int a : c.answers)
            msgs.answer(a);
        ModalScript modal;
        if (c.dialogs)
            modal.expect("frmCDrive", [](QDialog& d) { d.reject(); }); // Esc cancels
        // The loaded league stays at 8 weeks; setting the number alone is enough to reach both
        // branches.
        WeekNo = static_cast<int16_t>(c.week);
        // Reset so that no code from an earlier menu click or case carries over.
        OperationCode = 0;
        window->BackupLeague();
        EXPECT_EQ(msgs.prompts(), c.prompts);
        if (!c.answers.empty()) {
            EXPECT_EQ(msgs.messages().front().title, "Backup League Data");
        }
        EXPECT_EQ(CDriveFormIfLoaded(), nullptr);
        EXPECT_EQ(BackupFormIfLoaded(), nullptr);
        EXPECT_EQ(QDir::currentPath(), league);
    }
}

TEST_F(BackupTest, SelectiveAndRefusedBackupsCountOnlyWhatWasCopied)
{
    openLeague(2);
    struct Case {
        const char* what;
        bool printSettings;
        bool intoLeague; // the league folder itself chosen
        QStringList prompts;
        QStringList copied;
    };
    // PrintIniNx.Ini is copied whatever the selection, which gives "1 Files Copied" with nothing
    // selected; without it the count is replaced by "No files copied", still followed by "Backup
    // Complete". Choosing the league folder as its own target ends with the refusal and no
    // completion message.
    const Case cases[] = {
        {"nothing selected", true, false, {kOtherDrive, "1 Files Copied", "Backup Complete"}, {"PrintIniNx.Ini"}},
        {"nothing selected, no print settings", false, false, {kOtherDrive, "No files copied", "Backup Complete"}, {}},
        {"the league folder", true, true, {kOtherDrive, kWriteProtected}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir stick;
        // A finished backup keeps its folder, which would put the drive A: text into the next
        // case's first prompt, so the file is rewritten for each case.
        writeFile(data.path() + "/QmInfoNx.Ini", QByteArray(256, '\0')); // no backup folder kept
        if (!c.printSettings)
            QFile::remove(league + "/PrintIniNx.Ini");
        // Taken after the print settings may have been removed, so the later comparison shows what
        // the backup itself did to the league.
        const auto before = filesOf(league);
        MessageScript msgs;
        ModalScript modal;
        modal.expect("frmCDrive", [&](QDialog& d) {
            auto& drive = dynamic_cast<frmCDrive&>(d);
            // Opened somewhere else first, so that OK is offered.
            ASSERT_TRUE(drive.SetDir1Path(stick.path()));
            if (c.intoLeague) {
                ASSERT_TRUE(drive.SetDir1Path(league));
            }
            drive.Command1->click();
        });
        modal.expect("frmBackup", [](QDialog& d) {
            auto& files = dynamic_cast<frmBackup&>(d);
            // A click and not setChecked, so that the button's click handling runs as it does for
            // the user.
            files.Option1[1]->click(); // "Selective" clears the selection
            EXPECT_TRUE(files.File1->isEnabled());
            files.Command1->click();
        });
        window->mnuFiles_Click(11);
        EXPECT_EQ(msgs.prompts(), c.prompts);
        EXPECT_EQ(QDir(stick.path()).entryList(QDir::Files), c.copied);
        EXPECT_EQ(filesOf(league), before);
        // 27 is the code left by a refused or cancelled operation in these tests; a backup that
        // copied nothing still ends with 0.
        EXPECT_EQ(RetCode, c.intoLeague ? 27 : 0);
    }
}

// Four dialogs follow one menu click: name the league, choose the restore option, pick the folder,
// confirm the files. No question about drive A: comes first, as no backup folder is kept yet.
TEST_F(BackupTest, NewLeagueOptionRestoresBackupFilesAndLoadsTheNewestWeek)
{
    const QStringList weeks = data.league("Bowl", 4, keepPrintSettings);
    QTemporaryDir backup;
    copyFolder(data.leaguePath("Bowl"), backup.path());
    writeFile(backup.filePath("PrintIniNx.Ini"), "print");
    // Taken after the print settings were added, so they count in the "Files Copied" number and
    // must arrive unchanged in the new league.
    const auto expected = filesOf(backup.path());
    data.leave();

    MessageScript msgs;
    ModalScript modal;
    modal.expect("frmCreateLeague", [](QDialog& d) {
        auto& create = dynamic_cast<frmCreateLeague&>(d);
        create.Text1->setText("Fresh");
        create.Command1->click();
    });
    modal.expect("frmNewLeagueOptions", [](QDialog& d) {
        auto& options = dynamic_cast<frmNewLeagueOptions&>(d);
        options.Option1[1]->setChecked(true);
        options.Command1->click();
    });
    modal.expect("frmCDrive", [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Restore Files");
        chooseFolder(backup.path())(d);
    });
    modal.expect("frmBackup", [&](QDialog& d) {
        EXPECT_EQ(dynamic_cast<frmBackup&>(d).Path(), backup.path());
        pressOk(d);
    });
    // With the week loaded the user is not sent to the load dialog.
    window->mnuFiles_Click(7);
    EXPECT_EQ(msgs.prompts(), QStringList{QString::number(expected.size()) + " Files Copied"});
    EXPECT_EQ(filesOf(data.leaguePath("Fresh")), expected);
    EXPECT_EQ(QDir::currentPath(), data.leaguePath("Fresh"));
    EXPECT_EQ(WeekFile, weeks.last());
    EXPECT_EQ(WeekNo, 4);
    EXPECT_EQ(NumTeams, 4);
    EXPECT_TRUE(DataMenusEnabled());
    EXPECT_TRUE(window->mnuInput[1]->isEnabled());
    EXPECT_EQ(KeptBackupFolder(), backup.path());
}

// Two backups that do not lead straight to a loaded week: one holds no week files, the other a
// Schedule.Tqk that marks an older edition.
TEST_F(BackupTest, RestoreWithoutWeeksOffersTheOptionsAndOlderEditionsAskForAWeek)
{
    const QStringList weeks = data.league("Bowl", 2);
    QTemporaryDir noWeeks, older;
    copyFolder(data.leaguePath("Bowl"), noWeeks.path(), weeks);
    copyFolder(data.leaguePath("Bowl"), older.path());
    writeFile(older.filePath("Schedule.Tqk"), "an older edition's schedule");
    data.leave();
    const QString advice = "With the new options in TenvoraNx, we suggest you go to Configure Tenvora." + kCrLf
                           + "Configure Standing sheets. From there, click on the Teams Tab." + kCrLf
                           + "You be able to configure your standings and alternate standing sheets." + kCrLf;
    struct Case {
        QString name;
        QString from;
        int copied;
        // Handles whichever dialog opens right after the copying, which differs between the two
        // cases.
        ModalScript::Driver afterCopy;
        QStringList prompts;
    };
    // Without weeks 4 files remain. The older backup adds the start week, two weeks and the
    // schedule: 4 + 3 + 1 = 8.
    const Case cases[] = {
        {"Empty", noWeeks.path(), 4,
         [](QDialog& d) {
             // The driver is registered with expectAny, which takes no dialog name, so the name is
             // checked here.
             EXPECT_EQ(d.objectName(), "frmNewLeagueOptions");
             pressOk(d);
         },
         {"4 Files Copied", "Click load to load in the last week", "No Files were found"}},
        {"Older", older.path(), 8,
         [](QDialog& d) {
             auto& load = dynamic_cast<frmLoadData&>(d);
             // The older edition's load dialog offers no way out: Cancel is disabled and Esc
             // leaves it open, so a week has to be loaded with Command1.
             EXPECT_FALSE(load.Command2->isEnabled());
             load.reject(); // Esc does not cancel either
             EXPECT_TRUE(load.isVisible());
             load.Command1->click();
         },
         {"8 Files Copied", advice}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QFile::remove(data.path() + "/QmInfoNx.Ini"); // no backup folder kept: no question first
        MessageScript msgs;
        ModalScript modal;
        modal.expect("frmCreateLeague", [&](QDialog& d) {
            auto& create = dynamic_cast<frmCreateLeague&>(d);
            create.Text1->setText(c.name);
            create.Command1->click();
        });
        modal.expect("frmNewLeagueOptions", [](QDialog& d) {
            auto& options = dynamic_cast<frmNewLeagueOptions&>(d);
            options.Option1[1]->setChecked(true);
            options.Command1->click();
        });
        modal.expect("frmCDrive", chooseFolder(c.from));
        modal.expect("frmBackup", pressOk);
        modal.expectAny(c.afterCopy);
        if (c.name == "Empty") // nothing loaded: the user is sent to the (empty) load dialog
            modal.expect("frmLoadData", [](QDialog& d) { d.findChild<QPushButton*>("Command2")->click(); });
        window->mnuFiles_Click(7);
        EXPECT_EQ(msgs.prompts(), c.prompts);
        EXPECT_FALSE(plat::fileExists(data.leaguePath(c.name), "Schedule.Tqk"));
        // The schedule is copied and counted, then gone from the new league: 8 copied leave 7
        // files, while the other case keeps its 4.
        EXPECT_EQ(QDir(data.leaguePath(c.name)).entryList(QDir::Files).size(), c.copied - (c.name == "Older" ? 1 : 0));
        // The next case must start with no week loaded and outside the league just made.
        UnloadWeekForms();
        data.leave();
    }
}

// The same form serves as a picker; the window title and ReportName set by the caller decide its
// labels, its entries and what is selected at the start.
TEST_F(BackupTest, TheFileListAsPickerOfTheWeeksToCombine)
{
    const QStringList weeks = data.league("Bowl", 3);
    // The picker lists the current folder, so this comes before the form is used. The print
    // settings written next must not show up among the weeks.
    QDir::setCurrent(data.leaguePath("Bowl"));
    writeFile(data.leaguePath("Bowl") + "/PrintIniNx.Ini", "print");
    // The entries have to be enabled first, or the checks that combining disables two of them
    // would prove nothing.
    EnableDataMenus();
    ReportName = "Standing Sheet";
    frmBackup& files = BackupForm();
    files.setWindowTitle("Combine Split Season");
    MessageScript msgs;
    ModalScript modal;
    modal.expect("frmBackup", [&](QDialog&) {
        EXPECT_EQ(files.Entries(), weeks);
        EXPECT_EQ(files.Selection(), std::vector<bool>(weeks.size(), false));
        EXPECT_FALSE(files.Option1[0]->isVisible());
        EXPECT_FALSE(files.Option1[1]->isVisible());
        EXPECT_EQ(files.Label1->text(), "Select the last week of each");
        EXPECT_EQ(files.Label2->text(), "half or quarter and click OK");
        // Index 2 is the third of four entries (start week, 1, 2, 3), which gives the selection
        // false, false, true, false below.
        files.File1->item(2)->setSelected(true);
        files.Command1->click();
    });
    plat::RunModal(files);
    EXPECT_EQ(msgs.prompts(), QStringList{"Scores are combined, do not save this file" + kCrLf
                                          + "but get printouts as desired and then reload last weeks data"});
    // The form stays loaded after OK so that its caller can read the selection; `files` must not
    // be used after UnloadBackup.
    EXPECT_EQ(files.Selection(), (std::vector<bool>{false, false, true, false}));
    EXPECT_FALSE(window->mnuFiles[2]->isEnabled());
    EXPECT_FALSE(window->mnuFiles[3]->isEnabled());
    EXPECT_TRUE(window->mnuFiles[4]->isEnabled());
    UnloadBackup();

    // The recaps' picker lists the season's week files, all selected (neither the start week nor
    // a pending week); an empty list cancels.
    ReportName.clear();
    // A copy of a real week under the pending name, so that its name and not its contents keeps it
    // off the list.
    QFile::copy(data.leaguePath("Bowl") + "/" + weeks.last(), data.leaguePath("Bowl") + "/99xxxxx.Tql");
    BackupForm().setWindowTitle("Individual Recaps");
    modal.expect("frmBackup", [&weeks](QDialog& d) {
        auto& recaps = dynamic_cast<frmBackup&>(d);
        EXPECT_EQ(recaps.Label1->text(), "Select all of the files you want");
        EXPECT_EQ(recaps.Label2->text(), "to use before clicking OK");
        EXPECT_EQ(recaps.Entries(), weeks.mid(1));
        d.reject();
    });
    plat::RunModal(BackupForm());
    EXPECT_EQ(RetCode, 27);
    QTemporaryDir empty;
    QDir::setCurrent(empty.path());
    // The cancelled recaps left 27 here; cleared so that the last check sees the empty list's own
    // result.
    RetCode = 0;
    // The driver presses nothing: with no files to show, the form ends by itself.
    modal.expect("frmBackup", [](QDialog&) {});
    plat::RunModal(BackupForm());
    EXPECT_EQ(msgs.lastPrompt(), "    No Datafiles Found");
    EXPECT_EQ(RetCode, 27);
}

TEST_F(BackupTest, DeleteALeagueRemovesItOnlyAfterTwoYeses)
{
    struct Case {
        std::vector<int> answers;
        bool escape; // Esc presses OK in this dialog
        bool removed;
    };
    // The case that deletes comes last because the earlier ones need "Bowl" in place. A No at the
    // first question leaves one prompt, a No at the second leaves two, and both keep the league.
    const Case cases[] = {
        {{plat::IDNO}, false, false},
        {{plat::IDYES, plat::IDNO}, true, false},
        {{plat::IDYES, plat::IDYES}, true, true},
    };
    data.league("Bowl", 1);
    // A second league that must come through unchanged, contents included.
    data.league("Keep", 1);
    const auto keep = filesOf(data.leaguePath("Keep"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.size());
        MessageScript msgs;
        for (int a : c.answers)
            msgs.answer(a);
        ModalScript modal;
        modal.expect("frmRemoveLeague", [&](QDialog& d) {
            auto& remove = dynamic_cast<frmRemoveLeague&>(d);
            EXPECT_EQ(remove.List1->count(), 2);
            EXPECT_EQ(remove.List1->currentItem()->text(), "Bowl");
            if (c.escape)
                remove.reject();
            else
                remove.Command1->click();
        });
        window->mnuFiles_Click(9);
        EXPECT_EQ(msgs.prompts().size(), static_cast<qsizetype>(c.answers.size()));
        // The chosen name stays set even when the user declined, so it does not tell whether the
        // league was deleted.
        EXPECT_EQ(LeagueToRemove, "Bowl");
        EXPECT_EQ(QFileInfo::exists(data.leaguePath("Bowl")), !c.removed);
        EXPECT_EQ(filesOf(data.leaguePath("Keep")), keep);
        EXPECT_FALSE(DataMenusEnabled());
        EXPECT_EQ(RemoveLeagueFormIfLoaded(), nullptr);
    }
    EXPECT_EQ(LeagueFolderNames(data.path()), QStringList{"Keep"});
}

TEST_F(BackupTest, DeleteALeagueWithNoLeagueSaysSo)
{
    MessageScript msgs;
    ModalScript modal;
    // Again nothing is pressed: the empty list gives the message, sets the cancel code and closes
    // the form.
    modal.expect("frmRemoveLeague", [](QDialog&) {});
    window->mnuFiles_Click(9);
    EXPECT_EQ(msgs.prompts(), QStringList{"There are no leagues to delete"});
    EXPECT_EQ(RetCode, 27);
    EXPECT_TRUE(QFileInfo::exists(data.path()));
}
