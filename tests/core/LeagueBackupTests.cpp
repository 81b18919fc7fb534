// Backing up, restoring and removing leagues without the dialogs: what is copied in which order,
// how copies fail and count, the backup folder kept in the program settings, and the removal of a
// league folder with its guards.
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/Unprivileged.h"

#include "core/LeagueBackup.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>


namespace {

// Prompts are compared as whole strings, so each line end inside a message has to match as CR LF,
// not as a bare newline.
const QString kCrLf = "\r\n";
// Expected in two places: when the target turns out to be the league folder itself, and when the
// system's reason for a failed copy is "Permission denied".
const QString kWriteProtected = "Write Protected Disk or you are not saving to a different drive or directory.";

// Missing parent folders are made first, so a test can write "Sub/Deeper/file.txt" in one call. A
// failed ASSERT leaves only this helper: the failure is recorded, but the calling test runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A file that cannot be opened reads as empty, just like a file of no bytes. Where the difference
// matters, check that the file exists or compare the result of filesOf, which has no entry for a
// missing file.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Comparing two of these maps checks names and contents at once. Hidden files are included, so a
// leftover temporary shows up as an extra entry, and names differing only in case are different
// keys. Subfolders are not entered.
std::map<QString, QByteArray> filesOf(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files[name] = readFile(QDir(folder).filePath(name));
    return files;
}

// A data path with a league folder "Bowl" and a chosen folder beside it; the data path is
// DataPath while the test runs.
class BackupFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        data = root.filePath("Data");
        league = root.filePath("Data/Bowl");
        chosen = root.filePath("Stick");
        QDir().mkpath(league);
        QDir().mkpath(chosen);
        // Functions such as KeptBackupFolder and RemoveLeague get no folder passed in, so this
        // global has to point at the test's own data path before they run.
        DataPath = data;
    }
    // DataPath, ProgramIni and LeagueToRemove are globals that outlive the test object. TearDown
    // runs before the members are destroyed, so the reset comes before root deletes the folders.
    void TearDown() override { ResetSharedState(); }

    // Shortens a path to one letter for its folder and the file name, so the expected lists do not
    // depend on the random temporary path: the settings file in the data path becomes
    // "D:QmInfoNx.Ini". The parent folder must match exactly; a file in a subfolder of the league
    // gives "?" and so fails the comparison.
    QString tag(const QString& path) const
    {
        const QString folder = QFileInfo(path).absolutePath();
        const QString letter = folder == league ? "L" : folder == chosen ? "C" : folder == data ? "D" : "?";
        return letter + ":" + QFileInfo(path).fileName();
    }
    // Keeps the order of the copies, so comparing with an expected list also checks which file is
    // copied before which.
    QStringList tags(const std::vector<LeagueFileCopy>& copies) const
    {
        QStringList out;
        for (const LeagueFileCopy& c : copies)
            out << tag(c.source) + ">" + tag(c.target);
        return out;
    }

    // Deletes the whole folder tree when the test object is destroyed, so everything a test
    // creates belongs below it.
    QTemporaryDir root;
    QString data, league, chosen;
};

} // namespace

