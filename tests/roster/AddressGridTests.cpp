// The name and address grid as data: its rows and blank slots, the dates as shown, the write-back
// that keeps every byte it does not show, the column rules, cities and their auto-complete, the
// USA phone layout, the name parts shared with the bowler grid and the delimited export.
#include "roster/AddressGrid.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/Clock.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using namespace roster;

class AddressGrid : public ::testing::Test {
protected:
    // Ages are counted from today, so the day is fixed. On 12/18/2026 a birthday of 05/14/1960
    // gives 66, while 12/31/1999 gives 26 because that year's birthday is still to come.
    void SetUp() override { plat::setToday(QDate(2026, 12, 18)); }
    void TearDown() override { plat::setToday(QDate()); }

    // Reads the raw bytes from disk, past the grid and any decoding, so a test can check exactly
    // what was stored. Tests pass record numbers counted from 1.
    QByteArray record(int recNo)
    {
        QByteArray bytes;
        plat::RecordFile(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize).read(recNo, bytes);
        return bytes;
    }
    void writeRecord(int recNo, const QByteArray& bytes)
    {
        ASSERT_TRUE(plat::RecordFile(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize).write(recNo, bytes));
    }
    // Finds a row by the record number in column 0, because row and record part ways once a slot
    // is blank, a sub is hidden or the grid is sorted. Row 0 holds the headings and is skipped; -1
    // means no such row.
    int rowOf(int recNo)
    {
        for (int row = 1; row < grid.Rows(); ++row)
            if (grid.TextMatrix(row, 0) == QString::number(recNo))
                return row;
        return -1;
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    plat::Grid grid;
};

TEST_F(AddressGrid, RowsAreSlotsAndActiveSubsWithBlankSlotsHiddenAndNeverWritten)
{
    tnxtest::LeagueBuilder().teams(10).positions(5).subs(4).configure([](ConstantRec& c) { c.USAFormat = 1; }).build();
    // The first index is the slot and the second the team, so this empties slot 5 of team 2.
    BowlerWeek[5][2] = WeekRow {}; // an empty slot
    SubWeek[4][34] = 1;            // a hidden sub
    const qint64 sizeBefore = QFile(folder.filePath("BowlrRec.Tqk")).size();
    StuffGrid3(grid);
    // One heading row, 10 x 5 = 50 slots and 3 of the 4 subs make 54. The empty slot keeps its
    // row, while the hidden sub gets none.
    ASSERT_EQ(grid.Rows(), 54);
    EXPECT_EQ(grid.Cols(), 27);
    EXPECT_EQ(grid.FixedCols(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 1), " Bowler's Name");
    EXPECT_EQ(grid.TextMatrix(0, 22), "WIBC");
    EXPECT_EQ(grid.TextMatrix(0, 26), "Ext");
    EXPECT_EQ(grid.ColWidth(10), 550);
    EXPECT_EQ(AddressColumnWidth(10, false), 1800);
    EXPECT_EQ(grid.TextMatrix(1, 0), "1");
    EXPECT_EQ(grid.TextMatrix(51, 0), "51") << "sub 1 follows the last slot";
    EXPECT_EQ(grid.TextMatrix(53, 0), "53");
    EXPECT_EQ(rowOf(54), -1) << "the hidden sub has no row";
    // The slots of team 1 fill rows 1 to 5, so slot 5 of team 2 is on row 10.
    const int blank = 5 + 5; // team 2, slot 5
    EXPECT_TRUE(grid.TextMatrix(blank, 0).isEmpty());
    EXPECT_TRUE(grid.TextMatrix(blank, 2).isEmpty());
    EXPECT_EQ(grid.RowHeight(blank), 0);
    EXPECT_GT(grid.RowHeight(blank - 1), 0);
    ShowBlankAddressRows(grid, true);
    EXPECT_EQ(grid.RowHeight(blank), 240);
    ShowBlankAddressRows(grid, false);
    EXPECT_EQ(grid.RowHeight(blank), 0);

    // Sorting descending on the city puts the blank row elsewhere, still hidden.
    grid.setCol(9);
    // After sorting, the blank row can no longer be found by its position. The loop therefore
    // recognises it by its empty record number, and the height must have moved along with the row.
    grid.Sort(grid.Col(), grid.ColSel(), plat::GridSort::TextDescending);
    int hidden = 0;
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 0).isEmpty()) {
            EXPECT_EQ(grid.RowHeight(row), 0);
            ++hidden;
        }
    EXPECT_EQ(hidden, 1);
    StuffGridScore3(grid);
    // The write-back meets one row without a record number. The file keeping its length shows that
    // this row did not add a record.
    EXPECT_EQ(QFile(folder.filePath("BowlrRec.Tqk")).size(), sizeBefore);
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(AddressGrid, DatesShowMonthFirstWithSlashesAndNoDateAsZeros)
{
    tnxtest::LeagueBuilder().teams(2).positions(2).subs(0).build();
    struct Case {
        const char* birthday;
        const char* paid;
        const char* shownBirthday;
        const char* age;
        const char* shownPaid;
    };
    // An empty or impossible birthday is shown as zeros with age 0, whereas an empty paid date
    // stays empty. Dashes become slashes, single digits are padded, and the two-digit year 05
    // becomes 2005.
    const Case cases[] = {
        {"", "00-00-0000", "00/00/0000", "0", "00/00/0000"},
        {"13/45/2000", "", "00/00/0000", "0", ""},
        {"05-14-1960", "3/7/2004", "05/14/1960", "66", "03/07/2004"},
        {"12/31/1999", "07-04-05", "12/31/1999", "26", "07/04/2005"},
    };
    for (int i = 0; i < 4; ++i) {
        // The whole record is read, two fixed-width fields are replaced and the record is written
        // back, so its other fields stay as the builder made them.
        QByteArray bytes = record(i + 1);
        plat::putText(bytes, 145, 10, QString::fromLatin1(cases[i].birthday));
        plat::putText(bytes, 196, 10, QString::fromLatin1(cases[i].paid));
        writeRecord(i + 1, bytes);
    }
    StuffGrid3(grid);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grid.TextMatrix(i + 1, 14), cases[i].shownBirthday) << cases[i].birthday;
        EXPECT_EQ(grid.TextMatrix(i + 1, 15), cases[i].age) << cases[i].birthday;
        EXPECT_EQ(grid.TextMatrix(i + 1, 18), cases[i].shownPaid) << cases[i].paid;
    }
    StuffGridScore3(grid);
    // The record held 05-14-1960 with dashes. Writing back stores the form shown, so saving an
    // untouched grid still changes such a date on disk.
    EXPECT_EQ(record(3).mid(145, 10), "05/14/1960");
    // 66 is hex 42, stored low byte first. The length 2 is given explicitly because the second
    // byte is zero and would otherwise end the text.
    EXPECT_EQ(record(3).mid(166, 2), QByteArray("\x42\x00", 2)) << "age 66";

    struct Rule {
        const char* cell;
        const char* result;
    };
    // This rule is stricter than loading: the cell must be a full month, day and four-digit year.
    // 1/2/2000 therefore turns into zeros here, although a stored 3/7/2004 was shown as
    // 03/07/2004. The date must also exist: 02/29/2000 passes and 02/30/2000 does not.
    for (const Rule& r : {Rule {"02/29/2000", "02/29/2000"}, Rule {"00/00/0000", "00/00/0000"}, Rule {"1/2/2000", "00/00/0000"},
                          Rule {"12_/__/____", "00/00/0000"},
                          Rule {"12/__/____", "00/00/0000"}, Rule {"02/30/2000", "00/00/0000"}, Rule {"2000-01-01", "00/00/0000"}}) {
        EXPECT_EQ(FormatAddressDates(QString::fromLatin1(r.cell)), r.result) << r.cell;
        // The function hands its result over twice, as the return value and in the global
        // BirthDateText.
        EXPECT_EQ(BirthDateText, r.result);
    }
}

