// The league financial sheet as data: the arithmetic of RecalcFinance against hand-worked cases,
// the two modes, the boxes rewritten when left, "Finance.Tqk" against a hand-written file, and the
// text of the two printouts.
#include "core/State.h"
#include "finance/FinanceSheet.h"
#include "platform/Files.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using plat::Currency;

namespace {

// Amounts are parsed from text and not from a float literal, so an expected value such as 0.335 is
// held as that exact decimal and can be compared with == against the sheet's Currency fields.
Currency money(const char* text)
{
    return Currency::fromText(QString::fromLatin1(text));
}

// Builds a sheet from the defaults plus the given boxes. Boxes not named keep their default text,
// and nothing is worked out yet: the caller must run RecalcFinance before looking at a total.
FinanceSheet sheetOf(std::initializer_list<std::pair<int, const char*>> boxes, bool lumpSum = false)
{
    FinanceSheet s = DefaultFinanceSheet();
    // The mode goes first, since a switch puts boxes of the other mode to 0; done after the loop
    // it could wipe an amount the case has just given.
    SetFinanceMode(s, lumpSum);
    for (const auto& [box, text] : boxes)
        s.Text1[static_cast<size_t>(box)] = QString::fromLatin1(text);
    return s;
}

} // namespace

// ---- RecalcFinance ----

TEST(FinanceRecalc, HandWorkedSheetsToTheCentAndExpendituresAlwaysEqualIncome)
{
    // One sheet and its expected results. fees and lineageExp are compared as the text in the box,
    // the others as Currency, so a case can tell a rounded display from the value behind it.
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, const char*>> boxes;
        bool lumpSum;
        int64_t bowlerWeeks;
        const char* weekly;
        const char* fees;        // box 11 as shown
        const char* lineageExp;  // box 21
        const char* income;
        const char* total;       // boxes 21 to 26 and 55 to 64
        const char* unspent;
    };
    // The first case by hand: 2 x 4 x 10 is 80 bowler-weeks; 80 x 9.50 is 760 income; lineage
    // takes 720 and the secretary 40, so nothing is left. In "every cent placed", 555 of fees and
    // 44.50 from the sponsor make 599.50, which 0.10 + 0.20 + 599.20 in prizes uses up. With 2.5
    // teams of 3, the 7.5 bowlers become 8; rounding the teams first would give 6.
    const Case cases[] = {
        {"2 teams of 4 over 10 weeks, lineage and secretary by week",
         {{kFinTeams, "2"}, {kFinBowlers, "4"}, {kFinWeeks, "10"}, {kFinLineage, "9.00"}, {kFinSecretary, "0.50"}},
         false, 80, "9.50", "760.00", "720.00", "760", "760", "0"},
        // 34800 bowler-weeks: beyond a 16-bit count, which lost the whole income.
        {"58 teams of 15 over 40 weeks at 10.00",
         {{kFinTeams, "58"}, {kFinBowlers, "15"}, {kFinWeeks, "40"}, {kFinLineage, "10"}},
         false, 34800, "10", "348000.00", "348000.00", "348000", "348000", "0"},
        // 3 x 0.335 is 1.005 exactly, shown 1.01; a float product lies below and showed 1.00.
        {"a third of a cent and a half",
         {{kFinTeams, "1"}, {kFinBowlers, "3"}, {kFinWeeks, "1"}, {kFinLineage, "0.335"}},
         false, 3, "0.335", "1.01", "1.01", "1.01", "1.01", "0"},
        // Income 800 (lump fee 5 and lineage 3 over 100 bowler-weeks); spent 300 lineage, 100 misc;
        // prizes 250 + 200 and place money 100: 150 more than there is.
        {"lump sum, prizes beyond the money",
         {{kFinTeams, "1"}, {kFinBowlers, "10"}, {kFinWeeks, "10"}, {kFinLineage, "3"}, {kFinLumpFee, "5"},
          {kFinExpMisc + 4, "100"}, {kFinPrizeLeft, "250"}, {kFinPrizeRight, "200"}, {kFinLumpPlace, "100"}},
         true, 100, "8", "800.00", "300.00", "800", "400", "-150"},
        {"lump sum, every cent placed",
         {{kFinTeams, "1"}, {kFinBowlers, "10"}, {kFinWeeks, "10"}, {kFinLumpFee, "5.55"}, {kFinSponsor, "44.50"},
          {kFinPrizeLeft, "0.10"}, {kFinPrizeLeft + 1, "0.20"}, {kFinLumpPlace, "599.20"}},
         true, 100, "5.55", "555.00", "0", "599.50", "0", "0"},
        // Fractions of a bowler: each product to the nearest whole number, halves to even.
        {"2.5 teams of 3 over 1 week; text that is no number counts 0",
         {{kFinTeams, "2.5"}, {kFinBowlers, "3"}, {kFinWeeks, "1"}, {kFinLineage, "1"}, {kFinEntryFee, "abc"}},
         false, 8, "1", "8.00", "8.00", "8", "8", "0"},
        {"weeks 0: nothing to work out",
         {{kFinTeams, "2"}, {kFinBowlers, "4"}, {kFinWeeks, "0"}, {kFinLineage, "9"}},
         false, 0, "9", ".00", ".00", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh sheet, so no box or total carries over from the case before.
        FinanceSheet s = sheetOf(c.boxes, c.lumpSum);
        RecalcFinance(s);
        EXPECT_EQ(s.BowlerWeeks, c.bowlerWeeks);
        // The weekly amount stays unrounded: 0.335 is expected here although the fees made from it
        // are shown to the cent.
        EXPECT_EQ(s.Weekly, money(c.weekly));
        EXPECT_EQ(s.Text1[kFinBowlingFees], QString::fromLatin1(c.fees));
        EXPECT_EQ(s.Text1[kFinExpLineage], QString::fromLatin1(c.lineageExp));
        // Income adds up the amounts after rounding to the cent. Three bowler-weeks at 0.335 give
        // 1.01 here and not 1.005, so the total agrees with the boxes on screen.
        EXPECT_EQ(s.Income, money(c.income));
        EXPECT_EQ(s.Total, money(c.total));
        EXPECT_EQ(s.Unspent, money(c.unspent));
        // These three hold for each case whatever its figures. Available is what is left before
        // prizes, and Unspent is that less the prize fund: in the overspent lump-sum case 800 -
        // 400 leaves 400, and 400 - 550 gives -150. Expenditures still equals Income there, so it
        // cannot be used to detect overspending.
        EXPECT_EQ(s.Available, s.Income - s.Total);
        EXPECT_EQ(s.PrizeFundTotal, s.value(kFinLumpPlace) + s.IndTeam);
        EXPECT_EQ(s.Expenditures, s.Income);
    }
}

