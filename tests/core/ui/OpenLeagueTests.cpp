// Opening a league from a data folder: one league, several, none; the newest week; the checks of
// an opened league (update offer, junior handicaps, two files of one week); a suspended start-up
// and the new-league options.
#include "LeagueFolders.h"
#include "support/MessageScript.h"
#include "support/ui/ModalScript.h"
#include "support/QtPrint.h"

#include "core/OpenLeague.h"
#include "core/ui/OpenLeague.h"
#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "setup/ui/frmAverageInfo.h"
#include "support/ui/ModalScript.h"

#include <gtest/gtest.h>

using namespace tnxtest;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// No main form is loaded here: the tests set the shared state themselves, call OpenLeague directly
// and read the result from the globals.
class OpenLeagueTest : public ::testing::Test {
protected:
    void TearDown() override { UnloadWeekForms(); }

    // Gives a week's contents a second name in the same folder. QFile::copy does not overwrite, so
    // a name already taken fails here. The ASSERT marks the test as failed but leaves this helper
    // only, not the calling test.
    void copyWeek(const QString& league, const QString& from, const QString& to)
    {
        ASSERT_TRUE(QFile::copy(QDir(data.leaguePath(league)).filePath(from), QDir(data.leaguePath(league)).filePath(to)));
    }

    DataFolder data;
};

} // namespace

// The function works on globals: it reads the path from LeagueFolder and puts the name back there
// and into TempStr. Both slash and backslash separate. A path that ends in a separator, or has
// none at all, gives an empty name.
TEST(LeagueNameFromPath, KeepsTheLastComponent)
{
    struct Case {
        QString path, name;
    };
    for (const Case& c : {Case{"/home/sec/Leagues/Tuesday", "Tuesday"}, Case{"C:\\TenvoraNx\\Mixed 2004", "Mixed 2004"},
                          Case{"/home/sec/Leagues/Tuesday/", ""}, Case{"Tuesday", ""}, Case{"", ""}}) {
        LeagueFolder = c.path;
        // Emptied for each case, so a name left from the case before cannot satisfy the check of
        // TempStr.
        TempStr.clear();
        LeagueNameFromPath();
        EXPECT_EQ(LeagueFolder, c.name) << c.path.toStdString();
        EXPECT_EQ(TempStr, c.name);
    }
    // There is no fixture to clean up after this test, and LeagueFolder and TempStr would
    // otherwise carry over into the next one.
    ResetSharedState();
}

TEST_F(OpenLeagueTest, OneLeagueOpensItsNewestWeekAndTellsOnlyFromTheFileMenu)
{
    data.league(QStringLiteral("Tuesday"), 5);
    // The same folder is opened twice. The flag decides whether the one-league message is shown;
    // the league, week and files found must be the same both times.
    for (const int startup : {1, 0}) {
        SCOPED_TRACE(startup ? "at start-up" : "from the File menu");
        data.leave();
        // An obsolete schedule beside the current one goes.
        QFile(QDir(data.leaguePath("Tuesday")).filePath("Schedule.Tqk")).open(QIODevice::WriteOnly);
        StartupFlag = static_cast<int16_t>(startup);
        MessageScript msgs;
        OpenLeague();
        if (startup) {
            EXPECT_TRUE(msgs.messages().empty()) << msgs.prompts().join('|').toStdString();
        } else {
            EXPECT_EQ(msgs.prompts(), QStringList{"Only one league has been created. For additional leagues, select Create a New League"});
        }
        EXPECT_EQ(QDir::currentPath(), data.leaguePath("Tuesday"));
        EXPECT_EQ(LeagueFolder, "Tuesday");
        // The two leading digits are the week number, so 05Oct12.Tql is week 5, the highest in the
        // folder.
        EXPECT_EQ(WeekFile, "05Oct12.Tql");
        EXPECT_EQ(WeekNo, 5);
        EXPECT_FALSE(plat::fileExists(QDir::currentPath(), "Schedule.Tqk"));
        EXPECT_TRUE(plat::fileExists(QDir::currentPath(), "Lanes.tqk"));
        EXPECT_EQ(LeagueConst.OfferUpdates, -1); // not a fourth week: the offer is armed again
    }
}

