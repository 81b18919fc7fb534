// The main menus' items on a league: the values set before and after each item, the save
// prompts, the codes put back, the functions not built yet, and the File, Help and Internet
// items that hand over to the desktop.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/ui/ModalScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include "awards/ui/frmSorts.h"
#include "awards/ui/frmUpdateHiGames.h"
#include "core/Constants.h"
#include "core/InstallSettings.h"
#include "core/Places.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmRemoveLeague.h"
#include "core/ui/frmTenvoraNx.h"
#include "finance/ui/frmCharges.h"
#include "roster/ui/frmEditTeams.h"
#include "platform/Files.h"
#include "setup/ui/frmEnteringAvg.h"
#include "setup/ui/frmRemoveSubs.h"
#include "setup/ui/frmResetCalcKeep.h"
#include "setup/ui/frmStartSeason.h"
#include "support/RequestScript.h"
#include "platform/ui/Help.h"
#include "platform/RecordFile.h"
#include "platform/Shell.h"
#include "support/ZipContents.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <gtest/gtest.h>


#include <functional>
#include <map>

namespace {

// Prompts of several lines break them with CR LF, and the tests compare whole texts, so expected
// texts are joined with this and not with a bare newline.
const QString kCrLf = "\r\n";

// Writes or replaces a file; a relative path lands in the current folder, which is the league
// folder once the fixture is set up. The ASSERT needs a function returning void and ends only this
// helper, so after a failed open the test is marked failed but still runs on. The execute bits are
// added after the close, and they matter where a test plants a program that the menus must accept
// as runnable.
void writeFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

// A file that cannot be opened gives an empty array, the same as an empty file. Where the
// difference matters, test QFile::exists as well.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of the league folder with its bytes.
std::map<QString, QByteArray> folderFiles()
{
    // Subfolders are not entered, and QDir::Files without QDir::Hidden leaves hidden files out.
    // The map sorts by name, so two snapshots compare equal whatever order the folder lists its
    // files in; a file added, removed or changed makes them differ.
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir::current().entryList(QDir::Files))
        files[name] = readFile(name);
    return files;
}

// Reads the first record of Constant.Tqk directly instead of looking at LeagueConst, so a test can
// tell what was really saved from what is merely in memory.
ConstantRec configOnDisk()
{
    QByteArray bytes;
    plat::RecordFile(QDir::current().filePath("Constant.Tqk"), ConstantRec::kSize).read(1, bytes);
    return decodeConstantRec(bytes);
}

// One call to a start or run hook, kept as it was passed: the program, its arguments and the
// folder it is to work in.
struct Started {
    QString program;
    QStringList arguments;
    QString folder;
};

// The desktop and the programs started, as the menus hand them over.
struct ShellRecorder {
    std::vector<QUrl> opened;
    // Programs that are launched and left alone; their hook answers just true. Programs whose
    // result is waited for go to the next list.
    std::vector<Started> started;
    std::vector<Started> ran;
    // Plays the program while the menu item waits for it: it is called from inside the run hook,
    // so it can inspect the window in that state, and what it returns is the result the item sees.
    // If it is left empty, the run counts as started and ended with exit code 0.
    std::function<plat::RunResult()> onRun;
    // The hooks hold this object's address and are set for the whole program. A recorder must
    // therefore stay where it was built, and a second one alive at the same time would take over
    // the calls of the first. The tests keep each one in its own scope for that reason.
    ShellRecorder()
    {
        plat::setShellHooks({[this](const QUrl& u) {
                                 opened.push_back(u);
                                 return true;
                             },
                             [this](const QString& p, const QStringList& a, const QString& f) {
                                 started.push_back({p, a, f});
                                 return true;
                             },
                             [this](const QString& p, const QStringList& a, const QString& f) {
                                 ran.push_back({p, a, f});
                                 // The call is recorded before the result is made, so onRun can
                                 // already find itself in the list. In the result, the first value
                                 // says whether the program started, the third is the exit code
                                 // and the fourth the error text.
                                 return onRun ? onRun() : plat::RunResult{true, false, 0, {}};
                             }});
    }
    // Takes the hooks out again, since they would otherwise point into a destroyed recorder.
    ~ShellRecorder() { plat::setShellHooks({}); }
};

// Each test gets a fresh temporary league folder and a shown main window, then calls the menu
// handlers directly with an item index instead of opening menus. Results are read from the
// program's global state, the files on disk, and the scripts that answer message boxes and
// dialogs. A test that needs league data calls buildLeague first; one that needs installation
// settings calls useSettings.
class MenuTest : public ::testing::Test {
protected:
    // The folder has to be in place before the main window is loaded. If entering it fails,
    // googletest skips the test body but still runs TearDown, with window still null.
    void SetUp() override
    {
        // A data path holding the league folder "Bowl", which is the current folder.
        ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
        window = &LoadMainForm();
        window->show();
    }
    // Undoes what outlives the fixture object: the settings file in use, the main window and the
    // help window with its owner. Without the first, a later test expecting "No address is set"
    // could still find the settings of an earlier one.
    void TearDown() override
    {
        UseInstallationIni(QString());
        UnloadMainForm();
        CloseHelp();
        plat::setHelpOwner(nullptr);
    }

    // 4 teams of 4 and 2 subs, the start week and two weeks; week 2 loaded and saved.
    QStringList buildLeague()
    {
        // The names of the week files built; the last one is week 2, the week in memory, so
        // weeks.last() is what WeekFile should show as long as an item has not moved to another
        // week.
        weeks = tnxtest::LeagueBuilder().teams(4).positions(4).subs(2).weeks(2).build();
        ShowStatusLine();
        return weeks;
    }

    // Writes the text as an installation settings file in the temporary folder, then makes the
    // program use it. Call it again to replace the settings; TearDown drops them.
    void useSettings(const QByteArray& ini)
    {
        const QString path = folder.filePath("Installation.ini");
        writeFile(path, ini);
        UseInstallationIni(path);
    }

    // Declared first so that it is destroyed last: the folder still exists while the other members
    // go away.
    tnxtest::TempLeagueFolder folder;
    // Handlers are queued by dialog name before the item is invoked, because a modal dialog blocks
    // the call until it is closed; the handler runs inside that call. pending() counts the
    // handlers not used yet, so 0 means each expected dialog appeared.
    tnxtest::ModalScript modal;
    frmTenvoraNx* window = nullptr;
    QStringList weeks;
};

} // namespace

// ---- Values before and after, and the functions not built yet ----

