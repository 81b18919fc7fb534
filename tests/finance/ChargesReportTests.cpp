// The weekly financial report against hand-written text: a four-team league with every kind of
// row (paid today, paid earlier, exempt weeks, a removed bowler, a blind slot, a code the program
// never writes), three subs, the 50/50, the sanction fee tables and the sponsor fees; then the
// charges column's cases, the sponsor total of twelve teams and the exact totals of the largest
// league.
#include "core/MasterRecords.h"
#include "core/State.h"
#include "finance/Charges.h"
#include "finance/ChargesReport.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include <QDate>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Builds small leagues in a temporary folder, fills in their week's money and cards, runs
// WriteChargesReport and compares the lines of Screen.Txt with text laid out here by column.
// LeagueBuilder has to run first, because the set... helpers find each bowler's record through the
// number in the week row that it made. The helpers work on shared global tables and record
// buffers, so the values stay in force until a test changes them. The expected amounts are written
// out as literals, so an error in the report's arithmetic cannot repeat itself here.
QString sp(int n)
{
    return QString(n, u' ');
}

// A line of hand-placed fields: each text starts at its column (from 1).
QString at(std::initializer_list<std::pair<int, QString>> fields)
{
    QString line;
    for (const auto& [column, text] : fields) {
        // Padding never shortens a line, so a text that is too long would push the next field to
        // the right. Example: "Name" at 1 and "Charges" at 18 pass because 4 <= 17; the line is
        // padded to 17 characters and "Charges" starts at column 18.
        EXPECT_LE(line.size(), column - 1) << "fields overlap at column " << column;
        line = line.leftJustified(column - 1) + text;
    }
    return line;
}

// One bowler's input for setRow(). Team and slot count from 1; `sex` is 1 for male and 2 for
// female. `where` is the place the sanction card was paid: 0 not paid, 1 this league, 2 other, 3
// other league; 7 stands for a code outside that set.
struct Row {
    int team, slot, sex;
    float today, toDate, plus;
    int where;
    const char* date;
    int exempt;
};

// Splits a Row between two stores: the money and the sex go into the week table, the card's data
// and the exempt weeks into the bowler's record. The table is indexed by slot first and team
// second, the reverse of Row's order.
void setRow(const Row& r)
{
    WeekRow& row = BowlerWeek[static_cast<size_t>(r.slot)][static_cast<size_t>(r.team)];
    row[31] = static_cast<float>(r.sex);
    row[35] = r.today;
    row[36] = r.plus;
    row[37] = r.toDate;
    // Element 0 of the week row is the bowler's record number. The record is loaded before three
    // fields are changed, since Put writes the buffer back and the name must survive.
    RecNo = static_cast<int16_t>(row[0]);
    GetBowlerRec();
    BowlerRecBuf.FeesPaidWhere = static_cast<int16_t>(r.where);
    BowlerRecBuf.CardPaidDate = QString::fromLatin1(r.date);
    BowlerRecBuf.WeeksExempt = static_cast<int16_t>(r.exempt);
    PutBowlerRec();
}

// The counterpart of setRow() for substitutes, whose table has one index; it leaves the to-date
// money and the exempt weeks alone.
void setSub(int sub, int sex, int where, const char* date)
{
    WeekRow& row = SubWeek[static_cast<size_t>(sub)];
    row[31] = static_cast<float>(sex);
    row[34] = 0;
    RecNo = static_cast<int16_t>(row[0]);
    GetBowlerRec();
    BowlerRecBuf.FeesPaidWhere = static_cast<int16_t>(where);
    BowlerRecBuf.CardPaidDate = QString::fromLatin1(date);
    PutBowlerRec();
}

void setSponsorPaid(int team)
{
    // Teams need no lookup: the team number is the record number.
    RecNo = static_cast<int16_t>(team);
    GetTeamRec();
    TeamRecBuf.SponsorPaid = 1;
    PutTeamRec();
}

class ChargesReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The start date matters to the sanction table: the report's bowling date, 03/07/2004,
        // lies 35 days after it, and cards paid on that very date count as paid today.
        tnxtest::LeagueBuilder()
            .teams(4)
            .positions(2)
            .subs(3)
            .weeks(5)
            .startDate(QDate(2004, 2, 1))
            .leagueName(QStringLiteral("Tuesday Mixers"))
            .bowler(1, 1, QStringLiteral("Ann"), QStringLiteral("Arc"), 2)
            .bowler(1, 2, QStringLiteral("Bob"), QStringLiteral("Bell"), 1)
            .bowler(2, 1, QStringLiteral("Cy"), QStringLiteral("Dunn"), 1)
            .bowler(2, 2, QStringLiteral("VACANT"), QString(), 1)
            .bowler(3, 1, QStringLiteral("Dee"), QStringLiteral("Ems"), 2)
            .bowler(3, 2, QStringLiteral("BLIND"), QString(), 1)
            .bowler(4, 1, QStringLiteral("Eve"), QStringLiteral("Fox"), 2)
            .bowler(4, 2, QStringLiteral("Gus"), QStringLiteral("Hale"), 1)
            .sub(1, QStringLiteral("Sam"), QStringLiteral("Sub"), 1)
            .sub(2, QStringLiteral("Sue"), QStringLiteral("Sub"), 2)
            .sub(3, QStringLiteral("Tom"), QStringLiteral("Sub"), 1)
            .configure([](ConstantRec& c) {
                // Ten a week for 30 weeks makes a season of 300, from which the payoffs follow:
                // Ann has paid 50 and has 250 to go.
                c.WeeklyFee = 10;
                c.WeeksToBowl = 30;
                c.SanctionFeeMale = 15;
                c.SanctionFeeFemale = 12;
                c.AssocFeeMale = 4;
                c.AssocFeeFemale = 3;
                c.SponsorTotal = 400;
                c.President = c.VicePres = c.Secretary = c.Treasurer = c.OptOfficer = c.Association = QString();
                c.SanctionNo = QString();
            })
            .build();
        // The same amounts as text, by position: weekly fee, weeks, male and female sanction fee,
        // male association fee, sponsor total, and the female association fee last.
        model.Text1 = {"10.00", "30", "15.00", "12.00", "4.00", "400.00", "3.00"};
    }

    QStringList report()
    {
        WriteChargesReport(model);
        // Splitting at each line break would add an empty last entry if the file ended in one; the
        // expected list has none, so the last line must end without a break.
        return QString::fromLatin1(fileBytes(folder.filePath(QStringLiteral("Screen.Txt")))).split(QStringLiteral("\r\n"));
    }

    tnxtest::TempLeagueFolder folder;
    ChargesModel model;
};

// The four-team week: rows, subs and the money of the fixture's hand-written report.
void fillTheWeek()
{
    // After five weeks 50 is due, so the plus or minus is the amount to date less 50: Bob's 35
    // gives -15. Dee's two exempt weeks lower her charges to 30, which makes her even.
    for (const Row& r : {Row{1, 1, 2, 10, 50, 0, 1, "03/07/2004", 0}, Row{1, 2, 1, 0, 35, -15, 0, "", 0},
                         Row{2, 1, 1, 20, 60, 10, 2, "", 0}, Row{2, 2, 1, 0, 30, -20, 0, "", 0},
                         Row{3, 1, 2, 10, 30, 0, 3, "02/29/2004", 2}, Row{3, 2, 1, 0, 0, 0, 0, "", 0},
                         Row{4, 1, 2, 0, 0, -50, 1, "02/22/2004", 0}, Row{4, 2, 1, 10, 60, 10, 7, "", 0}})
        setRow(r);
    setSub(1, 1, 1, "03/07/2004");
    setSub(2, 2, 2, "");
    setSub(3, 1, 0, "");
    setSponsorPaid(1);
    setSponsorPaid(4);
    FiftyFiftyToday = 20;
    FiftyFiftyToDate = 100;
}

