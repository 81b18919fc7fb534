// The comma-delimited exports of the Utilities menu: "Team.txt", "Bowler.txt" and "Sub.txt".
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"

#include <QFile>
#include <QFrame>
#include <gtest/gtest.h>

#include <map>

namespace {

// Checks the comma-delimited exports byte by byte: the form of a line, the order of the lines,
// which weeks are written and what state the program is left in. Each test builds a league in the
// fixture's temporary folder, runs Utilities item 9 for the week in memory or item 8 for all
// weeks, and reads the written files back by their bare names, so the league folder must be the
// current directory. The message script records the prompts, which makes the closing message part
// of each check.
const QString kDone = "Files Team.txt, Bowler.Txt Sub.Txt Written to disk";

QByteArray readFile(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QByteArray> linesOf(const QString& name)
{
    // The text ends in a line feed, so the split leaves an empty last piece; dropping it makes the
    // size equal the number of records. A missing file reads as empty and gives no lines.
    QList<QByteArray> lines = readFile(name).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines; // each still ends in CR
}

// One expected line: the quoted name, values 0..last (0 unless listed), the quoted date, CR.
QByteArray line(const QByteArray& name, int last, const std::map<int, const char*>& values, const char* date)
{
    // With last 3 and only value 1 listed as 5, the result is the quoted name, then 0,5,0,0, then
    // the quoted date and CR.
    QByteArray out = '"' + name + '"';
    for (int v = 0; v <= last; ++v) {
        const auto it = values.find(v);
        out += ',' + QByteArray(it == values.end() ? "0" : it->second);
    }
    return out + ",\"" + date + "\"\r";
}

// The date item that ends a line.
QByteArray dateOf(const QByteArray& line)
{
    // The last comma followed by a quote starts the date; skipping those two characters leaves the
    // ten of a date such as 09/14/2004.
    return line.mid(line.lastIndexOf(",\"") + 2, 10);
}

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = &LoadMainForm();
        window->show();
    }
    void TearDown() override { UnloadMainForm(); }

    tnxtest::TempLeagueFolder folder;
    frmTenvoraNx* window = nullptr;
};

} // namespace

TEST_F(ExportTest, WeekExportWritesOneLinePerTeamBowlerAndSubInTheWrittenForm)
{
    tnxtest::LeagueBuilder()
        .teams(4)
        .positions(4)
        .subs(2)
        .weeks(1)
        .teamName(1, QString::fromUtf8("Gutter Café"))
        .bowler(1, 1, "Ann", "Lee")
        .sub(2, "Sam", "Spare")
        .build();
    // The row is cleared first because the expected line has 0 for every value that is not listed.
    TeamWeek[1] = {};
    TeamWeek[1][0] = 1;
    TeamWeek[1][3] = 189;
    TeamWeek[1][9] = 512;
    TeamWeek[1][16] = 12.5f;
    // A fraction below one is written without its leading zero, so this comes out as -.25 and the
    // next as .5.
    TeamWeek[1][31] = -0.25f;
    TeamWeek[1][34] = 0.5f;
    TeamWeek[1][35] = 77; // beyond the team's values: not written
    TeamWeek[4][0] = 0;   // a row without a record has no name
    BowlerWeek[1][1] = {};
    BowlerWeek[1][1][0] = 1;
    BowlerWeek[1][1][1] = 1;
    BowlerWeek[1][1][2] = 1;
    BowlerWeek[1][1][3] = 150;
    // Expected in the file as 172.3333, seven digits in all.
    BowlerWeek[1][1][14] = 172.33333f;
    BowlerWeek[1][1][40] = 2;
    SubWeek[2] = {};
    // Subs are numbered after the roster: 4 teams of 4 take records 1 to 16, so sub 1 is 17 and
    // sub 2 is 18.
    SubWeek[2][0] = 18;
    SubWeek[2][2] = 1003;
    SubWeek[2][34] = 2;
    WeekDate = "09/14/2004";

    tnxtest::MessageScript msgs;
    window->mnuUtil_Click(9);
    EXPECT_EQ(msgs.prompts(), QStringList{kDone});
    EXPECT_EQ(OperationCode, 1080);
    EXPECT_EQ(ReportIsText, -1);
    EXPECT_EQ(ProgressCount, 0);
    EXPECT_FALSE(window->Picture2->isVisible());

    const QList<QByteArray> teams = linesOf("Team.txt");
    const QList<QByteArray> bowlers = linesOf("Bowler.txt");
    const QList<QByteArray> subs = linesOf("Sub.txt");
    ASSERT_EQ(teams.size(), 4);
    ASSERT_EQ(bowlers.size(), 16);
    ASSERT_EQ(subs.size(), 2);
    // Windows-1252 text, the week file's number form without blanks, CR LF.
    EXPECT_EQ(teams[0], line("Gutter Caf\xE9", 34, {{0, "1"}, {3, "189"}, {9, "512"}, {16, "12.5"}, {31, "-.25"}, {34, ".5"}},
                             "09/14/2004"));
    EXPECT_TRUE(teams[1].startsWith("\"Team 2\",2,"));
    EXPECT_TRUE(teams[3].startsWith("\"\",0,"));
    EXPECT_EQ(bowlers[0], line("Ann Lee", 40, {{0, "1"}, {1, "1"}, {2, "1"}, {3, "150"}, {14, "172.3333"}, {40, "2"}},
                               "09/14/2004"));
    // Bowlers team by team, positions in order: the fifth line is team 2's first bowler.
    EXPECT_TRUE(bowlers[4].startsWith("\"Bowler 5\",5,"));
    EXPECT_EQ(subs[1], line("Sam Spare", 40, {{0, "18"}, {2, "1003"}, {34, "2"}}, "09/14/2004"));
    EXPECT_TRUE(subs[0].startsWith("\"Sub 17\",17,"));
}

