// The standing sheet's banner and the league heading block.
#include "reports/StandingSheet.h"

#include "SectionText.h"
#include "core/InstallSettings.h"
#include "core/State.h"
#include "support/LeagueBuilder.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

using tnxtest::Blanks;
using tnxtest::Lines;
using tnxtest::Row;
using tnxtest::TextOf;

namespace {

// Checks the standing sheet's heading block, banner line and whole run byte for byte against lines
// laid out by hand. The fixture builds a small league and blanks the global league record; each
// test then fills in what it needs, calls the writer and compares the file it left. The heading
// and banner tests catch the section through TextOf, which opens and closes "Screen.Txt" around
// the writer. The driver tests below reuse this setup, script the comment editor's answer and read
// "Screen.Rtf" as well. League record, report name and return code are globals, so values must be
// set before the writer runs.
class LeagueHeadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Week 4 of the league is dated 10/05/2004.
        tnxtest::LeagueBuilder().teams(4).weeks(4).leagueName(QStringLiteral("Tuesday Night Mixed")).build();
        ClearHeading();
    }
    // Runs before the fixture's members are destroyed, and also after a failed ASSERT, so the
    // report files are closed before the folder object goes.
    void TearDown() override { CloseReportFiles(); }

    // Names and phones as the record holds them: blank-filled to their widths.
    static void ClearHeading()
    {
        ConstantRec& c = LeagueConst;
        // Each field keeps the length it has at that moment; only its characters turn to blanks,
        // which the heading treats as not filled in.
        for (QString* field :
            {&c.SanctionNo, &c.President, &c.VicePres, &c.Secretary, &c.Treasurer, &c.Association, &c.OptOfficer,
                &c.OptOfficerTitle, &c.PresPhone, &c.VicePhone, &c.SecPhone, &c.TreasPhone, &c.OptOfficerPhone})
            field->fill(u' ', field->size());
        c.LeagueName = QStringLiteral("Tuesday Night Mixed").leftJustified(30);
        c.EuroDates = 0;
        // The report's name changes the heading's columns, so a name left by an earlier case would
        // shift the lines of the next.
        ReportName.clear();
    }

    tnxtest::TempLeagueFolder folder;
};

// 44 characters, with the colon in column 25. Adding 28 blanks brings the line to 72, so the 23
// characters of the date fill columns 73 to 95.
const QByteArray kLeague = "    League Name         :Tuesday Night Mixed";
const QByteArray kDate = "Date Bowled: 10/05/2004";

} // namespace