TEST_F(MenuTest, ItemsSetTheirOperationCodeAndFunctionsNotBuiltChangeNothing)
{
    buildLeague();
    // The rows answered No share this one text, so a change to its wording shows up in each of
    // them.
    const QString warning = QStringList{"We must dissable the Re Input weekly scores for this week only.",
                                        "if you continue, but next time you input scores, it will be available again",
                                        "Do any re input weekly scores before you do this function.", "",
                                        "Do you want to continue anyway?"}
                                .join(kCrLf);
    // One row per menu item: the handler and index to call, the answers to queue, and the state
    // expected afterwards. An item that asks no question has an empty answers list.
    struct Case {
        const char* item;
        void (frmTenvoraNx::*handler)(int);
        int index;
        std::vector<int> answers;
        int operationCode;
        QStringList prompts;
        // 0 unless a row says otherwise. Roster 22 leaves 27 when it finds no hidden subs, the
        // same value a cancelled league removal leaves further down.
        int retCode = 0; // what the item leaves
    };
    using F = frmTenvoraNx;
    // The Edit codes here are 60 times the index: 8 gives 480 and 9 gives 540. The Roster codes
    // are 45 times the index, so 11 gives 495 and 32 gives 1440, except for items 1 and 4, which
    // have 640 and 645. Codes are not unique across menus: Edit 9 and Roster 12 both set 540.
    const Case cases[] = {
        {"Edit 8, No", &F::mnuEdit_Click, 8, {plat::IDNO}, 480, {warning}},
        {"Edit 9, No", &F::mnuEdit_Click, 9, {plat::IDNO}, 540, {warning}},
        {"Roster 1, No", &F::mnuArrangeMain_Click, 1, {plat::IDNO}, 640, {warning}},
        {"Roster 2, No", &F::mnuArrangeMain_Click, 2, {plat::IDNO}, 90, {warning}},
        {"Roster 4, No", &F::mnuArrangeMain_Click, 4, {plat::IDNO}, 645, {warning}},
        {"Roster 11, No", &F::mnuArrangeMain_Click, 11, {plat::IDNO}, 495, {warning}},
        {"Roster 12, No", &F::mnuArrangeMain_Click, 12, {plat::IDNO}, 540, {warning}},
        {"Roster 13, No", &F::mnuArrangeMain_Click, 13, {plat::IDNO}, 585, {warning}},
        {"Roster 14, No", &F::mnuArrangeMain_Click, 14, {plat::IDNO}, 630, {warning}},
        {"Roster 21, No", &F::mnuArrangeMain_Click, 21, {plat::IDNO}, 945, {warning}},
        {"Roster 22, nothing hidden", &F::mnuArrangeMain_Click, 22, {}, 990, {"No subs were hidden"}, 27},
        {"Roster 32, No", &F::mnuArrangeMain_Click, 32, {plat::IDNO}, 1440, {warning}},
    };
    // Taken once before the loop, so each row is compared with the untouched league and a change
    // made by one row cannot become the baseline of the next.
    const auto filesBefore = folderFiles();
    const WeekRow team1 = TeamWeek[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        tnxtest::MessageScript msgs;
        for (int a : c.answers)
            msgs.answer(a);
        // Both are set to values no row expects, so the item itself must write them; a value left
        // by the row before cannot pass.
        OperationCode = 0;
        RetCode = 5;
        std::invoke(c.handler, window, c.index);
        EXPECT_EQ(OperationCode, c.operationCode);
        EXPECT_EQ(RetCode, c.retCode);
        EXPECT_EQ(msgs.prompts(), c.prompts);
        // The item has set its code but must have done no work: nothing marked unsaved, the menus
        // still available, the same week loaded, and memory and files as before.
        EXPECT_EQ(DataChanged, 0);
        EXPECT_TRUE(DataMenusEnabled());
        EXPECT_EQ(WeekFile, weeks.last());
        EXPECT_EQ(TeamWeek[1], team1);
        EXPECT_EQ(folderFiles(), filesBefore);
    }
}

TEST_F(MenuTest, EditDateAndScheduleAndConfigureScheduleOpenTheScheduleDialog)
{
    buildLeague();
    // Two menu items lead to the same dialog, Edit 3 and Configure 2, and must behave alike.
    const std::pair<void (frmTenvoraNx::*)(int), int> items[] = {{&frmTenvoraNx::mnuEdit_Click, 3},
                                                                 {&frmTenvoraNx::mnuCnfg_Click, 2}};
    for (const auto& [handler, index] : items) {
        tnxtest::MessageScript msgs;
        QString caption;
        // The league has no schedule yet: the first one is built and the starting lanes asked.
        modal.expect("frmStartingLanes", [](QDialog& d) { d.accept(); });
        modal.expect("frmSchedule", [&caption](QDialog& d) {
            caption = d.windowTitle();
            d.reject();
        });
        std::invoke(handler, window, index);
        EXPECT_EQ(caption, "Schedule");
        EXPECT_EQ(modal.pending(), 0);
        // The first pass created the schedule file. It is removed so that the second item again
        // finds a league without a schedule and asks for the starting lanes; otherwise that
        // handler would stay pending.
        QFile::remove(QDir::current().filePath("Lanes.tqk"));
    }
}

TEST_F(MenuTest, SortsOpenOnTheirTabAndLeaveRetCodeZero)
{
    buildLeague();
    // The window opens maximised in the main window; a second use shows the same window again.
    frmSorts* first = nullptr;
    // Item 1 belongs to tab 0 and item 2 to tab 1. Going back to item 1 shows that an open window
    // changes its tab instead of staying on the last one used.
    for (const auto& [index, tab] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{1, 0}}) {
        window->mnuSortsSubMain_Click(index);
        frmSorts* sorts = SortsIfOpen();
        ASSERT_NE(sorts, nullptr);
        if (!first)
            first = sorts;
        EXPECT_EQ(sorts, first);
        EXPECT_EQ(sorts->SSTab1->currentIndex(), tab) << index;
        EXPECT_EQ(RetCode, 0);
        // Still one subwindow after the second and third use: the window is reused and not added
        // again. The ASSERT also protects the front() calls below from an empty list.
        ASSERT_EQ(window->MDIArea->subWindowList().size(), 1);
        EXPECT_EQ(window->MDIArea->subWindowList().front()->widget(), sorts);
        EXPECT_TRUE(window->MDIArea->subWindowList().front()->isMaximized());
    }
    first->Exit_Click();
    // Qt deletes an object released with deleteLater only when its event loop handles the request.
    // No loop runs here, so the deletion is forced before the window is looked up again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SortsIfOpen(), nullptr);
    EXPECT_TRUE(window->MDIArea->subWindowList().isEmpty());
}

// ---- File menu ----

TEST_F(MenuTest, FileSaveWritesTheWeekAndSaysSo)
{
    buildLeague();
    BowlerWeek[2][3][14] = 187.5f;
    DataChanged = -1;
    // Brings the check box in line with DataChanged, so that it starts unchecked and the later
    // check proves the save ticked it.
    ShowFileSaved();
    ASSERT_FALSE(window->Check1->isChecked());

    tnxtest::MessageScript msgs;
    window->mnuFiles_Click(2);
    // This item's message has four leading spaces; the one shown after answering Yes to a save
    // prompt has three. The comparison is exact, so the two texts are not interchangeable.
    EXPECT_EQ(msgs.prompts(), QStringList{"    File Saved"});
    EXPECT_EQ(DataChanged, 0);
    EXPECT_TRUE(window->Check1->isChecked());
    EXPECT_EQ(OperationCode, 3);

    // Memory is wiped before the reload, so the 187.5 read next can only come from the file. That
    // value is exact in a float, which makes the plain comparison sound.
    BowlerWeek[2][3][14] = 0;
    LoadWeekFile();
    EXPECT_EQ(BowlerWeek[2][3][14], 187.5f);
}

