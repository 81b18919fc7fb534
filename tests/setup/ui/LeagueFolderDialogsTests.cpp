// "Create a League Folder" with the practice league, "Choose League" with "Rename a League",
// "New League Options" with F10, and "Type of league".
#include "setup/ui/frmCreateLeague.h"
#include "setup/ui/frmLeagueType.h"
#include "setup/ui/frmNameLeague.h"
#include "setup/ui/frmNewLeague.h"
#include "setup/ui/frmNewLeagueOptions.h"

#include "core/LeagueRepair.h"
#include "core/Requests.h"
#include "platform/PasswordStore.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/OpenLeague.h"
#include "core/ui/frmLoadData.h"
#include "formats/Records.h"
#include "platform/RecordFile.h"
#include "platform/Zip.h"
#include "setup/LeagueFolders.h"
#include "support/MemoryPasswordStore.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include <QTest>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace tnxtest;

namespace {

// The expected prompts are compared as whole strings, and the dialogs part their text with CR LF,
// so a bare "\n" here would fail every comparison built on it.
const QString kCrLf = QStringLiteral("\r\n");

// Reads the whole file. A file that cannot be opened gives the text "<missing>", so a copy that
// was not made fails against its sample and the failure output tells why.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Lists files and folders together without "." and "..", so a folder just made gives an empty list
// and its size counts real entries.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// Sends the key press straight to the widget and returns when it has been handled, so it needs
// neither an active window nor the focus. `key` is what key handlers look at and `text` is what a
// line edit inserts; a key such as F10 goes without text.
void press(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
}

// The key code comes from the capital letter because Qt numbers its letter keys that way, while
// the text keeps the case typed: 'x' is sent as key 0x58 with the text "x".
void type(QWidget* w, const QString& text)
{
    for (const QChar c : text)
        press(w, c.toUpper().unicode(), QString(c));
}

// A data path (the current folder) holding the shipped practice samples.
class LeagueFolderDialogs : public ::testing::Test {
protected:
    // Each test works on its own copies of the samples, so one that renames or removes a sample
    // changes nothing for the others.
    void SetUp() override
    {
        DataPath = data.path();
        for (const PracticeSample& s : kPracticeSamples)
            ASSERT_TRUE(QFile::copy(QStringLiteral(TNX_DATA_DIR "/practice/") + QString::fromLatin1(s.source),
                                    data.filePath(QString::fromLatin1(s.source))));
        // Makes the dialogs look for the samples in the temporary folder. This has to match the
        // folder the copies went to, or taking a sample away in a test would have no effect on the
        // dialog.
        SetPracticeSampleFolders({data.path()});
    }
    // The forms live on between calls and are shared by the whole program, so each one a test may
    // have opened is unloaded here. A form left over would carry its texts and ticks into the next
    // test.
    void TearDown() override
    {
        SetPracticeSampleFolders({});
        UnloadCreateLeague();
        UnloadNewLeague();
        UnloadNameLeague();
        UnloadNewLeagueOptions();
        UnloadLoadData();
        // Deletions put off with deleteLater wait for an event loop, and none is running here.
        // Sending them by hand destroys the forms before the temporary folder goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs "Create a League Folder" with `driver`.
    void create(const std::function<void(frmCreateLeague&)>& driver)
    {
        // The script belongs to this one run and expects one dialog. The driver is called while
        // the dialog is open and must end it by a button, and the form is unloaded afterwards so
        // that the next run builds it afresh and looks for the practice league again. RetCode is
        // left for the caller to check.
        ModalScript modal;
        // The cast is to a reference, so a dialog of another class throws instead of handing the
        // driver a null pointer.
        modal.expect("frmCreateLeague", [&](QDialog& d) { driver(dynamic_cast<frmCreateLeague&>(d)); });
        plat::RunModal(CreateLeagueForm());
        UnloadCreateLeague();
    }

    // Destroyed with the fixture, after TearDown has unloaded the forms.
    TempLeagueFolder data;
};

} // namespace

// Each refused name must leave everything as it was: the current folder, the entries of the data
// folder and what lies beside it.
TEST_F(LeagueFolderDialogs, NamesThatCannotBeMadeAreRefusedWithTheMessage)
{
    // These two differ from "bowling" and "league x" below in case alone, so a name must be
    // refused as taken even where the file system tells the two spellings apart.
    ASSERT_TRUE(QDir(data.path()).mkdir("Bowling"));
    ASSERT_TRUE(QDir(data.path()).mkdir("League X"));
    // "../x" would land beside the temporary folder, in a place shared with other programs. An "x"
    // may be there already, so the test compares before and after instead of asking for its
    // absence.
    const bool outsideBefore = QFileInfo::exists(data.path() + "/../x");
    MessageScript msgs;
    for (const QString& name : {QString("league x"), QString("../x"), QString(".x"), QString("a|b"), QString("bowling")}) {
        // The text is set past the key handling on purpose, since typing would drop the dot of
        // "../x" and ".x" before OK ever saw it.
        create([&](frmCreateLeague& f) {
            EXPECT_EQ(f.windowTitle(), "Create a League Folder");
            f.Text1->setText(name); // as a paste brings it
            f.Command1->click();
        });
        // 27 is what a cancelled or failed dialog leaves in RetCode, and 0 means done. The dialog
        // is closed by the refusal too, as create() returns without a second click.
        EXPECT_EQ(RetCode, 27) << name.toStdString();
        // The message shows the name in capitals, so "a|b" is reported as "A|B".
        EXPECT_EQ(msgs.lastPrompt(), "Unable To Create League " + name.toUpper() + kCrLf + "League may already exist"
                                         + kCrLf + kCrLf + "Try using a different name");
        EXPECT_EQ(QDir::currentPath(), data.path());
    }
    // One beep for each of the five names.
    EXPECT_EQ(msgs.beeps(), 5);
    QStringList expected{"Bowling", "League X"};
    for (const PracticeSample& s : kPracticeSamples)
        expected << s.source;
    // Both lists go through the same sort without regard to case, because the order of a listing
    // by name depends on capitals and the samples are not given in that order.
    expected.sort(Qt::CaseInsensitive);
    QStringList now = entries(data.path());
    now.sort(Qt::CaseInsensitive);
    EXPECT_EQ(now, expected);
    EXPECT_EQ(QFileInfo::exists(data.path() + "/../x"), outsideBefore);
}

// The key handling and the check on OK are separate: the box beeps at a dot and takes "|", which
// the folder making then refuses.
TEST_F(LeagueFolderDialogs, TheNameBoxTakesItsKeysAndFiftyCharacters)
{
    MessageScript msgs;
    create([&](frmCreateLeague& f) {
        f.show();
        f.Text1->setFocus();
        EXPECT_FALSE(f.Command1->isEnabled());
        // Enter in an empty box does nothing.
        press(f.Text1, Qt::Key_Return, "\r");
        // focusWidget() tells which child of the form has the focus even when the window is not
        // the active one, so this test need not wait for activation.
        EXPECT_EQ(f.focusWidget(), f.Text1);
        EXPECT_EQ(msgs.beeps(), 0);
        // Nine keys, eight characters: the dot is swallowed with one beep, the bar goes in.
        type(f.Text1, "Tue.s|day");
        EXPECT_EQ(f.Text1->text(), "Tues|day");
        EXPECT_EQ(msgs.beeps(), 1);
        EXPECT_TRUE(f.Command1->isEnabled());
        f.Text1->clear();
        // The 51st character is dropped and the first fifty stay.
        type(f.Text1, QString(51, u'x'));
        EXPECT_EQ(f.Text1->text(), QString(50, u'x'));
        // With a name in the box, Enter moves on to the practice box, where in the empty box it
        // stayed put.
        press(f.Text1, Qt::Key_Return, "\r");
        EXPECT_EQ(f.focusWidget(), f.Check1);
        // Cancel ends the modal run. Without it create() would not return.
        f.Command2->click();
    });
    EXPECT_EQ(RetCode, 27);
}

// Making an empty folder sets the schedule defaults in memory and makes the folder current, but
// writes no file into it yet.
TEST_F(LeagueFolderDialogs, AnEmptyFolderIsMadeWithTheScheduleDefaults)
{
    MessageScript msgs;
    // A value other than the default, so that the 32 found afterwards proves it was set anew and
    // not left over.
    LeagueConst.WeeksToBowl = 5;
    create([](frmCreateLeague& f) {
        // typeFast is given no widget, so its keys go where the focus is. The window must
        // therefore be active first, or the name would be lost.
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.Text1->setFocus();
        // From the keyboard alone: the name, Enter past the practice box to OK, Enter on OK.
        tnxtest::typeFast("Thursday night mixed doubles\r\r");
        // The first Enter leaves the name box and the second leaves the practice box, so OK has
        // the focus but is not pressed yet. The third Enter presses it.
        ASSERT_EQ(f.focusWidget(), f.Command1);
        tnxtest::typeFast("\r");
    });
    EXPECT_TRUE(msgs.messages().empty());
    EXPECT_EQ(RetCode, 0);
    // -1 marks a folder that still has to be set up as a league. The practice league, which comes
    // with its data, leaves 0.
    EXPECT_EQ(NewLeagueFlag, -1);
    EXPECT_EQ(LeagueFolder, "Thursday night mixed doubles");
    EXPECT_EQ(QDir::currentPath(), data.filePath("Thursday night mixed doubles"));
    EXPECT_TRUE(entries(QDir::currentPath()).isEmpty());
    EXPECT_EQ(LeagueConst.WeeksToBowl, 32);
    EXPECT_EQ(LeagueConst.StartDate, "01/01/2003");
}

// Follows the practice league from its tick box through the copying and loading to the one
// message, then checks that a save keeps its print setting.
TEST_F(LeagueFolderDialogs, ThePracticeLeagueIsCopiedLoadedAndExplained)
{
    MessageScript msgs;
    // No further dialog (no schedule, league type or junior notice): the script of create() takes
    // only "Create a League Folder".
    create([](frmCreateLeague& f) {
        ASSERT_FALSE(f.Check1->isHidden());
        // The tick alone fills in the name and enables OK, with nothing typed.
        f.Check1->click();
        EXPECT_EQ(f.Text1->text(), "Test League");
        EXPECT_TRUE(f.Command1->isEnabled());
        f.Command1->click();
    });
    const QString league = data.filePath("Test League");
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(NewLeagueFlag, 0);
    EXPECT_EQ(QDir::currentPath(), league);
    // Eight samples give eight files, and nothing else may be in the folder.
    EXPECT_EQ(entries(league).size(), 8);
    // The copies get the names a league uses, so source and target differ in name and must agree
    // in every byte. This has to be checked before SaveWeekFile below, which writes league files
    // again.
    for (const PracticeSample& s : kPracticeSamples)
        EXPECT_EQ(bytesOf(QDir(league).filePath(s.target)), bytesOf(data.filePath(s.source))) << s.target;
    EXPECT_EQ(WeekFile, "06Sep24.tql");
    EXPECT_EQ(WeekNo, 6);
    // The date comes from the data: the file name says Sep24, the record says October.
    EXPECT_EQ(LeagueConst.WeekDate, "10/01/2026");
    // The whole list is compared, so a second message of any kind would fail here as well.
    EXPECT_EQ(msgs.prompts(),
              QStringList{QString(44, u' ') + "A practice league has been created." + kCrLf + kCrLf
                          + "Playing with this practice league to help learn all of the functions of TenvoraNx" + kCrLf
                          + "Go to print and print a standing sheet, play with the alternnate standing sheet." + kCrLf
                          + "Select Input and then Weekly Scores, input scores, ask for subs while entering scores." + kCrLf
                          + "Press the letter 'B' to enter a blind score in place of their score, 'V' for vacant scores"
                          + kCrLf + kCrLf
                          + "That is about all, just play. When ready, select Files and then Create a New League" + kCrLf
                          + "Enter your league name and follow the prompts and you will have your league ready to go."});
    // The setting is read back from the disk after a save, so it is shown to survive in the file
    // and not just in memory.
    ASSERT_TRUE(SaveWeekFile());
    QByteArray rec;
    // Records are counted from 1, and the record size must be given for the file to find where
    // each begins.
    ASSERT_TRUE(plat::RecordFile(QDir(league).filePath("Constant.Tqk"), ConstantRec::kSize).read(1, rec));
    EXPECT_EQ(decodeConstantRec(rec).PrintIniState, 2);

    // Made once: the box does not show again.
    QDir::setCurrent(data.path());
    create([](frmCreateLeague& f) {
        EXPECT_TRUE(f.Check1->isHidden());
        f.Command2->click();
    });
}

// A missing sample can be noticed at two moments: when the box is ticked, or not until OK copies
// the files. Both must end with RetCode 27 or an unticked start and no half-made league.
TEST_F(LeagueFolderDialogs, MissingSamplesAreNamedAndAFailedCopyLeavesNoFolder)
{
    MessageScript msgs;
    // Renamed and not deleted, because the second half needs it back.
    QFile::rename(data.filePath("Constant.TQX"), data.filePath("Constant.away"));
    create([&](frmCreateLeague& f) {
        f.Check1->click();
        // The refused tick hides the box and leaves the name empty, so the dialog goes on as one
        // for an empty league.
        EXPECT_TRUE(f.Check1->isHidden());
        EXPECT_EQ(f.Text1->text(), "");
        f.Command2->click();
    });
    // The message names the whole set of eight, although Constant.TQX alone is away.
    EXPECT_EQ(msgs.prompts(), QStringList{"TeamRec.TQX" + kCrLf + "BowlrRec.TQX" + kCrLf + "Constant.TQX" + kCrLf
                                          + "Lanes.TQX" + kCrLf + "06Sep24.TQX" + kCrLf + "00Start.TQX" + kCrLf
                                          + "PrintIniNx.Inx" + kCrLf + "Menu.tqx" + kCrLf
                                          + "Are missing and we cannot create" + kCrLf + "the dummy league without them."});

    // Forgets the first message, so the next comparison sees what the second run shows and nothing
    // more.
    msgs.forgetShown();
    QFile::rename(data.filePath("Constant.away"), data.filePath("Constant.TQX"));
    // With this one gone the tick still passes without a message, and the failure comes from the
    // copying after OK.
    QFile::remove(data.filePath("Menu.tqx"));
    create([](frmCreateLeague& f) {
        f.Check1->click();
        f.Command1->click();
    });
    EXPECT_EQ(msgs.prompts(),
              QStringList{"Couldn't make the dummy league, One or more tqx files missing in the TenvoraNx directory"});
    EXPECT_EQ(RetCode, 27);
    // The folder had been made before the copying failed, so it has to be removed again and the
    // current folder set back.
    EXPECT_FALSE(QDir(data.filePath("Test League")).exists());
    EXPECT_EQ(QDir::currentPath(), data.path());
}

// Three renames from inside the chooser: one that changes the case alone, one to a free name and
// one to a name already taken.
TEST_F(LeagueFolderDialogs, RenameFromTheChooserMovesTheFolderAndItsPassword)
{
    MemoryPasswordStore::Contents keyring;
    // The store works on `keyring`, which the test keeps and reads at the end to see what the
    // dialogs did with the passwords.
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(keyring));
    const QDir d(data.path());
    for (const char* name : {"bowling", "Tuesday", "Friday"})
        ASSERT_TRUE(d.mkdir(name));
    // A password is filed under the full path of its folder, so it would be lost if a rename moved
    // the folder without it.
    keyring.entries[d.absoluteFilePath("Tuesday")] = "pw";
    MessageScript msgs;
    ModalScript modal;
    // Puts one rename dialog in the script. It runs later, after this call has returned, so both
    // names are captured by copy.
    auto rename = [&](const QString& from, const QString& to) {
        modal.expect("frmNameLeague", [=](QDialog& dlg) {
            auto& f = dynamic_cast<frmNameLeague&>(dlg);
            EXPECT_EQ(f.windowTitle(), "Rename a League");
            EXPECT_EQ(f.Text1->text(), from);
            // OK stays disabled as long as the name is the old one.
            EXPECT_FALSE(f.Command1->isEnabled());
            f.Text1->setText(to);
            f.Command1->click();
        });
    };
    // Put in the script first because the chooser opens first. Each click on Command3 then opens a
    // rename dialog on top of it and returns when that one has closed.
    modal.expect("frmNewLeague", [&](QDialog& dlg) {
        auto& f = dynamic_cast<frmNewLeague&>(dlg);
        EXPECT_EQ(f.windowTitle(), "Choose League");
        auto names = [&] {
            QStringList n;
            for (int i = 0; i < f.List1->count(); ++i)
                n << f.List1->item(i)->text();
            return n;
        };
        // The order ignores case: with capitals first, "Friday" and "Tuesday" would come before
        // "bowling".
        EXPECT_EQ(names(), (QStringList{"bowling", "Friday", "Tuesday"}));
        f.List1->setCurrentRow(0);
        f.Command3->click();
        // A change from "bowling" to "Bowling" leaves the list as it was and shows no message; the
        // one prompt checked below belongs to "Friday".
        EXPECT_EQ(names(), (QStringList{"bowling", "Friday", "Tuesday"}));
        f.List1->setCurrentRow(2);
        f.Command3->click();
        EXPECT_EQ(names(), (QStringList{"bowling", "Friday", "Tuesday Mixed"}));
        EXPECT_TRUE(f.isVisible());
        f.List1->setCurrentRow(1);
        f.Command3->click();
        // "Bowling" is refused for "Friday" because "bowling" exists, again without regard to
        // case.
        EXPECT_EQ(msgs.prompts(), QStringList{"File already exists"});
        // The chooser opens the folder of the name picked.
        f.List1->setCurrentRow(2);
        f.Command1->click();
    });
    // The order must follow the rows picked above: 0, then 2, then 1. Each dialog checks that it
    // was opened with the name expected here.
    rename("bowling", "Bowling");
    rename("Tuesday", "Tuesday Mixed");
    rename("Friday", "Bowling");
    plat::RunModal(NewLeagueForm());
    UnloadNewLeague();
    EXPECT_EQ(LeagueFolder, "Tuesday Mixed");
    EXPECT_EQ(QDir::currentPath(), d.filePath("Tuesday Mixed"));
    // The whole map is compared: the password has moved to the new path and no entry is left under
    // the old one.
    EXPECT_EQ(keyring.entries, (std::map<QString, QString>{{d.absoluteFilePath("Tuesday Mixed"), "pw"}}));
    EXPECT_TRUE(d.exists("Friday"));
    // `keyring` ends with this test, so the program's password store must be set to another one
    // before that.
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
}