// The hand-written report; `charges` false: the league hides the charges column.
QStringList handWritten(bool charges)
{
    // Two blanks take the place of the two-character number, so the columns to the right stay put
    // when the charges are hidden.
    const auto owed = [&](const char* text) { return charges ? QString::fromLatin1(text) : sp(2); };
    const QString teamLine = sp(3) + "Team # ";
    QStringList lines{
        at({{5, "League Name"}, {25, ":Tuesday Mixers"}, {73, "Date Bowled: 03/07/2004"}}),
        charges ? at({{32, "Bowler's Charges"}, {65, "Week Number  5 "}}) : at({{65, "Week Number  5 "}}),
        "",
        charges ? at({{19, "No. of"}, {28, "Paid"}, {36, "Paid to"}, {46, "+ or -"}, {56, "Season"}, {71, "Sanction"}})
                : at({{28, "Paid"}, {36, "Paid to"}, {46, "+ or -"}, {56, "Season"}, {71, "Sanction"}}),
        charges ? at({{1, "Name"}, {18, "Charges"}, {28, "Today"}, {37, "Date"}, {46, "to date"}, {56, "Payoff"}, {71, "Date Paid"}})
                : at({{1, "Name"}, {28, "Today"}, {37, "Date"}, {46, "to date"}, {56, "Payoff"}, {71, "Date Paid"}}),
        QString(79, u'='),
    };
    // `n` is the number of weekly fees still owed, with a plus sign for a part of one: Bob's 15 at
    // 10 a week is "1+", the removed bowler's 20 is " 2". The status brings its own column because
    // it ends at column 79 whatever its length: "Not Paid" starts at 72, "Paid 03/07/2004" at 65.
    const auto row = [&](const char* name, const char* n, const char* today, const char* toDate, const char* plus,
                         const char* payoff, std::pair<int, QString> status) {
        QString line = at({{1, name}, {23, owed(n)}, {26, today}, {35, toDate}, {45, plus}, {55, payoff}});
        // With no status the line is not padded either and ends with the payoff.
        if (!status.second.isEmpty())
            line = line.leftJustified(status.first - 1) + status.second;
        return line;
    };
    const QString underline = at({{26, "======"}, {36, "======"}, {46, "======"}, {55, "======="}});
    lines << teamLine + " 1 " + QString("Team 1").leftJustified(30) + " " + sp(12) + "Team's Sponsor Fee Paid"
          << row("Ann Arc", " 0", " 10.00", "  50.00", "    .00", " 250.00", {65, "Paid 03/07/2004"})
          << row("Bob Bell", "1+", "   .00", "  35.00", " -15.00", " 265.00", {72, "Not Paid"}) << underline
          << at({{25, "  10.00"}, {35, "  85.00"}, {44, "  -15.00"}, {55, " 515.00"}});
    // The blank after "Due" belongs to the text; "Due" itself ends at column 79, as "Paid" does
    // for team 1. The removed bowler's money still counts: 60 + 30 = 90 to date, and 240 + 270 =
    // 510 for the payoff.
    lines << teamLine + " 2 " + QString("Team 2").leftJustified(30) + " " + sp(13) + "Team's Sponsor Fee Due "
          << row("Cy Dunn", " 0", " 20.00", "  60.00", " +10.00", " 240.00", {70, "Paid Other"})
          << row("Removed Bowler", " 2", "   .00", "  30.00", " -20.00", " 270.00", {72, "Not Paid"}) << underline
          << at({{25, "  20.00"}, {35, "  90.00"}, {44, "  -10.00"}, {55, " 510.00"}});
    // Two weeks exempt: charges and payoff count 3 and 28 weeks; the blind slot paid nothing.
    lines << teamLine + " 3 " + QString("Team 3").leftJustified(30) + " " + sp(13) + "Team's Sponsor Fee Due "
          << row("Dee Ems", " 0", " 10.00", "  30.00", "    .00", " 250.00", {63, "Paid L 02/29/2004"}) << underline
          << at({{25, "  10.00"}, {35, "  30.00"}, {44, "     .00"}, {55, " 250.00"}});
    // A where-paid code the program never writes: no status, and the next row on a line of its own.
    lines << teamLine + " 4 " + QString("Team 4").leftJustified(30) + " " + sp(12) + "Team's Sponsor Fee Paid"
          << row("Eve Fox", " 5", "   .00", "    .00", " -50.00", " 300.00", {65, "Paid 02/22/2004"})
          << row("Gus Hale", " 0", " 10.00", "  60.00", " +10.00", " 240.00", {0, ""}) << underline
          << at({{25, "  10.00"}, {35, "  60.00"}, {44, "  -40.00"}, {55, " 540.00"}});
    // The sums of the four team lines: 85 + 90 + 30 + 60 = 265 to date and 515 + 510 + 250 + 540 =
    // 1,815 for the payoff. The blind slot adds nothing.
    lines << QString(79, u'=')
          << at({{1, "League Totals"}, {22, "     50.00"}, {32, "    265.00"}, {44, "  -65.00"}, {53, " 1,815.00"}}) << "";
    // Subs go two to a line, the second from column 40, so the third stands alone. Their statuses
    // end at columns 36 and 79.
    lines << "[ Subs ]========= Sanction Date Paid * ===================== Sanction Date Paid"
          << at({{1, "Sam Sub"}, {22, "Paid 03/07/2004"}, {40, "Sue Sub"}, {70, "Paid Other"}})
          << at({{1, "Tom Sub"}, {29, "Not Paid"}}) << "";
    lines << at({{1, "50/50 or Special Fund Collected Today:"}, {40, "$20.00"}, {53, "Collected To Date:"}, {71, "$100.00"}});
    // Bowlers and subs are counted together. Ann and Eve are the two women paid here, 2 x 12 = 24,
    // but only Ann's card bears the bowling date. Dee's card from another league costs the
    // association fee of 3. Bob, the removed bowler and Tom are the three unpaid men; the blind
    // slot and Gus with his code 7 appear in no column.
    lines << QString(31, u'=') + "[ Sanction Fees ]" + QString(31, u'=')
          << "                                   Where Paid"
          << "        |     This League        | Other League Other Assoc. |Paid Other|  Not|"
          << "        |        ['T']           |          ['L']            |     ['O']| Paid|" << QString(79, u'=')
          << "        |    Today    |    To Date  |    Today    |    To Date   |      |     |"
          << "        | No.| Amount | No.| Amount | No.| Amount | No.| Amount  |  No. |  No.|" << QString(79, u'=')
          << "Male =  |   1|   15.00|   1|   15.00|   0|     .00|   0|      .00|     1|    3|"
          << "Female= |   1|   12.00|   2|   24.00|   0|     .00|   1|     3.00|     1|    0|"
          << "         ==== ======== ==== ======== ==== ======== ==== ========= ====== ====="
          << at({{1, "Total ="}, {10, "   2"}, {16, "  27.00"}, {24, "   3"}, {30, "  39.00"}, {38, "   0"}, {44, "    .00"},
                 {52, "   1"}, {59, "   3.00"}, {67, "     2"}, {75, "   3"}});
    // Adds the two to-date columns of the table above: for the women 2 + 1 cards and 24 + 3 = 27.
    lines << "" << "Total number of cards and Amt. Collected To Date For Local Assoc. ['T']+['L']" << QString(79, u'=')
          << sp(24) + "| No.| Amount|" << sp(24) + QString(15, u'=') << sp(19) + "Male |   1|   15.00|"
          << sp(17) + "Female |   3|   27.00|" << sp(24) + QString(15, u'=') << sp(18) + "Total |   4|   42.00|";
    // Now the cards paid elsewhere count too, one man and one woman, which lifts 4 cards to 6.
    lines << "" << sp(21) + "Total Cards Turned in to date: ['T']+['L']+['O']" << sp(21) + QString(48, u'=')
          << sp(34) + "| No. |" << sp(34) + "=======" << sp(29) + "Male |    2|" << sp(27) + "Female |    4|"
          << sp(34) + "=======" << sp(28) + "Total |    6|";
    // The sponsor total of 400 over four teams is 100 each, and teams 1 and 4 have paid.
    lines << "" << "Total Sponsor Fees Paid to date $200.00";
    return lines;
}

} // namespace

