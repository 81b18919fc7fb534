// The prize fund's printouts as data: the money breakdown over the ticked denominations, the money
// sheet against a hand-written file, the six-line labels and the three-across label sheet.
#include "core/InstallSettings.h"
#include "core/State.h"
#include "finance/PrizeFund.h"
#include "finance/PrizeFundPrint.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using plat::Currency;

// A grid of rows by hand: every column 900 twips wide, every row shown.
PrizeFundModel handGrid(const QStringList& names)
{
    // Row 0 is the heading, so names start at row 1 and the grid has one row more than there are
    // names. Kinds has an entry for every grid row, heading included, while DataRows leaves the
    // heading out.
    PrizeFundModel m;
    m.Grid.setSize(static_cast<int>(names.size()) + 1, kPrizeCols);
    for (int col = 0; col < kPrizeCols; ++col)
        m.Grid.setColWidth(col, 900);
    for (int row = 0; row < m.Grid.Rows(); ++row)
        m.Grid.setRowHeight(row, kPrizeRowHeight);
    for (int i = 0; i < names.size(); ++i)
        m.Grid.setTextMatrix(i + 1, kPrizeName, names[i]);
    m.Kinds.assign(static_cast<size_t>(m.Grid.Rows()), PrizeRowKind::Team);
    m.DataRows = static_cast<int>(names.size());
    return m;
}

// Tick states of denominations 0 to 15, one digit each ('0' unticked, '1' ticked, '2' grey).
void tick(PrizeFundModel& m, const char* states)
{
    // Reads kDenominations characters without looking for the end of the string, so a shorter
    // string must not be passed. Subtracting '0' turns the digit into the state number.
    for (int i = 0; i < kDenominations; ++i)
        m.Denominations[static_cast<size_t>(i)].State = states[i] - '0';
}

std::map<int, int64_t> counts(const PrizeFundModel& m)
{
    // Denominations with a zero count are left out, so an expected map names just the ones used.
    std::map<int, int64_t> out;
    for (int i = 0; i < kDenominations; ++i)
        if (!m.Counts[static_cast<size_t>(i)].isZero())
            out[i] = m.Counts[static_cast<size_t>(i)].roundWhole();
    return out;
}

QByteArray crlf(const QStringList& lines)
{
    // The last line gets its CRLF too, and an empty string becomes a bare CRLF.
    QByteArray out;
    for (const QString& line : lines)
        out += line.toLatin1() + "\r\n";
    return out;
}

} // namespace

TEST(PrizeBreakdown, SplitsEachTotalOverTheTickedDenominationsInOrder)
{
    struct Case {
        const char* what;
        const char* states;
        const char* total;
        std::map<int, int64_t> expected;
        std::function<void(DenominationTable&)> change;
    };
    // Keys in the expected maps are denomination indexes. In the first case 136.27 is one hundred,
    // one twenty, three fives, one 1, one quarter and two pennies: 100 + 20 + 15 + 1 + .25 + .02.
    // In the last, index 1 is worth 2 and comes before the ones, so 5 splits into two of it and a
    // single 1.
    const std::vector<Case> cases = {
        {"hundreds, twenties, fives, ones, quarters, pennies", "1010110001001000", "136.27",
         {{0, 1}, {2, 1}, {4, 3}, {5, 1}, {9, 1}, {12, 2}}, nullptr},
        // 12.66 as a Single less 10, 1, 1, .5, .1, .05 leaves just under a penny.
        {"every valued default keeps the penny", "1111110011111000", "12.66",
         {{3, 1}, {5, 2}, {8, 1}, {10, 1}, {11, 1}, {12, 1}}, nullptr},
        {"no coin ticked", "1111110000000000", "0.03", {}, nullptr},
        {"a grey tick takes part", "0000210000000000", "7", {{4, 1}, {5, 2}}, nullptr},
        {"a negative total takes nothing", "1111110011111000", "-5", {}, nullptr},
        {"values of 0 and less are passed over", "0000011100000000", "3",
         {{5, 3}},
         [](DenominationTable& t) { t[7].Value = QStringLiteral("-1"); }},
        {"renamed and revalued", "0100010000000000", "5",
         {{1, 2}, {5, 1}},
         [](DenominationTable& t) {
             t[1].Name = QStringLiteral("Toonies");
             t[1].Value = QStringLiteral("2");
         }},
    };
    for (const Case& c : cases) {
        // A new model for each case keeps a changed name or value from reaching the next one.
        PrizeFundModel m = handGrid({QStringLiteral("Row")});
        tick(m, c.states);
        // An empty std::function tests false, so cases with nullptr run on the default names and
        // values.
        if (c.change)
            c.change(m.Denominations);
        m.Grid.setTextMatrix(1, kPrizeTotal, QString::fromLatin1(c.total));
        BreakDownMoney(m);
        EXPECT_EQ(counts(m), c.expected) << c.what;
    }
}

