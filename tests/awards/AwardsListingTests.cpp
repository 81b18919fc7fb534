// The earned-awards run around the check: the settings as the dialog holds them, the listing of
// "Awards.$$$", what is shown by the run's result, and the yearly walk over the season's weeks.
#include "awards/AwardsDialogs.h"
#include "awards/AwardsFile.h"
#include "awards/AwardsListing.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "reports/ReportBuffer.h"
#include "reports/StandingSheet.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Splitting at CRLF leaves an empty last piece when the text ends with a line break, and that
// piece is dropped. "a\r\nb\r\n" therefore gives two lines, and an empty text gives an empty list.
// The line counts in the tests rely on this.
QStringList fileLines(const QString& name)
{
    QString text = QString::fromLatin1(fileBytes(plat::findFile(QDir::currentPath(), name)));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Two teams of one man each, every award list included and the specials off.
class AwardsListing : public ::testing::Test {
protected:
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;

    // The league has to be built before the bowl calls, because bowl keeps the record number and
    // the sex that the built week rows already hold. Games of 210 and 205 on an average below 140
    // earn each man one award, the one for a 200 game.
    void SetUp() override
    {
        tnxtest::LeagueBuilder().teams(2).positions(1).lineupSize(1).subs(0)
            .bowler(1, 1, "John", "Smith", 1).bowler(2, 1, "Tom", "Brown", 1).build();
        WeekDate = "03/07/2004";
        plat::setToday(QDate(2004, 3, 7));
        ConstantRec& c = LeagueConst;
        c.IncludeABCAwards = 1;
        c.IncludeWIBCAwards = c.IncludeYABAAwards = c.IncludeSpecialMale = c.IncludeSpecialFemale = 0;
        c.IncludeSeniorAwards = c.IncludeNewsReport = 0;
        c.GamesPerSession = 3;
        c.BlindTeamNo = 0;
        c.EuroDates = 0;
        bowl(1, 210);
        bowl(2, 205);
    }
    // This also runs after a test that stopped at a failed ASSERT, so an awards file left open is
    // not carried into the next test. It comes before the fixture's members are destroyed, so the
    // file is closed while its folder still exists.
    void TearDown() override
    {
        CloseAwardsFile();
        plat::setToday(QDate());
    }

    // The team's man bowls `first`, 100 and 100 on a prior average of 139.6.
    static void bowl(int team, float first)
    {
        // The row is wiped between reading and putting back the record number and the sex, so a
        // second call for the same team replaces the first scores completely. The test without
        // awards uses this to lower both men to 150.
        WeekRow& row = BowlerWeek[1][team];
        const float recNo = row[0];
        const float sex = row[31];
        row = {};
        row[0] = recNo;
        row[31] = sex;
        row[3] = first;
        row[4] = row[5] = 100;
        row[9] = first + 200;
        // 24 games less the three just bowled leave 21, the number the listing shows in its Games
        // column.
        row[11] = 24;
        row[13] = 139.6f;
    }

    // The file has to be closed before fileLines or PrintAwardsList reads it. ASSERT_TRUE leaves
    // only this helper, so after a failed close the calling test still goes on.
    static void checkWeek()
    {
        OpenAwardsFile();
        SpecialAwardsWeek();
        ASSERT_TRUE(CloseAwardsFile());
    }

    // This writes its lines to Screen.Txt, the file PrintAwardsList also fills. It therefore has
    // to be called before the listing is printed, or it would overwrite the result under test.
    static QStringList leagueHeading()
    {
        OpenScreenTxt();
        PrintLeagueHeading();
        CloseScreenTxt();
        return fileLines("Screen.Txt");
    }
};

TEST_F(AwardsListing, TheListingHasTheHeadingsThenEachAwardOnceInRisingScoreAt79Columns)
{
    checkWeek();
    const QStringList awards = fileLines("Awards.$$$");
    const QString heading = "===================[Male 200 Game if Average is 140 or Less]===================100";
    EXPECT_EQ(awards.count(heading), 2); // once per team
    // Two headings and two award lines: in the file each award stands under its own heading, while
    // the listing prints the shared heading once.
    ASSERT_EQ(awards.size(), 4);

    // Brown's 205 comes before Smith's 210 although Smith's team is checked first in team order,
    // which shows the sorting by score. The heading is 19 + 41 + 19 = 79 characters long without
    // its trailing 100, so left(79) cuts exactly that number off. The average of 139.6 is shown as
    // 139, not rounded up.
    const QStringList expected = leagueHeading()
        + QStringList{"1=Male 2=Female 3=JrMale 4=JrFemale",
                      "<<< Without a book average, some awards will not count until they bowl more than 21 games >>>",
                      "Sex Date Name              Game1 Game2 Game3  Ser. Games Score Average Qualifier ",
                      heading.left(79),
                      "1 03/07 Tom Brown           205   100   100   405    21   205  Cur. 139     205",
                      "1 03/07 John Smith          210   100   100   410    21   210  Cur. 139     210"};
    RetCode = 27; // left by an earlier dialog: the listing sets its own result
    PrintAwardsList();
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(fileLines("Screen.Txt"), expected);
}

TEST_F(AwardsListing, NothingEarnedListsTheHeadingsOnlyAndSays26)
{
    // Taken before the listing runs, since both use Screen.Txt. The three further lines expected
    // below are the sex key, the note on book averages and the column titles; no award heading
    // follows them.
    const QStringList heading = leagueHeading();
    bowl(1, 150);
    bowl(2, 150);
    checkWeek();
    PrintAwardsList();
    EXPECT_EQ(RetCode, 26);
    EXPECT_EQ(fileLines("Screen.Txt").size(), heading.size() + 3);

    QFile::remove(plat::findFile(QDir::currentPath(), "Awards.$$$"));
    // Cleared so that the 26 checked next must come from this call and not from the one before.
    RetCode = 0;
    PrintAwardsList(); // no awards file: nothing listed
    EXPECT_EQ(RetCode, 26);
}

TEST_F(AwardsListing, WhatIsShownFollowsTheRunsResult)
{
    // The result is put into RetCode before the call, as the listing would leave it: 0 for awards
    // listed, 26 for none, 27 for cancelled. The last field is the value IncludeNewsReport must
    // have afterwards.
    struct Case {
        const char* what;
        int16_t result;
        int16_t yearly, include, newsMen;
        QStringList reports;  // "ReportName PrintoutNo"
        bool told, configWritten;
        int16_t includeAfter;
    };
    // With 26 the message appears in each case, but the news report is shown only if it is
    // switched on and has a section. Without a section the switch itself goes to 0. With 27
    // nothing is shown, told or written.
    const Case cases[] = {
        {"nothing, news with a section", 26, 0, 1, 1, {"SpecialAwards 25"}, true, true, 1},
        {"nothing, news without a section", 26, 0, 1, 0, {}, true, true, 0},
        {"nothing, news off", 26, 0, 0, 1, {}, true, true, 0},
        {"listed weekly", 0, 0, 1, 1, {"SpecialAwards2 26"}, false, true, 1},
        {"listed yearly", 0, -1, 1, 1, {"SpecialAwards2 26"}, false, true, 1},
        {"cancelled", 27, 0, 1, 1, {}, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tnxtest::RequestScript requests;
        QStringList shown;
        // The name and number are read at the moment the report is asked for, so it does not
        // matter what the run does to these globals afterwards.
        requests.answer("ShowReport", [&] { shown << ReportName + ' ' + QString::number(PrintoutNo); });
        msgs.forgetShown();
        LeagueConst.IncludeNewsReport = c.include;
        LeagueConst.NewsMen = c.newsMen;
        LeagueConst.NewsTeams = LeagueConst.NewsWomen = 0;
        // Removed so that finding the file again after the call proves that this call wrote it.
        QFile::remove(plat::findFile(QDir::currentPath(), "Constant.Tqk"));
        RetCode = c.result;
        YearlyAwards = c.yearly;
        PrintSpecialAwards();
        EXPECT_EQ(shown, c.reports);
        EXPECT_EQ(msgs.lastTitle() == "No Awards Pending", c.told);
        if (c.told) {
            EXPECT_EQ(msgs.lastPrompt(), "No Awards Pending for this week or category not checked");
        }
        EXPECT_EQ(plat::fileExists(QDir::currentPath(), "Constant.Tqk"), c.configWritten);
        EXPECT_EQ(LeagueConst.IncludeNewsReport, c.includeAfter);
        // Both globals are reset on each path, the cancelled one included, so that neither the
        // result nor the yearly mark reaches the next run.
        EXPECT_EQ(RetCode, 0);
        EXPECT_EQ(YearlyAwards, 0);
        if (!c.reports.isEmpty()) {
            EXPECT_EQ(ReportIsText, -1);
        }
    }
}

TEST_F(AwardsListing, TheSettingsOpenWithThresholdsOffAndAreStoredAsTheBoxesHoldThem)
{
    LeagueConst.MaleHiGameSpecial = 0;
    LeagueConst.FemaleOverAvgSeriesSpecial = 250;
    ShowAwardsAfterInput = 0;
    DataChanged = 0;
    // Opening already changes the league settings: a threshold of 0 becomes 999, which means off,
    // while 250 is kept. The value is changed in LeagueConst itself and not just in the returned
    // copy.
    AwardSettings s = OpenAwardSettings();
    EXPECT_EQ(LeagueConst.MaleHiGameSpecial, 999);
    EXPECT_EQ(s.thresholds[0], 999);
    EXPECT_EQ(s.thresholds[7], 250);
    EXPECT_EQ(s.include[0], 1);
    EXPECT_EQ(s.include[kShowAfterInputBox], 0);

    s.thresholds[1] = 0; // a box left empty
    s.include = {};
    // The box for showing awards after input is held in the same array as the award boxes and
    // counts as one of them, so it alone is enough for AnyAwardIncluded.
    s.include[kShowAfterInputBox] = 1;
    s.yabaTrackGames = 12;
    EXPECT_TRUE(AnyAwardIncluded(s));
    ApplyAwardSettings(s);
    EXPECT_EQ(LeagueConst.MaleHiSeriesSpecial, 999);
    EXPECT_EQ(LeagueConst.IncludeABCAwards, 0);
    EXPECT_EQ(LeagueConst.YabaTrackGames, 12);
    EXPECT_EQ(ShowAwardsAfterInput, 1);
    EXPECT_EQ(DataChanged, -1);
    s.include = {};
    EXPECT_FALSE(AnyAwardIncluded(s));

    // The number at the start of the text is taken and the rest ignored, so " 12x" gives 12 and
    // "99.9" gives 99. 32767 is the largest value accepted; 40000 gives 0 instead of wrapping
    // round.
    const std::pair<const char*, int> texts[] = {
        {"", 0}, {"abc", 0}, {"250", 250}, {" 12x", 12}, {"99.9", 99}, {"32767", 32767}, {"40000", 0}, {"-5", -5}};
    for (const auto& [text, number] : texts)
        EXPECT_EQ(AwardBoxNumber(text), number) << text;
}

TEST(AwardsYear, EveryWeekButTheStartIsCheckedAndTheNewestStaysLoaded)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    const QStringList weeks = tnxtest::LeagueBuilder().weeks(5).build();
    // The copy has the same bytes as week 5, so it would load as well as that week does, yet the
    // yearly list must leave it out, together with the start week at index 0.
    writeFileBytes(QDir::current().filePath("99dec31.tql"), fileBytes(weeks[5]));
    EXPECT_EQ(YearlyAwardWeeks(), weeks.mid(1));

    // Week 3 does not read; week 2 is loaded when the run starts.
    writeFileBytes(QDir::current().filePath(weeks[3]), "not a week\r\n");
    WeekFile = weeks[2];
    LoadWeekFile();
    ASSERT_EQ(RetCode, 0);
    ShowAwardsAfterInput = 0;
    msgs.answer(plat::IDNO); // keep the week that does not read
    OpenAwardsFile();
    EXPECT_TRUE(SpecialAwardsYear(1));
    CloseAwardsFile();
    // The run began with week 2 loaded but ends on the newest week, and does not go back. The
    // unreadable week 3 neither stops it nor asks more than once.
    EXPECT_EQ(WeekFile, weeks[5]);
    EXPECT_EQ(WeekNo, 5);
    EXPECT_EQ(ShowAwardsAfterInput, 1);
    EXPECT_EQ(DataChanged, -1);
    EXPECT_TRUE(DataMenusEnabled());
    EXPECT_EQ(msgs.prompts().filter("Delete this file now?").size(), 1);

    // The save prompt's Cancel runs nothing.
    EnableDataMenus();
    msgs.answer(plat::IDCANCEL);
    // Only the name is changed and nothing is loaded, so WeekNo is still 5. After Cancel both must
    // be as they were: a run that loaded a week would change the number.
    WeekFile = weeks[1];
    EXPECT_FALSE(SpecialAwardsYear(0));
    EXPECT_EQ(WeekFile, weeks[1]);
    EXPECT_EQ(WeekNo, 5);
}

} // namespace