TEST_F(MenuTest, FileSaveThatFailsDoesNotSayFileSaved)
{
    buildLeague();
    DataChanged = -1;
    // A folder in the week file's place: the week cannot be written.
    WeekFile = "03Sep28.Tql";
    ASSERT_TRUE(QDir::current().mkdir(WeekFile));
    tnxtest::MessageScript msgs;
    window->mnuFiles_Click(2);
    // Exactly one box: the failure is reported and no "File Saved" follows it.
    ASSERT_EQ(msgs.prompts().size(), 1);
    EXPECT_TRUE(msgs.lastPrompt().startsWith("03Sep28.Tql could not be saved"));
    // A failed save must leave the week marked as unsaved, or a later exit would drop the edits
    // without asking.
    EXPECT_EQ(DataChanged, -1);
    EXPECT_FALSE(window->Check1->isChecked());
}

TEST_F(MenuTest, FileExitAsksAndCleansTheScratchFiles)
{
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // On Unix, Qt's temporary folder follows TMPDIR. Pointing it at a private folder keeps the
    // test away from the real one and from other programs' files.
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    buildLeague();
    // The exit must delete these scratch files, but only when it really happens. The blocks below
    // check that they survive a No and a Cancel before checking that they go.
    writeFile("Awards.$$$", "x");
    writeFile("TeamNews.$$$", "x");
    writeFile("00Start.$$$", "x"); // a suspended league start-up, kept
    writeFile(TempScreenTxt(), "x");

    {
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDNO);
        window->mnuFiles_Click(16);
        EXPECT_EQ(msgs.prompts(), QStringList{" Exit Tenvora?"});
        EXPECT_EQ(msgs.lastTitle(), "End Program");
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(QFile::exists("Awards.$$$"));
        EXPECT_TRUE(QFile::exists(TempScreenTxt()));
    }
    {
        // Unsaved data and Cancel at the save prompt: the program stays.
        DataChanged = -1;
        tnxtest::MessageScript msgs;
        // Answers are used in the order queued: Yes to leaving the program, then Cancel at the
        // save prompt. The exit question therefore comes before the save question.
        msgs.answer({plat::IDYES, plat::IDCANCEL});
        window->mnuFiles_Click(16);
        EXPECT_EQ(msgs.prompts(), (QStringList{" Exit Tenvora?", "Data has not been saved! Save it Now?"}));
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(QFile::exists("Awards.$$$"));
        // Cleared so that the last block meets no save prompt and its single Yes is enough.
        DataChanged = 0;
    }
    {
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDYES);
        window->mnuFiles_Click(16);
        EXPECT_FALSE(window->isVisible());
        // The marker the exit leaves behind; the update download ends the program with the same
        // one.
        EXPECT_EQ(TempStr, "End Now");
        EXPECT_FALSE(QFile::exists("Awards.$$$"));
        EXPECT_FALSE(QFile::exists("TeamNews.$$$"));
        EXPECT_TRUE(QFile::exists("00Start.$$$"));
        EXPECT_FALSE(QFile::exists(TempScreenTxt()));
        // Cleaning up must not touch the league itself: every week file has to be there after the
        // exit.
        for (const QString& w : weeks)
            EXPECT_TRUE(QFile::exists(w)) << w.toStdString();
    }
    qputenv("TMPDIR", oldTemp);
}

TEST_F(MenuTest, StartTheLeagueOverAnsweredNoChangesNothing)
{
    buildLeague();
    // A scratch file in the folder makes the comparison stricter: neither No nor a cancelled
    // dialog may clean it away.
    writeFile("Prize.$$$", "grid");
    const auto before = folderFiles();
    const QString question =
        QStringList{"                                     WARNING!!", "",
                    "          This routine will erase all files in this league only. ",
                    "          We will save current information in 00START.tql", "",
                    "It is recommended that you back up your league to a floppy disk ",
                    "by going to files and backup league, before you use this option.",
                    "all weeks will be deleted and a new 00Startx.Tql will be saved.", "",
                    "                        Do you wish to continue?"}
            .join(kCrLf);
    // No stops at the warning. Yes goes on to the Start Season dialog, which is then left through
    // Command2. Both ways out must give the same result: one box, one beep and an unchanged
    // folder.
    for (int answer : {plat::IDNO, plat::IDYES}) {
        tnxtest::MessageScript msgs;
        msgs.answer(answer);
        if (answer == plat::IDYES)
            modal.expect("frmStartSeason", [](QDialog& d) { dynamic_cast<frmStartSeason&>(d).Command2->click(); });
        window->mnuFiles_Click(8);
        EXPECT_EQ(msgs.messages().front().prompt, question);
        EXPECT_EQ(msgs.messages().front().title, "Start New Season");
        // The flags occupy separate bits, so adding them equals combining them. The second button,
        // No, is the default, so pressing Enter by reflex does not erase the league.
        EXPECT_EQ(msgs.messages().front().buttons, plat::MB_YESNO + plat::MB_ICONSTOP + plat::MB_DEFBUTTON2);
        EXPECT_EQ(msgs.beeps(), 1);
        EXPECT_EQ(OperationCode, 8);
        EXPECT_EQ(msgs.prompts().size(), 1);
        EXPECT_EQ(folderFiles(), before);
    }
}

TEST_F(MenuTest, StartTheLeagueOverEndsInTheScheduleOfTheNewSeason)
{
    buildLeague();
    tnxtest::MessageScript msgs;
    tnxtest::RequestScript requests;
    QStringList weeksWhenScheduled;
    // Stands in for the schedule dialog and lists the week files at the very moment it is asked
    // for. That proves the order: the old weeks are gone and 00Start.Tql is written before the
    // schedule opens, which a check after the click could not show.
    requests.answer("ShowScheduleDialog", [&] { weeksWhenScheduled = plat::listFiles(".", "*.tql"); });
    msgs.answer(plat::IDYES);
    modal.expect("frmStartSeason", [](QDialog& d) { dynamic_cast<frmStartSeason&>(d).Command1->click(); });
    modal.expect("frmRemoveSubs", [](QDialog& d) {
        auto& f = dynamic_cast<frmRemoveSubs&>(d);
        // Ticks the first of the two subs for removal, which is why one sub is left below.
        f.List1->item(0)->setCheckState(Qt::Checked);
        f.Command1->click();
    });
    window->mnuFiles_Click(8);
    EXPECT_EQ(msgs.lastPrompt(), "Ready to start new season");
    EXPECT_EQ(requests.shown(), QStringList {"ShowScheduleDialog"});
    EXPECT_EQ(weeksWhenScheduled, QStringList {"00Start.Tql"});
    EXPECT_EQ(WeekFile, "00Start.Tql");
    EXPECT_EQ(WeekNo, 0);
    EXPECT_EQ(NumSubs, 1);
    // 4 teams of 4 bowlers are 16 slots, plus the one remaining sub makes 17. With both subs kept
    // it would be 18.
    EXPECT_EQ(LeagueConst.BowlerSlots, 17);
    EXPECT_EQ(DataChanged, 0);
}