TEST(PrizeBreakdown, MiscAmountIsTheSecretaryRowAndHiddenRowsAreLeftOut)
{
    PrizeFundModel m = handGrid({QStringLiteral("Shown"), QStringLiteral("Hidden")});
    tick(m, "0001110000000000");
    m.Grid.setTextMatrix(1, kPrizeTotal, QStringLiteral("16.00"));
    m.Grid.setTextMatrix(2, kPrizeTotal, QStringLiteral("100.00"));
    // A height of 10 is enough to count the row as hidden; it need not be 0. Its 100.00 would
    // otherwise add ten tens.
    m.Grid.setRowHeight(2, 10);
    m.MiscAmount = QStringLiteral("7.50");
    BreakDownMoney(m);
    // Each amount is split by itself, not the sum. 16.00 gives a ten, a five and a one; 7.50 gives
    // a five and two ones. Splitting 23.50 at once would give two tens and three ones.
    EXPECT_EQ(counts(m), (std::map<int, int64_t> {{3, 1}, {4, 2}, {5, 3}}));
    // Its remainder is the last; the grid is as it was.
    ASSERT_EQ(m.Remainders.size(), 4u);
    EXPECT_EQ(m.Remainders[3], Currency::fromText(u".50"));
    EXPECT_EQ(m.Grid.Rows(), 3);
    EXPECT_EQ(m.Grid.TextMatrix(2, kPrizeName), QStringLiteral("Hidden"));

    // The renamed denomination is printed under its new name and value; the grey one is not.
    m.Denominations[1] = {1, QStringLiteral("Toonies"), QStringLiteral("2")};
    m.Denominations[3].State = 2;
    // The counts must be worked out again after the change, before the sheet is written. Index 1
    // now takes its share first: 16.00 gives eight twos and 7.50 gives three, hence the 11 and
    // 22.00 expected below.
    BreakDownMoney(m);
    plat::ReportLineWriter out;
    WriteMoneySheet(m, out);
    const QByteArray sheet = out.take();
    EXPECT_TRUE(sheet.contains("\r\nNumber of Toonies      =      11         22.00\r\n")) << sheet.constData();
    EXPECT_FALSE(sheet.contains("Number of Tens")) << sheet.constData();
}

class PrizeSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(2)
            .subs(1)
            .teamName(1, QStringLiteral("Alley Cats"))
            .teamName(2, QStringLiteral("Pin Pals"))
            .bowler(1, 1, QStringLiteral("Ann"), QStringLiteral("Arc"))
            .bowler(1, 2, QStringLiteral("Bo"), QStringLiteral("Bell"))
            .bowler(2, 1, QStringLiteral("Cy"), QStringLiteral("Cole"))
            .bowler(2, 2, QStringLiteral("Di"), QStringLiteral("Dorn"))
            .sub(1, QStringLiteral("Sam"), QStringLiteral("Sub"))
            .build();
        SubWeek[1][34] = 0;
        // Wins and losses sit in neighbouring elements, at 14 and 15 in a team row and at 21 and
        // 22 in a bowler or sub row.
        const auto games = [](WeekRow& row, int wonAt, float won, float lost) {
            row[static_cast<size_t>(wonAt)] = won;
            row[static_cast<size_t>(wonAt + 1)] = lost;
        };
        games(TeamWeek[1], 14, 6, 2);
        games(TeamWeek[2], 14, 3, 5);
        games(BowlerWeek[1][1], 21, 4, 2);
        games(BowlerWeek[2][1], 21, 2, 4);
        games(BowlerWeek[1][2], 21, 1.5f, .5f);
        games(BowlerWeek[2][2], 21, 0, 8);
        games(SubWeek[1], 21, 9, 9);
    }
    void type(int row, int col, const QString& text)
    {
        // Imitates an edit in the grid: the current row and the edit position are set first, then
        // the formatted text goes into the cell, and ComputeColumns gets the text as typed. The
        // pointer refers to the caller's string and is good for this call.
        model.Grid.setRow(row);
        model.EditRow = row;
        model.EditCol = col;
        model.Grid.setTextMatrix(row, col, PrizeCellFormat(col, text));
        ComputeColumns(model, &text);
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    PrizeFundModel model;
};

TEST_F(PrizeSheet, MoneySheetOfTheVisibleRowsAndColumns)
{
    // The hide flags are set before LoadGrid, so the grid is loaded with these columns and rows
    // already chosen.
    model.Hide[kHideHigh] = true;
    model.Hide[kHideSubs] = true;
    LoadGrid(model);
    model.Grid.setTextMatrix(1, kPrizeHigh, QStringLiteral("7.00")); // hidden: neither counted nor shown
    type(1, kPrizePerWin, QStringLiteral("2"));
    type(1, kPrizePerLoss, QStringLiteral("1"));
    type(1, kPrizePlace, QStringLiteral("10"));
    type(2, kPrizeOwed, QStringLiteral("3"));
    type(4, kPrizeTotal, QStringLiteral("12345.67"));
    // The 12345.67 above was typed by row number, so this stops the test if row 4 is not the
    // second team.
    ASSERT_EQ(model.Grid.TextMatrix(4, kPrizeName).trimmed(), QStringLiteral("Pin Pals"));
    // Six wins at 2, two losses at 1 and 10 for place make 12 + 2 + 10 = 24.00. The 7.00 in the
    // hidden column would have made it 31.00.
    ASSERT_EQ(model.Grid.TextMatrix(1, kPrizeTotal), QStringLiteral("24.00"));
    model.MiscDescription = QStringLiteral("Secretary fee");
    model.MiscAmount = QStringLiteral("15.25");
    tick(model, "1011110021001000");

    ASSERT_TRUE(PrintMoney(model));
    const QByteArray written = fileBytes(folder.filePath(QStringLiteral("Screen.Txt")));
    const QByteArray expected = fileBytes(QStringLiteral(TNX_FIXTURES_DIR "/finance/MoneySheet.txt"));
    // Stops here on an empty expected file, which could otherwise match an empty printout.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(written, expected) << written.constData();
    EXPECT_EQ(model.Grid.Rows(), 8) << "no Secretary row left in the grid";
    EXPECT_EQ(messages.prompts(), QStringList());
}