TEST_F(LeagueHeadingTest, DateStaysOnTheLastOpenLineUntilItsColumn)
{
    // `set` changes the blanked record just before printing, `text` is the complete section with
    // its line ends, and `name` tells which case failed.
    struct Case {
        const char* name;
        std::function<void(ConstantRec&)> set;
        QByteArray text;
    };
    const Case cases[] = {
        {"name only: one 95-character line", [](ConstantRec&) {}, Lines({kLeague + Blanks(28) + kDate})},
        {"nothing at all", [](ConstantRec& c) { c.LeagueName.fill(u' '); }, Lines({Blanks(72) + kDate})},
        {"a president's phone ends at column 95, the date takes a line of its own",
            [](ConstantRec& c) {
                c.President = QStringLiteral("John Doe");
                // The trailing blanks are dropped and the number is set to the right in 14
                // columns: six blanks and "555-1234" fill 82 to 95, leaving no room for the date.
                c.PresPhone = QStringLiteral("555-1234      ");
            },
            Lines({kLeague, Row({{5, "President"}, {25, ":John Doe"}, {82, "      555-1234"}}), Blanks(72) + kDate})},
        {"equal secretary and treasurer share one line with the secretary's phone",
            [](ConstantRec& c) {
                c.Secretary = QStringLiteral("Mary Smith");
                // The leading blanks do not make this a different person. One line is printed, and
                // the treasurer's own number 555-0002 appears nowhere.
                c.Treasurer = QStringLiteral("  Mary Smith");
                c.SecPhone = QStringLiteral("555-0001");
                c.TreasPhone = QStringLiteral("555-0002");
            },
            Lines(
                {kLeague, Row({{5, "Secretary/Treasurer :Mary Smith"}, {82, "      555-0001"}}), Blanks(72) + kDate})},
        {"different secretary and treasurer, a name's leading blanks kept",
            [](ConstantRec& c) {
                // The secretary's phone stays blank here, yet 14 blanks are still written at
                // column 82, so the line runs to column 95 like one with a number.
                c.Secretary = QStringLiteral("Mary Smith");
                c.Treasurer = QStringLiteral(" Bob Jones");
                c.TreasPhone = QStringLiteral(" 555-0002");
            },
            Lines({kLeague, Row({{5, "Secretary"}, {25, ":Mary Smith"}, {82, Blanks(14)}}),
                Row({{5, "Treasurer"}, {25, ": Bob Jones"}, {82, "      555-0002"}}), Blanks(72) + kDate})},
        {"an association carries the date on its line",
            [](ConstantRec& c) { c.Association = QStringLiteral("Metro USBC"); },
            Lines({kLeague, Row({{5, "Association"}, {25, ":Metro USBC"}, {73, kDate}})})},
        {"an optional officer pushes the date to a new line",
            [](ConstantRec& c) {
                c.OptOfficerTitle = QStringLiteral("Sergeant At Arms    ");
                c.OptOfficer = QStringLiteral("Al Bundy");
                c.OptOfficerPhone = QStringLiteral("555-9999");
            },
            Lines({kLeague, Row({{5, "Sergeant At Arms    :Al Bundy"}, {82, "      555-9999"}}), Blanks(72) + kDate})},
        {"a sanction number without a league name starts the first line at column 70",
            [](ConstantRec& c) {
                c.LeagueName.fill(u' ');
                // The number is set to the right in ten columns, 86 to 95, after "Sanction Number
                // ". A longer one keeps its last ten characters, as the next case shows:
                // 123456789012 prints as 3456789012.
                c.SanctionNo = QStringLiteral(" 12345         ");
            },
            Lines({Row({{70, "Sanction Number      12345"}}), Blanks(72) + kDate})},
        {"a sanction number ends the league line",
            [](ConstantRec& c) { c.SanctionNo = QStringLiteral("123456789012"); },
            Lines({Row({{1, kLeague}, {70, "Sanction Number 3456789012"}}), Blanks(72) + kDate})},
        {"the league's day-first dates", [](ConstantRec& c) { c.EuroDates = 1; },
            Lines({kLeague + Blanks(28) + "Date Bowled: 05/10/2004"})},
        {"the final averages move phones to 66 and the date to 57",
            [](ConstantRec& c) {
                // This report's lines end at column 79 instead of 95: a phone of 14 from column 66
                // and a date of 23 from column 57 both stop there.
                ReportName = QStringLiteral("Final Average");
                c.VicePres = QStringLiteral("Ann Lee");
                c.VicePhone = QStringLiteral("555-4321");
                c.Association = QStringLiteral("Metro USBC");
            },
            Lines({kLeague, Row({{5, "Vice President"}, {25, ":Ann Lee"}, {66, "      555-4321"}}),
                Row({{5, "Association"}, {25, ":Metro USBC"}, {57, kDate}})})},
    };
    for (const Case& c : cases) {
        ClearHeading();
        c.set(LeagueConst);
        EXPECT_EQ(TextOf(PrintLeagueHeading), c.text) << c.name;
        // Printing the heading also leaves the date in DateText, in the league's own day and month
        // order.
        EXPECT_EQ(DateText, LeagueConst.EuroDates ? "05/10/2004" : "10/05/2004") << c.name;
    }
    // 44 + 28 + 23 = 95 characters, plus CR and LF.
    EXPECT_EQ(Lines({kLeague + Blanks(28) + kDate}).size(), 95 + 2);
}