// First a good archive, then the same one cut short, so that both ways out of F10 are seen from
// the same folder.
TEST_F(LeagueFolderDialogs, F10UnpacksTheFoldersArchivesAndShowsTheLoadDialog)
{
    const QDir d(data.path());
    ASSERT_TRUE(d.mkdir("packed") && d.mkdir("league"));
    const QString league = d.filePath("league");
    // The samples are packed under the names a league uses. The league folder itself gets just the
    // archive, so the files found there later must have come out of it.
    QFile::copy(d.filePath("Constant.TQX"), d.filePath("packed/Constant.Tqk"));
    QFile::copy(d.filePath("06Sep24.TQX"), d.filePath("packed/06Sep24.Tql"));
    ASSERT_TRUE(plat::packFolder(d.filePath("packed"), QDir(league).filePath("League.zip")));
    ASSERT_TRUE(QDir::setCurrent(league));
    MessageScript msgs;
    ModalScript modal;
    modal.expect("frmNewLeagueOptions", [](QDialog& dlg) {
        auto& f = dynamic_cast<frmNewLeagueOptions&>(dlg);
        f.show();
        f.Option1[0]->setFocus();
        // The press goes to the option button, where the focus would be, and the form has to act
        // on it all the same.
        press(f.Option1[0], Qt::Key_F10);
    });
    // Unpacking is followed by the load dialog, which must be in the script. It is turned away at
    // once, as loading is not what is tested here.
    modal.expect("frmLoadData", [](QDialog& dlg) { dlg.reject(); });
    // Cleared first, so the 27 below is set by this run.
    RetCode = 0;
    plat::RunModal(NewLeagueOptionsForm());
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(msgs.prompts(), QStringList{"Files Unzipped"});
    EXPECT_EQ(bytesOf(QDir(league).filePath("Constant.Tqk")), bytesOf(d.filePath("Constant.TQX")));
    EXPECT_EQ(bytesOf(QDir(league).filePath("06Sep24.Tql")), bytesOf(d.filePath("06Sep24.TQX")));

    // A broken archive is named with its reason and the options stay.
    QFile zip(QDir(league).filePath("League.zip"));
    // A zip file keeps its directory at its end, so losing the last 40 bytes makes it unreadable
    // as an archive while the file is still there. It is closed before the dialog opens it.
    ASSERT_TRUE(zip.open(QIODevice::ReadWrite) && zip.resize(zip.size() - 40));
    zip.close();
    msgs.forgetShown();
    modal.expect("frmNewLeagueOptions", [&](QDialog& dlg) {
        auto& f = dynamic_cast<frmNewLeagueOptions&>(dlg);
        press(&f, Qt::Key_F10);
        // Stops here if no message came, because lastPrompt() below needs one.
        ASSERT_EQ(msgs.prompts().size(), 1u);
        EXPECT_TRUE(msgs.lastPrompt().startsWith("League.zip could not be unpacked" + kCrLf)) << msgs.lastPrompt().toStdString();
        // Enter on an option is OK: the untouched choice is a new league.
        f.Option1[0]->setFocus();
        // This reaches the same dialog as the F10 above, which shows that the failed unpacking did
        // not close it.
        press(&f, Qt::Key_Return, "\r");
    });
    RetCode = 0;
    plat::RunModal(NewLeagueOptionsForm());
    EXPECT_EQ(RetCode, 0);
    // The form is kept after its run, and the choice is read from it until it is unloaded.
    EXPECT_EQ(NewLeagueOptionsForm().ChosenOption(), 0);
}