TEST_F(AddressGrid, WriteBackReplacesOnlyTheShownFields)
{
    tnxtest::LeagueBuilder().teams(2).positions(2).subs(0).build();
    // Record 1 holds a pattern in every byte the grid does not show, an unknown fee code and a
    // sex code of a woman; record 2 was paid in this league.
    QByteArray before = record(1);
    for (int b = 0; b < BowlerRec::kSize; ++b) {
        // The byte ranges the grid does not show. The same condition stands in the comparing loop
        // below, and the two must be changed together or the test compares bytes it never filled.
        const bool kept = (b >= 168 && b < 170) || (b >= 216 && b < 218) || (b >= 290 && b < 300) || (b >= 302 && b < 384);
        // The pattern varies from byte to byte, so a shifted or blanked range is noticed; a single
        // fill value could hide a shift.
        if (kept)
            before[b] = static_cast<char>(b * 7 + 3);
    }
    // Written after the pattern, as bytes 168 and 169 lie in a kept range and would otherwise hold
    // pattern bytes. The code must come back unchanged.
    plat::putInt16(before, 168, 2);
    plat::putInt16(before, 300, 9);
    writeRecord(1, before);
    QByteArray second = record(2);
    plat::putInt16(second, 300, 1);
    writeRecord(2, second);

    StuffGrid3(grid);
    EXPECT_TRUE(grid.TextMatrix(1, 17).isEmpty()) << "an unknown code shows no text";
    EXPECT_EQ(grid.TextMatrix(2, 17), "Paid in this league");
    grid.setTextMatrix(1, 2, "Bartholomewtonia Jr"); // 19 characters
    grid.setTextMatrix(1, 7, "  12 Main Street  ");
    grid.setTextMatrix(1, 19, "1234");
    grid.setTextMatrix(1, 24, " 555-1234");
    // Two steps lead from code 1 to code 3, and the write-back has to turn the text back into that
    // number.
    grid.setTextMatrix(2, 17, NextFeeText(NextFeeText(grid.TextMatrix(2, 17))));
    EXPECT_EQ(grid.TextMatrix(2, 17), "Local Association");
    StuffGridScore3(grid);

    const QByteArray after = record(1);
    ASSERT_EQ(after.size(), BowlerRec::kSize);
    for (int b = 0; b < BowlerRec::kSize; ++b) {
        const bool kept = (b >= 168 && b < 170) || (b >= 216 && b < 218) || (b >= 290 && b < 300) || (b >= 302 && b < 384);
        if (kept) {
            EXPECT_EQ(after[b], before[b]) << "byte " << b;
        }
    }
    // The field holds 15 characters, so the last four of the 19 typed are cut off without any
    // message.
    EXPECT_EQ(after.mid(2, 15), "Bartholomewtoni");
    // Blanks on both sides are taken off before the text is padded to its 25 bytes, unlike the
    // cell phone below, which keeps its leading blank.
    EXPECT_EQ(after.mid(41, 25), QByteArray("12 Main Street").leftJustified(25, ' '));
    EXPECT_FLOAT_EQ(plat::getSingle(after, 174), 1234);
    EXPECT_EQ(after.mid(258, 14), QByteArray(" 555-1234").leftJustified(14, ' ')) << "the cell phone is not trimmed";
    EXPECT_EQ(plat::getInt16(after, 300), 9) << "an empty fee keeps the code";
    EXPECT_EQ(plat::getInt16(record(2), 300), 3);
}

