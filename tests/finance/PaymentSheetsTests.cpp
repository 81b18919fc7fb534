// The weekly payment sheets against hand-written text: the coming week's date and lane order,
// the lineage, bowler fee and sponsor fees of "Finance.Tqk", the sanction cells, the comment under
// every sheet, the form feeds between sheets and the 79-column cut.
#include "core/MasterRecords.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "finance/Charges.h"
#include "finance/FinanceSheet.h"
#include "finance/PaymentSheets.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/TempLeagueFolder.h"

#include <QDate>
#include <QRegularExpression>


#include <gtest/gtest.h>

namespace {

// Builds a small league, has WriteWeeklySheets print it to Screen.Txt, and compares the text read
// back with expected lines, cell by cell and column by column. The fixture fills the shared league
// globals and the charges model; a test then changes fees, bowlers or teams and calls sheets(),
// which writes the file afresh and returns its lines. Changes must come before that call, since
// the returned list is a snapshot. A last test outside the fixture builds a larger league to check
// line widths and form feeds.
class PaymentSheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Five weeks are loaded, so the coming one is week 6: 02/08/2004 plus 35 days, through a
        // 29-day February, gives the 03/14/2004 expected on the sheets.
        tnxtest::LeagueBuilder()
            .teams(4)
            .positions(2)
            .weeks(5)
            .schedule(10)
            .startDate(QDate(2004, 2, 8))
            .leagueName(QStringLiteral("Tuesday Mixers"))
            .bowler(1, 1, QStringLiteral("Ann"), QStringLiteral("Arc"), 2)
            .configure([](ConstantRec& c) {
                c.WeeklyFee = 12;
                c.WeeksToBowl = 30;
                c.SanctionFeeMale = 15;
                c.SanctionFeeFemale = 12;
            })
            .build();
        LeagueConst.WeeksToBowl = 30; // the schedule's ten weeks are not the season's
        LoadLaneNumbers();
        // The first four texts repeat the weekly fee, the number of weeks and the two sanction
        // fees configured above; change both places together.
        model.Text1 = {"12.00", "30", "15.00", "12.00", "0", "0", "0"};
        // The line break inside the comment makes two separate lines at the foot of the expected
        // sheet.
        CommentText = QStringLiteral("Pay by week 3\r\nThank you");
    }

    QStringList sheets()
    {
        WriteWeeklySheets(model);
        // Latin-1 decoding gives one character per byte, so a line's size is its printed width.
        // Because the file ends in CRLF, the split leaves an empty last element.
        return QString::fromLatin1(fileBytes(folder.filePath(QStringLiteral("Screen.Txt")))).split(QStringLiteral("\r\n"));
    }

    // Constructed before SetUp runs, so the league is built with the folder already in place.
    tnxtest::TempLeagueFolder folder;
    ChargesModel model;
};

} // namespace

QString sp(int n)
{
    return QString(n, u' ');
}