TEST_F(MenuTest, UpdateOpensTheEnteringAverageAndCalculateKeepDialogs)
{
    buildLeague();
    tnxtest::MessageScript msgs;
    // Each dialog is closed through its own button as soon as it opens. What counts is that the
    // right one appears for each item, in this order, and that the loaded week stays the same.
    modal.expect("frmEnteringAvg", [](QDialog& d) { dynamic_cast<frmEnteringAvg&>(d).Command4->click(); });
    window->mnuUpdate_Click(4);
    modal.expect("frmResetCalcKeep", [](QDialog& d) { dynamic_cast<frmResetCalcKeep&>(d).Command2->click(); });
    window->mnuUpdate_Click(6);
    EXPECT_EQ(modal.shown(), (QStringList {"frmEnteringAvg", "frmResetCalcKeep"}));
    EXPECT_EQ(WeekFile, weeks.last());
}

TEST_F(MenuTest, DeleteALeagueCancelledComesBackToTheLeague)
{
    buildLeague();
    const QString here = QDir::currentPath();
    {
        // Cancel at the save prompt stops before the league is left.
        DataChanged = -1;
        // Unsaved data is asked about first. After Cancel there is no dialog, and the edit is
        // still marked unsaved.
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDCANCEL);
        window->mnuFiles_Click(9);
        EXPECT_EQ(msgs.prompts(), QStringList{"Data has not been saved! Save it Now?"});
        EXPECT_EQ(DataChanged, -1);
        DataChanged = 0;
    }
    tnxtest::MessageScript msgs;
    modal.expect("frmRemoveLeague", [](QDialog& d) { dynamic_cast<frmRemoveLeague&>(d).Command2->click(); });
    window->mnuFiles_Click(9);
    // With nothing unsaved the item goes straight to its dialog. Leaving that through Command2
    // must bring back the folder, the week, the menus and the team count, as the league is left
    // while the dialog is used.
    EXPECT_TRUE(msgs.prompts().isEmpty());
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(QDir::currentPath(), here);
    EXPECT_EQ(LeagueFolder, "Bowl");
    EXPECT_EQ(WeekFile, weeks.last());
    EXPECT_TRUE(DataMenusEnabled());
    EXPECT_EQ(NumTeams, 4);
}

TEST_F(MenuTest, ConvertWaitsForTheConverterThenLoadsTheNewestWeek)
{
    buildLeague();
    {
        tnxtest::MessageScript msgs;
        ShellRecorder shell;
        // No converter is in the data path yet, so the item reports where it looked and runs
        // nothing.
        window->mnuFiles_Click(13);
        EXPECT_TRUE(msgs.lastPrompt().startsWith("The converter ConvertJd2Qm was not found."));
        EXPECT_TRUE(msgs.lastPrompt().contains(DataPath));
        EXPECT_TRUE(shell.ran.empty());
    }

    const QString converter = QDir(DataPath).filePath("ConvertJd2Qm");
    writeFile(converter, "#!/bin/sh\n", true);
    writeFile("PrintIniNx.Ini", "settings");
    // A state of 2 together with an existing PrintIniNx.Ini is the starting point that makes the
    // later reset visible: the state drops to 1 and the file is deleted.
    LeagueConst.PrintIniState = 2;
    SaveConstants();
    const QString converted = "03Sep28.Tql";
    ShellRecorder shell;
    bool busyShown = false;
    // Runs in the middle of mnuFiles_Click, while the item waits for the converter. The state of
    // the window has to be sampled here because it is back to normal by the time the click
    // returns.
    shell.onRun = [&] {
        // While it runs the window says so, shows the busy pointer, offers no menu and stays open.
        busyShown = window->Text1->text().startsWith("Converting the files of")
            && QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor
            && !window->mnuFileBar->menuAction()->isEnabled() && plat::programRunning();
        // A close request during the run must be refused, or the window would be gone when the
        // converter comes back with its result.
        window->close();
        EXPECT_TRUE(window->isVisible());
        // The converter writes a newer week.
        EXPECT_TRUE(QFile::copy(weeks.last(), converted));
        return plat::RunResult{true, false, 0, {}};
    };
    tnxtest::MessageScript msgs;
    // The converted week asks for a new schedule: the schedule dialog opens on it (the league has
    // none yet, so the first one is built and the starting lanes asked), and is left with Exit.
    modal.expect("frmStartingLanes", [](QDialog& d) { d.accept(); });
    modal.expect("frmSchedule", [](QDialog& d) { d.reject(); });
    window->mnuFiles_Click(13);
    EXPECT_TRUE(msgs.prompts().isEmpty());
    EXPECT_EQ(modal.pending(), 0);
    ASSERT_EQ(shell.ran.size(), 1u);
    EXPECT_EQ(shell.ran[0].program, converter);
    EXPECT_TRUE(shell.ran[0].arguments.isEmpty());
    // The converter gets no arguments; the league it is to convert is given to it only as its
    // working folder.
    EXPECT_EQ(shell.ran[0].folder, QDir::currentPath());
    EXPECT_TRUE(busyShown);
    // The busy pointer and the disabled menu must both be undone after the run. An override left
    // in place would keep the wait cursor over the entire program.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window->mnuFileBar->menuAction()->isEnabled());
    EXPECT_EQ(WeekFile, converted);
    EXPECT_EQ(RetCode, 0);
    EXPECT_TRUE(DataMenusEnabled());
    EXPECT_EQ(window->Text1->text(), "Bowl: " + converted);
    // Print settings and schedule marked for rebuilding.
    EXPECT_EQ(LeagueConst.PrintIniState, 1);
    EXPECT_FALSE(QFile::exists("PrintIniNx.Ini"));
    EXPECT_TRUE(QFile::exists("Lanes.tqk"));
}

TEST_F(MenuTest, ConvertThatFailsSaysSoAndLoadsNothing)
{
    buildLeague();
    writeFile(QDir(DataPath).filePath("ConvertJd2Qm"), "#!/bin/sh\n", true);
    ShellRecorder shell;
    // Started, but ended with exit code 3: the code must appear in the message and no week may be
    // loaded.
    shell.onRun = [] { return plat::RunResult{true, false, 3, {}}; };
    tnxtest::MessageScript msgs;
    window->mnuFiles_Click(13);
    EXPECT_EQ(msgs.prompts(), QStringList{"ConvertJd2Qm did not finish converting the files (exit code 3)."});
    EXPECT_EQ(RebuildSched, 0);
    EXPECT_EQ(WeekFile, weeks.last());

    // Not started at all. The error text of the result is shown on a second line, and no exit code
    // is mentioned.
    shell.onRun = [] { return plat::RunResult{false, false, 0, "Permission denied"}; };
    // Forgets the boxes recorded so far, so that the next comparison sees just those of the
    // following click.
    msgs.forgetShown();
    window->mnuFiles_Click(13);
    EXPECT_EQ(msgs.prompts(), QStringList{"ConvertJd2Qm could not be started.\r\nPermission denied"});

    // The converter's cancel (nothing converted, the user told by it): nothing loaded, nothing said.
    shell.onRun = [] { return plat::RunResult{true, false, 27, {}}; };
    msgs.forgetShown();
    window->mnuFiles_Click(13);
    EXPECT_TRUE(msgs.prompts().isEmpty());
    EXPECT_EQ(RebuildSched, 0);
    EXPECT_EQ(WeekFile, weeks.last());

    // Unsaved edits: the save prompt comes first, and its Cancel runs no converter.
    DataChanged = -1;
    // Three runs have been recorded by now; emptying the list lets the check below prove that
    // Cancel prevented a fourth.
    shell.ran.clear();
    msgs.answer(plat::IDCANCEL);
    window->mnuFiles_Click(13);
    EXPECT_EQ(msgs.prompts().size(), 1);
    EXPECT_TRUE(shell.ran.empty());
    EXPECT_EQ(DataChanged, -1);
}