TEST_F(AddressGrid, ColumnKeysCapitalsAndPhones)
{
    struct Key {
        int col;
        char16_t typed;
        bool taken;
    };
    const Key keys[] = {{15, u'7', true}, {15, u'a', false}, {13, u'(', true}, {13, u'x', false}, {12, u'-', true},
                        {12, u'1', true}, {12, u'/', false}, {26, u'-', true}, {19, u'-', false}, {2, u'\u0101', false},
                        {2, u'\u00e9', true}, {23, u'@', true}};
    for (const Key& k : keys)
        EXPECT_EQ(AddressColumnAcceptsKey(k.col, QChar(k.typed)), k.taken) << k.col << " " << char(k.typed);
    EXPECT_EQ(AddressColumnMaxLen(26), 4);
    EXPECT_EQ(AddressColumnMaxLen(12), 0);
    EXPECT_EQ(AddressColumnStatus(22), "Second part of the bowler's WIBC Card Number\"");
    EXPECT_TRUE(AddressColumnStatus(26).isNull());

    LeagueConst.AutoProperCase = 1;
    // Feeds the keys one at a time with the cursor at the end of the text so far, as typing would,
    // because each function decides on a capital from the text or position before the key.
    const auto typeIn = [](const QString& keys, bool combo) {
        QString text;
        for (QChar c : keys)
            text += combo ? PcaseItCbo(c, static_cast<int>(text.size())) : PCaseIt3(c, text, static_cast<int>(text.size()));
        return text;
    };
    EXPECT_EQ(typeIn("main street", false), "Main Street");
    EXPECT_EQ(typeIn("mcdonald", false), "Mcdonald");
    // The combo version gets just the position and no text, so it can capitalise the first letter
    // but not a later word.
    EXPECT_EQ(typeIn("new york", true), "New york");
    EXPECT_EQ(typeIn("`", false), "@");
    LeagueConst.AutoProperCase = 0;
    EXPECT_EQ(typeIn("main street", false), "main street");

    // Punctuation is dropped and the digits are grouped from the right: the last four, then three,
    // then whatever is left, so 17075551234 becomes 1707-555-1234. Fewer than four digits are
    // filled with zeros in front. A text without digits stays as it is, and 0012 comes out
    // unchanged when laid out again.
    const std::pair<const char*, const char*> phones[] = {
        {"(707) 555-1234", "707-555-1234"}, {"12", "0012"},        {"", ""},         {"--", "--"},
        {"5551234", "555-1234"},            {"0012", "0012"},      {"17075551234", "1707-555-1234"},
        {"000", "0000"},
    };
    for (const auto& [typed, laid] : phones)
        EXPECT_EQ(UsaPhone(QString::fromLatin1(typed)), laid) << typed;

    EXPECT_EQ(SsnBoxText("12_-__-____"), "000-00-0000");
    EXPECT_EQ(SsnBoxText("123-45-6789"), "123-45-6789");
    EXPECT_EQ(DateBoxText("5-14-1960"), "05/14/1960");
    EXPECT_EQ(DateBoxText("soon"), "00/00/0000");
    // The fee texts form a ring: after the last one comes the first. An unknown text also leads to
    // the first, so a cell with an unrecognised fee can be stepped through as well.
    EXPECT_EQ(NextFeeText("Local Association"), "Have not been paid");
    EXPECT_EQ(NextFeeText("anything"), "Have not been paid");
    // The suffix ends at the null character, so the x after it is dropped. In the next case the
    // blank middle name and suffix add no extra blanks.
    EXPECT_EQ(AddressDisplayName("Ann", "B", "Archer", QString("Jr") + QChar(0) + "x"), "Ann B Archer Jr");
    EXPECT_EQ(AddressDisplayName("Ann", " ", "Archer", "   "), "Ann Archer");
}