// The hand-written sheet of team 1 on lane 1 with the season-payoff column.
QStringList teamOneSheet()
{
    // Both rules are 1 + 77 + 1 = 79 columns wide. The season-payoff block adds 12 more, which
    // makes 91.
    const QString dash = "|" + QString(77, u'-') + "|";
    const QString dbl = "|" + QString(77, u'=') + "|";
    // The season fee is 12.00 x 30 = 360.00. Ann has paid 72.00 and has 288.00 to go; Bowler 2 has
    // paid 48.00 and has 312.00 to go. The list has 32 entries, and the tests address rows by
    // index: 6 is the sponsor fee, 13 and 17 the two regular bowlers.
    return {
        "|" + sp(31) + "Tuesday Mixers" + sp(32) + "|",
        dash,
        "|" + sp(28) + "WEEKLY PAYMENT SHEET" + sp(29) + "|",
        "|     Team  1    Date: 03/14/2004                Week # 6       Lane  1       |",
        "|    Team 1" + sp(67) + "|",
        "|----------------------------One Time Team Charges----------------------------|",
        "| Sponsor Fee (Due)_____" + sp(1) + "|" + sp(24) + "|" + sp(27) + "|",
        "|----------------------------------Bowler Charges-----------------------------|",
        "|Weekly Bowler Fee =12.00|------Sanction Fee------|-----Weekly Bowler Fee-----|-----------|",
        "|   Lineage    =   $ 9.00| M=15.00" + sp(9) + "F=12.00| Paid  | + Or - | Amount   | Remaining |",
        "|   Bowler Fee =   $ 5.00|------------------------|  To   |Previous|  Paid    |To Pay Off |",
        "| Subs Only Pay Lineage  | Due |   Paid   |  Date | Date  | Weeks  |This Week |Full Season|",
        dash + "-----------|",
        "| |Reg|Ann Arc" + sp(11) + "|PAID |  12.00   | 03/07 |  72.00|  +12.00|" + sp(10) + "|   288.00  |",
        "|1|---------Or----------------------------------------------------------------|-----------|",
        "| |Sub|" + sp(18) + "|     |" + sp(10) + "|" + sp(7) + "|" + sp(7) + "|" + sp(8) + "|" + sp(10) + "|" + sp(11) + "|",
        dash + "-----------|",
        "| |Reg|Bowler 2" + sp(10) + "|12.00|" + sp(10) + "|" + sp(7) + "|  48.00|  -12.00|" + sp(10) + "|   312.00  |",
        "|2|---------Or----------------------------------------------------------------|-----------|",
        "| |Sub|" + sp(18) + "|     |" + sp(10) + "|" + sp(7) + "|" + sp(7) + "|" + sp(8) + "|" + sp(10) + "|" + sp(11) + "|",
        dbl + "===========|",
        "| Total Sanction fees collected|" + sp(10) + "| Bowler Fees Collected" + sp(2) + "|" + sp(10) + "|",
        dbl,
        "|" + sp(25) + " Total One Time Team Charges Collected" + sp(3) + "|" + sp(10) + "|",
        dbl,
        "|         Total Amount In Envelope (Sanction+Sponsor+Bowler Fees)  |" + sp(10) + "|",
        dbl,
        "",
        sp(5) + "Team Captain's Signature:_________________________________________",
        sp(3) + "[Return This Sheet & The Money To The Treasurer By The End Of Game 2]",
        "Pay by week 3",
        "Thank you",
    };
}

void setBowler(int team, int slot, int where, const char* date, float paid, float plus)
{
    // The array is indexed by slot first and team second, the reverse of this function's
    // parameters.
    WeekRow& row = BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)];
    row[37] = paid;
    row[36] = plus;
    // Element 0 of the week row holds the bowler's record number. RecNo has to be set before
    // GetBowlerRec, so that the right record is loaded, changed in the shared buffer and put back
    // with its other fields intact.
    RecNo = static_cast<int16_t>(row[0]);
    GetBowlerRec();
    BowlerRecBuf.FeesPaidWhere = static_cast<int16_t>(where);
    BowlerRecBuf.CardPaidDate = QString::fromLatin1(date);
    PutBowlerRec();
}

TEST_F(PaymentSheets, TheComingWeeksSheetsInLaneOrderWithTheFinancialSheetsFeesAndTheComment)
{
    FinanceSheet finance = DefaultFinanceSheet();
    finance.Text1[kFinLineage] = QStringLiteral("9.00");
    finance.Text1[kFinSponsor] = QStringLiteral("600.00");
    finance.Text1[kFinLumpFee] = QStringLiteral("5");
    ASSERT_TRUE(WriteFinanceFile(finance));
    LeagueConst.SeasonPayoffColumn = 1;
    // The four calls cover the four payment codes: 1 and 3 print PAID with amount and date, 0
    // prints the 12.00 still due, and 2 prints Other with amount and date blank.
    setBowler(1, 1, 1, "03/07/2004", 72, 12);
    setBowler(1, 2, 0, "", 48, -12);
    setBowler(4, 1, 2, "", 0, 0);
    setBowler(4, 2, 3, "02/29/2004", 0, 0);
    RecNo = 4;
    GetTeamRec();
    // The flag changes team 4's sponsor cell from the "(Due)" blank to its share in brackets:
    // 600.00 over 4 teams is 150.00. Team 1 keeps the blank.
    TeamRecBuf.SponsorPaid = 1;
    PutTeamRec();
    const QString before = WeekDate;

    const QStringList lines = sheets();
    EXPECT_EQ(WeekDate, before) << "the loaded week keeps its date";
    // Week 6's order: team 1 on lane 1, team 4 on lane 2, ...; a form feed between sheets.
    const QStringList first = teamOneSheet();
    EXPECT_EQ(lines.mid(0, first.size()), first);
    EXPECT_EQ(lines.value(first.size()), "\f");
    // Counts elements equal to a form feed, so each one must stand on a line of its own; four
    // sheets need three.
    EXPECT_EQ(lines.count("\f"), 3);
    // The extra 1 skips the form feed line, so the indexes into the second sheet match those of
    // the first.
    const QStringList second = lines.mid(first.size() + 1, first.size());
    EXPECT_EQ(second.value(3), "|     Team  4    Date: 03/14/2004                Week # 6       Lane  2       |");
    EXPECT_EQ(second.value(6), "| Sponsor Fee ( $150.00 )|" + sp(24) + "|" + sp(27) + "|");
    EXPECT_EQ(second.value(13), "| |Reg|Bowler 7" + sp(10) + "|Other|" + sp(10) + "|" + sp(7) + "|" + sp(7) + "|" + sp(8) + "|" + sp(10)
                                    + "|" + sp(1) + "  360.00  |");
    // Paid to the local association: paid, as in this league.
    EXPECT_EQ(second.value(17), "| |Reg|Bowler 8" + sp(10) + "|PAID |  12.00   | 02/29 |" + sp(7) + "|" + sp(8) + "|"
                                    + sp(10) + "|" + sp(1) + "  360.00  |");
    EXPECT_EQ(lines.last(), "") << "the comment's line is ended";

    // Without the season-payoff column every line is cut at 79.
    LeagueConst.SeasonPayoffColumn = 0;
    const QStringList cut = sheets();
    ASSERT_EQ(cut.size(), lines.size());
    // left(79) returns shorter lines whole, so the blank, comment and form feed lines must come
    // out unchanged.
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(cut[i], lines[i].left(79)) << i;
    EXPECT_EQ(cut[8], "|Weekly Bowler Fee =12.00|------Sanction Fee------|-----Weekly Bowler Fee-----|");
}