TEST_F(OpenLeagueTest, TwoLeaguesAreOfferedAndCancelLeavesNothingOpen)
{
    data.league(QStringLiteral("Tuesday"), 5);
    // The small f is deliberate: the chooser sorts without regard to case. By character code
    // "Tuesday" would come first, since T is 84 and f is 102.
    data.league(QStringLiteral("friday"), 2);
    {
        MessageScript msgs;
        ModalScript modal;
        modal.expect("frmNewLeague", [](QDialog& d) {
            auto& chooser = dynamic_cast<frmNewLeague&>(d);
            QStringList names;
            for (int i = 0; i < chooser.List1->count(); ++i)
                names << chooser.List1->item(i)->text();
            EXPECT_EQ(names, (QStringList{"friday", "Tuesday"}));
            chooser.Command2->click();
        });
        OpenLeague();
        // 27 is the code left behind by a cancelled dialog; later tests check for the same value.
        EXPECT_EQ(RetCode, 27);
        EXPECT_EQ(LeagueFolder, "");
        EXPECT_EQ(WeekFile, "");
        EXPECT_EQ(WeekNo, 0);
        EXPECT_EQ(QDir::currentPath(), data.path());
        EXPECT_EQ(NewLeagueFormIfLoaded(), nullptr);
    }
    {
        data.leave();
        MessageScript msgs;
        ModalScript modal;
        modal.expect("frmNewLeague", [](QDialog& d) {
            auto& chooser = dynamic_cast<frmNewLeague&>(d);
            // Row 1 is Tuesday, as the list of names checked in the first block shows.
            chooser.List1->setCurrentRow(1);
            chooser.Command1->click();
        });
        OpenLeague();
        EXPECT_TRUE(msgs.messages().empty());
        EXPECT_EQ(QDir::currentPath(), data.leaguePath("Tuesday"));
        EXPECT_EQ(LeagueFolder, "Tuesday");
        EXPECT_EQ(WeekFile, "05Oct12.Tql");
    }
}

TEST_F(OpenLeagueTest, NoLeagueAsksForAFolderAndRefusesNamesOutsideTheDataPath)
{
    QDir(data.path()).mkdir(".hidden"); // the desktop's own folders are no leagues
    // One script for the whole test: the three refused names leave one message each, and creating
    // Thursday must add none to the three counted at the end.
    MessageScript msgs;
    // A name that cannot be made ends the dialog with the cancel code; nothing is opened.
    for (const QString& bad : {QString(".."), QString("a/b"), QString(".hidden")}) {
        // A new script for each name, since each call of OpenLeague opens the create dialog once
        // more.
        ModalScript modal;
        modal.expect("frmCreateLeague", [&](QDialog& d) {
            auto& create = dynamic_cast<frmCreateLeague&>(d);
            create.Text1->setText(bad);
            create.Command1->click();
        });
        OpenLeague();
        // The message shows the name in capitals, so .hidden is reported as .HIDDEN.
        EXPECT_EQ(msgs.lastPrompt(), "Unable To Create League " + bad.toUpper() + kCrLf + "League may already exist"
                                         + kCrLf + kCrLf + "Try using a different name");
        EXPECT_EQ(RetCode, 27);
        EXPECT_EQ(QDir::currentPath(), data.path());
    }
    ModalScript modal;
    modal.expect("frmCreateLeague", [&](QDialog& d) {
        auto& create = dynamic_cast<frmCreateLeague&>(d);
        create.Text1->setText("Thursday");
        create.Command1->click();
    });
    // A new empty folder goes on to the new-league options.
    modal.expect("frmNewLeagueOptions", [](QDialog& d) { d.reject(); });
    OpenLeague();
    EXPECT_EQ(msgs.messages().size(), 3u);
    EXPECT_EQ(QDir::currentPath(), data.leaguePath("Thursday"));
    EXPECT_EQ(LeagueFolder, "Thursday");
    // Leaving the options by cancel keeps the new-league flag set; starting the wizard from them
    // puts it back to 0.
    EXPECT_EQ(NewLeagueFlag, -1);
    // No week was loaded, so these are the values a new league begins with.
    EXPECT_EQ(LeagueConst.WeeksToBowl, 32);
    EXPECT_EQ(LeagueConst.StartDate, "01/01/2003");
    // Refusing a/b must not leave its first part behind as a folder, which would then count as a
    // league.
    EXPECT_FALSE(QDir(data.path()).exists("a"));
}

