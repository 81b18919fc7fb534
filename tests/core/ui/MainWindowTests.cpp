// Start-up, the main window's menus and status strip, and leaving the program.
#include "support/MessageScript.h"
#include "support/ui/ModalScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include "core/MasterRecords.h"
#include "core/Places.h"
#include "core/Startup.h"
#include "core/ui/Startup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmAboutTenvora.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/Help.h"
#include "platform/RecordFile.h"
#include "platform/SingleInstance.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Creates the file or empties an existing one and writes a single byte. A bare name lands in the
// current folder, so the caller must already be in the folder under test. The ASSERT ends this
// helper alone, not the calling test, though the failure is still recorded.
void touch(const QString& name)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write("x");
}

// Writes a settings record into the current folder as record 1 of a file with 256-byte records,
// with every field but the bypass left as ProgramIniRec initialises it. Call it before
// StartProgram, and after any change of folder.
void writeProgramIni(int16_t bypass)
{
    ProgramIniRec rec;
    rec.ShowAboutBypass = bypass;
    plat::RecordFile f(QDir::current().filePath("QmInfoNx.Ini"), 256);
    ASSERT_TRUE(f.write(1, encodeProgramIniRec(rec)));
}

// The tests reach the program through global state and the current folder. The lock file lives in
// its own temporary folder, so it does not turn up among the data files that some tests list or
// search.
class MainWindowTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the window and the help browser go while
    // the scripts and folders still exist. Clearing the help owner keeps a pointer to a destroyed
    // window from reaching the next test.
    void TearDown() override
    {
        UnloadMainForm();
        CloseHelp();
        plat::setHelpOwner(nullptr);
    }
    // The install folder stays empty here; only the test of the Local argument supplies one. The
    // lock folder belongs to the fixture, so a copy of the program running elsewhere cannot refuse
    // the start.
    StartOptions options() const { return {QString(), locks.path()}; }

    QTemporaryDir locks;
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
};

// The window made without its start-up, as other routines find it.
frmTenvoraNx& window()
{
    // The form must be shown as well as loaded: Qt reports a child widget visible only when its
    // ancestors are shown, and the status strip checks rely on that.
    frmTenvoraNx& f = LoadMainForm();
    f.show();
    return f;
}

} // namespace

// ---- Start-up ----

TEST_F(MainWindowTest, StartWithoutProgramSettingsShowsTheAboutScreenAndWritesNothing)
{
    // Copied out while the dialog is open, because the label may no longer exist once StartProgram
    // returns.
    QString versionShown;
    modal.expect("frmAboutTenvora", [&](QDialog& d) {
        versionShown = d.findChild<QLabel*>("lblVersion")->text();
        d.accept();
    });
    // The data path holds no league: the start-up asks for one.
    modal.expect("frmCreateLeague", [](QDialog& d) { d.reject(); });
    // The dialogs run modally inside this call, so both steps have to be queued beforehand.
    ASSERT_TRUE(StartProgram({}, options()));

    EXPECT_EQ(modal.shown(), (QStringList{"frmAboutTenvora", "frmCreateLeague"}));
    EXPECT_FALSE(versionShown.isEmpty());
    // A missing settings file is not created by the start-up. An existing one does get the
    // program's version written into it, as the next test shows.
    EXPECT_FALSE(QFile::exists("QmInfoNx.Ini"));
    EXPECT_EQ(DataPath, QDir::currentPath());
    EXPECT_EQ(StartDir, DataPath);
    EXPECT_EQ(StartupFlag, 0);

    frmTenvoraNx* f = MainFormIfLoaded();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Tenvora Nx. Version " + VersionText);
    // No league was opened: the data menus stay off.
    EXPECT_FALSE(f->mnuEditBar->menuAction()->isEnabled());
    // Saving needs an open league, while changing to another league (item 6) must stay available,
    // as it is a way out of this state.
    EXPECT_FALSE(f->mnuFiles[2]->isEnabled());
    EXPECT_TRUE(f->mnuFiles[6]->isEnabled());
    EXPECT_TRUE(f->Check1->isChecked());
}