TEST(FinanceRecalc, TiedExpendituresSecretaryOfTheFirstCaseAndTheSponsorFeeOfTheLeague)
{
    // LeagueConst is shared by the whole program. Clearing the sponsor total first makes sure the
    // 250.25 found at the end was put there by RecalcFinance.
    LeagueConst.SponsorTotal = 0;
    FinanceSheet s = sheetOf({{kFinTeams, "2"}, {kFinBowlers, "4"}, {kFinWeeks, "10"}, {kFinLineage, "9.00"},
                              {kFinSecretary, "0.50"}, {kFinSponsor, "250.25"}, {kFinPrizeLeft + 3, "15"},
                              {kFinPrizeRight + 3, "15"}, {kFinExpMisc + 9, "60.5"}});
    RecalcFinance(s);
    // 80 bowler-weeks x 0.50. The expenditure was never entered; it follows from the per-person
    // amount.
    EXPECT_EQ(s.Text1[kFinExpLineage + 1], "40.00");
    EXPECT_EQ(s.Text1[kFinExpLineage + 2], "0") << "a per-person amount of 0 leaves its expenditure alone";
    // 80 x 9.50 is 760, and the sponsor's 250.25 comes on top.
    EXPECT_EQ(s.Income, money("1010.25"));
    // The left and the right prize column are added together, 15 + 15.
    EXPECT_EQ(s.IndTeam, money("30"));
    EXPECT_EQ(s.MiscTotal, money("60.5"));
    // 720 lineage + 40 secretary + 60.50 misc. Prizes are not part of this total; they come off
    // afterwards: 1010.25 - 820.50 - 30 leaves the 159.75 below.
    EXPECT_EQ(s.Total, money("820.50"));
    EXPECT_EQ(s.Unspent, money("159.75"));
    EXPECT_FLOAT_EQ(LeagueConst.SponsorTotal, 250.25f);
}