TEST_F(ChargesReport, TheWholeReportWithAndWithoutTheChargesColumn)
{
    fillTheWeek();
    EXPECT_EQ(report(), handWritten(true));
    // The second report goes to the same Screen.Txt and has to replace the first completely, or
    // the lists would differ in length.
    LeagueConst.HideCharges = 1;
    EXPECT_EQ(report(), handWritten(false));
}

TEST_F(ChargesReport, TheChargesColumnEndsAtColumn24AndKeepsEveryDigit)
{
    fillTheWeek();
    struct Case {
        int week;
        float toDate;
        int exempt;
        const char* columns22to24;
    };
    // The number comes from week, exempt weeks and payments: week 5 with 35 paid owes 50 - 35 =
    // 15, so " 1+"; 60 paid is more than is due and gives 0. Week 13 with 5 paid owes 125, "12+";
    // with three weeks exempt it is 100 - 5 = 95, " 9+".
    for (const Case& c : {Case{5, 35, 0, " 1+"}, Case{5, 60, 0, "  0"}, Case{13, 10, 0, " 12"}, Case{13, 5, 0, "12+"},
                          Case{13, 5, 3, " 9+"}}) {
        SCOPED_TRACE(c.columns22to24);
        WeekNo = static_cast<int16_t>(c.week);
        // The plus or minus stays 0 in every case, so the expected numbers cannot be derived from
        // it.
        setRow({1, 1, 2, 0, c.toDate, 0, 0, "", c.exempt});
        // Six heading lines and the team line come before Ann's. value() gives an empty string if
        // the report is shorter, which the next check catches.
        const QString line = report().value(7);
        ASSERT_TRUE(line.startsWith("Ann Arc")) << line.toStdString();
        EXPECT_EQ(line.mid(21, 3), QString::fromLatin1(c.columns22to24));
        // Columns 26 to 31, the amount paid today, must not shift when the number before it takes
        // three characters.
        EXPECT_EQ(line.mid(25, 6), "   .00");
    }
}