TEST_F(PaymentSheets, WithoutAFinancialSheetTheLineageIsZeroTheBowlerFeeBlankAndTheSponsorFeeTheLeagues)
{
    // With no finance file written, the sponsor share comes from the league constant: 500 over 4
    // teams is 125.00.
    LeagueConst.SponsorTotal = 500;
    RecNo = 1;
    GetTeamRec();
    TeamRecBuf.SponsorPaid = 1;
    PutTeamRec();
    const QStringList lines = sheets();
    EXPECT_EQ(lines.value(6), "| Sponsor Fee ( $125.00 )|" + sp(24) + "|" + sp(27) + "|");
    // The first 25 columns end just before the bar of the sanction block, so only the lineage cell
    // is compared.
    EXPECT_EQ(lines.value(9).left(25), "|   Lineage    =   $  .00");
    EXPECT_EQ(lines.value(10).left(25), "|   Bowler Fee =   $     ");
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 79);
}

TEST(PaymentSheetsWidths, EightTeamsOfTwelveGiveSevenFormFeedsAndRowsOf91ColumnsOr79)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::LeagueBuilder().teams(8).positions(12).weeks(2).schedule(10).build();
    LoadLaneNumbers();
    ChargesModel model;
    model.Text1 = {"12.00", "30", "15.00", "12.00", "0", "0", "0"};
    const auto lines = [&] {
        WriteWeeklySheets(model);
        return QString::fromLatin1(fileBytes(folder.filePath(QStringLiteral("Screen.Txt")))).split(QStringLiteral("\r\n"));
    };
    LeagueConst.SeasonPayoffColumn = 1;
    const QStringList wide = lines();
    EXPECT_EQ(wide.count("\f"), 7);
    int orLines = 0;
    for (const QString& line : wide) {
        if (line.startsWith("| |Reg|") || line.startsWith("| |Sub|")) {
            EXPECT_EQ(line.size(), 91) << line.toStdString();
        }
        if (line.contains("---Or---")) {
            // Section 1 is the text between the first two bars, the slot number. "|9|" gives one
            // character and 91 columns, "|10|" gives two and 92.
            ++orLines;
            // The slot number takes a second column from slot 10 on.
            EXPECT_EQ(line.size(), line.section(u'|', 1, 1).size() == 2 ? 92 : 91) << line.toStdString();
        }
    }
    EXPECT_EQ(orLines, 8 * 12);
    // Slots 10, 11 and 12 occur once on each of the eight sheets, 24 lines in all.
    EXPECT_EQ(wide.filter(QRegularExpression(QStringLiteral("^\\|1[0-2]\\|---------Or"))).size(), 8 * 3);

    LeagueConst.SeasonPayoffColumn = 0;
    for (const QString& line : lines())
        EXPECT_LE(line.size(), 79);
}