// ---- Modes and tab order ----

TEST(FinanceModes, LumpSumZeroesAndHidesItsBoxesAndCountsTheLumpFeeAndByWeekZeroesTheLumpBoxes)
{
    // All per-person boxes start with an amount, so that a switch of mode has something to clear:
    // 2 + five times 1 + 0.25 is 7.25 a week, over 40 bowler-weeks.
    FinanceSheet s = sheetOf({{kFinTeams, "1"}, {kFinBowlers, "4"}, {kFinWeeks, "10"}, {kFinLineage, "2"},
                              {kFinSecretary, "1"}, {kFinTreasurer, "1"}, {kFinTrophies, "1"}, {kFinPrizeFund, "1"},
                              {kFinPlaceMoney, "1"}, {kFinPersonMisc, "0.25"}});
    RecalcFinance(s);
    EXPECT_EQ(s.Weekly, money("7.25"));
    EXPECT_EQ(s.Text1[kFinExpPrizeFund], "40.00");

    // The same sheet is switched, not a new one, because the point is what happens to amounts
    // already entered.
    SetFinanceMode(s, true);
    s.Text1[kFinLumpFee] = QStringLiteral("3");
    s.Text1[kFinLumpPlace] = QStringLiteral("12");
    RecalcFinance(s);
    // Text and visibility are checked together: a box that was hidden but kept its amount would
    // still count in the totals, with nothing on screen to explain it.
    for (int box : {3, 4, 5, 6, 7, 25, 26}) {
        EXPECT_EQ(s.Text1[static_cast<size_t>(box)], "0") << box;
        EXPECT_FALSE(FinanceBoxShown(s, box)) << box;
    }
    EXPECT_TRUE(FinanceBoxShown(s, kFinLumpFee));
    EXPECT_TRUE(FinanceBoxShown(s, kFinLumpPlace));
    // 2 + 0.25 + 3; over 40 bowler-weeks that makes the 210.00 below.
    EXPECT_EQ(s.Weekly, money("5.25")) << "lineage, misc and the lump-sum fee";
    EXPECT_EQ(s.Text1[kFinBowlingFees], "210.00");

    // Back to by week: the lump-sum boxes do not linger in the totals.
    SetFinanceMode(s, false);
    // The totals still hold the lump-sum figures until they are worked out again, so the
    // recalculation has to follow the switch.
    RecalcFinance(s);
    EXPECT_EQ(s.Text1[kFinLumpFee], "0");
    EXPECT_EQ(s.Text1[kFinLumpPlace], "0");
    EXPECT_FALSE(FinanceBoxShown(s, kFinLumpFee));
    EXPECT_TRUE(FinanceBoxShown(s, kFinSecretary));
    // Lineage 2 and misc 0.25. The secretary box is shown again, but the amounts cleared by the
    // lump-sum mode do not come back; the user has to enter them anew.
    EXPECT_EQ(s.Weekly, money("2.25"));
    // The place money of 12 was the whole prize fund, so with its box cleared the fund is 0.
    EXPECT_EQ(s.PrizeFundTotal, Currency());
}