TEST_F(AddressGrid, CitiesAreListedOnceAndCompleteAndCopyStateAndZip)
{
    grid.setSize(6, 27);
    grid.setFixedRows(1);
    const char* cities[][3] = {{"troy", "", ""}, {"Springfield", "", ""}, {"TROY ", "NY", "12180"},
                               {"Spring Lake", "MI", "49456"}, {"troy", "OH", "45373"}};
    for (int i = 0; i < 5; ++i)
        for (int c = 0; c < 3; ++c)
            grid.setTextMatrix(i + 1, 9 + c, QString::fromLatin1(cities[i][c]));
    // Capitals and outer blanks do not make a new city, so "TROY " and the second "troy" are left
    // out. The spelling met first is kept, and the order is that of the rows.
    QStringList list = NewCities(grid, {});
    EXPECT_EQ(list, QStringList({"troy", "Springfield", "Spring Lake"}));
    EXPECT_TRUE(NewCities(grid, list).isEmpty());
    EXPECT_TRUE(CityListHas(list, " SPRINGFIELD "));

    // The first entry in list order wins, so Spr gives Springfield although Spring Lake fits too.
    // The blank in the next case rules Springfield out.
    EXPECT_EQ(CompleteCity(list, "Spr", 3), std::optional<QString>("Springfield"));
    EXPECT_EQ(CompleteCity(list, "Spring ", 7), std::optional<QString>("Spring Lake"));
    EXPECT_EQ(CompleteCity(list, "sPr", 3), std::optional<QString>("sPringfield")) << "the typed part keeps its capitals";
    EXPECT_EQ(CompleteCity(list, "Springfield", 11), std::optional<QString>()) << "the whole text is no completion";
    EXPECT_EQ(CompleteCity(list, "", 0), std::optional<QString>());
    EXPECT_EQ(CompleteCity(list, "Albany", 6), std::optional<QString>());

    // Row 3 has a state as well, but its "TROY " differs in capitals and a blank. The values come
    // from row 5, where the city is written exactly alike.
    EXPECT_TRUE(CopyStateZip(grid, 1, "troy")) << "the first row with that city exactly and a state";
    EXPECT_EQ(grid.TextMatrix(1, 10), "OH");
    EXPECT_EQ(grid.TextMatrix(1, 11), "45373");
    // The one row with this city is the row being filled, and it has no state. The call reports
    // false and leaves the cells empty.
    EXPECT_FALSE(CopyStateZip(grid, 2, "Springfield"));
    EXPECT_TRUE(grid.TextMatrix(2, 10).isEmpty());
}