TEST_F(MenuTest, ShellToDosOpensTheUsersTerminalInTheLeagueFolder)
{
    buildLeague();
    const QByteArray oldTerminal = qgetenv("TERMINAL");
    const QByteArray oldPath = qgetenv("PATH");
    QTemporaryDir bin;
    const QString terminal = bin.filePath("myterm");
    writeFile(terminal, "#!/bin/sh\n", true);
    // PATH is cut down to the private folder, so a terminal installed on the machine running the
    // tests can neither be found nor started.
    qputenv("PATH", bin.path().toLocal8Bit());

    {
        // A bare name is searched for in PATH, and the full path found there is what gets started,
        // in the league folder.
        qputenv("TERMINAL", "myterm");
        ShellRecorder shell;
        window->mnuFiles_Click(15);
        ASSERT_EQ(shell.started.size(), 1u);
        EXPECT_EQ(shell.started[0].program, terminal);
        EXPECT_TRUE(shell.started[0].arguments.isEmpty());
        EXPECT_EQ(shell.started[0].folder, QDir::currentPath());
    }
    {
        // A TERMINAL that is not a program, and no x-terminal-emulator: the user is told.
        qputenv("TERMINAL", "myterm --hold; rm -rf ~");
        ShellRecorder shell;
        tnxtest::MessageScript msgs;
        window->mnuFiles_Click(15);
        EXPECT_TRUE(shell.started.empty());
        EXPECT_EQ(msgs.prompts(), QStringList{"No terminal program was found.\r\nSet TERMINAL to your terminal "
                                              "program, or install one (x-terminal-emulator)."});
    }
    {
        // With TERMINAL unset, the item falls back to x-terminal-emulator from PATH.
        qunsetenv("TERMINAL");
        writeFile(bin.filePath("x-terminal-emulator"), "#!/bin/sh\n", true);
        ShellRecorder shell;
        window->mnuFiles_Click(15);
        ASSERT_EQ(shell.started.size(), 1u);
        EXPECT_EQ(shell.started[0].program, bin.filePath("x-terminal-emulator"));
    }
    qputenv("PATH", oldPath);
    // An unset variable reads as a null array, not just an empty one. It is removed again instead
    // of being set to an empty text, so later tests see the environment they would have had.
    if (oldTerminal.isNull())
        qunsetenv("TERMINAL");
    else
        qputenv("TERMINAL", oldTerminal);
}

// ---- Edit menu ----

TEST_F(MenuTest, WeeklyPaymentsOpenOnlyOnASavedWeek)
{
    buildLeague();
    const float saved = BowlerWeek[1][1][14];
    // One row per answer at the save prompt. The edited value is 199 after each of them; whether
    // it was saved shows in DataChanged, which is 0 after Yes and stays -1 after No and Cancel.
    struct Case {
        const char* what;
        int answer; // at the save prompt
        QStringList prompts;
        float valueAfter;
        int16_t dataChangedAfter;
    };
    const Case cases[] = {
        // Cancel and No leave the unsaved edit where it is and open nothing.
        {"Cancel", plat::IDCANCEL, {"Data has not been saved! Save it Now?"}, 199.0f, -1},
        {"No", plat::IDNO, {"Data has not been saved! Save it Now?"}, 199.0f, -1},
        // Yes saves; the payments' Cancel then reloads the week it was saved as.
        {"Yes",
         plat::IDYES,
         {"Data has not been saved! Save it Now?", "   File Saved", "Do you wish to abort editing the charges?"},
         199.0f,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The edit is made anew for each row, so that each starts with unsaved data whatever the
        // row before did.
        BowlerWeek[1][1][14] = 199.0f;
        DataChanged = -1;
        tnxtest::MessageScript msgs;
        msgs.answer(c.answer);
        if (c.answer == plat::IDYES) {
            // Queued second, after the Yes for the save prompt: the payments dialog asks this when
            // it is cancelled. The dialog is expected for Yes alone, so opening it after No or
            // Cancel would be unexpected.
            msgs.answer(plat::IDYES); // abort editing the charges
            modal.expect("frmCharges", [](QDialog& d) { static_cast<frmCharges&>(d).Command2->click(); });
        }
        window->mnuEdit_Click(12);
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(msgs.prompts(), c.prompts);
        EXPECT_EQ(BowlerWeek[1][1][14], c.valueAfter);
        EXPECT_EQ(DataChanged, c.dataChangedAfter);
        // These are set even when the payments do not open, so they say which item was chosen, not
        // that it ran. 720 is 60 times the item index 12, as for the other Edit codes.
        EXPECT_EQ(ReportIsText, -1);
        EXPECT_EQ(OperationCode, 720);
        EXPECT_EQ(RetCode, 0);
    }
    // Nothing unsaved: no question; the cancelled payments reload the week from its file.
    BowlerWeek[1][1][14] = saved; // as on disk after the last case's save
    LoadWeekFile();
    BowlerWeek[1][1][14] = 1.0f; // a stray value that is not on disk
    DataChanged = 0;
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES);
    modal.expect("frmCharges", [](QDialog& d) { static_cast<frmCharges&>(d).Command2->click(); });
    window->mnuEdit_Click(12);
    EXPECT_EQ(msgs.prompts(), QStringList{"Do you wish to abort editing the charges?"});
    // The stray 1 is discarded and 199 returns, the value the Yes row wrote to the week file.
    // Cancelling the payments therefore rereads the file instead of keeping what is in memory.
    EXPECT_EQ(BowlerWeek[1][1][14], 199.0f);
}