TEST(FinanceModes, APerPersonMiscItemCopiesItsTitleToItsExpenditureWhichLeavesTheTabOrder)
{
    // The second per-person misc item at 1.5 over 80 bowler-weeks gives the 120.00 expected in the
    // second misc expenditure.
    FinanceSheet s = sheetOf({{kFinTeams, "2"}, {kFinBowlers, "4"}, {kFinWeeks, "10"}, {kFinPersonMisc + 1, "1.5"},
                              {kFinLineage, "9"}});
    // A per-person item and its expenditure have separate titles, 8 apart in Text2: title 1
    // belongs with title 9, title 0 with title 8.
    s.Text2[1] = QStringLiteral("Banquet");
    // Text put in the tied title by hand must not survive the recalculation, otherwise the two
    // places would name the same item differently.
    s.Text2[9] = QStringLiteral("typed over");
    RecalcFinance(s);
    EXPECT_EQ(s.Text1[kFinExpMisc + 1], "120.00");
    EXPECT_EQ(s.Text2[9], "Banquet");
    // A tied title or amount is overwritten at each recalculation, so the tab key skips it. The
    // lineage expenditure is tied in the same way by the lineage of 9, and the bowling fees are a
    // computed result.
    EXPECT_FALSE(FinanceTitleInTabOrder(s, 9));
    EXPECT_FALSE(FinanceBoxInTabOrder(s, kFinExpMisc + 1));
    EXPECT_FALSE(FinanceBoxInTabOrder(s, kFinExpLineage));
    EXPECT_FALSE(FinanceBoxInTabOrder(s, kFinBowlingFees));
    // Untied: the user's own expenditures.
    EXPECT_EQ(s.Text2[8], "These 3 items are ");
    // The first misc item has no per-person amount, so its expenditure keeps the default title and
    // stays open for entry. The same goes for the secretary's expenditure, as no secretary fee was
    // given.
    EXPECT_TRUE(FinanceTitleInTabOrder(s, 8));
    EXPECT_TRUE(FinanceBoxInTabOrder(s, kFinExpMisc));
    EXPECT_TRUE(FinanceBoxInTabOrder(s, kFinExpLineage + 1));
    EXPECT_TRUE(FinanceBoxInTabOrder(s, kFinExpMisc + 3));
}