// The banner names the installation's web address (none by default), the edition and the version.
TEST_F(LeagueHeadingTest, BannerLine)
{
    // Longer than the banner has room for: "Version " and the first six characters fill columns 82
    // to 95, so "6.05.1" is what prints.
    VersionText = QStringLiteral("6.05.12 (2026)");
    // No such file has been written, so the web address falls back to its default and only the
    // leading blank stands before the edition.
    UseInstallationIni(folder.filePath(QStringLiteral("none.ini")));
    EXPECT_EQ(TextOf(PrintBanner), Lines({Row({{1, " "}, {42, "Tenvora (Zenth Edition)"}, {82, "Version 6.05.1"}})}));

    QFile ini(folder.filePath(QStringLiteral("Installation.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Supplier]\nWebAddress=www.tenvora.example\n");
    // Closing flushes the buffered text to disk, so the banner can read it.
    ini.close();
    UseInstallationIni(ini.fileName());
    EXPECT_EQ(TextOf(PrintBanner),
        Lines({Row({{1, " www.tenvora.example"}, {42, "Tenvora (Zenth Edition)"}, {82, "Version 6.05.1"}})}));
    // PrintBanner takes no path, so the chosen ini stays in force between calls; this keeps later
    // tests from reading the one in this test's folder.
    UseInstallationIni(QString());
}

namespace {

class StandingSheetDriverTest : public LeagueHeadingTest {
protected:
    void SetUp() override
    {
        LeagueHeadingTest::SetUp();
        // With 0 the comment editor is asked for before anything is printed; a case below sets 1
        // to go past it.
        LeagueConst.BypassComments = 0;
        LeagueConst.ColorStandings = 0;
        WeekComments = QStringLiteral("Bowling banquet on the 20th.");
    }
};

} // namespace

TEST_F(StandingSheetDriverTest, TheCommentEditorComesFirstAndItsCancelWritesNothing)
{
    tnxtest::RequestScript requests;
    // Plays the user's Cancel: the callback runs in place of the editor and sets the code that
    // PrintStandingSheet must stop on and leave standing.
    requests.answer("ShowCommentEditor", [] { RetCode = 27; });
    PrintStandingSheet();
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(requests.shown(), QStringList {"ShowCommentEditor"});
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("Screen.Rtf")));
}

TEST_F(StandingSheetDriverTest, TheBannerOpensTheDocumentInTheColourChosenInTheEditor)
{
    struct Case {
        bool bypass;
        int colourChosen;
        QByteArray banner;
        QByteArray heading;
    };
    const Case cases[] = {
        {false, 1, "\\f2\\fs20\\cf1\\b  ", "\\par \\plain\\f2\\fs20\\cf2\\b "},
        {false, 0, "\\f2\\fs20\\cf0\\b  ", "\\par \\plain\\f2\\fs20\\cf0\\b "},
        {true, 0, "\\f2\\fs20\\cf0\\b  ", "\\par \\plain\\f2\\fs20\\cf0\\b "},
    };
    for (const Case& c : cases) {
        LeagueConst.BypassComments = c.bypass ? 1 : 0;
        // Set back before each run, so a coloured banner can only come from the editor's callback.
        // It also shows that the colour must be read after the editor returns, not before.
        LeagueConst.ColorStandings = 0;
        tnxtest::RequestScript requests;
        requests.answer("ShowCommentEditor", [&] { LeagueConst.ColorStandings = static_cast<int16_t>(c.colourChosen); });
        PrintStandingSheet();
        EXPECT_EQ(RetCode, 0);
        EXPECT_EQ(requests.shown().size(), c.bypass ? 0 : 1);
        const QByteArray rtf = tnxtest::ReadBufferFile("Screen.Rtf");
        const QByteArray head = QByteArray(kScreenRtfHeader) + "\r\n";
        // An ASSERT, because the offsets below are counted from the end of this header.
        ASSERT_TRUE(rtf.startsWith(head + c.banner)) << rtf.left(300).constData();
        // The banner is one line, so the first CR LF after the header ends it and the league
        // heading starts two bytes further on.
        const qsizetype bannerEnd = rtf.indexOf("\r\n", head.size());
        EXPECT_EQ(rtf.mid(bannerEnd + 2, c.heading.size()), c.heading);
        // The comments are the last section, and the closing brace ends the RTF document, so a run
        // that stopped early would fail here.
        EXPECT_TRUE(rtf.endsWith("Bowling banquet on the 20th.\r\n\\par \r\n\\par }\r\n"));
        // The text file holds the last section only: the comments.
        EXPECT_EQ(tnxtest::ReadBufferFile("Screen.Txt"), "Bowling banquet on the 20th.\r\n\r\n");
    }
}
