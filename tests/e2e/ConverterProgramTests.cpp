// The program ConvertJd2Qm run in-process from its window's load, as the user drives it: the
// older league's folder chosen, "&Begin Conversion", the final message; then the main program
// starting it from File > Convert and opening the converted league.
#include "support/MemoryPasswordStore.h"
#include "support/MessageScript.h"
#include "support/OldLeagueFiles.h"
#include "support/TempLeagueFolder.h"
#include "support/Unprivileged.h"
#include "support/LeagueBuilder.h"
#include "support/ui/ModalScript.h"

#include "converter/ConvertLeague.h"
#include "converter/ui/ConverterMain.h"
#include "converter/ui/frmConvert.h"
#include "formats/ConverterExit.h"

#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/OpenLeague.h"
#include "platform/Files.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/RecordCodec.h"
#include "platform/Shell.h"
#include "platform/Volumes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QLabel>
#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>
#include <memory>
#include <utility>

namespace {

const QString kFixtures = QStringLiteral(TNX_FIXTURES_DIR "/converter/old-league");

using Snapshot = std::map<QString, std::pair<QByteArray, QDateTime>>;

// Every entry of a folder with its bytes and its time.
Snapshot snapshot(const QString& folder)
{
    Snapshot files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QFile f(info.filePath());
        // A folder cannot be opened for reading, so it is recorded as the marker "<folder>" with
        // its time. A folder that holds a week file's name therefore shows up in the comparison
        // too. Hidden entries are listed as well, so a work file left behind makes two snapshots
        // differ.
        files[info.fileName()] = {f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<folder>"), info.lastModified()};
    }
    return files;
}

// The older configuration: a league name, the upload password, an older editor program as the
// viewer, men and women.
QByteArray oldConstant()
{
    // The record is 1200 bytes of zeros, with the fields set at their byte offsets. Text fields
    // keep their fixed width and are padded with spaces: the name fills bytes 0 to 24, the
    // password bytes 711 to 721.
    QByteArray old(1200, '\0');
    plat::putBytes(old, 0, 25, QByteArray("Tuesday Mixers").leftJustified(25, ' '));
    plat::putBytes(old, 258, 48, QByteArray("C:\\WORD\\WORD.EXE").leftJustified(48, ' '));
    plat::putBytes(old, 711, 11, QByteArray("pins9").leftJustified(11, ' '));
    // The one number that stands for both men and women. The first test expects it back as
    // AdultMale 1 and AdultFemale 1.
    plat::putInt16(old, 394, 3);
    return old;
}

// Each test gets a fresh older league in `source`, an installation file in `settings` and an empty
// keyring in memory. TearDown then checks, for every test, that the conversion left `source`
// untouched. The league folder is not part of the fixture: each test makes its own
// TempLeagueFolder and reaches it through QDir::currentPath().
class ConverterProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(source.isValid() && settings.isValid());
        for (const QString& name : QDir(kFixtures).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(kFixtures + "/" + name, source.filePath(name)));
        // Both team records are the same bytes. The tests look at the number of teams, not at
        // their names.
        tnxtest::OldRecord team = tnxtest::OldRecord::team();
        team.text("TeamName", "Pin Pals");
        ASSERT_TRUE(tnxtest::writeOldRecords(source.filePath("TeamRec.Tnk"), {team.bytes(), team.bytes()}));
        // A person's place in the list is the record number, so Ed is record 5, the last one. The
        // test of the cut file relies on that.
        ASSERT_TRUE(tnxtest::writeOldRecords(source.filePath("BowlrRec.Tnk"),
                                             tnxtest::oldPeople({"Ann", "Bob", "Cy", "Dee", "Ed"}, "Lee")));
        // Gil, Hal and Ivy are records 1, 3 and 7. The others, 2 and 4 to 6, are the ones kReport
        // lists as named by no converted week. The 5 bowlers and these 7 subs make the 12 that the
        // report and BowlerSlots expect.
        ASSERT_TRUE(tnxtest::writeOldRecords(source.filePath("SubRec.Tnk"),
                                             tnxtest::oldPeople({"Gil", "Sub2", "Hal", "Sub4", "Sub5", "Sub6", "Ivy"}, "Lee")));
        write(source.filePath("Constant.tnk"), oldConstant());
        // The first line has uneven separators and the older wording. The first test expects it
        // rewritten with commas, "Print Standings" kept as it is and two new lines added at the
        // end.
        write(source.filePath("Menu.Sav"), ">Print 175 200, 450 600 700  Games\r\nPrint Standings\r\n");
        write(source.filePath("RtPrintIni.Ini"), "[Printer]\r\n");
        // The installation names the older league's folder as the older edition's default folder.
        write(settings.filePath("Installation.ini"), "[Converter]\nOlderEditionFolder=" + source.path().toUtf8() + "\n");
        // Set before any window loads, because the window takes the caption of its Browse button
        // and its first source folder from this file.
        conv::UseConverterIni(settings.filePath("Installation.ini"));
        // The store writes into `keyring`, so a test can read there what the conversion saved, and
        // the keyring of the computer stays out of it.
        tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(keyring));
        // Files written in the same second as the snapshot would hide a rewrite.
        for (const QFileInfo& info : QDir(source.path()).entryInfoList(QDir::Files)) {
            // The time can only be set through an open file, hence ReadWrite although no byte is
            // written.
            QFile f(info.filePath());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
        }
        // Taken last, after every write and every change of time. A test that alters the source
        // folder itself must take it again, or TearDown reports the test's own change.
        before = snapshot(source.path());
    }
    void TearDown() override
    {
        // The installation file and the password store are settings of the whole process and would
        // reach the next test. The store is replaced while `keyring` still exists, since the old
        // one writes into it.
        conv::UseConverterIni({});
        tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
        EXPECT_EQ(snapshot(source.path()), before) << "the source folder is only read";
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        // The ASSERT macros return from the function they stand in, which is why this helper
        // returns nothing. A failure here marks the test as failed but does not end the caller.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir source, settings;
    // Outlives the store that uses it: TearDown installs another store before the members are
    // destroyed.
    MemoryPasswordStore::Contents keyring;
    Snapshot before;
};