TEST_F(OpenLeagueTest, SixFilesOfSixWeeksSkipTheDuplicateCheck)
{
    // Weeks 00 to 05 make six files, one for each number, so neither the warning nor the delete
    // dialog has a reason to come.
    EXPECT_EQ(data.league(QStringLiteral("Tuesday"), 5).size(), 6);
    StartupFlag = 1;
    MessageScript msgs;
    ModalScript modal;
    OpenLeague();
    EXPECT_TRUE(msgs.messages().empty());
    EXPECT_TRUE(modal.shown().isEmpty());
    EXPECT_EQ(WeekNo, 5);
}

TEST_F(OpenLeagueTest, TwoFilesOfOneWeekAreShownAndTheDeleteDialogOpens)
{
    struct Case {
        QString copyOf, extra;
    };
    // A second week 03 beside the first, and a second week 00 beside the start week.
    for (const Case& c : {Case{"03Sep28.Tql", "03Sep29.Tql"}, Case{"00Start.Tql", "00Sep01.Tql"}}) {
        SCOPED_TRACE(c.extra.toStdString());
        // This hides the fixture's folder on purpose, giving each case a league without the
        // other's extra file. The helper copyWeek works on the fixture's folder, so the copy is
        // made directly below.
        DataFolder data;
        data.league("Tuesday", 5);
        ASSERT_TRUE(QFile::copy(QDir(data.leaguePath("Tuesday")).filePath(c.copyOf),
                                QDir(data.leaguePath("Tuesday")).filePath(c.extra)));
        // The warning lists the pair in name order, which need not be original first: 00Sep01.Tql
        // comes before 00Start.Tql because e sorts before t, while 03Sep28.Tql comes before its
        // copy.
        const QString first = std::min(c.copyOf, c.extra), second = std::max(c.copyOf, c.extra);
        data.leave();
        StartupFlag = 1;
        MessageScript msgs;
        ModalScript modal;
        modal.expect("frmDeleteFiles", [](QDialog& d) {
            auto& del = dynamic_cast<frmDeleteFiles&>(d);
            // Six week files and the extra one.
            EXPECT_EQ(del.File1->count(), 7);
            del.Command2->click();
        });
        OpenLeague();
        ASSERT_EQ(msgs.messages().size(), 1u);
        EXPECT_EQ(msgs.lastPrompt(), "Warning!!!  duplicate file or week numbers found." + kCrLf + kCrLf
                                         + "File Name      Week Number" + kCrLf + first + "     " + first.left(2) + kCrLf
                                         + second + "     " + second.left(2) + kCrLf + kCrLf
                                         + "Please preview and delete or rename the extra file(s).");
        EXPECT_EQ(msgs.lastButtons(), plat::MB_OK + plat::MB_ICONSTOP);
        EXPECT_EQ(RetCode, 27);
        // The week in memory keeps its name.
        EXPECT_EQ(WeekFile, "05Oct12.Tql");
        EXPECT_EQ(WeekNo, 5);
        // Done in each round, because TearDown runs after both cases, when this round's folder is
        // already gone.
        UnloadWeekForms();
    }
}