TEST_F(ExportTest, AllWeeksExportWritesTheWeeksOldestFirstAndLeavesTheNewestLoaded)
{
    // The list begins with the start week, so weeks[1] is week 1 and weeks.last() is week 3.
    const QStringList weeks = tnxtest::LeagueBuilder().teams(4).positions(4).subs(2).weeks(3).build();
    // An older week in memory before the export.
    WeekFile = weeks[1];
    LoadWeekFile();
    ASSERT_EQ(WeekNo, 1);

    tnxtest::MessageScript msgs;
    window->mnuUtil_Click(8);
    EXPECT_EQ(msgs.prompts(), QStringList{kDone});
    EXPECT_EQ(OperationCode, 960);

    const QList<QByteArray> teams = linesOf("Team.txt");
    // Three weeks of 4 teams give 12 lines; in the same way 3 x 16 bowlers give 48 and 3 x 2 subs
    // give 6.
    ASSERT_EQ(teams.size(), 12); // the start week is left out
    EXPECT_EQ(linesOf("Bowler.txt").size(), 48);
    EXPECT_EQ(linesOf("Sub.txt").size(), 6);
    const char* dates[] = {"09/14/2004", "09/21/2004", "09/28/2004"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(dateOf(teams[i]), dates[i / 4]) << i;
    EXPECT_EQ(dateOf(linesOf("Sub.txt")[5]), "09/28/2004");

    EXPECT_EQ(WeekFile, weeks.last());
    EXPECT_EQ(WeekNo, 3);
    EXPECT_TRUE(DataMenusEnabled());
}

TEST_F(ExportTest, AllWeeksExportLeavesOutThePendingTeamCountWeekAndEndsWithItLoaded)
{
    const QStringList weeks = tnxtest::LeagueBuilder().teams(4).positions(4).subs(2).weeks(3).build();
    WeekFile = QLatin1String(kPendingWeekName);
    // Puts what is in memory on disk under the pending name; if that file were exported too, there
    // would be 16 team lines instead of 12.
    ASSERT_TRUE(SaveWeekFile());
    tnxtest::MessageScript msgs;
    window->mnuUtil_Click(8);
    EXPECT_EQ(msgs.prompts(), QStringList{kDone});
    const QList<QByteArray> teams = linesOf("Team.txt");
    ASSERT_EQ(teams.size(), 12); // weeks 1 to 3, no fourth week
    EXPECT_EQ(dateOf(teams[11]), "09/28/2004");
    EXPECT_EQ(WeekFile, QLatin1String(kPendingWeekName));
    EXPECT_TRUE(DataMenusEnabled());
}

TEST_F(ExportTest, AWeekThatDoesNotLoadIsReportedAndLeftOut)
{
    const QStringList weeks = tnxtest::LeagueBuilder().teams(2).positions(2).subs(1).weeks(3).build();
    {
        // Week 2 cut off after its header: it cannot be read.
        QFile f(weeks[2]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray head = f.readLine();
        f.close();
        // The file must be closed before it can be opened in another mode, and Truncate drops
        // everything after the header line kept in head.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(head);
    }
    tnxtest::MessageScript msgs;
    window->mnuUtil_Click(8);
    ASSERT_EQ(msgs.prompts().size(), 2);
    EXPECT_TRUE(msgs.prompts()[0].startsWith(weeks[2] + "will not load properly"));
    EXPECT_EQ(msgs.prompts()[1], kDone);
    const QList<QByteArray> teams = linesOf("Team.txt");
    ASSERT_EQ(teams.size(), 4);
    EXPECT_EQ(dateOf(teams[0]), "09/14/2004");
    EXPECT_EQ(dateOf(teams[2]), "09/28/2004");
    EXPECT_EQ(WeekFile, weeks.last());
}

TEST_F(ExportTest, CancelAtTheSavePromptWritesNothing)
{
    tnxtest::LeagueBuilder().teams(2).positions(2).subs(1).weeks(1).build();
    QFile old("Team.txt");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Known content shows that a cancelled export does not even empty an existing file.
    old.write("kept\r\n");
    old.close();

    for (int item : {8, 9}) {
        // Set again for each item, since it is the unsaved state that brings up the save prompt.
        DataChanged = -1;
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDCANCEL);
        window->mnuUtil_Click(item);
        EXPECT_EQ(msgs.prompts(), QStringList{"Data has not been saved! Save it Now?"});
        EXPECT_EQ(readFile("Team.txt"), "kept\r\n");
        EXPECT_FALSE(QFile::exists("Bowler.txt"));
        EXPECT_EQ(DataChanged, -1);
        EXPECT_EQ(RetCode, 0);
    }
    // A cancel left from an earlier item does not stop the export.
    DataChanged = 0;
    RetCode = 27;
    tnxtest::MessageScript msgs;
    window->mnuUtil_Click(9);
    EXPECT_EQ(msgs.prompts(), QStringList{kDone});
    EXPECT_EQ(linesOf("Team.txt").size(), 2);
}