TEST_F(MenuTest, UpdateSetsTheHighsCodesForItsRunAndPutsThemBack)
{
    buildLeague();
    TeamHighsCode = 1;
    LeagueConst.BowlerHighsCode = 1;
    // The two codes live in different places: the team code is read back with the week file, the
    // bowler code from Constant.Tqk. The test starts with 1 in both, so the temporary 3 stands
    // out.
    ASSERT_TRUE(SaveWeekFile());
    BowlerWeek[2][2][14] = 201.0f;
    DataChanged = -1;

    // What the codes are, in memory and on disk, at each box shown.
    struct Seen {
        QString prompt;
        int16_t team, bowler, bowlerOnDisk;
    };
    std::vector<Seen> seen;
    // Used in place of MessageScript because each box must also record the codes. It answers Yes
    // to a Yes/No/Cancel question and OK to the rest.
    plat::setMessageHooks({[&](const plat::MessageRequest& r) {
                               seen.push_back({r.prompt, TeamHighsCode, LeagueConst.BowlerHighsCode,
                                               configOnDisk().BowlerHighsCode});
                               return plat::buttonGroup(r.buttons) == plat::MB_YESNOCANCEL ? int(plat::IDYES)
                                                                                          : int(plat::IDOK);
                           },
                           {}, [] {}});
    // What the codes are when "Update High Games" opens; it is cancelled.
    modal.expect("frmUpdateHiGames", [&](QDialog& d) {
        seen.push_back({QStringLiteral("frmUpdateHiGames"), TeamHighsCode, LeagueConst.BowlerHighsCode,
                        configOnDisk().BowlerHighsCode});
        static_cast<frmUpdateHiGames&>(d).Command2->click();
    });
    window->mnuUpdate_Click(1);
    // The hooks above refer to local variables of this test, so they are replaced before those go
    // out of scope. From here on, a box nobody expects is caught by the guard again.
    tnxtest::installUnexpectedMessageGuard();

    // Three snapshots in order: the save question, its confirmation and the dialog. The ASSERT
    // keeps the indexing below within the vector.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].prompt, "Data has not been saved! Save it Now?");
    // The save has to come before the switch to 3. The other way round, the week file would keep
    // the temporary team code for good.
    EXPECT_EQ(seen[0].team, 1); // the week is saved with the league's own codes
    EXPECT_EQ(seen[1].prompt, "   File Saved");
    EXPECT_EQ(seen[2].team, 3); // both shown while the dialog is loaded
    EXPECT_EQ(seen[2].bowler, 3);
    EXPECT_EQ(seen[2].bowlerOnDisk, 3);

    // Cancelling the dialog must restore all three places: the team code in memory, and the bowler
    // code both in memory and on disk.
    EXPECT_EQ(TeamHighsCode, 1);
    EXPECT_EQ(LeagueConst.BowlerHighsCode, 1);
    EXPECT_EQ(configOnDisk().BowlerHighsCode, 1);
    EXPECT_EQ(ReportName, "UpdateHighs");
    EXPECT_EQ(OperationCode, 600);
    EXPECT_EQ(RetCode, 0);
    // The saved week kept its own team code and the edit.
    TeamHighsCode = 0;
    LoadWeekFile();
    EXPECT_EQ(TeamHighsCode, 1);
    EXPECT_EQ(BowlerWeek[2][2][14], 201.0f);
}

TEST_F(MenuTest, UpdateHighScoresCancelledKeepsTheWeekInMemoryAndLeavesTheCodes)
{
    buildLeague();
    TeamHighsCode = 1;
    LeagueConst.BowlerHighsCode = 1;
    ASSERT_TRUE(SaveWeekFile());
    // The raw bytes are compared, which is stricter than checking one decoded field: after Cancel
    // the file must not have changed anywhere.
    const QByteArray configBefore = readFile("Constant.Tqk");
    const float onDisk = BowlerWeek[2][2][14];
    {
        // Cancel at the save prompt: nothing more, nothing written.
        BowlerWeek[2][2][14] = 201.0f;
        DataChanged = -1;
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDCANCEL);
        window->mnuUpdate_Click(1);
        EXPECT_EQ(msgs.prompts(), QStringList{"Data has not been saved! Save it Now?"});
        EXPECT_EQ(BowlerWeek[2][2][14], 201.0f);
        EXPECT_EQ(DataChanged, -1);
        EXPECT_EQ(readFile("Constant.Tqk"), configBefore);
    }
    // No at the save prompt, then the recount cancelled: no week was walked, so the week in
    // memory keeps its edits, still unsaved.
    tnxtest::MessageScript msgs;
    // No goes on without saving. The item may therefore not reload the week when the dialog is
    // cancelled, because the only copy of the 201 is the one in memory.
    msgs.answer(plat::IDNO);
    modal.expect("frmUpdateHiGames", [](QDialog& d) { static_cast<frmUpdateHiGames&>(d).Command2->click(); });
    window->mnuUpdate_Click(1);
    EXPECT_EQ(msgs.prompts(), (QStringList{"Data has not been saved! Save it Now?"}));
    EXPECT_EQ(BowlerWeek[2][2][14], 201.0f);
    EXPECT_NE(BowlerWeek[2][2][14], onDisk);
    // Still unsaved, so the user will be asked about this edit again later.
    EXPECT_EQ(DataChanged, -1);
    EXPECT_EQ(WeekFile, weeks.last());
    EXPECT_EQ(TeamHighsCode, 1);
    EXPECT_EQ(LeagueConst.BowlerHighsCode, 1);
    EXPECT_EQ(configOnDisk().BowlerHighsCode, 1);
}

// ---- Utilities and Configure ----

TEST_F(MenuTest, ClipartInstallerIsStartedFromAboveTheLeagueFolder)
{
    buildLeague();
    {
        // Three stages follow: no installer name configured, a name configured but no such file,
        // and a file that can be started. The first two differ in the message, as only the second
        // can name the program.
        tnxtest::MessageScript msgs;
        ShellRecorder shell;
        window->mnuUtil_Click(11);
        EXPECT_EQ(msgs.prompts(), QStringList{"The bowling clip art installer was not found in "
                                              + QDir::toNativeSeparators(DataPath)
                                              + ".\r\nIts name is a setting of the installation (Installation.ini)."});
        EXPECT_TRUE(shell.started.empty());
        EXPECT_EQ(OperationCode, 1320);
    }
    useSettings("[Clipart]\nInstaller=ClipInstall\nFolder=/usr/share/bowling-clipart\n");
    {
        tnxtest::MessageScript msgs;
        ShellRecorder shell;
        window->mnuUtil_Click(11);
        EXPECT_EQ(msgs.prompts(), QStringList{"The bowling clip art installer was not found in "
                                              + QDir::toNativeSeparators(DataPath) + " (ClipInstall)."});
        EXPECT_TRUE(shell.started.empty());
    }
    // Placed in the data path, the folder above the league, which must also be the installer's
    // working folder.
    writeFile(QDir(DataPath).filePath("ClipInstall"), "#!/bin/sh\n", true);
    tnxtest::MessageScript msgs;
    ShellRecorder shell;
    window->mnuUtil_Click(11);
    ASSERT_EQ(shell.started.size(), 1u);
    EXPECT_EQ(shell.started[0].program, QDir(DataPath).filePath("ClipInstall"));
    EXPECT_EQ(shell.started[0].folder, DataPath);
    EXPECT_EQ(msgs.prompts(), QStringList{"The bowling clip art is installed in /usr/share/bowling-clipart"});
}