// Three runs of the same dialog: with nothing preselected, with a type preselected from the flags,
// and called for by the refresh of the sex codes.
TEST_F(LeagueFolderDialogs, LeagueTypeIsAskedWhenNoFlagIsSetAndOkWaitsForAClick)
{
    LeagueConst = {};
    // This flag alone matches none of the types, so nothing is preselected. It also shows that OK
    // clears the flags that do not belong to the type chosen.
    LeagueConst.JrMale = 1;
    ModalScript modal;
    modal.expect("frmLeagueType", [](QDialog& dlg) {
        auto& f = dynamic_cast<frmLeagueType&>(dlg);
        EXPECT_EQ(f.windowTitle(), "Type of league");
        EXPECT_EQ(f.ChosenType(), -1);
        EXPECT_FALSE(f.Command1->isEnabled());
        // Escape must not get past the question.
        press(&f, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible());
        // Option 2 sets AdultFemale and no other flag, which is why the next run finds type 2.
        f.Option1[2]->click();
        EXPECT_TRUE(f.Command1->isEnabled());
        f.Command1->click();
    });
    ShowLeagueTypeDialog();
    EXPECT_EQ(LeagueConst.AdultMale, 0);
    EXPECT_EQ(LeagueConst.AdultFemale, 1);
    EXPECT_EQ(LeagueConst.JrMale, 0);
    EXPECT_EQ(LeagueConst.JrFemale, 0);

    // The flags preselect their type; closing by the frame sets nothing.
    modal.expect("frmLeagueType", [](QDialog& dlg) {
        auto& f = dynamic_cast<frmLeagueType&>(dlg);
        EXPECT_EQ(f.ChosenType(), 2);
        // A preselected type does not enable OK; the user still has to click.
        EXPECT_FALSE(f.Command1->isEnabled());
        // setChecked() changes the button without a click, and closing the window after it must
        // leave the flags at type 2.
        f.Option1[0]->setChecked(true);
        f.close();
    });
    ShowLeagueTypeDialog();
    EXPECT_EQ(LeagueTypeFromFlags(), 2);

    // The refresh of the sex codes asks when none of the four flags is set.
    LeagueConst = {};
    modal.expect("frmLeagueType", [](QDialog& dlg) {
        auto& f = dynamic_cast<frmLeagueType&>(dlg);
        f.Option1[3]->click();
        f.Command1->click();
    });
    RefreshSexCodes();
    EXPECT_EQ(LeagueTypeFromFlags(), 3);
}

