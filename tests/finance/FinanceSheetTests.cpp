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

Currency money(const char* text)
{
    return Currency::fromText(QString::fromLatin1(text));
}

FinanceSheet sheetOf(std::initializer_list<std::pair<int, const char*>> boxes, bool lumpSum = false)
{
    FinanceSheet s = DefaultFinanceSheet();
    SetFinanceMode(s, lumpSum);
    for (const auto& [box, text] : boxes)
        s.Text1[static_cast<size_t>(box)] = QString::fromLatin1(text);
    return s;
}

} // namespace

// ---- RecalcFinance ----

TEST(FinanceRecalc, HandWorkedSheetsToTheCentAndExpendituresAlwaysEqualIncome)
{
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
        FinanceSheet s = sheetOf(c.boxes, c.lumpSum);
        RecalcFinance(s);
        EXPECT_EQ(s.BowlerWeeks, c.bowlerWeeks);
        EXPECT_EQ(s.Weekly, money(c.weekly));
        EXPECT_EQ(s.Text1[kFinBowlingFees], QString::fromLatin1(c.fees));
        EXPECT_EQ(s.Text1[kFinExpLineage], QString::fromLatin1(c.lineageExp));
        EXPECT_EQ(s.Income, money(c.income));
        EXPECT_EQ(s.Total, money(c.total));
        EXPECT_EQ(s.Unspent, money(c.unspent));
        EXPECT_EQ(s.Available, s.Income - s.Total);
        EXPECT_EQ(s.PrizeFundTotal, s.value(kFinLumpPlace) + s.IndTeam);
        EXPECT_EQ(s.Expenditures, s.Income);
    }
}

TEST(FinanceRecalc, TiedExpendituresSecretaryOfTheFirstCaseAndTheSponsorFeeOfTheLeague)
{
    LeagueConst.SponsorTotal = 0;
    FinanceSheet s = sheetOf({{kFinTeams, "2"}, {kFinBowlers, "4"}, {kFinWeeks, "10"}, {kFinLineage, "9.00"},
                              {kFinSecretary, "0.50"}, {kFinSponsor, "250.25"}, {kFinPrizeLeft + 3, "15"},
                              {kFinPrizeRight + 3, "15"}, {kFinExpMisc + 9, "60.5"}});
    RecalcFinance(s);
    EXPECT_EQ(s.Text1[kFinExpLineage + 1], "40.00");
    EXPECT_EQ(s.Text1[kFinExpLineage + 2], "0") << "a per-person amount of 0 leaves its expenditure alone";
    EXPECT_EQ(s.Income, money("1010.25"));
    EXPECT_EQ(s.IndTeam, money("30"));
    EXPECT_EQ(s.MiscTotal, money("60.5"));
    EXPECT_EQ(s.Total, money("820.50"));
    EXPECT_EQ(s.Unspent, money("159.75"));
    EXPECT_FLOAT_EQ(LeagueConst.SponsorTotal, 250.25f);
}

// ---- Modes and tab order ----

TEST(FinanceModes, LumpSumZeroesAndHidesItsBoxesAndCountsTheLumpFeeAndByWeekZeroesTheLumpBoxes)
{
    FinanceSheet s = sheetOf({{kFinTeams, "1"}, {kFinBowlers, "4"}, {kFinWeeks, "10"}, {kFinLineage, "2"},
                              {kFinSecretary, "1"}, {kFinTreasurer, "1"}, {kFinTrophies, "1"}, {kFinPrizeFund, "1"},
                              {kFinPlaceMoney, "1"}, {kFinPersonMisc, "0.25"}});
    RecalcFinance(s);
    EXPECT_EQ(s.Weekly, money("7.25"));
    EXPECT_EQ(s.Text1[kFinExpPrizeFund], "40.00");

    SetFinanceMode(s, true);
    s.Text1[kFinLumpFee] = QStringLiteral("3");
    s.Text1[kFinLumpPlace] = QStringLiteral("12");
    RecalcFinance(s);
    for (int box : {3, 4, 5, 6, 7, 25, 26}) {
        EXPECT_EQ(s.Text1[static_cast<size_t>(box)], "0") << box;
        EXPECT_FALSE(FinanceBoxShown(s, box)) << box;
    }
    EXPECT_TRUE(FinanceBoxShown(s, kFinLumpFee));
    EXPECT_TRUE(FinanceBoxShown(s, kFinLumpPlace));
    EXPECT_EQ(s.Weekly, money("5.25")) << "lineage, misc and the lump-sum fee";
    EXPECT_EQ(s.Text1[kFinBowlingFees], "210.00");

    // Back to by week: the lump-sum boxes do not linger in the totals.
    SetFinanceMode(s, false);
    RecalcFinance(s);
    EXPECT_EQ(s.Text1[kFinLumpFee], "0");
    EXPECT_EQ(s.Text1[kFinLumpPlace], "0");
    EXPECT_FALSE(FinanceBoxShown(s, kFinLumpFee));
    EXPECT_TRUE(FinanceBoxShown(s, kFinSecretary));
    EXPECT_EQ(s.Weekly, money("2.25"));
    EXPECT_EQ(s.PrizeFundTotal, Currency());
}