TEST(PrizeLabels, SixLinesPerVisibleRowInThirtyOneColumns)
{
    struct Case {
        const char* what;
        QString name;
        std::vector<int> hidden;
        QStringList lines;
    };
    // Matches the cells filled in below: 10 wins at 2.00 and 5 losses at 1.00 make 20.00 and 5.00,
    // place and highs add 15.00, and less 3.00 in charges the total is 37.00. The figures at the
    // right end in column 31.
    const QString all4 = QStringLiteral("Place  10.00 Highs  5.00  15.00");
    const QString all5 = QStringLiteral("Less Chgs  3.00 Total     37.00");
    const QString won = QStringLiteral("Games Won  10.0 @   2.00  20.00");
    const QString lost = QStringLiteral("Games Lost  5.0 @   1.00   5.00");
    // A hidden column blanks its part of a line but the label keeps six lines, the last one empty.
    // With place hidden the sum at the right goes too; with highs hidden it stays and drops to
    // 10.00. The name's start agrees with 1 + (26 - length) / 2: ten characters start at column 9,
    // eleven give 8.5, which goes to the even 8, so seven spaces. Outer spaces in the name are not
    // counted.
    const std::vector<Case> cases = {
        {"every column shown", QStringLiteral("Alley Cats"), {},
         {QStringLiteral("        Alley Cats"), won, lost, all4, all5, QString()}},
        {"wins and losses hidden", QStringLiteral("Alley Cats"), {kPrizeWins, kPrizePerWin, kPrizeLosses, kPrizePerLoss},
         {QStringLiteral("        Alley Cats"), QString(), QString(), all4, all5, QString()}},
        {"place hidden, highs shown", QStringLiteral("Alley Cats"), {kPrizePlace},
         {QStringLiteral("        Alley Cats"), won, lost, QStringLiteral("             Highs  5.00"), all5, QString()}},
        {"highs hidden: not in the sum", QStringLiteral("Alley Cats"), {kPrizeHigh},
         {QStringLiteral("        Alley Cats"), won, lost, QStringLiteral("Place  10.00              10.00"), all5,
          QString()}},
        {"charges hidden", QStringLiteral("Alley Cats"), {kPrizeOwed},
         {QStringLiteral("        Alley Cats"), won, lost, all4, QStringLiteral("                Total     37.00"),
          QString()}},
        {"11 characters: half to the even column", QStringLiteral("  Split Happy "), {},
         {QStringLiteral("       Split Happy"), won, lost, all4, all5, QString()}},
        {"over 26 characters from column 1", QStringLiteral("The Very Long Team Name Abc"), {},
         {QStringLiteral("The Very Long Team Name Abc"), won, lost, all4, all5, QString()}},
    };
    for (const Case& c : cases) {
        PrizeFundModel m = handGrid({c.name, QStringLiteral("Hidden row")});
        // One text for each column after the name, in column order; cells[col - 1] needs exactly
        // kPrizeCols - 1 of them.
        const QStringList cells = {"10.0", "2.00", "5.0", "1.00", "10.00", "5.00", "3.00", "37.00"};
        for (int col = 1; col < kPrizeCols; ++col)
            m.Grid.setTextMatrix(1, col, cells[col - 1]);
        // The second row must add nothing, so the whole output is the one label of row 1.
        m.Grid.setRowHeight(2, 0);
        for (int col : c.hidden)
            m.Grid.setColWidth(col, 0);
        // Puts the current cell away from 1, 1, so that the checks after the call show it was
        // moved there.
        m.Grid.setRow(2);
        m.Grid.setCol(5);
        EXPECT_EQ(PrintSingleWideLabels(m), crlf(c.lines)) << c.what;
        EXPECT_EQ(m.Grid.Row(), 1) << c.what;
        EXPECT_EQ(m.Grid.Col(), 1) << c.what;
    }
    // The test label's sixth line is a single space, unlike the empty sixth line of the real
    // labels.
    EXPECT_EQ(TestLabel(), crlf({QString(31, u'X'), QString(31, u'X'), QString(31, u'X'), QString(31, u'X'),
                                 QString(31, u'X'), QStringLiteral(" ")}));
}

