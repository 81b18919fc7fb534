// The printouts of the name and address grid on bytes: the single label's six lines, the label
// sheets' rows, top lines, row endings and page breaks, the bowler records' columns, the phone
// list, the rows a printout takes and the answers the top-lines question accepts.
#include "roster/AddressPrintouts.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "roster/AddressGrid.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace roster;

// Fixture whose tests compare whole printouts byte for byte. A bowler lives in two places: the
// grid row holds the address and the record number, the bowler record holds the name that labels
// and lists print. johnSmith() changes only the record's name, so "John Q Smith" in a printout
// shows that the name came from the record, not from the grid's name column.
class AddressPrintouts : public ::testing::Test {
protected:
    // Nicknames are switched off because johnSmith() stores "Bud" as a nickname while the expected
    // texts say "John". The members are constructed before SetUp runs, so the temporary folder
    // already exists when the league is built.
    void SetUp() override
    {
        tnxtest::LeagueBuilder().teams(2).positions(1).subs(0).build();
        LeagueConst.UseNicknames = 0;
    }

    // `count` bowlers "First1 Last1" ... in records 1, 2, ..., one grid row each, with an address.
    void bowlers(int count)
    {
        // Row 0 is the fixed heading row, so grid row i and bowler record i share the same number.
        grid.setSize(count + 1, kAddressGridCols);
        grid.setFixedRows(1);
        for (int i = 1; i <= count; ++i) {
            // GetBowlerRec and PutBowlerRec take no argument: the global RecNo picks the record
            // and BowlerRecBuf carries it, so RecNo has to be set first.
            RecNo = static_cast<int16_t>(i);
            GetBowlerRec();
            BowlerRecBuf.FirstName = QStringLiteral("First%1").arg(i);
            BowlerRecBuf.MidInit = QString();
            BowlerRecBuf.LastName = QStringLiteral("Last%1").arg(i);
            BowlerRecBuf.Suffix = QString();
            BowlerRecBuf.SexCode = 1;
            BowlerRecBuf.Age = 30;
            // A failed ASSERT leaves only this helper; the calling test runs on and its own
            // expectations then fail too.
            ASSERT_TRUE(PutBowlerRec());
            // A height above 0 makes the row visible. The tests hide a bowler by setting the
            // height to 0.
            grid.setRowHeight(i, 240);
            grid.setTextMatrix(i, kAddrRecCol, QString::number(i));
            grid.setTextMatrix(i, kAddrNameCol, QStringLiteral("First%1 Last%1").arg(i));
            grid.setTextMatrix(i, kAddress1Col, QStringLiteral("%1 Main St").arg(i));
            grid.setTextMatrix(i, kCityCol, QStringLiteral("Troy"));
            grid.setTextMatrix(i, kStateCol, QStringLiteral("NY"));
            grid.setTextMatrix(i, kZipCol, QStringLiteral("12180"));
        }
    }
    // Record 1 becomes John Q Smith of 12 Main St, Troy NY 12180.
    void johnSmith(int sexCode = 1, int age = 34)
    {
        RecNo = 1;
        GetBowlerRec();
        BowlerRecBuf.FirstName = QStringLiteral("John");
        BowlerRecBuf.MidInit = QStringLiteral("Q");
        BowlerRecBuf.LastName = QStringLiteral("Smith");
        BowlerRecBuf.NickName = QStringLiteral("Bud");
        BowlerRecBuf.SexCode = static_cast<int16_t>(sexCode);
        BowlerRecBuf.Age = static_cast<int16_t>(age);
        ASSERT_TRUE(PutBowlerRec());
        grid.setTextMatrix(1, kAddress1Col, QStringLiteral("12 Main St"));
    }
    // The row list is worked out afresh on each call, so rows hidden, blanked or sorted since the
    // last print take effect. The text goes into a byte writer, which keeps the line ends and form
    // feeds open to comparison.
    QByteArray print(int item, int topLines = 0)
    {
        plat::ReportLineWriter out;
        WriteAddressPrintout(grid, AddressPrintRows(grid), item, topLines, out);
        return out.take();
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    plat::Grid grid;
};

// The padding makes up the difference: the first label has three text lines and three empty ones,
// the second has four text lines and two empty ones, six either way.
TEST_F(AddressPrintouts, ASingleLabelTakesSixLinesWithOrWithoutASecondAddressLine)
{
    bowlers(4);
    johnSmith();
    grid.setTextMatrix(2, 8, QStringLiteral("Apt 4"));
    // Text from a null character on is not printed: "junk" is dropped, and the line starts with
    // two spaces before the state.
    grid.setTextMatrix(2, kCityCol, QString(QChar(0)) + QStringLiteral("junk"));
    grid.setTextMatrix(3, kAddrRecCol, QString()); // a visible blank slot: no label
    grid.setRowHeight(4, 0); // hidden
    EXPECT_EQ(print(kSingleLabels),
        QByteArray("John Q Smith\r\n12 Main St\r\nTroy NY 12180\r\n\r\n\r\n\r\n"
                   "First2 Last2\r\n2 Main St\r\nApt 4\r\n  NY 12180\r\n\r\n\r\n"));
}

TEST_F(AddressPrintouts, ThreeWideSheetsEndWithTheLastBowlerAndTurnThePageEveryTenRows)
{
    bowlers(7);
    // Three top lines are asked for and four line ends come out, since the sheet adds one of its
    // own. The first label therefore starts at lines[4].
    const QByteArray seven = print(kLabels5160, 3);
    const QList<QByteArray> lines = seven.split('\n');
    ASSERT_TRUE(seven.startsWith("\r\n\r\n\r\n\r\nFirst1 Last1 "));
    EXPECT_EQ(lines[4], "First1 Last1                   First2 Last2                    First3 Last3\r");
    EXPECT_EQ(lines[7], "Troy  NY  12180                Troy  NY  12180                 Troy  NY  12180\r");
    EXPECT_EQ(lines[8], "\r");
    EXPECT_EQ(lines[9], "\r");
    // Three label rows, the last holding First7 alone with no empty lines after it.
    EXPECT_TRUE(seven.endsWith("\r\nFirst7 Last7 \r\n7 Main St \r\n \r\nTroy  NY  12180 \r\n")) << seven.constData();
    // Four top lines, two full label rows of six lines, a last row of four lines without its
    // spacing, and the empty piece that split() leaves after the final line feed.
    EXPECT_EQ(lines.size(), 4 + 6 + 6 + 4 + 1);

    // 33 bowlers: the page turns after the tenth row, the eleventh row starting the new page at
    // its own columns; 30 bowlers fill one sheet without a page break after it.
    bowlers(33);
    const QByteArray two = print(kLabels5160, 0);
    // 33 bowlers at three to a row make 11 rows, so one page break falls after row 10.
    EXPECT_EQ(two.count('\f'), 1);
    EXPECT_TRUE(
        two.contains("\r\n\r\n\fFirst31 Last31                 First32 Last32                  First33 Last33\r\n"));
    // Even with 0 top lines asked for, one line end comes first; ten rows of six lines follow
    // before the form feed.
    EXPECT_EQ(two.left(two.indexOf('\f')).count("\r\n"), 1 + 10 * 6);
    // The grid shrinks to 30 bowlers. Records 31 to 33 stay on file but have no row, so they do
    // not print.
    bowlers(30);
    EXPECT_EQ(print(kLabels5160, 0).count('\f'), 0);
    EXPECT_EQ(LeagueConst.LabelTopLines5160, 0) << "the printout itself stores nothing";
}

TEST_F(AddressPrintouts, TwoWideSheetsEndTheirRowsAndTurnThePageEverySeventhRow)
{
    bowlers(23);
    // With rows 5 and 23 hidden, 21 bowlers remain. The odd count leaves First22 alone in the
    // eleventh row, which tests a half-filled last row.
    grid.setRowHeight(5, 0); // hidden rows take no place
    grid.setRowHeight(23, 0);
    struct Case {
        int item;
        QByteArray rowEnd; // after rows 1-6 and 8-10
        QByteArray tail; // after row 11
    };
    // The three kinds share their label text and differ in the line ends that follow a row. The
    // first has none between rows but three after the last one, so the two are checked apart.
    const Case cases[] = {
        {kLabels5159, "", "\r\n\r\n\r\n"},
        {kLabels5161, "\r\n\r\n\r\n", "\r\n\r\n\r\n"},
        {kLabels5162, "\r\n\r\n", "\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const QByteArray text = print(c.item, 1);
        // One top line asked for gives two line ends, as on the three-wide sheet.
        ASSERT_TRUE(text.startsWith("\r\n\r\n    First1 Last1                            First2 Last2\r\n"
                                    "    1 Main St                               2 Main St\r\n"
                                    "                                            \r\n"
                                    "    Troy NY 12180                           Troy NY 12180\r\n"
            + c.rowEnd + "    First3 Last3"))
            << text.constData();
        // 21 labels at two to a row make 11 rows, so only the seventh is followed by a page break.
        // Row 8 then starts with the 15th visible bowler, First16, because First5 is skipped.
        EXPECT_EQ(text.count('\f'), 1);
        // The 7th row holds the 13th and 14th visible bowlers (row 5 is hidden).
        EXPECT_TRUE(text.contains("    Troy NY 12180                           Troy NY 12180\r\n\f    First16 Last16"));
        EXPECT_TRUE(text.endsWith("    First22 Last22\r\n    22 Main St \r\n     \r\n    Troy NY 12180\r\n" + c.tail))
            << text.constData();
        // One address line for each visible bowler shows that no label is lost or repeated at the
        // page turn.
        EXPECT_EQ(text.count("Troy NY 12180"), 21);
    }
}

TEST_F(AddressPrintouts, BowlerRecordsStandInTheirColumns)
{
    bowlers(1);
    // An age of 250 prints as 0 in the expected text, while the junior's 12 further down prints as
    // it is.
    johnSmith(1, 250);
    grid.setTextMatrix(1, 8, QStringLiteral("Apt 4"));
    grid.setTextMatrix(1, kPhoneCol, QStringLiteral("518-555-1234"));
    grid.setTextMatrix(1, kSSNoCol, QStringLiteral("123-45-6789"));
    grid.setTextMatrix(1, kBirthdayCol, QStringLiteral("04/05/1990"));
    grid.setTextMatrix(1, kCardDateCol, QStringLiteral("09/01/2026"));
    // Columns 19 to 22 hold two numbers in two parts each. They print joined by a hyphen, as
    // 123-4567 and 77-88.
    const char* parts[] = {"123", "4567", "77", "88"};
    for (int i = 0; i < 4; ++i)
        grid.setTextMatrix(1, 19 + i, QString::fromLatin1(parts[i]));
    // The two record printouts differ only in the number's heading and its column, so the shared
    // lines are kept here once.
    const QByteArray common = "No. Age                  Address             Sanct. Date  ABC No    WIBC No\r\n"
                              "===============================================================================\r\n"
                              "  1 John Q Smith         12 Main St Apt 4                         518-555-1234\r\n";
    const QByteArray tail = "    0                    12180               09/01/2026             77-88     \r\n\r\n";
    EXPECT_EQ(print(kRecordsWithoutSsn),
        "    Name                                                            Phone\r\n"
        "                                             Birthday               Sex\r\n"
            + common + "                         Troy NY             04/05/1990   123-4567        Male\r\n" + tail);
    EXPECT_EQ(print(kRecordsWithSsn),
        "    Name                                                            Phone\r\n"
        "    SS Number                                Birthday               Sex\r\n"
            + common + "    123-45-6789          Troy NY             04/05/1990   123-4567        Male\r\n" + tail);

    // A junior's sex text starts left of the end of the association number: a line of its own.
    johnSmith(4, 12);
    const QByteArray junior = print(kRecordsWithoutSsn);
    EXPECT_TRUE(junior.contains(
        "04/05/1990   123-4567   \r\n                                                                 Junior Female\r\n"
        "    12                   12180"))
        << junior.constData();
}

TEST_F(AddressPrintouts, ThePhoneListTakesNamedRowsWithAStoredName)
{
    bowlers(3);
    johnSmith();
    grid.setTextMatrix(1, kPhoneCol, QStringLiteral("518-555-1234"));
    grid.setTextMatrix(1, kCellPhoneCol, QStringLiteral("518-555-0001"));
    grid.setTextMatrix(1, kWorkPhoneCol, QStringLiteral("518-555-0002"));
    grid.setTextMatrix(1, kExtCol, QStringLiteral("12"));
    // The address is longer than its column, and the list keeps its first 25 characters, up to
    // "example-of-".
    grid.setTextMatrix(1, kEMailCol, QStringLiteral("john.smith@an-example-of-a-long.address"));
    // Bowler 2 still has a stored name, but the blank grid name alone keeps the row off the list.
    // The next line printed keeps its number 3.
    grid.setTextMatrix(2, kAddrNameCol, QStringLiteral(" ")); // no display name
    EXPECT_EQ(print(kNamesAndPhones),
        "       Name                  Home Phone   Cell Phone   Work Phone Ext     Email Address\r\n"
            + QByteArray(95, '=')
            + "\r\n1  John Q Smith            518-555-1234 518-555-0001 518-555-0002 12   john.smith@an-example-of-\r\n"
              "3  First3 Last3                                                        \r\n");
}

TEST_F(AddressPrintouts, TheRowListFollowsTheGridOrderAndTheKindsTheirTable)
{
    bowlers(4);
    grid.setRowHeight(2, 0);
    EXPECT_EQ(AddressPrintRows(grid), QList<int>({1, 3, 4}));
    // After the descending sort row 1 holds record 4, and the labels must start with that bowler:
    // print order is grid order, not record order.
    grid.Sort(kAddrNameCol, kAddrNameCol, plat::GridSort::TextDescending);
    EXPECT_EQ(grid.TextMatrix(1, kAddrRecCol), "4");
    EXPECT_TRUE(print(kSingleLabels).startsWith("First4 Last4\r\n"));
    // Entry item - 1 belongs to the item. Items 4 and 5 share one report, as do 6 to 8, while item
    // 1 has the same number 34 as those but a report name of its own.
    const std::pair<int, const char*> kinds[] = {{34, "SingleLabel"}, {12, "Label5160"}, {32, "Label5159"},
        {33, "Label5162"}, {33, "Label5162"}, {34, "PrintRecords"}, {34, "PrintRecords"}, {34, "PrintRecords"}};
    for (int item = 1; item <= 8; ++item) {
        EXPECT_EQ(AddressPrintoutOf(item).PrintoutNo, kinds[item - 1].first) << item;
        EXPECT_EQ(AddressPrintoutOf(item).ReportName, kinds[item - 1].second) << item;
    }
    // Addresses are compared, so a pointer to another field with an equal value would fail. Item 5
    // uses the report of item 4 yet has its own top-lines setting; item 6 is no label sheet and
    // gets a null pointer.
    EXPECT_EQ(LabelTopLinesSetting(2), &LeagueConst.LabelTopLines5160);
    EXPECT_EQ(LabelTopLinesSetting(3), &LeagueConst.LabelTopLines5159);
    EXPECT_EQ(LabelTopLinesSetting(5), &LeagueConst.LabelTopLines5161);
    EXPECT_EQ(LabelTopLinesSetting(6), nullptr);
}

TEST(LabelTopLines, AnswersAreWholeNumbersFromZeroToTen)
{
    // An empty optional means the answer is refused. Spaces around the number and a plus sign are
    // allowed, but a decimal point is refused even in "3.", and a number too large for an int must
    // be refused instead of wrapping into the range.
    const std::pair<const char*, std::optional<int>> answers[] = {
        {"0", 0},
        {"10", 10},
        {" 3 ", 3},
        {"+4", 4},
        {"2.5", std::nullopt},
        {"3.", std::nullopt},
        {"11", std::nullopt},
        {"-1", std::nullopt},
        {"abc", std::nullopt},
        {"  ", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [answer, lines] : answers)
        EXPECT_EQ(LabelTopLinesAnswer(QString::fromLatin1(answer)), lines) << answer;
}

} // namespace