TEST_F(LeagueFolderDialogs, TheShippedPracticeDataOpensItsLeagueAtOnce)
{
    // As the run command does on a fresh clone: the practice data copied, the program started there.
    QDirIterator it(QStringLiteral(TNX_DATA_DIR "/practice"), QDir::Files, QDirIterator::Subdirectories);
    const QDir shipped(QStringLiteral(TNX_DATA_DIR "/practice"));
    while (it.hasNext()) {
        const QString rel = shipped.relativeFilePath(it.next());
        QDir(data.path()).mkpath(QFileInfo(data.filePath(rel)).path());
        // QFile::copy does not overwrite, and SetUp has already put some of these files here.
        QFile::remove(data.filePath(rel));
        ASSERT_TRUE(QFile::copy(it.filePath(), data.filePath(rel)));
    }
    // Makes OpenLeague act as it does when the program starts.
    StartupFlag = 1;
    MessageScript msgs;
    // No dialog is expected, so the league has to be found and opened without a question.
    ModalScript modal;
    OpenLeague();
    EXPECT_TRUE(modal.shown().isEmpty());
    EXPECT_EQ(LeagueFolder, "Test League");
    EXPECT_EQ(WeekNo, 6);
    EXPECT_EQ(LeagueConst.WeekDate, "10/01/2026");
    // The name is trimmed because blanks may fill up its field.
    EXPECT_EQ(LeagueConst.LeagueName.trimmed(), "Thursday Night Mixed");
}