// The whole final message for the league SetUp builds, in the order the converter reports it.
// Changing the fixture files, the sub names or oldConstant() changes this text. The test of the
// cut bowler file inserts one more line into a copy of it.
const QString kReport = "Not all files have been converted\r\n"
                        "\r\n"
                        "02Jan12.Tnl was not converted: the file ends early at line 9, in the row of team 2, position 2\r\n"
                        "SubRec.Tnk records 2, 4-6 are named by no converted week\r\n"
                        "The bowler records counted in the configuration were raised to 12.\r\n"
                        "The upload password was moved into the keyring of this computer.\r\n"
                        "The report viewer \"C:\\WORD\\WORD.EXE\" was replaced by TenvoraNx's own editor.";

TEST_F(ConverterProgram, ConvertsTheChosenFolderIntoTheLeagueFolder)
{
    tnxtest::TempLeagueFolder league;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    // The handler is registered before ConverterMain is called, because that call returns only
    // when the window has closed. The casts to a reference throw if another dialog appears, so a
    // wrong window cannot pass unnoticed.
    modal.expect("frmConvert", [&](QDialog& d) {
        auto& f = dynamic_cast<frmConvert&>(d);
        EXPECT_EQ(f.windowTitle(), "Convert ZevazovIv to Qm Ver.1.1.0");
        EXPECT_EQ(f.Label4->text(), QDir::toNativeSeparators(QDir::currentPath() + "/"));
        EXPECT_EQ(f.Command2->text(), "Browse &" + QDir::toNativeSeparators(source.path()));
        EXPECT_EQ(f.SourceFolder, source.path() + "/");
        EXPECT_TRUE(f.Command3->isEnabled());
        // Three week files are offered and marked, but only two reach the league folder: 00Start
        // and 01JAN05. The third, 02Jan12.Tnl, is the one the report says ends early.
        EXPECT_EQ(f.File1->count(), 3);
        EXPECT_EQ(f.File1->selectedItems().size(), 3);
        f.File1->item(0)->setSelected(false); // unmarked weeks are converted all the same
        // The click returns when the conversion is over, so List1 can be checked on the next line.
        f.Command3->click();
        EXPECT_EQ(f.List1->count(), 2);
    });
    EXPECT_EQ(conv::ConverterMain(), tnx::kConverterDone);
    // Everything is told in one message. A second prompt, such as a question about an existing
    // league, would make the list longer and fail here.
    EXPECT_EQ(msgs.prompts(), QStringList{kReport});

    // The complete content of the folder, hidden entries included. Besides the seven expected
    // files nothing may remain, neither a commit list nor a half-written copy.
    EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"00Start.Tql", "01JAN05.Tql", "BowlrRec.Tqk", "Constant.Tqk", "Menu.Tqk", "RtPrintIni.Ini",
                           "TeamRec.Tqk"}));
    QFile menu("Menu.Tqk");
    ASSERT_TRUE(menu.open(QIODevice::ReadOnly));
    EXPECT_EQ(menu.readAll(), ">Print 175, 200, 450, 500, 600, 700's\r\nPrint Standings\r\n"
                              "Print News Paper Report\r\nPrint Most Improved Bowler\r\n");
    // The password is filed under the path of the league folder and without its padding: the 11
    // bytes "pins9" plus spaces become "pins9".
    EXPECT_EQ(keyring.entries, (std::map<QString, QString>{{QDir::currentPath(), "pins9"}}));

    // The main program reads the configuration, the password from the keyring.
    ASSERT_TRUE(LoadConstants());
    // Fields are padded anew to the width of the new record. The name grows from 25 to 30
    // characters, the password from 11 to 12 and the viewer from 48 to 60.
    EXPECT_EQ(LeagueConst.LeagueName, QString("Tuesday Mixers").leftJustified(30));
    EXPECT_EQ(LeagueConst.SitePassword, QString("pins9").leftJustified(12));
    // The older viewer, a path to WORD.EXE, is not carried over. The report names the replacement
    // in its last line.
    EXPECT_EQ(LeagueConst.EditorChoice, QString("RICHEDIT").leftJustified(60));
    EXPECT_EQ(LeagueConst.BowlerSlots, 12);
    EXPECT_EQ(LeagueConst.AdultMale, 1);
    EXPECT_EQ(LeagueConst.AdultFemale, 1);
    EXPECT_EQ(LeagueConst.ColorStandings, 1);
}