TEST_F(ChargesReport, NoSpecialFundToDateLeavesItsLineOutAndWeekZeroPrintsAsOne)
{
    fillTheWeek();
    FiftyFiftyToDate = 0; // typed for today, then taken back
    WeekNo = 0;
    const QStringList lines = report();
    // Today's 20 is still set, so it is the amount to date that decides whether the line is
    // printed.
    EXPECT_TRUE(lines.filter("50/50").isEmpty());
    EXPECT_EQ(lines.value(1), at({{32, "Bowler's Charges"}, {65, "Week Number  1 "}}));
}

TEST(ChargesReportLeagues, TwelveTeamsPaySponsorFeesInWholeDollarsAndTheLargestLeagueAddsUpExactly)
{
    {
        // The inner block removes this league's folder before the second league is built.
        tnxtest::TempLeagueFolder folder;
        tnxtest::LeagueBuilder().teams(12).positions(1).subs(0).weeks(1).configure([](ConstantRec& c) {
            c.SponsorTotal = 500;
        }).build();
        for (int t = 1; t <= 12; ++t)
            setSponsorPaid(t);
        ChargesModel model;
        model.Text1 = {"10.00", "30", "15.00", "12.00", "0", "500.00", "0"};
        WriteChargesReport(model);
        const QStringList lines = QString::fromLatin1(fileBytes(folder.filePath(QStringLiteral("Screen.Txt")))).split("\r\n");
        // 500 over 12 teams is 41.67, cut to 41 for each; 12 x 41 = 492, and not the full 500.
        EXPECT_EQ(lines.last(), "Total Sponsor Fees Paid to date $492.00");
    }
    tnxtest::TempLeagueFolder folder;
    tnxtest::LeagueBuilder().teams(58).positions(15).subs(0).weeks(1).build();
    // 58 x 15 = 870 bowlers at 402.10 make 349,827.00. Near that size a float moves in steps of
    // 1/32, too coarse for cents, so a running sum kept in one could drift.
    for (int t = 1; t <= 58; ++t)
        for (int s = 1; s <= 15; ++s)
            BowlerWeek[static_cast<size_t>(s)][static_cast<size_t>(t)][37] = 402.10f;
    ChargesModel model;
    model.Text1 = {"10.00", "30", "15.00", "12.00", "0", "0", "0"};
    WriteChargesReport(model);
    const QStringList lines = QString::fromLatin1(fileBytes(folder.filePath(QStringLiteral("Screen.Txt")))).split("\r\n");
    const QStringList totals = lines.filter(QRegularExpression("^League Totals"));
    ASSERT_EQ(totals.size(), 1);
    // Columns 32 to 41, the to-date total; this amount fills all ten characters.
    EXPECT_EQ(totals[0].mid(31, 10), "349,827.00");
}