TEST_F(OpenLeagueTest, DeletingTheExtraFileEndsTheCheckWithTheNewestWeekStillLoaded)
{
    // Stands in for the desktop's trash: the deleted week must be found there.
    TestTrash trash;
    data.league(QStringLiteral("Tuesday"), 5);
    copyWeek("Tuesday", "03Sep28.Tql", "03Sep29.Tql");
    data.leave();
    StartupFlag = 1;
    MessageScript msgs;
    ModalScript modal;
    modal.expect("frmDeleteFiles", [&](QDialog& d) {
        auto& del = dynamic_cast<frmDeleteFiles&>(d);
        // The rows are 00, 01, 02, 03Sep28 and 03Sep29, so row 4 is the extra file. The check
        // below makes sure of it before anything is deleted.
        del.File1->setCurrentRow(4);
        ASSERT_EQ(del.ChosenFile(), "03Sep29.Tql");
        // Queued inside the handler, when the duplicate warning has already been shown, so the Yes
        // goes to the delete confirmation.
        msgs.answer(plat::IDYES);
        del.Command1->click();
    });
    OpenLeague();
    EXPECT_EQ(msgs.messages().size(), 2u); // the warning and the confirmation
    EXPECT_TRUE(trash.holds("03Sep29.Tql"));
    // Six files are left, one for each week again, so the check finds no further pair and ends.
    EXPECT_EQ(WeekFileList().size(), 6);
    EXPECT_EQ(WeekFile, "05Oct12.Tql");
    EXPECT_EQ(WeekNo, 5);
}

// A rename cancelled on the way is no cancel of the delete dialog: once a file was deleted the
// check goes on to the next pair.
TEST_F(OpenLeagueTest, ADeletionAfterACancelledRenameGoesOnToTheNextPair)
{
    TestTrash trash;
    const QStringList files = data.league(QStringLiteral("Tuesday"), 5);
    // The name of week 1 is looked up by its leading digits, so the test does not depend on the
    // date in it.
    const QString weekOne = files.filter(QRegularExpression("^01")).value(0);
    ASSERT_FALSE(weekOne.isEmpty());
    // Keeps the week number and month and takes 99 as the day, so the copy sorts straight after
    // the real file: row 0 is the start week, row 1 week 1 and row 2 the extra.
    const QString extraOne = weekOne.left(5) + "99.Tql";
    copyWeek("Tuesday", weekOne, extraOne);
    copyWeek("Tuesday", "03Sep28.Tql", "03Sep29.Tql");
    data.leave();
    StartupFlag = 1;
    MessageScript msgs;
    ModalScript modal;
    modal.expect("frmDeleteFiles", [&](QDialog& d) {
        auto& del = dynamic_cast<frmDeleteFiles&>(d);
        del.File1->setCurrentRow(0);
        // The rename dialog opens from inside this handler. Its expectation, queued next below, is
        // therefore used up while the first delete dialog is still open.
        del.Command5->click(); // "Rename ", cancelled below
        del.File1->setCurrentRow(2);
        ASSERT_EQ(del.ChosenFile(), extraOne);
        msgs.answer(plat::IDYES);
        del.Command1->click();
    });
    modal.expect("frmReNameFile", [](QDialog& d) { dynamic_cast<frmReNameFile&>(d).Command2->click(); });
    // The second delete dialog belongs to the pair of week 3. It is cancelled, which ends the
    // check with that pair still there.
    modal.expect("frmDeleteFiles", [](QDialog& d) { dynamic_cast<frmDeleteFiles&>(d).Command2->click(); });
    OpenLeague();
    EXPECT_TRUE(trash.holds(extraOne));
    ASSERT_EQ(msgs.messages().size(), 3u); // the first pair, the confirmation, the second pair
    EXPECT_TRUE(msgs.lastPrompt().contains("03Sep29.Tql"));
    // Nothing may be left over: if the check had stopped after the first pair, the second delete
    // dialog would still be pending.
    EXPECT_EQ(modal.pending(), 0);
}