TEST_F(ConverterProgram, ALeagueAnsweredNoOrAFileThatCannotBePutInPlaceKeepsEveryFile)
{
    tnxtest::TempLeagueFolder league;
    // One week besides the start week, so the question below speaks of 2 week files.
    tnxtest::LeagueBuilder().teams(2).positions(3).subs(1).weeks(1).build();
    const Snapshot kept = snapshot(QDir::currentPath());
    {
        tnxtest::MessageScript msgs;
        // Answers are queued before the window opens, because the question comes up inside the
        // click on Command3.
        msgs.answer(plat::IDNO);
        tnxtest::ModalScript modal;
        modal.expect("frmConvert", [](QDialog& d) {
            auto& f = dynamic_cast<frmConvert&>(d);
            f.Command3->click();
            EXPECT_TRUE(f.isVisible()) << "No goes back to the window";
            // After No the window stays open, so the test has to close it, or ConverterMain would
            // not return.
            f.Command4->click();
        });
        EXPECT_EQ(conv::ConverterMain(), tnx::kConverterNothingConverted);
        ASSERT_EQ(msgs.messages().size(), 1u);
        EXPECT_EQ(msgs.lastPrompt(), QDir::toNativeSeparators(QDir::currentPath() + "/")
                                         + " already holds a league: its configuration Constant.Tqk and 2 week "
                                           "files.\r\nThe converted files replace its files of the same names.\r\n"
                                           "Convert into this folder?");
        // The second button, No, is the default: pressing Enter without reading does not replace a
        // league.
        EXPECT_EQ(msgs.lastButtons(), plat::MB_YESNO + plat::MB_ICONQUESTION + plat::MB_DEFBUTTON2);
    }
    EXPECT_EQ(snapshot(QDir::currentPath()), kept);

    // A file that cannot be put in place (a folder holds its name): none is, the others are
    // put back.
    ASSERT_TRUE(QDir::current().mkdir("01JAN05.Tql"));
    // Taken again because the blocking folder is now part of the content. Its time is compared
    // too, so a file created in it would also be noticed.
    const Snapshot blocked = snapshot(QDir::currentPath());
    {
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDYES);
        tnxtest::ModalScript modal;
        modal.expect("frmConvert", [](QDialog& d) { dynamic_cast<frmConvert&>(d).Command3->click(); });
        EXPECT_EQ(conv::ConverterMain(), tnx::kConverterNothingConverted);
        // Only the beginning is compared, since the reason after the colon is not fixed by this
        // test. On a failure the whole message is printed.
        EXPECT_TRUE(msgs.lastPrompt().startsWith("Nothing was converted; the league folder is as it was.\r\n"
                                                 "01JAN05.Tql could not be saved: "))
            << msgs.lastPrompt().toStdString();
    }
    EXPECT_EQ(snapshot(QDir::currentPath()), blocked);
    // rmdir removes only an empty folder, so this also shows that nothing was put inside it.
    ASSERT_TRUE(QDir::current().rmdir("01JAN05.Tql"));

}