TEST(PrizeLabels, SheetGroupsThreeAcrossAndTenToAPage)
{
    // Builds label text as the sheet takes it: six lines to a label, five with text and one empty.
    const auto labelFile = [](int count) {
        QStringList lines;
        for (int n = 1; n <= count; ++n) {
            for (int k = 1; k <= 5; ++k)
                lines << QStringLiteral("L%1 line %2").arg(n).arg(k);
            lines << QString();
        }
        return crlf(lines);
    };
    // count is the number of grid rows, heading included, so a full file has count - 1 labels.
    const auto sheet = [&](int labels, int count) {
        plat::ReportLineWriter out;
        Label5160(labelFile(labels), count, out);
        return QString::fromLatin1(out.take()).split(QStringLiteral("\r\n"));
    };

    // 31 labels of a 32-row grid: ten groups, a form feed opening the next page, one group.
    const QStringList lines = sheet(31, 32);
    // Ten groups of 5 lines, 4 blank lines in each of the 9 gaps, 5 lines on the second page and
    // the empty element after the last CRLF: 50 + 36 + 5 + 1 = 92.
    ASSERT_EQ(lines.size(), 10 * 5 + 9 * 4 + 5 + 1);
    EXPECT_EQ(lines[0], QStringLiteral(" L1 line 1") + QString(27, u' ') + QStringLiteral("L2 line 1")
                            + QString(27, u' ') + QStringLiteral("L3 line 1"));
    EXPECT_EQ(lines[4].trimmed(), QStringLiteral("L1 line 5                           L2 line 5                           L3 line 5"));
    for (int i = 5; i < 9; ++i)
        EXPECT_EQ(lines[i], QString()) << i;
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral(" L4 line 1")));
    // Groups on a page start every 9 lines, so the tenth begins at 9 x 9 = 81 and ends at 85, with
    // no blank lines before the page break.
    EXPECT_TRUE(lines[81].startsWith(QStringLiteral(" L28 line 1")));
    EXPECT_TRUE(lines[85].trimmed().endsWith(QStringLiteral("L30 line 5")));
    // The form feed shares the line with the first text of the new page. Ten characters plus 26
    // spaces fill the first label's 36 columns, the absent second label is 36 spaces, and the
    // third adds nothing.
    EXPECT_EQ(lines[86], QStringLiteral("\f L31 line 1") + QString(26, u' ') + QString(36, u' '));
    for (int i = 87; i < 91; ++i)
        EXPECT_EQ(lines[i].trimmed(), QStringLiteral("L31 line %1").arg(i - 85)) << i;
    EXPECT_EQ(lines.join(QString()).count(u'\f'), 1);
    EXPECT_EQ(lines.last(), QString());

    // Thirty labels fill the page: no blank page after it; three make one group.
    const QStringList full = sheet(30, 31);
    // The first page by itself is 50 + 36 = 86 lines, plus the empty last element.
    EXPECT_EQ(full.size(), 86 + 1);
    EXPECT_FALSE(full.join(QString()).contains(u'\f'));
    EXPECT_EQ(sheet(3, 4).size(), 5 + 1);
    // A file shorter than the grid: the labels past its end are empty.
    EXPECT_EQ(sheet(2, 3).size(), 5 + 1);
    // With no label text nothing is written, whatever the count; splitting an empty string still
    // gives one element.
    EXPECT_EQ(sheet(0, 3).size(), 1);
}

TEST(PrizeLabels, PortsAreDevicePathsOfTheInstallation)
{
    tnxtest::TempLeagueFolder folder;
    const QString ini = folder.filePath(QStringLiteral("Installation.ini"));
    // Covers an entry without a value, one with spaces around the equals sign and one in another
    // section. The first and last fall back to the default device, as does a port that is not
    // listed. The default number is one lower than the port's: LPT1 is /dev/lp0, LPT4 is /dev/lp3.
    writeFileBytes(ini, "[Ports]\nLPT1=\nlpt2 = /dev/usb/lp0\n[Other]\nLPT3=/elsewhere\n");
    UseInstallationIni(ini);
    EXPECT_EQ(PortDevice(QStringLiteral("LPT1")), QStringLiteral("/dev/lp0"));
    EXPECT_EQ(PortDevice(QStringLiteral("lpt2")), QStringLiteral("/dev/usb/lp0"));
    EXPECT_EQ(PortDevice(QStringLiteral("LPT3")), QStringLiteral("/dev/lp2"));
    EXPECT_EQ(PortDevice(QStringLiteral("LPT4")), QStringLiteral("/dev/lp3"));
    // A name outside the LPT series gets an empty path, not a default device.
    EXPECT_EQ(PortDevice(QStringLiteral("PRN")), QString());
    // Takes the path back out, so later tests do not go on using this test's file. The checks
    // above are EXPECTs, which do not leave the test on failure, so this line is still reached.
    UseInstallationIni(QString());
}