TEST_F(AddressGrid, NamePartsGoToTheRowOfTheSameRecordInTheOtherGrid)
{
    plat::Grid bowlers(5, 48, 2, 2);
    // The two grids list records 7 and 8 in opposite order, so copying by row position would put
    // the name on the wrong bowler.
    bowlers.setTextMatrix(3, 0, "7");
    bowlers.setTextMatrix(4, 0, "8");
    grid.setSize(3, 27);
    grid.setFixedRows(1);
    grid.setTextMatrix(1, 0, "8");
    grid.setTextMatrix(2, 0, "7");
    const char* parts[] = {"Mary", "J ", "Smith", "Bunny", "Jr"};
    for (int col = 2; col <= 6; ++col)
        grid.setTextMatrix(2, col, QString::fromLatin1(parts[col - 2]));
    SyncNameParts(grid, 2, bowlers, 3, 7);
    // Column 1 is put together again from the parts, in the source grid too. The nickname is left
    // out of it, though it is copied to its own column.
    EXPECT_EQ(grid.TextMatrix(2, 1), "Mary J Smith Jr");
    EXPECT_EQ(BowlerName, "Mary J Smith Jr");
    EXPECT_EQ(bowlers.TextMatrix(3, 1), "Mary J Smith Jr");
    EXPECT_EQ(bowlers.TextMatrix(3, 3), "J");
    EXPECT_EQ(bowlers.TextMatrix(3, 5), "Bunny");
    EXPECT_TRUE(bowlers.TextMatrix(4, 1).isEmpty());
    bowlers.setTextMatrix(3, 2, "Maria");
    // The way back: the bowler grid is now the source. The fourth argument is 1, yet the name must
    // reach row 2, which holds record 7, while row 1 with record 8 stays empty.
    SyncNameParts(bowlers, 3, grid, 1, 7);
    EXPECT_EQ(grid.TextMatrix(2, 1), "Maria J Smith Jr");
    EXPECT_EQ(grid.TextMatrix(2, 2), "Maria");
    EXPECT_TRUE(grid.TextMatrix(1, 1).isEmpty());
}

TEST_F(AddressGrid, ExportAppendsTheShownNamedRowsEachTime)
{
    grid.setSize(4, 27);
    grid.setFixedRows(1);
    // Each cell holds its own column number, so a column left out or out of order shows up in the
    // exported line.
    for (int col = 0; col < 27; ++col)
        grid.setTextMatrix(1, col, QString::number(col));
    grid.setTextMatrix(1, 1, "Ann \"Al\" Archer");
    grid.setTextMatrix(2, 0, "5"); // no name: not exported, even when shown
    grid.setTextMatrix(3, 0, "6");
    grid.setTextMatrix(3, 1, "Hidden Row");
    // A height of 10 already counts as hidden, so this row is left out although it has both a
    // record number and a name.
    grid.setRowHeight(3, 10);
    const QString path = folder.filePath("NameAddress.txt");
    QString error;
    ASSERT_TRUE(AppendNameAddress(grid, path, &error)) << error.toStdString();
    // The second call adds to the file and does not replace it, so exporting the same grid twice
    // gives the same line twice. Quotes inside a name are doubled.
    ASSERT_TRUE(AppendNameAddress(grid, path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray line = "\"0\",\"Ann \"\"Al\"\" Archer\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\",\"13\","
                            "\"14\",\"15\",\"16\",\"17\",\"18\",\"19\",\"20\",\"21\",\"22\",\"23\",\"24\",\"25\",\"26\"\r\n";
    EXPECT_EQ(file.readAll(), line + line);
}

} // namespace

namespace {

// The export's lines are Windows-1252 text, as every other text file of the league.
TEST_F(AddressGrid, ExportLinesAreWindows1252)
{
    grid.setSize(2, 27);
    grid.setFixedRows(1);
    grid.setTextMatrix(1, 0, "3");
    // The euro sign is the telling one: Windows-1252 stores it as the single byte hex 80, Latin-1
    // has no place for it, and UTF-8 would use three bytes.
    grid.setTextMatrix(1, 1, QStringLiteral("Jos\u00e9 M\u00fcller \u20ac"));
    const QString path = folder.filePath("NameAddress.txt");
    QString error;
    ASSERT_TRUE(AppendNameAddress(grid, path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The line begins with the record number and the name, and the empty cell after them is still
    // written as a pair of quotes.
    EXPECT_TRUE(file.readAll().startsWith("\"3\",\"Jos\xe9 M\xfcller \x80\",\"\","));
}

} // namespace