// Folder permissions do not bind root: under root the conversion runs unprivileged in a child
// process that owns the three folders, and hands back its exit code and its last message.
TEST_F(ConverterProgram, AReadOnlyFolderKeepsEveryFile)
{
    tnxtest::TempLeagueFolder league;
    tnxtest::LeagueBuilder().teams(2).positions(3).subs(1).weeks(1).build();
    const Snapshot kept = snapshot(QDir::currentPath());
    // A folder that cannot be written to: nothing is converted, and the program says so.
    QFile::setPermissions(QDir::currentPath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // All three folders have to belong to the unprivileged user: the league folder to be tried,
    // the source to be read and the settings for the installation file.
    const tnxtest::UnprivilegedRun run = tnxtest::runUnprivileged(
        {QDir::currentPath(), source.path(), settings.path()}, [](QByteArray& told) {
            tnxtest::MessageScript msgs;
            msgs.answer(plat::IDYES); // the folder holds a league
            tnxtest::ModalScript modal;
            modal.expect("frmConvert", [](QDialog& d) { dynamic_cast<frmConvert&>(d).Command3->click(); });
            const int exit = conv::ConverterMain();
            // Carried out through `told` and the exit code, because what the child process changes
            // in its memory does not reach the test. The expectations therefore stand after the
            // run and not in here.
            told = msgs.lastPrompt().toUtf8();
            return exit;
        });
    // Given back before the first ASSERT that could leave the test, so that the temporary folder
    // can be removed in every case.
    QFile::setPermissions(QDir::currentPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Without this check a run that never took place would be judged by an exit code and a message
    // that mean nothing.
    ASSERT_TRUE(run.ran) << "could not give the folders away or give up root rights";
    EXPECT_EQ(run.code, tnx::kConverterNothingConverted);
    EXPECT_EQ(QString::fromUtf8(run.output), "Nothing was converted; the league folder is as it was.\r\n"
                                                 + QDir::toNativeSeparators(QDir::currentPath() + "/") + " cannot be written to.");
    EXPECT_EQ(snapshot(QDir::currentPath()), kept);
    EXPECT_TRUE(keyring.entries.empty());
}

TEST_F(ConverterProgram, AFolderWithoutItsConfigurationIsRefusedByName)
{
    ASSERT_TRUE(QFile::remove(source.filePath("Constant.tnk")));
    // The test itself removed a file, so the state TearDown compares with has to be the one after
    // the removal.
    before = snapshot(source.path());
    tnxtest::TempLeagueFolder league;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    modal.expect("frmConvert", [](QDialog& d) {
        auto& f = dynamic_cast<frmConvert&>(d);
        f.Command3->click();
        // A refusal does not end the program: the user can choose another folder. Here the window
        // is closed instead, and the exit code says that nothing was converted.
        EXPECT_TRUE(f.isVisible());
        f.Command4->click();
    });
    EXPECT_EQ(conv::ConverterMain(), tnx::kConverterNothingConverted);
    EXPECT_EQ(msgs.prompts(), QStringList{"Constant.tnk was not found in " + source.path() + "/\r\n"
                                          "Choose the folder of a Vodadezo or Zevazoviv league."});
    EXPECT_EQ(msgs.lastTitle(), "ConvertJd2Qm");
    // The league folder started empty and must stay so, which shows that the configuration is
    // checked before any file is written.
    EXPECT_TRUE(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// A configuration shorter than its record is refused by name like a missing one: nothing is
// written, the program ends as having converted nothing.
TEST_F(ConverterProgram, ADamagedConfigurationIsRefusedByName)
{
    // The cut takes away the last 500 of the 1200 bytes, among them the password at 711. The
    // message must give both lengths.
    write(source.filePath("Constant.tnk"), oldConstant().left(700));
    QFile f(source.filePath("Constant.tnk"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The rewrite gave the file the present time. It is set back by an hour as in SetUp, so that a
    // later write by the converter shows in the snapshot, and the file is closed before that is
    // taken.
    f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    f.close();
    before = snapshot(source.path());
    tnxtest::TempLeagueFolder league;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    modal.expect("frmConvert", [](QDialog& d) {
        auto& f = dynamic_cast<frmConvert&>(d);
        f.Command3->click();
        EXPECT_TRUE(f.isVisible());
        f.Command4->click();
    });
    EXPECT_EQ(conv::ConverterMain(), tnx::kConverterNothingConverted);
    EXPECT_EQ(msgs.prompts(), QStringList{"Constant.tnk in " + source.path() + "/ is damaged: it holds 700 bytes, its "
                                          "record 1200.\r\nNothing was converted; restore it from a backup of the older league."});
    EXPECT_TRUE(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// The bowler file ends inside the last record (Ed Lee's, cut after "Le"): that record reads blank
// from the cut, never as zero bytes, and the final message names the file and the record.
TEST_F(ConverterProgram, ARecordCutByTheEndOfItsFileIsNamedAndReadBlankFromTheCut)
{
    QFile bowlers(source.filePath("BowlrRec.Tnk"));
    ASSERT_TRUE(bowlers.open(QIODevice::ReadWrite));
    // Records are 230 bytes, so four whole ones end at byte 920. Then follow 2 bytes, the 12 of
    // the first name and 2 of the last name, 936 bytes in all: "Ed" is complete and "Lee" is cut
    // to "Le".
    ASSERT_TRUE(bowlers.resize(4 * 230 + 2 + 12 + 2));
    bowlers.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    bowlers.close();
    before = snapshot(source.path());
    tnxtest::TempLeagueFolder league;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    modal.expect("frmConvert", [](QDialog& d) { dynamic_cast<frmConvert&>(d).Command3->click(); });
    EXPECT_EQ(conv::ConverterMain(), tnx::kConverterDone);
    QString report = kReport;
    // The new line belongs directly after the week that was not converted, and the rest of the
    // report stays the same. The league is still converted, so the exit code is kConverterDone.
    report.replace("position 2\r\n", "position 2\r\nBowlrRec.Tnk ends inside record 5: converted blank from where it is cut\r\n");
    EXPECT_EQ(msgs.prompts(), QStringList{report});

    ASSERT_TRUE(LoadConstants());
    // GetBowlerRec takes the record number from the global RecNo and fills BowlerRecBuf.
    // LoadConstants has to come first to bring in the converted configuration.
    RecNo = 5;
    GetBowlerRec();
    EXPECT_EQ(BowlerRecBuf.FirstName.trimmed(), "Ed");
    EXPECT_EQ(BowlerRecBuf.LastName.trimmed(), "Le");
    // The last name is cut in the middle and the other three fields are missing altogether. Both
    // cases must give blanks, since a zero character would pass into lists and printouts.
    for (const QString& text : {BowlerRecBuf.LastName, BowlerRecBuf.Address1, BowlerRecBuf.City, BowlerRecBuf.Phone})
        EXPECT_FALSE(text.contains(QChar(0))) << text.toStdString();
}

// The conversion killed before each move of its files into place and before its commit list is
// removed, in a child process: the next opening of the folder, by TenvoraNx or by the converter,
// finishes the moves and the folder holds the whole converted league, byte for byte.
TEST_F(ConverterProgram, AConversionKilledWhileItsFilesMoveIntoPlaceIsFinishedByTheNextOpening)
{
    tnxtest::TempLeagueFolder league;
    const QStringList names = QDir(source.path()).entryList({"*.Tnl", "*.TNL"}, QDir::Files, QDir::Name);
    // Runs one conversion in a forked child, so that a kill ends the child and not the test. The
    // fault is set after the fork and is gone with the child: the parent, which finishes the
    // moves, writes without it. Returns the exit code, or -1 if a signal ended the child.
    const auto convertInChild = [&](const std::optional<plat::WriteFault>& fault) {
        const pid_t child = fork();
        if (child == 0) {
            if (fault)
                plat::setWriteFault(*fault);
            conv::ConvertTables tables;
            conv::DimConvertTables(tables);
            conv::ConvertLeague(tables, source.path() + "/", QDir::currentPath() + "/", names, QDir::currentPath(), {});
            // _Exit runs no destructors. A normal return or exit could let the child remove the
            // temporary folders that the parent still uses.
            std::_Exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // Like snapshot() but without the times: files moved into place in different runs carry
    // different times, and only their bytes can be equal.
    const auto folderBytes = [] {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir::current().entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
            QFile f(name);
            files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<folder>");
        }
        return files;
    };
    const auto empty = [] {
        for (const QString& name : QDir::current().entryList(QDir::Files | QDir::Hidden))
            QFile::remove(name);
    };
    // An undisturbed conversion gives the reference for all rounds. It holds seven files, the same
    // number the first test lists by name.
    ASSERT_EQ(convertInChild(std::nullopt), 0);
    const auto whole = folderBytes();
    ASSERT_EQ(whole.size(), 7u);
    empty();
    for (const bool byTheConverter : {false, true}) {
        // With seven files to move there are eight places to stop. 0 kills before the first move,
        // 3 leaves three files in place and four waiting, and 7 has moved all of them but still
        // has the commit list.
        for (int moved = 0; moved <= 7; ++moved) {
            SCOPED_TRACE(testing::Message() << (byTheConverter ? "converter" : "TenvoraNx") << ", killed after moves " << moved);
            ASSERT_EQ(convertInChild(plat::WriteFault{plat::WriteFault::Kill, 0, QString(), false, moved}), plat::kKilledExitCode);
            // Makes sure the kill really left work to do. Otherwise a folder that was already
            // complete would pass the comparison below.
            EXPECT_TRUE(plat::hasUnfinishedJointSave(QDir::currentPath()));
            tnxtest::MessageScript msgs;
            if (byTheConverter) {
                // The moves have been finished by the time the question is asked, so the folder
                // counts as a league. With No the converter writes nothing new, and what is
                // compared below comes from finishing the killed run.
                msgs.answer(plat::IDNO); // the folder holds a league: not converted again
                tnxtest::ModalScript modal;
                modal.expect("frmConvert", [](QDialog& d) {
                    auto& f = dynamic_cast<frmConvert&>(d);
                    f.Command3->click();
                    f.Command4->click();
                });
                EXPECT_EQ(conv::ConverterMain(), tnx::kConverterNothingConverted);
            } else {
                EXPECT_TRUE(CheckLeagueFiles());
                // The main program finishes the moves without a message to the user.
                EXPECT_TRUE(msgs.prompts().isEmpty());
            }
            const auto now = folderBytes();
            // Compares the whole folder and so also catches a missing file. The loop after it goes
            // only through the files that are there and names the one that differs.
            EXPECT_TRUE(now == whole);
            for (const auto& [name, bytes] : now)
                EXPECT_TRUE(whole.count(name) && whole.at(name) == bytes) << name.toStdString();
            // Each round must begin with an empty folder, as the reference run did.
            empty();
        }
    }
}

TEST_F(ConverterProgram, DriveAWithoutADiskThenWithOneAndHelp)
{
    tnxtest::TempLeagueFolder league;
    // No medium at first; the one "inserted" before Retry holds a league folder.
    QTemporaryDir disk;
    ASSERT_TRUE(QDir(disk.path()).mkdir("LEAGUE"));
    int looks = 0;
    // Replaces the search for removable drives. The first look after `looks` is set to 0 finds
    // none, every later one finds the disk, as if it had been inserted in between.
    plat::setRemovableMediaHook([&] {
        return ++looks == 1 ? QList<plat::Volume>{} : QList<plat::Volume>{{"DISK", disk.path(), true}};
    });
    tnxtest::MessageScript msgs;
    // Used up in this order: Retry for the first click, whose second look finds the disk, then
    // Cancel for the second click, whose first look finds none again.
    msgs.answer({plat::IDRETRY, plat::IDCANCEL});
    tnxtest::ModalScript modal;
    modal.expect("frmConvert", [&](QDialog& d) {
        auto& f = dynamic_cast<frmConvert&>(d);
        // Set back inside the window, so that looks made before the click do not count.
        looks = 0;
        f.Command1->click();
        EXPECT_EQ(f.Drive1->currentText(), "DISK (" + QDir::toNativeSeparators(disk.path()) + ")");
        EXPECT_EQ(f.Dir1Path(), QDir::cleanPath(disk.path()));
        // The subfolders come after the drive's own path and are indented by two spaces.
        EXPECT_EQ(f.Dir1->item(f.Dir1->count() - 1)->text(), "  LEAGUE");
        EXPECT_EQ(f.SourceFolder, disk.path() + "/");
        EXPECT_FALSE(f.Command3->isEnabled()) << "no week files there";
        EXPECT_TRUE(f.PendingDrive.isEmpty());

        // The medium is gone again: Cancel leaves the drive list and the folder as they were.
        looks = 0;
        f.Command1->click();
        EXPECT_EQ(f.Dir1Path(), QDir::cleanPath(disk.path()));
        f.Command5->click();
        f.Command4->click();
    });
    EXPECT_EQ(conv::ConverterMain(), tnx::kConverterNothingConverted);
    // The hook refers to `looks` and `disk`, local variables of this test, and must be gone before
    // they are.
    plat::setRemovableMediaHook({});
    ASSERT_EQ(msgs.messages().size(), 3u);
    EXPECT_EQ(msgs.messages()[0].prompt, "Drive is not available or door is open");
    EXPECT_EQ(msgs.messages()[0].buttons, plat::MB_RETRYCANCEL + plat::MB_ICONSTOP);
    EXPECT_EQ(msgs.messages()[1].prompt, "Drive is not available or door is open");
    EXPECT_EQ(msgs.messages()[2].prompt,
              "               To restore your files from Vodadezo or Zevazoviv\r\n"
              "        Double click on your league folder and Click Begin Conversion\r\n\r\n"
              "       If your files are on the A: Drive, click on Browse the A Drive\r\n"
              "        and press the Begin Conversion button and your files will be\r\n"
              "               converted to the new format for Rizizeror\r\n\r\n"
              "    Your league folders could be C:\\Vodadezo, C:\\Program Files\\Vodadezo or\r\n"
              "on another drive or folder. Change to that drive or folder to convert your files.\r\n");
    EXPECT_EQ(msgs.messages()[2].buttons, plat::MB_OK);
    EXPECT_TRUE(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(ConverterProgram, FileConvertRunsItAndOpensTheNewestConvertedWeek)
{
    tnxtest::TempLeagueFolder league;
    tnxtest::LeagueBuilder().teams(2).positions(3).subs(1).build(); // the start week of a new league
    QTemporaryDir data;
    // The main program looks for the converter in the data folder. An empty file with the execute
    // right is enough there, because the hook below takes the place of starting it.
    DataPath = data.path();
    {
        QFile program(data.filePath("ConvertJd2Qm"));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    }
    frmTenvoraNx& window = LoadMainForm();
    plat::ShellHooks hooks;
    QString ranIn;
    // Runs the converter inside the test process and hands its exit code back as that of a
    // finished program. The folder it was to be started in is kept for the check below.
    hooks.run = [&](const QString&, const QStringList&, const QString& folder) {
        ranIn = folder;
        return plat::RunResult{true, false, conv::ConverterMain(), {}};
    };
    plat::setShellHooks(hooks);
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES); // the folder already holds the new league's start
    tnxtest::ModalScript modal;
    modal.expect("frmConvert", [](QDialog& d) { dynamic_cast<frmConvert&>(d).Command3->click(); });
    // The converted week asks for a new schedule: the schedule dialog opens on it (the league has
    // none yet, so the first one is built and the starting lanes asked), and is left with Exit.
    modal.expect("frmStartingLanes", [](QDialog& d) { d.accept(); });
    modal.expect("frmSchedule", [](QDialog& d) { d.reject(); });
    window.mnuFiles_Click(13);
    // Taken out before the checks, since the hook writes to the local `ranIn`.
    plat::setShellHooks({});
    EXPECT_EQ(modal.pending(), 0);

    EXPECT_EQ(ranIn, QDir::currentPath());
    // The converter's two questions, then the new schedule's start date, which the converted
    // league does not have yet.
    ASSERT_EQ(msgs.prompts().size(), 3) << msgs.prompts().join(" | ").toStdString();
    EXPECT_EQ(msgs.prompts().last(), "00/00/0000");
    // 02Jan12 would be newer but could not be converted, so week 1 is the newest there is.
    EXPECT_EQ(WeekFile, "01JAN05.Tql");
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(WeekNo, 1);
    EXPECT_EQ(NumTeams, 2);
    // The name comes from the older configuration, so the converted file has replaced that of the
    // league built above and was read again.
    EXPECT_EQ(LeagueConst.LeagueName, QString("Tuesday Mixers").leftJustified(30));
    EXPECT_TRUE(DataMenusEnabled());
    UnloadMainForm();
}

} // namespace