TEST(FinanceModes, ABoxLeftIsRewrittenAsAnAmountOrZeroAndTheCountsKeepTheirText)
{
    // Amount boxes are normalised: zero and unreadable text both become a plain "0", a blank
    // inside a number is skipped, and a half cent rounds up, 12.345 to 12.35. Team, bowler, week
    // and year boxes come back exactly as typed, even when empty.
    const struct {
        int box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {kFinLineage, "9", "9.00"},        {kFinLineage, "0.00", "0"},        {kFinLineage, "abc", "0"},
        {kFinLumpFee, "12.345", "12.35"},  {kFinPrizeLeft, "-5", "-5.00"},    {kFinExpMisc + 9, "1 000", "1000.00"},
        {kFinLumpPlace, ".5", ".50"},      {kFinTeams, "1,000", "1,000"},     {kFinWeeks, "0", "0"},
        {kFinFromYear, "2025", "2025"},    {kFinBowlers, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FinanceLeftBoxText(c.box, QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown))
            << c.box << " " << c.typed;
}

// ---- "Finance.Tqk" ----

TEST(FinanceFile, AHandWrittenFileReadsIntoTheBoxesAndIsWrittenBackByteForByte)
{
    const QByteArray bytes = fileBytes(QStringLiteral(TNX_FIXTURES_DIR "/finance/Finance.Tqk"));
    // Checked before anything is read: a fixture that had lost its CR LF line ends or a line would
    // otherwise fail further down in ways that point at the reader.
    ASSERT_EQ(bytes.count("\r\n"), kFinanceFileLines);
    FinanceSheet s = DefaultFinanceSheet();
    ReadFinanceBytes(s, bytes);
    EXPECT_EQ(s.Text1[kFinFromYear], "2025");
    EXPECT_EQ(s.Text1[kFinSecretary], ".50");
    EXPECT_EQ(s.Text1[kFinEntryFee], "1,000") << "a whole line is one box";
    EXPECT_EQ(s.Text1[kFinTickets], "0");
    EXPECT_EQ(s.Text1[kFinIncomeMisc], "120.00");
    EXPECT_EQ(s.Text1[kFinTeams], "6");
    EXPECT_EQ(s.Text1[kFinBowlers], "4");
    EXPECT_EQ(s.Text1[kFinWeeks], "7");
    EXPECT_EQ(s.Text2[0], "Shirts");
    EXPECT_EQ(s.Text2[3], "Raffle");
    EXPECT_EQ(s.Text2[18], "High Average Men");
    EXPECT_EQ(s.Text2[25], "");
    EXPECT_EQ(s.Text2[32], "High Average Women");
    // Compared in memory first, then again through the disk below, so a failure shows whether the
    // formatting or the file access is at fault.
    EXPECT_EQ(FinanceFileBytes(s), bytes);

    // WriteFinanceFile takes no path, so the temporary league folder has to exist before the call
    // for the file to land there.
    tnxtest::TempLeagueFolder folder;
    ASSERT_TRUE(WriteFinanceFile(s));
    EXPECT_EQ(fileBytes(folder.filePath("Finance.Tqk")), bytes);
    // A fresh sheet, so that equal boxes can come from nothing but the file.
    FinanceSheet again = DefaultFinanceSheet();
    ASSERT_TRUE(ReadFinanceFile(again));
    EXPECT_EQ(again.Text1, s.Text1);
    EXPECT_EQ(again.Text2, s.Text2);
}

TEST(FinanceFile, ZeroOrTextLinesReadZeroAndAShortFileLeavesTheRestAsItWas)
{
    FinanceSheet s = DefaultFinanceSheet();
    // The count of weeks stands further down the file than the five lines supplied, so this 33
    // shows that the reader does not reset boxes it never reaches.
    s.Text1[kFinWeeks] = QStringLiteral("33");
    // The last line ends in LF without CR and is still taken. "0.00" and "abc" both become "0",
    // while "1,5" is kept as it stands.
    ReadFinanceBytes(s, QByteArray("2030\r\n2031\r\n0.00\r\nabc\r\n1,5\n"));
    EXPECT_EQ(s.Text1[kFinFromYear], "2030");
    EXPECT_EQ(s.Text1[kFinLineage], "0");
    EXPECT_EQ(s.Text1[kFinSecretary], "0");
    EXPECT_EQ(s.Text1[kFinTreasurer], "1,5");
    EXPECT_EQ(s.Text1[kFinTrophies], "0");
    EXPECT_EQ(s.Text1[kFinWeeks], "33");
    EXPECT_EQ(s.Text2[0], "These 3 Misc. items are ");

    // The folder holds no finance file yet: reading reports that with false.
    tnxtest::TempLeagueFolder folder;
    FinanceSheet none = DefaultFinanceSheet();
    EXPECT_FALSE(ReadFinanceFile(none));
}

TEST(FinanceFile, AFailedWriteIsToldAndLeavesWhatStandsThere)
{
    tnxtest::TempLeagueFolder folder;
    // A folder where the file should be: no rename can put a file over it.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Finance.Tqk")));
    // Catches the message box, so the failure can be read back here instead of waiting for a
    // click.
    tnxtest::MessageScript msgs;
    EXPECT_FALSE(WriteFinanceFile(DefaultFinanceSheet()));
    ASSERT_EQ(msgs.prompts().size(), 1);
    EXPECT_TRUE(msgs.prompts()[0].startsWith("Finance.Tqk could not be saved")) << msgs.prompts()[0].toStdString();
    EXPECT_TRUE(QFileInfo(folder.filePath("Finance.Tqk")).isDir());
    // No plain file may remain: a temporary file written before the failed replacement must have
    // been removed as well.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// ---- The printouts ----

namespace {

// Runs of blanks are written as counts, which keeps the column positions in the expected lines
// readable and exact.
QString sp(int n)
{
    return QString(n, u' ');
}

const QString kRule(79, u'=');

// A league of 2 teams with its officers; the printouts are caught at ShowReport.
class FinancePrintouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(4)
            .teamName(1, QStringLiteral("Alley Cats"))
            .teamName(2, QStringLiteral("Pin Pals"))
            .configure([](ConstantRec& c) {
                // Names are padded to a fixed width, as the printout relies on it: "Sam Secretary"
                // is 13 characters, so 12 blanks of its 25 show up in the expected line before the
                // phone number.
                c.LeagueName = QStringLiteral("Tuesday Mixers").leftJustified(30);
                c.Secretary = QStringLiteral("Sam Secretary").leftJustified(25);
                c.SecPhone = QStringLiteral("(555) 765-4321");
                c.Treasurer = QStringLiteral("Tia Treasurer").leftJustified(25);
                // An area code left unfilled. The printout puts six blanks in place of "(___) ",
                // so the number still lines up with the secretary's.
                c.TreasPhone = QStringLiteral("(___) 555-1234");
                // One point a game over two games and one for the series: 3 points a night for
                // each pair of teams, used by the point fund below.
                c.GamePoints = 1;
                c.GamesPerSession = 2;
                c.SeriesPoints = 1;
            })
            .build();
        // The report is read at the moment its display is requested, when Screen.Txt has been
        // written, and no window opens.
        requests.answer(QStringLiteral("ShowReport"), [this] {
            const QByteArray text = fileBytes(folder.filePath(QStringLiteral("Screen.Txt")));
            // Splitting after the final CR LF leaves one empty piece at the end. One such piece is
            // dropped; blank lines that belong to the report stay in the comparison.
            shown = QString::fromLatin1(text).split(QStringLiteral("\r\n"));
            if (!shown.isEmpty() && shown.last().isEmpty())
                shown.removeLast();
            // Copied here so that the checks see the values as they stood when the report was
            // shown.
            kind = PrintoutNo;
            name = ReportName;
        });
    }

    // Prints the sheet after a cancelled dialog left RetCode 27.
    void print(FinanceSheet s, void (*printout)(const FinanceSheet&))
    {
        // The sheet comes by value, so the recalculation leaves the caller's sheet alone and a
        // test can print it a second time.
        RecalcFinance(s);
        RetCode = 27;
        // A test may print more than once, so the check is for one request more than before, not
        // for one in all.
        const qsizetype before = requests.shown().size();
        printout(s);
        ASSERT_EQ(requests.shown().size(), before + 1);
        EXPECT_EQ(requests.shown().last(), "ShowReport");
        EXPECT_EQ(ReportIsText, -1);
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::RequestScript requests;
    // Lines of the latest printout; each ShowReport replaces them.
    QStringList shown;
    int kind = 0;
    QString name;
};

} // namespace

TEST_F(FinancePrintouts, ByWeekWithoutOtherIncomeTrophiesSpentWithoutAFeeAndAPrizeOnTheRightOnly)
{
    // Income is 80 x 9.50 = 760. Expenses are 720 + 40 + 250 + 100 + 50 = 1,160, which leaves
    // -400.00 before any prize.
    FinanceSheet s = sheetOf({{kFinFromYear, "2025"}, {kFinToYear, "2026"}, {kFinTeams, "2"}, {kFinBowlers, "4"},
                              {kFinWeeks, "10"}, {kFinLineage, "9.00"}, {kFinSecretary, ".50"},
                              {kFinExpLineage + 3, "250"}, {kFinExpMisc, "100"}, {kFinExpMisc + 1, "50"},
                              {kFinPrizeRight, "25"}, {kFinPrizeLeft + 1, "15"}});
    s.Text2[8] = QStringLiteral("Banquet");
    s.Text2[9] = QStringLiteral("Bowling balls");
    // Prize titles run from 18 for the left column and from 32 for the right; equal offsets share
    // a printed row. The first row has an amount on the right alone and prints .00 on the left,
    // while the second has nothing on the right and ends after its left half.
    s.Text2[18] = QStringLiteral("High Game Men");
    s.Text2[32] = QStringLiteral("High Game Women");
    s.Text2[19] = QStringLiteral("High Series Men");
    print(s, PrintFinanceSheet);
    EXPECT_EQ(kind, 10);
    EXPECT_EQ(name, "PrintFinance");
    // The whole report is compared line by line, so a line that should be left out, such as a
    // treasurer fee of 0, fails the test just as a missing one does.
    const QStringList expected = {
        "",
        "",
        sp(24) + "2025 - 2026 Financial Sheet",
        kRule,
        "    League Name" + sp(19) + ":Tuesday Mixers",
        "    League Secretary" + sp(14) + ":Sam Secretary" + sp(12) + sp(5) + "(555) 765-4321",
        "    League Treasurer" + sp(14) + ":Tia Treasurer" + sp(12) + sp(11) + "555-1234",
        kRule,
        "Per Person Per Week",
        "Lineage:               9.00",
        "Secretary:              .50",
        "Prize Fund:             .00",
        "Place Money:            .00",
        "Trophies:               .00",
        sp(14) + "Total    9.50",
        sp(24) + "Total Seasons Projected Income",
        "1. Bowling fees 8 Members @ 9.50 X 10 Weeks" + sp(26) + "   760.00",
        "",
        "The figures shown can only be achieved if: All Weekly fees are paid in full",
        kRule,
        "Yearly Expences:",
        "Lineage Fees 8 Members @ 9 X 10 Weeks" + sp(32) + "   720.00",
        "",
        "Secretary Fees Amt$ .50 X 8 Bowlers X 10  Weeks" + sp(7) + "Total" + sp(10) + "    40.00",
        "Trophies       " + sp(54) + "   250.00",
        "Banquet" + sp(62) + "   100.00",
        "Bowling balls" + sp(56) + "    50.00",
        sp(39) + "Total Expenses" + sp(16) + " 1,160.00",
        kRule,
        sp(34) + "Available After Expenses" + sp(11) + "  -400.00",
        kRule,
        "League Prize Fund",
        "",
        "1. Individual & Team Prizes",
        "",
        "  High Game Men" + sp(15) + "     .00 | High Game Women" + sp(13) + "   25.00",
        "  High Series Men" + sp(13) + "   15.00",
        "  Total Individual & Team Prizes" + sp(3) + "   40.00",
        "",
        kRule,
        sp(52) + "Total Prize Fund" + " " + "    40.00",
        sp(56) + "Total Income" + " " + "   760.00",
        "    Total Expenses:" + sp(4) + " 1,160.00",
        "    Total Prize Fund:" + sp(2) + "  -400.00",
    };
    EXPECT_EQ(shown, expected);
}

TEST_F(FinancePrintouts, OtherIncomeWithItsTotalsAndThePointFundPerPossibleWin)
{
    NumTeams = 12;
    // 12 x 3 x 30 is 1,080 bowler-weeks; at .50 that is 540.00, and with 620.50 of other income
    // the overall total is 1,160.50.
    FinanceSheet s = sheetOf({{kFinTeams, "12"}, {kFinBowlers, "3"}, {kFinWeeks, "30"}, {kFinPrizeFund, ".50"},
                              {kFinSponsor, "500"}, {kFinIncomeMisc, "120.5"}});
    s.Text2[3] = QStringLiteral("Raffle");
    print(s, PrintFinanceSheet);
    // Returns count lines starting at the given one. When it is absent the result names it, so the
    // failure says what was looked for instead of comparing lines from a wrong place.
    const auto from = [this](const QString& first, int count) {
        const qsizetype at = shown.indexOf(first);
        return at < 0 ? QStringList{"<no " + first + ">"} : shown.mid(at, count);
    };
    EXPECT_EQ(from("2. Other Income Sources: ", 5),
              (QStringList{"2. Other Income Sources: ", "    Sponsor Fees   " + sp(11) + "  500.00",
                           "    Raffle" + sp(20) + "  120.50", sp(17) + "Total Other" + " " + "   620.50",
                           sp(53) + " Overall Total" + sp(2) + " 1,160.50"}));
    // (1 x 2 + 1) points a night x 6 pairs x 30 weeks.
    const QString point = "Point/Prize Money Amt$ .50 X 36 Bowlers X 30  Weeks";
    // 3 x 6 x 30 is 540 possible wins, which share 540.00, so 1 per point. value(1) gives an empty
    // string if the first line was not found, where indexing would run past the list.
    EXPECT_EQ(from(point + sp(3) + "Total" + sp(10) + "   540.00", 2).value(1),
              sp(18) + "540 Possible wins =  1  Per Point");
    EXPECT_TRUE(shown.contains(sp(52) + "Total Prize Fund" + " " + "   540.00"));

    // No points configured: the line still prints, 0 per point.
    LeagueConst.GamePoints = 0;
    // With both point values 0 there are no possible wins to divide the fund by; the count is left
    // blank and the amount per point is 0.
    LeagueConst.SeriesPoints = 0;
    print(s, PrintFinanceSheet);
    EXPECT_TRUE(shown.contains(sp(19) + "Possible wins =  0  Per Point")) << shown.join('\n').toStdString();
}

TEST_F(FinancePrintouts, LumpSumEndsWithTheFundsAccountedFor)
{
    // 100 bowler-weeks x (3 + 5) is 800 income; 300 lineage and 100 for the shirts are expenses;
    // 250 + 200 + 100 is the prize fund of 550.
    FinanceSheet s = sheetOf({{kFinTeams, "1"}, {kFinBowlers, "10"}, {kFinWeeks, "10"}, {kFinLineage, "3"},
                              {kFinLumpFee, "5"}, {kFinExpMisc + 4, "100"}, {kFinPrizeLeft, "250"},
                              {kFinPrizeRight, "200"}, {kFinLumpPlace, "100"}},
                             true);
    // Title 12 belongs to the fifth misc expenditure, the one given 100 above.
    s.Text2[12] = QStringLiteral("Shirts");
    print(s, PrintFinanceSheet);
    // The lump-sum mode prints its single fee in place of the separate secretary, prize fund and
    // similar lines.
    EXPECT_TRUE(shown.contains("Bowler Fee:            5.00"));
    EXPECT_FALSE(shown.contains("Secretary:              .00"));
    const qsizetype place = shown.indexOf("2. Place Money" + sp(20) + "   100.00");
    // Stops here when the line is missing, since taking the tail from position -1 would compare
    // the wrong lines.
    ASSERT_GE(place, 0) << shown.join('\n').toStdString();
    const QStringList tail = {
        "2. Place Money" + sp(20) + "   100.00",
        "",
        "Total Prize Fund" + sp(18) + "   550.00",
        kRule,
        sp(35) + "Summary",
        sp(56) + "Total Income" + " " + "   800.00",
        "    Total Expenses:" + sp(4) + "   400.00",
        "    Total Prize Fund:" + sp(2) + "   550.00",
        sp(23) + "---------",
        sp(23) + "  $800.00",
        kRule,
        sp(34) + "Total League funds accounted for:" + sp(2) + "  $800.00",
    };
    // No count is given, so anything printed after the last expected line fails too.
    EXPECT_EQ(shown.mid(place), tail);
}

TEST_F(FinancePrintouts, TheWeeklyMoneySheetHasTheCellsOnTheLineBelowEachTeamName)
{
    // 8 bowlers x 9.50 is the 76.00 printed under the amount due.
    FinanceSheet s = sheetOf({{kFinTeams, "2"}, {kFinBowlers, "4"}, {kFinWeeks, "10"}, {kFinLineage, "9"},
                              {kFinSecretary, ".5"}});
    print(s, PrintWeeklyMoneySheet);
    EXPECT_EQ(kind, 13);
    EXPECT_EQ(name, "PrintWeeklySheet");
    const QString under(79, u'_');
    const QString cells = sp(24) + "|          |          |          |          |         |";
    // Team names are padded to 30 characters, and those trailing blanks count in the comparison:
    // 10 letters + 20 blanks, then 8 + 22. The cells sit on their own line, so they need not
    // follow the name's width.
    const QStringList expected = {
        sp(29) + "League Weekly Money Sheet",
        under,
        sp(26) + "Amt Due" + sp(5) + "Amt Pd." + sp(5) + "Amt +" + sp(5) + "Amt -" + sp(5) + "Total Pd",
        "Team #" + sp(21) + "76.00",
        under,
        "1  Alley Cats" + sp(20),
        cells,
        under,
        "2  Pin Pals" + sp(22),
        cells,
        under,
        "",
        sp(49) + "Total paid" + sp(10) + "_________",
        "",
        sp(49) + "Expences (lineage)" + sp(2) + "_________",
        "",
        sp(49) + "Total to be banked" + sp(2) + "_________",
    };
    EXPECT_EQ(shown, expected);
}
