// The steps the Print menu takes around every printout, and the read-me printout.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include "core/Constants.h"
#include "core/State.h"
#include "platform/RecordFile.h"
#include "reports/PrintMenu.h"
#include "reports/ReportBuffer.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same to
// the caller.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Decodes record 1 of the configuration file itself. The globals could hold the right values
// without ever having been saved, so the tests compare both.
ConstantRec configOnDisk()
{
    QByteArray bytes;
    plat::RecordFile(QDir::current().filePath("Constant.Tqk"), ConstantRec::kSize).read(1, bytes);
    return decodeConstantRec(bytes);
}

class PrintMenuTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test writes its files outside
    // the league folder.
    void SetUp() override
    {
        ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
        tnxtest::LeagueBuilder().teams(4).positions(4).subs(2).weeks(2).build();
    }
    tnxtest::TempLeagueFolder folder;
};

} // namespace

TEST_F(PrintMenuTest, TheNotedValuesComeBackTheScratchFilesGoAndTheConfigurationIsWritten)
{
    // The second round repeats everything with the scratch files kept, so the restoring and saving
    // are shown not to depend on that flag.
    for (bool keepScratch : {false, true}) {
        SCOPED_TRACE(keepScratch);
        LeagueConst.UseNicknames = 1;
        LeagueConst.LaneWeeksToShow = 3;
        LeagueConst.BowlersBySchedule = 0;
        WeekNo = 2;
        WeekNo2 = 2;
        WeekDate = "09/10/2026";
        // The notes capture the values set just above, so they must be taken before the writer's
        // changes below.
        const PrintMenuNotes notes = BeginPrintItem(7);
        EXPECT_EQ(OperationCode, 420);
        EXPECT_EQ(ReportIsText, 0);
        // The buffer is started afresh: the rich text holds its header.
        CloseReportFiles();
        EXPECT_TRUE(readFile("Screen.Rtf").startsWith(kScreenRtfHeader));

        // A writer that walks other weeks and changes the options, then is cancelled.
        LeagueConst.UseNicknames = 0;
        LeagueConst.LaneWeeksToShow = 9;
        LeagueConst.BowlersBySchedule = 1;
        WeekNo = 1;
        WeekNo2 = 7;
        WeekDate = "09/03/2026";
        PrintAsBowled = -1;
        RetCode = 27;
        for (const char* name : kPrintScratchFiles) {
            // The names are created in upper case, which on a case-sensitive file system differs
            // from the listed spelling unless that is upper case already. The clean-up therefore
            // has to match names without regard to case.
            QFile f(QString::fromLatin1(name).toUpper()); // any case
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        EndPrintItem(notes, keepScratch);

        EXPECT_EQ(RetCode, 0);
        EXPECT_EQ(PrintAsBowled, 0);
        EXPECT_EQ(WeekNo, 2);
        EXPECT_EQ(WeekNo2, 2);
        EXPECT_EQ(WeekDate, "09/10/2026");
        EXPECT_EQ(LeagueConst.UseNicknames, 1);
        EXPECT_EQ(LeagueConst.LaneWeeksToShow, 3);
        EXPECT_EQ(LeagueConst.BowlersBySchedule, 0);
        // The restored options must reach the disk as well: nicknames back to 1 from 0, lane weeks
        // to 3 from 9, the schedule order to 0 from 1.
        const ConstantRec disk = configOnDisk();
        EXPECT_EQ(disk.UseNicknames, 1);
        EXPECT_EQ(disk.LaneWeeksToShow, 3);
        EXPECT_EQ(disk.BowlersBySchedule, 0);
        for (const char* name : kPrintScratchFiles)
            EXPECT_EQ(QFile::exists(QString::fromLatin1(name).toUpper()), keepScratch) << name;
    }
}

TEST_F(PrintMenuTest, ABlankNotedDateIsNotPutBack)
{
    // Eight blanks count as no date. Restoring them would wipe out the date set in between, so
    // that one has to survive.
    WeekDate = "        ";
    const PrintMenuNotes notes = BeginPrintItem(19);
    WeekDate = "09/03/2026";
    EndPrintItem(notes);
    EXPECT_EQ(WeekDate, "09/03/2026");
}

TEST_F(PrintMenuTest, TheReadmeOfTheDataPathInAnyCaseBecomesTheReport)
{
    // Holds leading blanks and a byte above ASCII, so any trimming or re-encoding on the way would
    // show in the byte-for-byte comparison. The blank after the byte also ends the hex escape,
    // which would otherwise take in a following hex digit.
    const QByteArray readme = "Read me\r\n  caf\xe9  12\r\n";
    {
        QFile f(QDir(DataPath).filePath("README" "NX.TXT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(readme);
    }
    BeginPrintItem(19);
    tnxtest::MessageScript msgs;
    ASSERT_TRUE(PrintReadmeFile());
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(readFile("Screen.Txt"), readme);
    EXPECT_EQ(ReportIsText, -1);
    EXPECT_EQ(PrintoutNo, 18);
    EXPECT_EQ(ReportName, "ReadmeNx");
    EXPECT_FALSE(ReportBufferFailed());
}

TEST_F(PrintMenuTest, WithoutTheReadmeItBeepsSaysSoAndShowsNothing)
{
    // A known number, so the check at the end can tell that the failed call left it alone and did
    // not move it to 18.
    PrintoutNo = 1;
    BeginPrintItem(19);
    tnxtest::MessageScript msgs;
    EXPECT_FALSE(PrintReadmeFile());
    EXPECT_EQ(msgs.prompts(), QStringList{"ReadmeNx.Txt not found"});
    EXPECT_EQ(msgs.beeps(), 1);
    EXPECT_EQ(PrintoutNo, 1);
    EXPECT_EQ(ReportName, "");
}