TEST_F(MenuTest, RepairingTheEditorsFileRebuildsThePrintSettings)
{
    buildLeague();
    writeFile("PrintIniNx.Ini", "settings");
    LeagueConst.PrintIniState = 2;
    ASSERT_TRUE(SaveConstants());
    tnxtest::MessageScript msgs;
    window->mnuCnfg_Click(10);
    EXPECT_EQ(msgs.prompts(), QStringList{"PrintIniNx.Ini has been set to it's default values"});
    EXPECT_FALSE(QFile::exists("PrintIniNx.Ini"));
    EXPECT_EQ(LeagueConst.PrintIniState, 1);
    // The reset has to be saved too. If it were changed in memory only, the next load of the
    // league would bring back the 2.
    EXPECT_EQ(configOnDisk().PrintIniState, 1);
    EXPECT_EQ(OperationCode, 100);
}

// ---- Help, Accessories and Internet ----

TEST_F(MenuTest, HelpItemsOpenTheirTopics)
{
    // Handler, item index and the page its topic must end on. Both the Help and the Accessories
    // menus show their topics in the same help browser.
    const std::tuple<void (frmTenvoraNx::*)(int), int, const char*> cases[] = {
        {&frmTenvoraNx::mnuHelp_Click, 9, "10780.html"},
        {&frmTenvoraNx::mnuAccessories_Click, 1, "10810.html"},
        {&frmTenvoraNx::mnuAccessories_Click, 2, "10820.html"},
        {&frmTenvoraNx::mnuHelp_Click, 3, "index.html"},
    };
    for (const auto& [handler, index, page] : cases) {
        std::invoke(handler, window, index);
        ASSERT_NE(plat::helpBrowser(), nullptr);
        EXPECT_TRUE(plat::helpBrowser()->source().toString().endsWith(page)) << page;
        // Checks that the page really has text to show and that more than its address was set.
        EXPECT_FALSE(plat::helpBrowser()->toPlainText().isEmpty()) << page;
    }
}

TEST_F(MenuTest, ManualAndUserGuideThatAreMissingAreNamed)
{
    // Item 11 sets flag 1 and item 12 sets flag 2, and the flag is set even though the document is
    // not found.
    for (const auto& [index, flag] : {std::pair{11, 1}, std::pair{12, 2}}) {
        tnxtest::MessageScript msgs;
        window->mnuHelp_Click(index);
        EXPECT_EQ(StartupFlag, flag);
        EXPECT_TRUE(msgs.lastPrompt().startsWith("User guide or manual was not located in the " + DataPath));
    }
}

TEST_F(MenuTest, QuestionsAndAnswersCopiesTheAddressAndOpensIt)
{
    {
        // Without a configured address the item stops at a notice: no question is asked and
        // nothing is opened.
        tnxtest::MessageScript msgs;
        ShellRecorder shell;
        window->mnuHelp_Click(1);
        EXPECT_EQ(msgs.prompts(), QStringList{"No address is set for the questions and answers page.\r\n"
                                              "It is a setting of the installation (Installation.ini)."});
        EXPECT_TRUE(shell.opened.empty());
    }
    useSettings("[Internet]\nQuestionsAndAnswers=https://example.org/qa\n");
    const QString question = QStringList{"We will take you to the web and to our question and answer page",
                                         "We will also copy the url to the clipboard to paste into the web", "",
                                         "If we can't log on automatically then all you have to do is to ",
                                         "log on to the web manually, click in the address and press CTRL V.",
                                         "We will paste in the address for you, or you can type it in", "",
                                         "https://example.org/qa", "", "Would you like to log on now?"}
                                 .join(kCrLf);
    for (int answer : {plat::IDNO, plat::IDYES}) {
        // Known text is put on the clipboard for each answer, so it is clear whether the item
        // replaced it. No must leave the user's clipboard alone; Yes copies the address as well as
        // opening it.
        QGuiApplication::clipboard()->setText("before");
        tnxtest::MessageScript msgs;
        msgs.answer(answer);
        ShellRecorder shell;
        window->mnuHelp_Click(1);
        EXPECT_EQ(msgs.prompts(), QStringList{question});
        EXPECT_EQ(msgs.lastTitle(), "Questions and Answers");
        EXPECT_EQ(msgs.lastButtons(), plat::MB_YESNO + plat::MB_ICONQUESTION);
        if (answer == plat::IDYES) {
            EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://example.org/qa");
            EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl("https://example.org/qa")});
        } else {
            EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
            EXPECT_TRUE(shell.opened.empty());
        }
    }
}

TEST_F(MenuTest, InternetAddressesAreSettings)
{
    // The same rows serve two rounds: first without settings, where the name of the missing
    // address is checked, then with them, where the address opened is checked.
    struct Case {
        int index;
        const char* missing;
        QUrl opened;
    };
    const Case cases[] = {
        {1, "the Tenvora home page", QUrl("https://example.org/home")},
        {2, "the national bowling association's home page", QUrl("https://bowl.example.org/")},
        {4, "the page of what's new in the current version", QUrl("https://example.org/new")},
    };
    for (const Case& c : cases) {
        tnxtest::MessageScript msgs;
        ShellRecorder shell;
        // Cleared so that the Yes found afterwards was set by the item itself, which happens even
        // when there is no address to open.
        MsgAnswer = 0;
        window->mnuInternet_Click(c.index);
        EXPECT_EQ(msgs.prompts(), QStringList{QString("No address is set for ") + c.missing
                                              + ".\r\nIt is a setting of the installation (Installation.ini)."});
        EXPECT_TRUE(shell.opened.empty());
        EXPECT_EQ(MsgAnswer, plat::IDYES);
    }
    useSettings("[Internet]\nHomePage=https://example.org/home\nBowlingBodyHomePage=https://bowl.example.org/\n"
                "WhatsNew=https://example.org/new\n");
    for (const Case& c : cases) {
        ShellRecorder shell;
        window->mnuInternet_Click(c.index);
        EXPECT_EQ(shell.opened, std::vector<QUrl>{c.opened}) << c.index;
    }
}