TEST_F(OpenLeagueTest, ANewestWeekThatDoesNotLoadIsReportedAndNothingReadsItsValues)
{
    data.league(QStringLiteral("Tuesday"), 5);
    QFile bad(QDir(data.leaguePath("Tuesday")).filePath("05Oct12.Tql"));
    // WriteOnly empties the existing file, so the newest week is left with nothing but the one
    // line written below.
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("QM , 1.0.0 , 10/12/2004\r\n");
    // Closing writes the buffered line to disk before OpenLeague reads the file.
    bad.close();
    data.leave();
    StartupFlag = 1;
    MessageScript msgs;
    OpenLeague();
    ASSERT_EQ(msgs.messages().size(), 1u);
    EXPECT_TRUE(msgs.lastPrompt().startsWith("05Oct12.Tqlwill not load properly"));
    EXPECT_EQ(RetCode, 2733);
    // The name of the failed file stays in WeekFile although its week is not in memory, so a
    // filled WeekFile alone does not prove that a week is loaded. The menus that need data stay
    // off.
    EXPECT_EQ(WeekFile, "05Oct12.Tql");
    EXPECT_FALSE(DataMenusEnabled());
    // The schedule was not judged against a week that is not in memory.
    EXPECT_TRUE(plat::fileExists(QDir::currentPath(), "Lanes.tqk"));
}

TEST_F(OpenLeagueTest, TheUpdateOfferComesEveryOtherOpeningOfAFourthWeek)
{
    // Eight weeks make the newest one a fourth week, and the changed constants arm the offer with
    // -1. Five weeks, as in the first test, would bring no offer.
    data.league(QStringLiteral("Tuesday"), 8, [](ConstantRec& rec) { rec.OfferUpdates = -1; });
    data.leave();
    StartupFlag = 1;
    {
        MessageScript msgs;
        msgs.answer(plat::IDNO);
        OpenLeague();
        ASSERT_EQ(msgs.messages().size(), 1u);
        EXPECT_EQ(msgs.lastTitle(), "[Update Tenvora]");
        const QStringList lines = msgs.lastPrompt().split(kCrLf);
        ASSERT_EQ(lines.size(), 5);
        EXPECT_TRUE(lines[0].contains(UpdateSiteAddress()));
        EXPECT_EQ(lines[2], "or you can update Tenvora automatically?");
        EXPECT_EQ(lines[3], "");
        EXPECT_EQ(lines[4], "Would you like to download the update automatically?");
        // Making the offer disarms it, whatever the answer. The next opening finds 0, asks nothing
        // and sets -1 again, so the offer comes at every second opening.
        EXPECT_EQ(LeagueConst.OfferUpdates, 0);
        // The 0 is in memory only until it is saved. Without this the second opening would read -1
        // from the file and ask again.
        ASSERT_TRUE(SaveConstants()); // as the next save of the week would
    }
    data.leave();
    StartupFlag = 1;
    MessageScript msgs;
    OpenLeague();
    EXPECT_TRUE(msgs.messages().empty());
    EXPECT_EQ(LeagueConst.OfferUpdates, -1);
}

TEST_F(OpenLeagueTest, JuniorBowlersWithoutTheirOwnHandicapBaseOpenTheScoringTab)
{
    // A junior bowler, no junior base and a base for the men together bring the message; the
    // values are put into the league's constants before it is opened.
    data.league(QStringLiteral("Tuesday"), 5, [](ConstantRec& rec) {
        rec.JrMale = 1;
        rec.JrHndcpBase = 0;
        rec.MaleHndcpBase = 200;
    });
    StartupFlag = 1;
    MessageScript msgs;
    OpenLeague();
    EXPECT_EQ(msgs.prompts(), QStringList{"Junior bowlers now have their own handicap. You may set them now."});
    EXPECT_EQ(ConfigStartTab, 2);
    // This path ends with a code of its own, not the 27 of a cancelled dialog: the league is open
    // and the configuration form is showing at tab 2.
    EXPECT_EQ(RetCode, 222);
    ASSERT_NE(ConfigNxFormIfLoaded(), nullptr);
    EXPECT_TRUE(ConfigNxFormIfLoaded()->isVisible());
}