TEST_F(MainWindowTest, BypassFlagSkipsTheAboutScreen)
{
    writeProgramIni(1);
    modal.expect("frmCreateLeague", [](QDialog& d) { d.reject(); });
    ASSERT_TRUE(StartProgram({}, options()));
    EXPECT_EQ(modal.shown(), QStringList{"frmCreateLeague"});
    // The window's load recorded the program's version in the settings.
    QByteArray rec;
    // Reads record 1 back from disk. The bypass flag must still be 1, which shows that storing the
    // version keeps the rest of the record.
    ASSERT_TRUE(plat::RecordFile(QDir::current().filePath("QmInfoNx.Ini"), 256).read(1, rec));
    EXPECT_EQ(decodeProgramIniRec(rec).ProgramVersion, ProgramVersionNumber());
    EXPECT_EQ(decodeProgramIniRec(rec).ShowAboutBypass, 1);

    // The first window has to go before a second start in the same test. A settings file with
    // bypass 0 brings up the About screen just as a missing file does.
    UnloadMainForm();
    writeProgramIni(0);
    modal.expect("frmAboutTenvora", [](QDialog& d) { d.accept(); });
    modal.expect("frmCreateLeague", [](QDialog& d) { d.reject(); });
    ASSERT_TRUE(StartProgram({}, options()));
}

TEST_F(MainWindowTest, OnlyTheExactArgumentLocalStartsInTheInstallFolder)
{
    writeProgramIni(1);
    const QString start = QDir::currentPath();
    // This subfolder serves two ends: it is the install folder, and to a start in the parent
    // folder it looks like a league. That is why the loop below meets frmNewLeagueOptions and not
    // frmCreateLeague.
    QDir(start).mkdir("installed");
    const StartOptions opts{QDir(start).filePath("installed"), locks.path()};
    // Near misses of the argument: none at all, wrong letter case, another word, a leading slash,
    // and the right word followed by a second argument. Each must leave the data path at the start
    // folder.
    const QStringList stays[] = {{}, {"local"}, {"LOCAL"}, {"Local", "x"}, {"other"}, {"/Local"}};
    for (const QStringList& args : stays) {
        // The data path comes from the current folder, so each pass begins from the same place.
        // The bypass flag written there keeps the About screen out of the script.
        QDir::setCurrent(start);
        // "installed" is the one league folder here, and it holds no week.
        modal.expect("frmNewLeagueOptions", [](QDialog& d) { d.reject(); });
        ASSERT_TRUE(StartProgram(args, opts));
        EXPECT_EQ(DataPath, start) << args.join(' ').toStdString();
        UnloadMainForm();
    }
    QDir::setCurrent(start);
    // The install folder has no settings file: the About screen shows there.
    modal.expect("frmAboutTenvora", [](QDialog& d) { d.accept(); });
    modal.expect("frmCreateLeague", [](QDialog& d) { d.reject(); });
    // With the exact argument the start-up moves into the install folder. That folder has no
    // league beneath it, hence frmCreateLeague this time.
    ASSERT_TRUE(StartProgram({"Local"}, opts));
    EXPECT_EQ(DataPath, QDir(start).filePath("installed"));
    EXPECT_EQ(QDir::currentPath(), DataPath);
    QDir::setCurrent(start);
}

TEST_F(MainWindowTest, SecondCopyIsRefusedAndEnds)
{
    // Holds the lock until the test ends. File name and folder must match those StartProgram uses,
    // or the second start would succeed.
    plat::SingleInstance running("TenvoraNx.lock", locks.path());
    ASSERT_TRUE(running.isFirst());

    EXPECT_FALSE(StartProgram({}, options()));
    // The prompt names the running executable, which here is the test program, so the expected
    // text is built at run time.
    const QString exeName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_EQ(msgs.prompts(), QStringList{exeName + " already running "});
    EXPECT_EQ(MainFormIfLoaded(), nullptr);
}

// ---- Menus ----