TEST_F(BackupFolders, CopyListTakesTheSettingsWithTheFirstEntryAndThePrintSettingsLast)
{
    const QStringList entries{"00Start.Tql", "01Sep14.Tql", "Lanes.tqk"};
    struct Case {
        const char* what;
        CopyDirection direction;
        // Matched to the entries by position. It may be shorter than the entries: the empty list
        // in one case counts as nothing selected.
        std::vector<bool> selected;
        bool settingsThere; // QmInfoNx.Ini in the source folder of its copy, PrintIniNx.Ini in the league's source
        QStringList expected;
    };
    // The settings file depends on the first entry being selected, not just on being there: with
    // 00Start.Tql left out, QmInfoNx.Ini is missing from the list although it exists. The print
    // settings depend on no selection and are listed whenever their source exists.
    const Case cases[] = {
        {"backup, all", CopyDirection::Backup, {true, true, true}, true,
         {"L:00Start.Tql>C:00Start.Tql", "D:QmInfoNx.Ini>C:QmInfoNx.Ini", "L:01Sep14.Tql>C:01Sep14.Tql",
          "L:Lanes.tqk>C:Lanes.tqk", "L:PrintIniNx.Ini>C:PrintIniNx.Ini"}},
        {"backup, first left out", CopyDirection::Backup, {false, true, true}, true,
         {"L:01Sep14.Tql>C:01Sep14.Tql", "L:Lanes.tqk>C:Lanes.tqk", "L:PrintIniNx.Ini>C:PrintIniNx.Ini"}},
        {"backup, without settings files", CopyDirection::Backup, {true, false, true}, false,
         {"L:00Start.Tql>C:00Start.Tql", "L:Lanes.tqk>C:Lanes.tqk"}},
        {"restore, all", CopyDirection::Restore, {true, true, true}, true,
         {"C:00Start.Tql>L:00Start.Tql", "C:QmInfoNx.Ini>D:QmInfoNx.Ini", "C:01Sep14.Tql>L:01Sep14.Tql",
          "C:Lanes.tqk>L:Lanes.tqk", "C:PrintIniNx.Ini>L:PrintIniNx.Ini"}},
        {"nothing selected", CopyDirection::Backup, {}, true, {"L:PrintIniNx.Ini>C:PrintIniNx.Ini"}},
        {"nothing selected, no print settings", CopyDirection::Restore, {false, false, false}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool restore = c.direction == CopyDirection::Restore;
        // All cases share the same folders, so a settings file left by the case before would add a
        // copy that the next case does not expect.
        for (const QString& f : {data + "/QmInfoNx.Ini", chosen + "/QmInfoNx.Ini", league + "/PrintIniNx.Ini",
                                 chosen + "/PrintIniNx.Ini"})
            QFile::remove(f);
        if (c.settingsThere) {
            // A restore takes both settings files from the chosen folder. A backup takes them from
            // two places, QmInfoNx.Ini from the data path and PrintIniNx.Ini from the league
            // folder.
            writeFile((restore ? chosen : data) + "/QmInfoNx.Ini", "settings");
            writeFile((restore ? chosen : league) + "/PrintIniNx.Ini", "print");
        }
        // None of the three entries exists on disk here, yet they are expected in the list. They
        // come from the names and flags alone; only the two settings files are looked for.
        EXPECT_EQ(tags(LeagueCopyList(c.direction, league, chosen, data, entries, c.selected)), c.expected);
    }
}

TEST_F(BackupFolders, CopyReplacesTheFileOfAnyCaseWithTheSameBytes)
{
    // A restore into a league whose schedule is spelled otherwise replaces that file.
    QByteArray bytes;
    // Since 7 and 256 have no common factor, the low byte of i * 7 takes all 256 values before it
    // repeats; i = 37 gives 259, stored as 3. The 600 bytes therefore include zero, CR and LF,
    // which a copy made as text could change.
    for (int i = 0; i < 600; ++i)
        bytes.append(static_cast<char>(i * 7));
    writeFile(chosen + "/Lanes.tqk", bytes);
    writeFile(league + "/LANES.TQK", "old");
    writeFile(league + "/PrintIni.ini", "obsolete");
    tnxtest::MessageScript msgs;
    // Starts at a value no count can have, so a call that never sets it is noticed.
    int copied = -1;
    EXPECT_EQ(CopyLeagueFileList(CopyDirection::Restore, league, chosen, data, {"Lanes.tqk"}, {true}, &copied),
              CopyOutcome::Copied);
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(msgs.prompts(), QStringList{"1 Files Copied"});
    // One comparison covers three results: the existing spelling LANES.TQK is kept, its contents
    // are replaced, and the obsolete PrintIni.ini is gone from the league folder.
    EXPECT_EQ(filesOf(league), (std::map<QString, QByteArray>{{"LANES.TQK", bytes}}));
    // No temporary file is left beside the copy.
    EXPECT_EQ(QDir(chosen).entryList(QDir::Files | QDir::Hidden), QStringList{"Lanes.tqk"});
}

TEST_F(BackupFolders, TheLeagueFolderItselfIsRefusedAndNothingIsWritten)
{
    writeFile(league + "/00Start.Tql", "week");
    // The successful restore above removes this file, so finding it unchanged here shows that the
    // refusal comes before any such removal.
    writeFile(league + "/PrintIni.ini", "obsolete");
    QFile::link(league, root.filePath("Link"));
    // The link is a different path that leads to the same folder, so comparing the two paths as
    // text would not be enough to refuse it.
    for (const QString& target : {league, root.filePath("Link"), QString()}) {
        SCOPED_TRACE(target.toStdString());
        const auto before = filesOf(league);
        tnxtest::MessageScript msgs;
        EXPECT_EQ(CopyLeagueFileList(CopyDirection::Backup, league, target, data, {"00Start.Tql"}, {true}),
                  CopyOutcome::Refused);
        EXPECT_EQ(msgs.prompts(), QStringList{kWriteProtected});
        EXPECT_EQ(filesOf(league), before);
    }
    EXPECT_FALSE(QFile::exists(data + "/QmInfoNx.Ini")); // no folder kept either
}

TEST_F(BackupFolders, AFailingCopyAsksAbortRetryIgnoreAndIgnoreLeavesItUncounted)
{
    writeFile(league + "/00Start.Tql", "week 0");
    writeFile(league + "/01Sep14.Tql", "week 1");
    // Gone.Tqk is never created, so each attempt to copy it fails in the same way. The prompt
    // gives the system's reason first, then the file name.
    const QString failure = "No such file or directory" + kCrLf + "Gone.Tqk";
    struct Case {
        const char* what;
        std::vector<int> answers;
        CopyOutcome outcome;
        int copied;
        QStringList prompts;
    };
    // Gone.Tqk is the second of three entries. Ignore goes on to the third, so 2 files count; a
    // Retry fails again and repeats the prompt. Abort stops with only 00Start.Tql counted, and the
    // closing message with the count is not shown.
    const Case cases[] = {
        {"ignore", {plat::IDIGNORE}, CopyOutcome::Copied, 2, {failure, "2 Files Copied"}},
        {"retry, then ignore", {plat::IDRETRY, plat::IDIGNORE}, CopyOutcome::Copied, 2, {failure, failure, "2 Files Copied"}},
        {"abort", {plat::IDABORT}, CopyOutcome::Aborted, 1, {failure}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // If it stayed, it would join the next backup right after 00Start.Tql and raise the
        // expected count from 2 to 3.
        QFile::remove(data + "/QmInfoNx.Ini"); // the folder kept by the case before
        tnxtest::MessageScript msgs;
        for (int a : c.answers)
            msgs.answer(a);
        int copied = -1;
        EXPECT_EQ(CopyLeagueFileList(CopyDirection::Backup, league, chosen, data, {"00Start.Tql", "Gone.Tqk", "01Sep14.Tql"},
                                     {true, true, true}, &copied),
                  c.outcome);
        EXPECT_EQ(copied, c.copied);
        EXPECT_EQ(msgs.prompts(), c.prompts);
        // Abort, Retry and Ignore, Retry the default, the warning icon.
        EXPECT_EQ(msgs.messages().front().buttons, plat::MB_ABORTRETRYIGNORE + plat::MB_ICONEXCLAMATION + plat::MB_DEFBUTTON2);
        EXPECT_FALSE(QFile::exists(chosen + "/Gone.Tqk"));
    }
    // This reason is replaced by the fixed text, without the system's wording or a file name.
    EXPECT_EQ(CopyFailureText("Permission denied"), kWriteProtected);
}

TEST_F(BackupFolders, TheBackupFolderUsedLastIsKeptInTheProgramSettings)
{
    ProgramIni.ShowAboutBypass = 1;
    // Writes a settings file that holds no backup folder yet, so the folder found after the copy
    // can only come from the copy.
    ASSERT_TRUE(SaveProgramIni());
    EXPECT_EQ(KeptBackupFolder(), "");
    writeFile(league + "/00Start.Tql", "week");
    tnxtest::MessageScript msgs;
    CopyLeagueFileList(CopyDirection::Backup, league, chosen, data, {"00Start.Tql"}, {true});
    EXPECT_EQ(KeptBackupFolder(), chosen);
    // The rest of the settings stays.
    ProgramIni = {};
    // ProgramIni was just cleared in memory, so the values checked below must come from the file.
    LoadProgramIni();
    EXPECT_EQ(ProgramIni.ShowAboutBypass, 1);
    const QByteArray field = ProgramIni.BackupFolder;
    // The field has a fixed width of 248 bytes with the path in UTF-8 at its front, so the limit
    // applies to bytes, not characters.
    EXPECT_EQ(field.size(), 248);
    EXPECT_EQ(field.left(chosen.toUtf8().size()), chosen.toUtf8());

    struct Case {
        QByteArray field;
        QString folder;
    };
    // The raw fields are built to the full width: "relative/path" has 13 bytes and 235 zeros make
    // it 248. The overlong path has 301 characters and must read back as no folder, not as one cut
    // off at the end of the field.
    const Case cases[] = {
        {QByteArray(248, '\0'), ""},                            // nothing kept
        {QByteArray(248, ' '), ""},                             // the old program's blanks
        {"relative/path" + QByteArray(235, '\0'), ""},          // no absolute path
        {BackupFolderField("/media/stick/Bowling"), "/media/stick/Bowling"},
        {BackupFolderField("/home/bowler/Sicherung \xc3\xbc"), "/home/bowler/Sicherung \xc3\xbc"},
        {BackupFolderField("/" + QString(300, 'x')), ""},       // too long to keep
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackupFolderFromField(c.field), c.folder) << c.field.left(40).toStdString();
}

TEST_F(BackupFolders, DeleteFolderTreeRemovesLinksAsLinksAndNeverFollowsThem)
{
    const QString outside = root.filePath("Outside");
    writeFile(outside + "/keep.txt", "keep");
    writeFile(league + "/00Start.Tql", "week");
    writeFile(league + "/.hidden", "h");
    writeFile(league + "/Sub/Deeper/file.txt", "x");
    ASSERT_TRUE(QFile::link(outside, league + "/LinkToFolder"));
    ASSERT_TRUE(QFile::link(outside + "/keep.txt", league + "/Sub/LinkToFile"));
    // For a link whose target is missing, QFileInfo::exists is false. A removal that relied on it
    // would skip this entry and then fail on a folder that is not empty.
    ASSERT_TRUE(QFile::link(root.filePath("nowhere"), league + "/Broken"));
    tnxtest::MessageScript msgs;
    QString folder = league;
    EXPECT_TRUE(DeleteFolderTree(folder));
    EXPECT_TRUE(msgs.prompts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(league));
    // Both the folder link and the file link lead here, so following either one during the removal
    // would have taken this file.
    EXPECT_EQ(readFile(outside + "/keep.txt"), "keep");
    EXPECT_TRUE(QFileInfo::exists(data));

    // A league that is itself a link goes as a link.
    ASSERT_TRUE(QFile::link(outside, data + "/Linked"));
    QString linked = data + "/Linked";
    EXPECT_TRUE(DeleteFolderTree(linked));
    // isSymLink looks at the link itself. exists would follow it, and would also be false for a
    // link left behind after its target was deleted.
    EXPECT_FALSE(QFileInfo(data + "/Linked").isSymLink());
    EXPECT_EQ(readFile(outside + "/keep.txt"), "keep");
}

TEST_F(BackupFolders, RemoveLeagueAsksTwiceAndRefusesWhatIsNoLeagueFolder)
{
    const QString first = "                     Remove Unwanted League and all files" + kCrLf + kCrLf
                          + "If you would like to keep any information for this league," + kCrLf
                          + "it is recommended that you back up your league to a floppy disk " + kCrLf
                          + "by going to files and backup league, before you use this option." + kCrLf
                          + "all weeks and the league folder will be deleted." + kCrLf + kCrLf
                          + " Do you want to remove...Bowl";
    const QString second = "Confirm Delete Bowl" + kCrLf + " Do you want to continue?";
    writeFile(league + "/00Start.Tql", "week");
    writeFile(data + "/QmInfoNx.Ini", "settings");
    struct Case {
        QString name;
        std::vector<int> answers;
        QStringList prompts;
        bool removed;
    };
    // Starts with the closing quote of the name, so each case puts the opening quote and the name
    // in front: ".." gives "\"..\" is not a league folder." and the line after it.
    const QString refused = "\" is not a league folder." + kCrLf + "Nothing was removed.";
    // "Bowl/.." and "../Data" both lead back to the data path, whose removal would take every
    // league with it. Such names are refused before any question, so they need no answers; a plain
    // name without a folder gets its own message. The league is created once for all cases, so the
    // one that removes it has to stay last.
    const Case cases[] = {
        {"", {}, {"\"" + refused}, false},
        {".", {}, {"\"." + refused}, false},
        {"..", {}, {"\".." + refused}, false},
        {"Bowl/..", {}, {"\"Bowl/.." + refused}, false},
        {"../Data", {}, {"\"../Data" + refused}, false},
        {"Missing", {}, {"\"Missing\" is not a league folder of " + QDir::toNativeSeparators(data) + "." + kCrLf + "Nothing was removed."}, false},
        {"Bowl", {plat::IDNO}, {first}, false},
        {"Bowl", {plat::IDYES, plat::IDNO}, {first, second}, false},
        {"Bowl", {plat::IDYES, plat::IDYES}, {first, second}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " " + std::to_string(c.answers.size()));
        tnxtest::MessageScript msgs;
        for (int a : c.answers)
            msgs.answer(a);
        LeagueToRemove = c.name;
        RemoveLeague();
        EXPECT_EQ(msgs.prompts(), c.prompts);
        for (const auto& m : msgs.messages())
            EXPECT_EQ(m.title, "Remove League");
        // Only the cases that reach the question have answers. Its default is the second button,
        // No, so just pressing Enter removes nothing.
        if (!c.answers.empty()) {
            EXPECT_EQ(msgs.messages().front().buttons, plat::MB_YESNO + plat::MB_ICONSTOP + plat::MB_DEFBUTTON2);
        }
        EXPECT_EQ(QFileInfo::exists(league + "/00Start.Tql"), !c.removed);
        EXPECT_EQ(QFileInfo::exists(league), !c.removed);
        // The program settings lie beside the league folders and have to survive even the case
        // that removes the league.
        EXPECT_TRUE(QFileInfo::exists(data + "/QmInfoNx.Ini"));
    }
}

// Folder permissions do not bind root: under root the removal runs unprivileged in a child
// process and hands back what it told the user.
TEST_F(BackupFolders, WhatCannotBeRemovedIsToldOnceByName)
{
    writeFile(league + "/00Start.Tql", "week");
    writeFile(league + "/Locked/week.Tql", "kept");
    // Without write permission the folder can still be listed and entered, but nothing in it can
    // be removed. On Unix that depends on the folder's permissions, not on those of the file.
    ASSERT_TRUE(QFile::setPermissions(league + "/Locked", QFile::ReadOwner | QFile::ExeOwner));
    const tnxtest::UnprivilegedRun run = tnxtest::runUnprivileged({root.path()}, [this](QByteArray& told) {
        tnxtest::MessageScript msgs;
        QString folder = league;
        const bool removed = DeleteFolderTree(folder);
        // The messages contain line ends themselves, so a zero character separates them on the way
        // back to the test.
        told = msgs.prompts().join(QChar(0)).toUtf8();
        return removed ? 1 : 0;
    });
    ASSERT_TRUE(run.ran) << "could not give the folders away or give up root rights";
    // Splitting an empty string gives a list with one empty string, so no output is turned into an
    // empty list separately; otherwise silence would look like one blank message.
    const std::pair<bool, QStringList> result{run.code == 1, run.output.isEmpty() ? QStringList()
                                                                 : QString::fromUtf8(run.output).split(QChar(0))};
    EXPECT_FALSE(result.first);
    // The names run from the inside out: the locked file, then its folder, then the league, each
    // parent staying because something in it stayed. All of them share a single message.
    EXPECT_EQ(result.second, QStringList{"These files and folders could not be removed:" + kCrLf + "Locked/week.Tql"
                                         + kCrLf + "Locked" + kCrLf + "Bowl"});
    // The removal goes on past what it cannot delete, so the files it could remove are gone even
    // though the call reports failure.
    EXPECT_FALSE(QFileInfo::exists(league + "/00Start.Tql"));
    EXPECT_EQ(readFile(league + "/Locked/week.Tql"), "kept");
    // Gives write permission back, since otherwise root could not delete the folder at the end of
    // the test.
    QFile::setPermissions(league + "/Locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A restore killed at every file call (part-way through each new file, once each is whole, between
// the moves under the commit list), or stopped by a full disk answered with Abort: after the next
// opening the league folder is the one before the restore or the backup's, byte for byte, never
// the backup's week beside the old configuration; the program settings go with it.
TEST_F(BackupFolders, ARestoreIsAllOrNothingUnderKillsAndAFullDisk)
{
    const QStringList entries{"Constant.Tqk", "01Sep14.Tql", "02Sep21.Tql", "Lanes.tqk"};
    for (const QString& name : entries)
        writeFile(league + "/" + name, "old " + name.toLatin1());
    writeFile(league + "/03Sep28.Tql", "a week the backup does not hold");
    writeFile(data + "/QmInfoNx.Ini", "old settings");
    // Each backup file is longer than 200 bytes and the two settings files are longer than 5, so a
    // fault after 5 bytes always falls inside the file.
    for (const QString& name : entries)
        writeFile(chosen + "/" + name, "backed up " + name.toLatin1() + QByteArray(200, 'x'));
    writeFile(chosen + "/QmInfoNx.Ini", "backed-up settings");
    writeFile(chosen + "/PrintIniNx.Ini", "backed-up print settings");
    const std::vector<bool> all(size_t(entries.size()), true);
    const auto restore = [&] {
        return CopyLeagueFileList(CopyDirection::Restore, league, chosen, data, entries, all);
    };
    const auto inChild = [](const std::function<void()>& run) {
        // A Kill fault ends the whole process, so the restore runs in a child. The child inherits
        // the fault armed before the fork.
        const pid_t child = fork();
        if (child == 0) {
            tnxtest::MessageScript msgs;
            run();
            // Leaves without running destructors. The child has its own copy of the test object,
            // and destroying root there would delete the folders the parent still needs.
            std::_Exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The fault struck in the child only; the parent's copy is still armed and could hit the
        // writes that follow.
        plat::clearWriteFault();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // What opening the league does first.
    const auto open = [&] {
        QString why;
        // Has to come before the temporaries are removed: a restore that got as far as its commit
        // list is finished from them, and without them the new files would be lost.
        EXPECT_TRUE(plat::finishJointSave(league, &why)) << why.toStdString();
        plat::removeTempFiles(league);
    };
    // Takes away what the restore added, such as PrintIniNx.Ini, and writes the rest back. The
    // settings are passed separately because they lie in the data path, outside what
    // filesOf(league) sees.
    const auto putBack = [&](const std::map<QString, QByteArray>& files, const QByteArray& settings) {
        for (const auto& [name, bytes] : filesOf(league))
            if (!files.count(name))
                QFile::remove(league + "/" + name);
        for (const auto& [name, bytes] : files)
            writeFile(league + "/" + name, bytes);
        writeFile(data + "/QmInfoNx.Ini", settings);
    };
    const auto before = filesOf(league);
    const QByteArray settingsBefore = readFile(data + "/QmInfoNx.Ini");

    {
        tnxtest::MessageScript msgs;
        int copied = 0;
        ASSERT_EQ(CopyLeagueFileList(CopyDirection::Restore, league, chosen, data, entries, all, &copied), CopyOutcome::Copied);
        // Four entries, the program settings and the print settings.
        EXPECT_EQ(copied, 6);
        EXPECT_EQ(msgs.prompts(), QStringList{"6 Files Copied"});
    }
    // The result of an undisturbed restore, used below as the only accepted state for a restore
    // that counts as finished.
    const auto after = filesOf(league);
    for (const QString& name : entries + QStringList{"PrintIniNx.Ini"})
        EXPECT_EQ(after.at(name), readFile(chosen + "/" + name)) << name.toStdString();
    EXPECT_EQ(after.at("03Sep28.Tql"), before.at("03Sep28.Tql"));
    putBack(before, settingsBefore);

    // The league's files are written first, then the settings in the data path.
    const QStringList written = entries + QStringList{"PrintIniNx.Ini", "QmInfoNx.Ini"};
    // Three faults for each of the 6 files make 18 steps that must end in the old state. The loop
    // over the moves adds 7 that must end in the new one.
    std::vector<std::pair<plat::WriteFault, bool>> steps; // the fault, and whether the restore is finished
    for (const QString& name : written) {
        steps.push_back({{plat::WriteFault::Kill, 0, name, false}, false});
        steps.push_back({{plat::WriteFault::Kill, 5, name, false}, false});
        steps.push_back({{plat::WriteFault::Kill, 0, name, true}, false});
    }
    // Runs from 0, the commit list written but nothing moved, to 6, everything moved but the list
    // still there. From the moment the list stands, the next opening completes the restore, so all
    // of these count as finished.
    for (int moved = 0; moved <= written.size(); ++moved)
        steps.push_back({{plat::WriteFault::Kill, 0, QString(), false, moved}, true});
    for (const auto& [fault, finished] : steps) {
        SCOPED_TRACE(testing::Message() << fault.fileName.toStdString() << " after " << fault.afterBytes
                                        << (fault.beforeRename ? " before its rename" : "") << " after moves "
                                        << fault.afterMoves);
        plat::setWriteFault(fault);
        // The exit code also shows that the fault struck: a restore that ran to its end would
        // leave the child with 0.
        EXPECT_EQ(inChild([&] { restore(); }), plat::kKilledExitCode);
        open();
        EXPECT_TRUE(filesOf(league) == (finished ? after : before));
        EXPECT_EQ(readFile(data + "/QmInfoNx.Ini"), finished ? readFile(chosen + "/QmInfoNx.Ini") : settingsBefore);
        putBack(before, settingsBefore);
    }

    // A full disk at any file, answered with Abort: nothing changed; with Retry: the whole backup.
    for (const QString& name : written) {
        SCOPED_TRACE(name.toStdString());
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDABORT);
        plat::setWriteFault({plat::WriteFault::Fail, 5, name, false});
        EXPECT_EQ(restore(), CopyOutcome::Aborted);
        EXPECT_EQ(msgs.prompts(), QStringList{"No space left on device" + kCrLf + name});
        // Checked without calling open() first, so the aborted restore itself has to leave no
        // temporary file behind.
        EXPECT_TRUE(filesOf(league) == before);
        EXPECT_EQ(readFile(data + "/QmInfoNx.Ini"), settingsBefore);

        msgs.answer(plat::IDRETRY);
        // The fault is not cleared before the retry, yet the retry is expected to succeed: an
        // armed fault strikes once and is then spent, which is why it is set again here.
        plat::setWriteFault({plat::WriteFault::Fail, 5, name, false});
        EXPECT_EQ(restore(), CopyOutcome::Copied);
        EXPECT_TRUE(filesOf(league) == after);
        putBack(before, settingsBefore);
    }
}