TEST(FinanceModes, APerPersonMiscItemCopiesItsTitleToItsExpenditureWhichLeavesTheTabOrder)
{
    FinanceSheet s = sheetOf({{kFinTeams, "2"}, {kFinBowlers, "4"}, {kFinWeeks, "10"}, {kFinPersonMisc + 1, "1.5"},
                              {kFinLineage, "9"}});
    s.Text2[1] = QStringLiteral("Banquet");
    s.Text2[9] = QStringLiteral("typed over");
    RecalcFinance(s);
    EXPECT_EQ(s.Text1[kFinExpMisc + 1], "120.00");
    EXPECT_EQ(s.Text2[9], "Banquet");
    EXPECT_FALSE(FinanceTitleInTabOrder(s, 9));
    EXPECT_FALSE(FinanceBoxInTabOrder(s, kFinExpMisc + 1));
    EXPECT_FALSE(FinanceBoxInTabOrder(s, kFinExpLineage));
    EXPECT_FALSE(FinanceBoxInTabOrder(s, kFinBowlingFees));
    // Untied: the user's own expenditures.
    EXPECT_EQ(s.Text2[8], "These 3 items are ");
    EXPECT_TRUE(FinanceTitleInTabOrder(s, 8));
    EXPECT_TRUE(FinanceBoxInTabOrder(s, kFinExpMisc));
    EXPECT_TRUE(FinanceBoxInTabOrder(s, kFinExpLineage + 1));
    EXPECT_TRUE(FinanceBoxInTabOrder(s, kFinExpMisc + 3));
}

TEST(FinanceModes, ABoxLeftIsRewrittenAsAnAmountOrZeroAndTheCountsKeepTheirText)
{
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
    EXPECT_EQ(FinanceFileBytes(s), bytes);

    tnxtest::TempLeagueFolder folder;
    ASSERT_TRUE(WriteFinanceFile(s));
    EXPECT_EQ(fileBytes(folder.filePath("Finance.Tqk")), bytes);
    FinanceSheet again = DefaultFinanceSheet();
    ASSERT_TRUE(ReadFinanceFile(again));
    EXPECT_EQ(again.Text1, s.Text1);
    EXPECT_EQ(again.Text2, s.Text2);
}

TEST(FinanceFile, ZeroOrTextLinesReadZeroAndAShortFileLeavesTheRestAsItWas)
{
    FinanceSheet s = DefaultFinanceSheet();
    s.Text1[kFinWeeks] = QStringLiteral("33");
    ReadFinanceBytes(s, QByteArray("2030\r\n2031\r\n0.00\r\nabc\r\n1,5\n"));
    EXPECT_EQ(s.Text1[kFinFromYear], "2030");
    EXPECT_EQ(s.Text1[kFinLineage], "0");
    EXPECT_EQ(s.Text1[kFinSecretary], "0");
    EXPECT_EQ(s.Text1[kFinTreasurer], "1,5");
    EXPECT_EQ(s.Text1[kFinTrophies], "0");
    EXPECT_EQ(s.Text1[kFinWeeks], "33");
    EXPECT_EQ(s.Text2[0], "These 3 Misc. items are ");

    tnxtest::TempLeagueFolder folder;
    FinanceSheet none = DefaultFinanceSheet();
    EXPECT_FALSE(ReadFinanceFile(none));
}

TEST(FinanceFile, AFailedWriteIsToldAndLeavesWhatStandsThere)
{
    tnxtest::TempLeagueFolder folder;
    // A folder where the file should be: no rename can put a file over it.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Finance.Tqk")));
    tnxtest::MessageScript msgs;
    EXPECT_FALSE(WriteFinanceFile(DefaultFinanceSheet()));
    ASSERT_EQ(msgs.prompts().size(), 1);
    EXPECT_TRUE(msgs.prompts()[0].startsWith("Finance.Tqk could not be saved")) << msgs.prompts()[0].toStdString();
    EXPECT_TRUE(QFileInfo(folder.filePath("Finance.Tqk")).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}