TEST_F(MenuTest, DownloadingTheUpdateEndsTheProgramOnlyWhenTheUserAgrees)
{
    buildLeague();
    useSettings("[Internet]\nUpdateDownload=https://example.org/update\n");
    writeFile("Awards.$$$", "x");
    const QString question = QStringList{"We will close Tenvora, log onto the internet and download the update.",
                                         "Save the update to the desktop so it can be easily found.", "",
                                         "Now we will exit tenvora so you can install the update.", "",
                                         "Would you like to continue?"}
                                 .join(kCrLf);
    {
        // Unsaved data is dealt with before the update is offered, so Cancel ends the item without
        // the download question appearing.
        DataChanged = -1;
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDCANCEL);
        ShellRecorder shell;
        window->mnuInternet_Click(3);
        EXPECT_EQ(msgs.prompts(), QStringList{"Data has not been saved! Save it Now?"});
        EXPECT_TRUE(shell.opened.empty());
        DataChanged = 0;
    }
    {
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDNO);
        ShellRecorder shell;
        window->mnuInternet_Click(3);
        EXPECT_EQ(msgs.prompts(), QStringList{question});
        EXPECT_EQ(msgs.lastTitle(), "Download and install the update?");
        EXPECT_TRUE(shell.opened.empty());
        EXPECT_TRUE(window->isVisible());
    }
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES);
    ShellRecorder shell;
    window->mnuInternet_Click(3);
    // Agreeing does two things: the download address is opened in the browser, and the program
    // ends as it does from the File menu, with scratch files removed, the end marker set and the
    // window closed.
    EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl("https://example.org/update")});
    EXPECT_FALSE(QFile::exists("Awards.$$$"));
    EXPECT_EQ(TempStr, "End Now");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MenuTest, SendingLeagueDataPacksTheLeagueAfterTheUserAgrees)
{
    buildLeague();
    {
        tnxtest::MessageScript msgs;
        ShellRecorder shell;
        window->mnuInternet_Click(6);
        EXPECT_EQ(msgs.prompts(), QStringList{"No address is set for the support mail.\r\n"
                                              "It is a setting of the installation (Installation.ini)."});
        EXPECT_TRUE(shell.opened.empty());
    }
    useSettings("[Supplier]\nSupportMail=help@example.org\n");
    // An empty subfolder, there to show that the archive holds the files of the league folder and
    // no entry for its subfolders.
    ASSERT_TRUE(QDir::current().mkdir("Old"));
    const QString instructions =
        QStringList{"To send your league data, click on Attatch File.",
                    "Click on Insert and File Attachment if using OutLook Express",
                    "or Click on attach file or other email programs",
                    "Browse to your league folder " + QDir::toNativeSeparators(QDir::currentPath()),
                    "and click on League.zip or Press CTRL V to paste the filename",
                    "CTRL V will insert the filname into the file to upload dialog box."}
            .join(kCrLf);
    {
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDNO);
        ShellRecorder shell;
        window->mnuInternet_Click(6);
        // The instructions come first, then the question that lists the personal data in the
        // files. The archive is made only after that question is answered Yes, so after No there
        // is no League.zip.
        ASSERT_EQ(msgs.prompts().size(), 2);
        EXPECT_EQ(msgs.prompts()[0], instructions);
        EXPECT_TRUE(msgs.prompts()[1].contains("addresses, phone numbers, birthdays, card numbers and social security numbers"));
        EXPECT_EQ(msgs.lastTitle(), "Send Your League Data");
        EXPECT_FALSE(QFile::exists("League.zip"));
        EXPECT_TRUE(shell.opened.empty());
    }
    // Taken before the archive exists, so the comparison also shows that League.zip does not
    // contain itself. Names and bytes of each entry must match.
    const auto files = folderFiles();
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES);
    ShellRecorder shell;
    window->mnuInternet_Click(6);
    EXPECT_EQ(tnxtest::zipEntries("League.zip"), files);
    // The full path is on the clipboard because the mail is opened with an address alone; the user
    // attaches the file by pasting this, as the instructions say.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QDir::toNativeSeparators(QDir::current().filePath("League.zip")));
    EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl("mailto:help@example.org")});
}

TEST_F(MenuTest, RecomputeHandicapsRunsUnderTheTemporaryHighsCodesAndPutsThemBackOnDisk)
{
    buildLeague();
    TeamHighsCode = 1;
    LeagueConst.BowlerHighsCode = 1;
    ASSERT_TRUE(SaveWeekFile());
    // Loads each week in turn and collects the team code stored in it. This overwrites the week in
    // memory and WeekFile; as the last week is loaded last, the program ends up on the week it
    // started from.
    auto teamCodes = [&] {
        std::vector<int16_t> codes;
        for (const QString& week : weeks) {
            WeekFile = week;
            RetCode = 0;
            LoadWeekFile();
            codes.push_back(TeamHighsCode);
        }
        return codes;
    };
    const std::vector<int16_t> codesBefore = teamCodes();
    TeamHighsCode = 1;
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES);
    window->mnuUpdate_Click(5);
    EXPECT_EQ(msgs.prompts(), (QStringList{"             Do you want to\r\nUpdate the bowler's handicaps?",
                                           "All bowlers and subs handicaps have been re calculated"}));
    EXPECT_EQ(configOnDisk().BowlerHighsCode, 1);
    EXPECT_EQ(LeagueConst.BowlerHighsCode, 1);
    // Has to be checked before teamCodes() runs again, since that sets WeekFile itself and would
    // hide a wrong value.
    EXPECT_EQ(WeekFile, weeks.last());
    // The recompute works under temporary codes, so every week file is read back to show that none
    // of them was left with one.
    EXPECT_EQ(teamCodes(), codesBefore);
}

TEST_F(MenuTest, RepairRecordsReportsAndOpensTheTeamEditorAfterATeamRepair)
{
    buildLeague();
    struct Case {
        const char* what;
        bool duplicateTeam;
        QStringList prompts;
    };
    const QString notice = "This routine will remove all deleted subs or any sub with a blank name and zero scores";
    // The sound league comes first, because the second row damages the data in memory and the
    // repair then leaves it changed and unsaved.
    const Case cases[] = {
        {"nothing to repair", false, {notice, "All Team and bowler records were correct"}},
        {"a team number twice", true,
         {notice,
          "Tenvora has found a corrupted Team record number, and corrected, it, please replace the team name",
          "Tenvora has found one or more corrupted bowler or sub records\r\n"
          "          We replaced the name with Who am I. \r\n\r\n"
          " From the edit menu, replace this name with the correct one"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives team 4 the number 2, which team 2 already has.
        if (c.duplicateTeam)
            TeamWeek[4][0] = 2;
        tnxtest::MessageScript msgs;
        window->mnuCnfg_Click(9);
        EXPECT_EQ(msgs.prompts(), c.prompts);
        EXPECT_EQ(OperationCode, 99);
        EXPECT_EQ(DataChanged, c.duplicateTeam ? -1 : 0);
        // The team editor opens on the renamed team for the user to name it.
        frmEditTeams* editor = EditTeamsIfLoaded();
        // The editor must be open after a team repair and must not be open otherwise, so one
        // comparison covers both rows.
        ASSERT_EQ(editor != nullptr, c.duplicateTeam);
        if (editor) {
            bool shown = false;
            for (int row = 2; row < editor->Grid1.Rows(); ++row)
                shown = shown || editor->Grid1.TextMatrix(row, 1) == u"What's my name";
            EXPECT_TRUE(shown);
            editor->mnuFiles_Click();
        }
    }
    // The duplicate was not set back to 4: the repaired team got 5, one more than the 4 teams of
    // the league.
    EXPECT_EQ(TeamWeek[4][0], 5.0f);
}

TEST_F(MenuTest, EditItemOneOpensTheTeamEditor)
{
    buildLeague();
    // The editor is not modal: the click returns with it open, so it is looked up afterwards and
    // needs no handler queued in the dialog script.
    window->mnuEdit_Click(1);
    EXPECT_EQ(OperationCode, 60);
    frmEditTeams* editor = EditTeamsIfLoaded();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->SSTab1->currentIndex(), 0);
    editor->mnuFiles_Click();
}