TEST_F(MainWindowTest, MenusAreIndexedArraysWithTheProgramsCaptions)
{
    frmTenvoraNx& f = window();
    QStringList files;
    // Index and caption are joined, so the check covers the numbering as well as the texts.
    // Separators have an index but no caption, which gives entries such as "5 ".
    for (const auto& [index, action] : f.mnuFiles.items)
        files << QString::number(index) + " " + action->text();
    EXPECT_EQ(files, (QStringList{"1 &Open...", "2 &Save", "3 &Save As ...", "4 &Delete Files (Selectively)...", "5 ",
                                  "6 &Change to Another League...", "7 Create a & New League...",
                                  "8 StartThis &League Over...", "9 &Delete a League...", "10 ",
                                  "11 &Backup  .Tq? Files...", "12 &Restore .Tq? Files...",
                                  "13 &Convert Vodadezo or Zevazoviv Files", "14 ", "15 Shell to &Dos",
                                  "16 E&xit..."}));
    EXPECT_TRUE(f.mnuFiles[5]->isSeparator());
    EXPECT_EQ(f.mnuFiles[6]->objectName(), "mnuFiles(6)");
    // An item that opens a submenu shares its QMenu with a second indexed array: mnuPrint(10)
    // opens Awards, and mnuEdit(10) opens mnuUpdate.
    EXPECT_EQ(f.mnuPrint[10]->menu(), f.Awards.menu);
    EXPECT_EQ(f.Awards[3]->text(), "&Earned Awards");
    EXPECT_EQ(f.mnuEdit[10]->menu(), f.mnuUpdate.menu);
    // A hidden item and an absent one differ: mnuEdit(4) exists but is not visible, while index 5
    // has no action and the lookup yields null. Code that walks an array by index must allow for
    // such gaps.
    EXPECT_FALSE(f.mnuEdit[4]->isVisible());
    EXPECT_EQ(f.mnuEdit[5], nullptr);
    EXPECT_EQ(f.mnuUtil[4]->text(), "&Prize Fund");
    EXPECT_EQ(f.mnuHelp[8], nullptr);

    QStringList bar;
    for (QMenu* m : {f.mnuFileBar, f.mnuInputBar, f.mnuEditBar, f.mnuPrintBar, f.mnuSortsBar, f.mnuInternetBar,
                     f.mnuUtilBar, f.mnuCnfgBar, f.mnuAccessoriesBar, f.mnuHelpBar})
        bar << m->title();
    EXPECT_EQ(bar, (QStringList{"&File", "&Input", "&Edit", "&Print", "&Sorts", "I&nternet Utilities", "&Utilities",
                                "&Configure Tenvora", "&Accessories", "&Help"}));

    DisableMainMenus();
    // Walks the menu bar itself and not a list of names, so a menu added later is covered too.
    for (QAction* a : f.menuBar()->actions())
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EnableMainMenus();
    for (QAction* a : f.menuBar()->actions())
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(MainWindowTest, DisableDataMenusFollowsTheFolder)
{
    frmTenvoraNx& f = window();
    DisableDataMenus();
    EXPECT_FALSE(f.mnuFiles[4]->isEnabled()); // no week files here
    EXPECT_FALSE(f.mnuFiles[12]->isEnabled()); // no league
    EXPECT_TRUE(f.mnuFiles[9]->isEnabled());
    for (int i : {1, 2, 3, 8, 11, 13})
        EXPECT_FALSE(f.mnuFiles[i]->isEnabled()) << i;
    EXPECT_FALSE(f.mnuInput[1]->isEnabled());
    // The visibility of this item follows TreasurerMode: shown for 0 here, hidden for 1 further
    // down.
    EXPECT_TRUE(f.mnuInput[3]->isVisible());
    for (QMenu* m : {f.mnuCnfgBar, f.mnuEditBar, f.mnuPrintBar, f.mnuSortsBar})
        EXPECT_FALSE(m->menuAction()->isEnabled());
    EXPECT_TRUE(f.mnuUtilBar->menuAction()->isEnabled());
    for (int i : {4, 5, 8, 11})
        EXPECT_FALSE(f.mnuUtil[i]->isEnabled()) << i;

    // The upper-case name counts as a week file even though other names are written like
    // "05Oct14.Tql". It turns on item 4, while the league folder set next turns on item 12.
    touch("01SEP10.TQL");
    LeagueFolder = "Monday Mixed";
    LeagueConst.TreasurerMode = 1;
    DisableDataMenus();
    EXPECT_TRUE(f.mnuFiles[4]->isEnabled());
    EXPECT_TRUE(f.mnuFiles[12]->isEnabled());
    EXPECT_FALSE(f.mnuInput[3]->isVisible());

    // After a cancel nothing is touched.
    EnableDataMenus();
    // The menus were switched on just before, so an Edit menu still enabled proves that
    // DisableDataMenus returned early on this code.
    RetCode = 27;
    DisableDataMenus();
    EXPECT_TRUE(f.mnuEditBar->menuAction()->isEnabled());
}

TEST_F(MainWindowTest, EnableDataMenusByLeagueKind)
{
    frmTenvoraNx& f = window();
    // Starts from disabled menus, so the checks below show what EnableDataMenus itself switches
    // on.
    DisableDataMenus();

    // A treasurer-only league: the Input menu holds the weekly payments alone.
    LeagueConst.TreasurerMode = 1;
    EnableDataMenus();
    EXPECT_EQ(f.mnuInput[1]->text(), "&Weekly Bowler Payments");
    EXPECT_TRUE(f.mnuInput[1]->isEnabled());
    EXPECT_FALSE(f.mnuInput[2]->isVisible());
    EXPECT_FALSE(f.mnuInput[3]->isVisible());
    for (int i : {1, 2, 3, 4, 9, 11, 12, 13})
        EXPECT_TRUE(f.mnuFiles[i]->isEnabled()) << i;
    for (QMenu* m : {f.mnuEditBar, f.mnuCnfgBar, f.mnuPrintBar, f.mnuSortsBar, f.mnuUtilBar})
        EXPECT_TRUE(m->menuAction()->isEnabled());
    EXPECT_FALSE(f.mnuUtil[4]->isEnabled()); // no bowler records here
    EXPECT_TRUE(f.mnuUtil[6]->isEnabled());

    // Then an ordinary league with a re-input snapshot and bowler records.
    LeagueConst.TreasurerMode = 0;
    // Re-input needs both this flag and the snapshot file. The same window is reused, so the call
    // must also undo the caption and the hidden items of the treasurer-only league.
    ReInputMode = -1;
    touch("RedoScores.TQK");
    touch("BowlrRec.Tqk");
    EnableDataMenus();
    EXPECT_EQ(f.mnuInput[1]->text(), "&Weekly Scores");
    EXPECT_TRUE(f.mnuInput[2]->isVisible());
    EXPECT_TRUE(f.mnuInput[2]->isEnabled());
    EXPECT_TRUE(f.mnuInput[3]->isVisible());
    EXPECT_TRUE(f.mnuUtil[4]->isEnabled());
    EXPECT_TRUE(f.mnuUtil[5]->isEnabled());

    // Without the snapshot re-input is impossible.
    QFile::remove("RedoScores.TQK");
    // The missing snapshot also resets the global flag, so the call changes program state and not
    // just the menus.
    EnableDataMenus();
    EXPECT_EQ(ReInputMode, 0);
    EXPECT_FALSE(f.mnuInput[2]->isEnabled());
}

TEST_F(MainWindowTest, EnableDataMenusWithoutWindowStillDoesItsFileWork)
{
    // One row holds the PrintIniState before the call, whether printininx.ini survives, and the
    // state afterwards.
    struct Case {
        int16_t state;
        bool kept;
        int16_t after;
    };
    // State 0 deletes the file and moves on to 1, state 1 deletes it and stays, and state 2 keeps
    // both file and state. The file is created anew for each row.
    for (const Case c : {Case{0, false, 1}, Case{1, false, 1}, Case{2, true, 2}}) {
        touch("printininx.ini");
        ReInputMode = -1;
        LeagueConst.PrintIniState = c.state;
        EnableDataMenus();
        EXPECT_EQ(QFile::exists("printininx.ini"), c.kept) << c.state;
        EXPECT_EQ(LeagueConst.PrintIniState, c.after) << c.state;
        EXPECT_EQ(ReInputMode, 0);
    }
    // None of the calls may load the window as a side effect. The ones that follow must return
    // quietly without it, and StepProgress must leave its counter at 0.
    EXPECT_EQ(MainFormIfLoaded(), nullptr);
    DisableDataMenus();
    ShowStatusLine();
    StepProgress();
    EXPECT_EQ(ProgressCount, 0);
}

// ---- Status strip ----

TEST_F(MainWindowTest, StatusLineCaptionFileSavedAndProgress)
{
    frmTenvoraNx& f = window();
    // The trailing blanks are deliberate input: the caption must read "Monday Mixed: 05Oct14.Tql"
    // without them.
    LeagueFolder = "Monday Mixed  ";
    WeekFile = "05Oct14.Tql";
    VersionText = "1.0.0";
    ShowStatusLine();
    EXPECT_EQ(f.Text1->text(), "Monday Mixed: 05Oct14.Tql");
    EXPECT_EQ(f.windowTitle(), "Tenvora (Zenth Edition) Version 1.0.0");

    // Check1 shows the opposite of DataChanged: -1 means unsaved changes and clears the box, 0
    // ticks it.
    DataChanged = -1;
    ShowFileSaved();
    EXPECT_FALSE(f.Check1->isChecked());
    f.Check1->click(); // the user cannot change it
    EXPECT_FALSE(f.Check1->isChecked());
    DataChanged = 0;
    ShowFileSaved();
    EXPECT_TRUE(f.Check1->isChecked());

    StepProgress();
    EXPECT_EQ(ProgressCount, 1001);
    EXPECT_TRUE(f.Picture2->isVisible());
    // The counter doubles as the bar's width in twips, so 1001 is converted to pixels before it is
    // compared.
    EXPECT_EQ(f.Label1->width(), f.twipsToPixelsX(1001));
    EXPECT_EQ(f.Label1->text(), "05Oct14.Tql");
    // At the strip's width the bar starts over.
    ProgressCount = static_cast<int16_t>(std::min(f.pixelsToTwipsX(f.statusBar()->width()), 32767) - 1);
    // The counter was set one twip below the strip's width, capped at 32767 because it is an
    // int16_t. On a strip of 9000 twips it would stand at 8999, and this step sets it to 100
    // rather than going past the edge.
    StepProgress();
    EXPECT_EQ(ProgressCount, 100);

    HideProgress();
    EXPECT_EQ(ProgressCount, 0);
    EXPECT_FALSE(f.Picture2->isVisible());
}

// ---- Leaving ----

TEST_F(MainWindowTest, ClosingWithUnsavedDataAndCancelKeepsTheProgramRunning)
{
    frmTenvoraNx& f = window();
    EnableDataMenus();
    DataChanged = -1;
    // The answers are used in the order of the questions: yes to leaving, then cancel at the offer
    // to save.
    msgs.answer({plat::IDYES, plat::IDCANCEL});
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(msgs.prompts(), (QStringList{" Exit Tenvora?", "Data has not been saved! Save it Now?"}));
    EXPECT_EQ(msgs.messages()[0].buttons, 548);
    EXPECT_EQ(msgs.titles()[0], "End Program");
    // The cancel must not linger in RetCode, since a leftover 27 would make later calls such as
    // DisableDataMenus do nothing.
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(DataChanged, -1);

    msgs.answer(plat::IDNO); // do not exit
    EXPECT_FALSE(f.close());

    // Leaving without saving keeps DataChanged at -1; the flag is not cleared merely because the
    // data is given up.
    msgs.answer({plat::IDYES, plat::IDNO}); // exit without saving
    EXPECT_TRUE(f.close());
    EXPECT_EQ(DataChanged, -1);
}

TEST_F(MainWindowTest, ClosingTheWindowEndsTheProgramWhileAModelessFormIsOpen)
{
    frmTenvoraNx& f = window();
    // While this window is visible, Qt's quit on the last closed window does not fire, so closing
    // the main window has to end the event loop itself.
    QWidget modeless; // the program's modeless forms have no parent window
    modeless.show();
    msgs.answer(plat::IDYES);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the loop does not end, exit code 1 after five seconds turns a hang into a failed check.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    // Queued so that the close happens inside exec(); an exit requested before the loop runs would
    // have no effect.
    QTimer::singleShot(0, &f, [&f] { f.close(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(msgs.prompts(), QStringList{" Exit Tenvora?"});
}

TEST_F(MainWindowTest, EndNowClosesWithoutAQuestion)
{
    frmTenvoraNx& f = window();
    // This text in the shared string makes the close skip its questions, so no answer is scripted.
    TempStr = "End Now";
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(MainWindowTest, AskEndProgramWithoutUnsavedDataAsksOnce)
{
    msgs.answer(plat::IDYES);
    // Starts from a cancel code, so the 0 below shows that AskEndProgram resets it.
    RetCode = 27;
    AskEndProgram();
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(msgs.messages().size(), 1u);
}

TEST_F(MainWindowTest, DeleteScratchFilesKeepsASuspendedLeagueStart)
{
    // Three scratch files to be removed, and three names that must survive. "00Start.$$$" has the
    // scratch extension too, so deleting by extension alone would lose it.
    for (const char* name : {"Awards.$$$", "teamnews.$$$", "Lanes.$$$", "00Start.$$$", "05Oct14.Tql", "Prize.Tqk"})
        touch(name);
    // A temp folder of this test's own.
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    // Stops the test before anything is deleted if the redirection did not work; otherwise the
    // clean-up would run in the user's real temp folder.
    ASSERT_EQ(TempFolder(), temp.path());
    const QString tempRtf = QDir(TempFolder()).filePath("Screen.Rtf");
    const QString tempTxt = QDir(TempFolder()).filePath("Screen.Txt");
    touch(tempRtf);
    touch(tempTxt);

    DeleteScratchFiles();

    // Compares the whole folder, sorted by name, so a file wrongly kept and a file wrongly deleted
    // both show.
    EXPECT_EQ(QDir::current().entryList(QDir::Files, QDir::Name),
              (QStringList{"00Start.$$$", "05Oct14.Tql", "Prize.Tqk"}));
    EXPECT_FALSE(QFile::exists(tempRtf));
    EXPECT_FALSE(QFile::exists(tempTxt));
    DeleteScratchFiles(); // nothing left to remove is no error
    qputenv("TMPDIR", oldTemp);
}

TEST_F(MainWindowTest, DataPathAndLeagueFolderMoves)
{
    DataPath = QDir::currentPath();
    QDir().mkdir("Monday Mixed");
    LeagueFolder = "Monday Mixed";
    WeekFile = "05Oct14.Tql";
    // The target is DataPath joined with LeagueFolder, so both must be set first. ReturnToDataPath
    // then clears LeagueFolder and WeekFile as well as moving back.
    GoToLeagueFolder();
    EXPECT_EQ(QDir::currentPath(), QDir(DataPath).filePath("Monday Mixed"));
    ReturnToDataPath();
    EXPECT_EQ(QDir::currentPath(), DataPath);
    EXPECT_TRUE(LeagueFolder.isEmpty());
    EXPECT_TRUE(WeekFile.isEmpty());
}

// ---- About and support screens ----

TEST_F(MainWindowTest, AboutScreenBypassTutorialSupportAndKeys)
{
    DataPath = QDir::currentPath();
    VersionText = "1.0.0";
    {
        // Built directly and never run modally, so its buttons can be clicked in turn. The block
        // destroys it before the modal run below.
        frmAboutTenvora about;
        EXPECT_EQ(about.windowTitle(), "About Tenvora (Zenth Edition)");
        EXPECT_EQ(about.lblVersion->text(), "1.0.0");
        EXPECT_FALSE(about.Check1->isChecked());
        // The click saves the setting at once, without waiting for the screen to close, and
        // creates the settings file, which does not exist yet.
        about.Check1->click();
        QByteArray rec;
        ASSERT_TRUE(plat::RecordFile(QDir::current().filePath("QmInfoNx.Ini"), 256).read(1, rec));
        EXPECT_EQ(decodeProgramIniRec(rec).ShowAboutBypass, 1);

        about.Command5->click();
        ASSERT_NE(plat::helpBrowser(), nullptr);
        EXPECT_EQ(plat::helpBrowser()->source().fileName(), "10930.html");

        modal.expect("frmOpeningScreen", [](QDialog& d) { d.accept(); });
        about.Command2->click();
    }
    // Any key but Alt closes the screen, and closing it closes the help.
    modal.expect("frmAboutTenvora", [](QDialog& d) {
        ShowHelpContents();
        // Help opened while the screen is modal belongs to it, or the screen would block it.
        ASSERT_NE(plat::helpBrowser(), nullptr);
        EXPECT_EQ(plat::helpBrowser()->window()->parentWidget(), &d);
        // The keys go to the check box and not to the dialog, as they would with the focus on a
        // child, so the dialog must catch keys meant for its children.
        QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(d.findChild<QCheckBox*>("Check1"), &alt);
        EXPECT_TRUE(d.isVisible());
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier);
        QCoreApplication::sendEvent(d.findChild<QCheckBox*>("Check1"), &key);
        EXPECT_FALSE(d.isVisible());
    });
    // The scripted step runs inside this call, which returns once the Q key has closed the screen.
    // By then the help browser must be gone too.
    ShowAboutScreen();
    EXPECT_EQ(plat::helpBrowser(), nullptr);
}