namespace {

// A league folder whose start-up was suspended: "00Start.$$$" with the configuration, the master
// records (when asked for) and the schedule, and one file that is no league file.
void SuspendedLeague(DataFolder& data, bool masterRecords)
{
    // With no weeks bowled the league has just its start week. Renamed below, it leaves the folder
    // without any Tql file, and that is how a suspended start-up looks on disk.
    data.league("New", 0);
    QDir league(data.leaguePath("New"));
    ASSERT_TRUE(league.rename("00Start.Tql", "00Start.$$$"));
    if (!masterRecords) {
        league.remove("TeamRec.Tqk");
        league.remove("BowlrRec.Tqk");
    }
    // An empty file that belongs to the user. It shows whether declining deletes the named league
    // files or simply clears the folder.
    QFile notes(league.filePath("Notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
}

// Sorted without regard to case, so the result can be compared directly with the lists written out
// in the tests.
QStringList filesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace

TEST_F(OpenLeagueTest, ASuspendedStartUpIsResumedOnYes)
{
    SuspendedLeague(data, true);
    StartupFlag = 1;
    MessageScript msgs;
    msgs.answer(plat::IDYES);
    // The start-up resumes: the average dialog is asked again, then the pages, closed here.
    tnxtest::ModalScript modal;
    modal.expect("frmAverageInfo", [](QDialog& d) { d.accept(); });
    modal.expect("frmNewStart", [](QDialog& d) { d.reject(); });
    OpenLeague();
    // The average dialog was accepted but is still loaded, so it is unloaded by hand before the
    // test ends.
    UnloadAverageInfo();
    EXPECT_EQ(modal.pending(), 0);
    // Stops the test here when no message came, as the lines below read the first one by index.
    ASSERT_GE(msgs.messages().size(), 1u);
    EXPECT_EQ(msgs.messages()[0].title, "[Resume Configuration]");
    EXPECT_EQ(msgs.messages()[0].prompt,
              "Would you like resume entering the configuration?" + kCrLf + kCrLf
                  + "No deletes 00Start.$$$ and the league files BowlrRec.Tqk, Constant.Tqk, Lanes.tqk, TeamRec.Tqk.");
    EXPECT_EQ(msgs.messages().size(), 1u);
    EXPECT_EQ(WeekFile, "00Start.$$$");
    EXPECT_EQ(NumTeams, 4);
    // Yes deletes nothing: the five league files and Notes.txt are all still there.
    EXPECT_EQ(filesOf(data.leaguePath("New")).size(), 6);
}

// The first No declines to resume. If the master records exist, a second question follows, and a
// No there keeps every file, the suspended start included. Without master records the first No is
// enough to delete.
TEST_F(OpenLeagueTest, DecliningToResumeDeletesTheLeagueFilesOnlyWhenTheMasterRecordsAreConfirmed)
{
    struct Case {
        bool masterRecords;
        std::vector<int> answers;
        QStringList left;
    };
    const QStringList all = {"00Start.$$$", "BowlrRec.Tqk", "Constant.Tqk", "Lanes.tqk", "Notes.txt", "TeamRec.Tqk"};
    for (const Case& c : {Case{true, {plat::IDNO, plat::IDYES}, {"Notes.txt"}}, Case{true, {plat::IDNO, plat::IDNO}, all},
                          Case{false, {plat::IDNO}, {"Notes.txt"}}}) {
        SCOPED_TRACE(c.answers.size());
        SuspendedLeague(data, c.masterRecords);
        StartupFlag = 1;
        MessageScript msgs;
        for (int a : c.answers)
            msgs.answer(a);
        OpenLeague();
        // One message for each answer: without master records the second question must not be
        // asked.
        EXPECT_EQ(msgs.messages().size(), c.answers.size());
        if (c.masterRecords) {
            EXPECT_EQ(msgs.messages()[1].prompt, "The team and bowler records of this league (BowlrRec.Tqk, TeamRec.Tqk) "
                                                 "will be deleted too."
                                                     + kCrLf + "Delete them now?");
            EXPECT_EQ(filesOf(data.leaguePath("New")), c.left);
        } else {
            EXPECT_EQ(filesOf(data.leaguePath("New")), c.left);
        }
        // The cases share the fixture's folder, so the league is removed to let the next case
        // build its own from nothing.
        QDir(data.leaguePath("New")).removeRecursively();
    }
}

TEST_F(OpenLeagueTest, AFolderWithoutWeeksOffersTheNewLeagueOptions)
{
    // A folder without files still counts as a league. Being the only one, it is opened without
    // the chooser and leads to the options.
    QDir(data.path()).mkdir("Empty");
    StartupFlag = 1;
    {
        MessageScript msgs;
        ModalScript modal;
        modal.expect("frmNewLeagueOptions", [](QDialog& d) { dynamic_cast<frmNewLeagueOptions&>(d).Command2->click(); });
        OpenLeague();
        EXPECT_EQ(RetCode, 27);
        EXPECT_TRUE(msgs.messages().empty());
        EXPECT_EQ(NewLeagueOptionsFormIfLoaded(), nullptr);
    }
    data.leave();
    StartupFlag = 1;
    // Both flags are set as if left from earlier work: the dialog must already see DataChanged at
    // 0, and starting the wizard must clear NewLeagueFlag.
    NewLeagueFlag = -1;
    DataChanged = -1;
    MessageScript msgs;
    ModalScript modal;
    modal.expect("frmNewLeagueOptions", [](QDialog& d) {
        EXPECT_EQ(DataChanged, 0);
        auto& options = dynamic_cast<frmNewLeagueOptions&>(d);
        // The first option is chosen from the start, so Command1 alone leads to the configuration
        // wizard.
        EXPECT_TRUE(options.Option1[0]->isChecked());
        EXPECT_EQ(options.Option1[1]->text(), "Restore TenvoraNx Backup  Files");
        options.Command1->click();
    });
    OpenLeague();
    EXPECT_EQ(msgs.prompts(), QStringList{"Using the Enter Key after each selection will allow Tenvora to guide" + kCrLf
                                          + "you though each selection and each screen in the proper order"});
    EXPECT_EQ(NewLeagueFlag, 0);
    ASSERT_NE(ConfigNxFormIfLoaded(), nullptr);
    EXPECT_TRUE(ConfigNxFormIfLoaded()->isVisible());
}

TEST_F(OpenLeagueTest, TheConverterRunsInTheNewLeagueFolderAndAFailedStartIsReported)
{
    QDir(data.path()).mkdir("Old");
    {
        // An empty file is enough: it has to exist in the data path and be executable, but the
        // hook below takes the call, so it is not run.
        QFile converter(QDir(data.path()).filePath("ConvertJd2Qm"));
        ASSERT_TRUE(converter.open(QIODevice::WriteOnly));
        converter.setPermissions(converter.permissions() | QFileDevice::ExeOwner);
    }
    for (const bool starts : {true, false}) {
        SCOPED_TRACE(starts ? "started" : "not started");
        data.leave();
        StartupFlag = 1;
        QString program, folder;
        plat::ShellHooks hooks;
        // The hook records the call in locals of this round by reference. It is taken out again
        // right after OpenLeague, before those locals go out of scope.
        hooks.run = [&](const QString& p, const QStringList& args, const QString& f) {
            program = p;
            folder = f;
            EXPECT_TRUE(args.isEmpty());
            // Started: the user cancelled in the converter.
            return starts ? plat::RunResult{true, false, 27, {}} : plat::RunResult{false, false, 0, "Permission denied"};
        };
        plat::setShellHooks(hooks);
        MessageScript msgs;
        ModalScript modal;
        modal.expect("frmNewLeagueOptions", [](QDialog& d) {
            auto& options = dynamic_cast<frmNewLeagueOptions&>(d);
            options.Option1[2]->setChecked(true);
            options.Command1->click();
        });
        OpenLeague();
        plat::setShellHooks({});
        // The converter is taken from the data path but runs with the new league's folder as its
        // working folder.
        EXPECT_EQ(program, QDir(data.path()).filePath("ConvertJd2Qm"));
        EXPECT_EQ(folder, data.leaguePath("Old"));
        if (starts) {
            EXPECT_TRUE(msgs.messages().empty());
        } else {
            EXPECT_EQ(msgs.prompts(), QStringList{"ConvertJd2Qm could not be started.\r\nPermission denied"});
        }
        // Neither a cancelled nor a failed conversion leaves a week behind, so no week may be
        // named as loaded.
        EXPECT_EQ(WeekFile, "");
        EXPECT_EQ(NewLeagueOptionsFormIfLoaded(), nullptr);
    }
}
