// The "Find Names" list read from each tab's grid: which names it offers, with which mark and in
// which order; where the find's Down keys start; and the card page's city prefix search with the
// state and zip of a known city.
#include "roster/FindNames.h"

#include "core/State.h"
#include "roster/AddressGrid.h"
#include "roster/BowlerGrid.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

using namespace roster;

// Drops the record numbers, so a test can check marks and order alone.
QStringList texts(const QList<FindEntry>& entries)
{
    QStringList out;
    for (const FindEntry& e : entries)
        out << e.text;
    return out;
}

// A bowler grid: two headings, then rows of (record, name, sex, height).
plat::Grid bowlerGrid(const QList<std::tuple<QString, QString, QString, int>>& rows)
{
    // The row count includes the headings, so the first data row is number kBowlerHeadingRows.
    plat::Grid grid(kBowlerHeadingRows + static_cast<int>(rows.size()), kBowlerGridCols, kBowlerHeadingRows, 1);
    int r = kBowlerHeadingRows;
    for (const auto& [rec, name, sex, height] : rows) {
        grid.setTextMatrix(r, kBowlerRecCol, rec);
        grid.setTextMatrix(r, kBowlerNameCol, name);
        grid.setTextMatrix(r, kSexCol, sex);
        // A height of 0 hides the row, which is how the roster below marks a hidden slot.
        grid.setRowHeight(r, height);
        ++r;
    }
    return grid;
}

// The rows without a record number are team headings, the heading of the subs and an empty slot.
// Names are out of order and mixed in case, so the expected lists also prove the sorting. "Odd
// One" has a sex that is neither M nor F.
const QList<std::tuple<QString, QString, QString, int>> kRoster = {
    {"", "{ 1} Strikers", "", 240},  {"1", "Zoe Archer", "  F", 240}, {"2", "bob Baker", "  M", 240},
    {"", "", "", 240},                // an empty slot opened by "Open up blank rows"
    {"", "{ 2} Pin Pals", "", 240},  {"4", "Amy Cole", "  F", 240},   {"5", "Carl Dunn", "  M", 240},
    {"6", "Hidden Hal", "  M", 0},   // a slot hidden in the grid
    {"", " Subs", "", 240},          {"7", "Al Sub", "  M", 240},     {"8", "Odd One", "  X", 240},
};

TEST(FindNames, TeamsTabListsEveryTeamOnceAndNeverTheHeading)
{
    // Two heading rows and three teams. Row 1 gets a real heading text, which would show up in the
    // list if reading began too early.
    plat::Grid grid(5, 46, 2, 1);
    grid.setTextMatrix(1, 1, QStringLiteral("Team Name"));
    const char* names[] = {"pin Pals", "Alley Cats", "Strikers"};
    for (int i = 0; i < 3; ++i) {
        // Records 10, 11 and 12 follow the grid order, so the expected 11, 10, 12 shows each
        // number travelling with its name. The lower-case "pin Pals" would come last if case
        // counted.
        grid.setTextMatrix(2 + i, 0, QString::number(10 + i));
        grid.setTextMatrix(2 + i, 1, QString::fromLatin1(names[i]));
    }
    const QList<FindEntry> entries = FindListEntries(kFindTeamsTab, grid);
    EXPECT_EQ(entries, (QList<FindEntry>{{"Alley Cats", 11}, {"pin Pals", 10}, {"Strikers", 12}}));
}

TEST(FindNames, BowlersOfAMixedLeagueAreMarkedMenFirstWithoutHeadingsOrHiddenSlots)
{
    // Both counts above 0 make the league mixed: men get a leading blank and women a dash. "Odd
    // One" is expected in neither group.
    LeagueConst.AdultMale = 1;
    LeagueConst.AdultFemale = 1;
    const QList<FindEntry> entries = FindListEntries(kFindBowlersTab, bowlerGrid(kRoster));
    EXPECT_EQ(texts(entries), QStringList({" Al Sub", " bob Baker", " Carl Dunn", "-Amy Cole", "-Zoe Archer"}));
    // Entry 3 is the first woman, Amy Cole, whose record is 4.
    EXPECT_EQ(entries.at(3).recNo, 4);
}

TEST(FindNames, BowlersOfAOneSexLeagueAreListedPlain)
{
    LeagueConst.AdultMale = 1;
    // With one sex at 0 the sex column no longer matters: names carry no mark, share one sorted
    // list, and "Odd One" appears too.
    LeagueConst.AdultFemale = 0;
    EXPECT_EQ(texts(FindListEntries(kFindBowlersTab, bowlerGrid(kRoster))),
              QStringList({"Al Sub", "Amy Cole", "bob Baker", "Carl Dunn", "Odd One", "Zoe Archer"}));
}

TEST(FindNames, AddressesAfterABlankAndNothingOnTheRecordPages)
{
    plat::Grid grid(5, kAddressGridCols, 1, 2);
    // The second row is an empty address and the fourth is hidden further down, so two names
    // remain.
    const char* rows[][2] = {{"3", "Cy Young"}, {"", ""}, {"1", "ann Lee"}, {"9", "Gone Guy"}};
    for (int i = 0; i < 4; ++i) {
        grid.setTextMatrix(1 + i, 0, QString::fromLatin1(rows[i][0]));
        grid.setTextMatrix(1 + i, 1, QString::fromLatin1(rows[i][1]));
    }
    grid.setRowHeight(4, 0);
    EXPECT_EQ(FindListEntries(kFindAddressTab, grid), (QList<FindEntry>{{" ann Lee", 1}, {" Cy Young", 3}}));
    // The same filled grid gives no entries for tab 3, so the tab decides and not the contents.
    EXPECT_TRUE(FindListEntries(3, grid).isEmpty());
}

TEST(FindNames, DownKeysStartOnShownRowsAboveTheFoundOneAndNeverAboveTheData)
{
    // Data starts at row 2, which is passed below as the lowest row a start may take.
    plat::Grid grid(8, 3, 2, 1);
    grid.setRowHeight(5, 0);
    struct Case {
        int found, downs, start, downsLeft;
    };
    const Case cases[] = {
        {7, 2, 4, 2}, // row 5 is hidden: the two shown rows above 7 are 6 and 4
        {6, 1, 4, 1},
        {3, 2, 2, 1}, // only one data row above
        {2, 2, 2, 0}, // the first data row: no key, the cursor stands on it
    };
    for (const Case& c : cases) {
        // FindStartRow changes this argument to the number of keys still possible, so each case
        // passes a copy. Found row 3 with 2 keys wanted starts on row 2 with 1 key left.
        int downs = c.downs;
        EXPECT_EQ(FindStartRow(grid, c.found, 2, downs), c.start) << c.found;
        EXPECT_EQ(downs, c.downsLeft) << c.found;
    }
    // Record 12 stands in two rows, which shows that the last argument is the row where the search
    // begins: from 2 it finds row 4, from 5 it finds row 6. A record not in the grid gives -1.
    grid.setTextMatrix(4, 0, QStringLiteral("12"));
    grid.setTextMatrix(6, 0, QStringLiteral("12"));
    EXPECT_EQ(RowOfRecord(grid, 12, 2), 4);
    EXPECT_EQ(RowOfRecord(grid, 12, 5), 6);
    EXPECT_EQ(RowOfRecord(grid, 13, 0), -1);
}

TEST(FindNames, CityPrefixSearchTakesTheFirstEntryFromTheStartIgnoringCase)
{
    // The list is unsorted on purpose. "sp" fits entries 1, 2 and 3 and must give 1, while
    // "springfields" is longer than the entry it resembles and gives -1.
    const QStringList list = {"Troy", "Spring Lake", "Springfield", "spa"};
    struct Case {
        const char* typed;
        int index;
    };
    const Case cases[] = {{"sp", 1}, {"SPRINGF", 2}, {"spa", 3}, {"t", 0}, {"x", -1}, {"springfields", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CityPrefixIndex(list, QString::fromLatin1(c.typed)), c.index) << c.typed;
}

TEST(FindNames, StateAndZipComeFromTheFirstRowWithThatCityAndAState)
{
    plat::Grid grid(5, kAddressGridCols, 1, 2);
    // The first row has no state and the second differs in case, so both are passed over. The
    // third supplies IL and 62701, and the fourth shows that a later match does not replace it.
    const char* rows[][3] = {{"Springfield", "", "11111"}, {"springfield", "MA", "01101"}, {"Springfield", "IL", "62701"},
                             {"Springfield", "MO", "65801"}};
    for (int i = 0; i < 4; ++i) {
        grid.setTextMatrix(1 + i, kCityCol, QString::fromLatin1(rows[i][0]));
        grid.setTextMatrix(1 + i, kStateCol, QString::fromLatin1(rows[i][1]));
        grid.setTextMatrix(1 + i, kZipCol, QString::fromLatin1(rows[i][2]));
    }
    const auto found = StateZipOfCity(grid, QStringLiteral("Springfield"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->first, "IL");
    EXPECT_EQ(found->second, "62701");
    EXPECT_FALSE(StateZipOfCity(grid, QStringLiteral("Troy")));
}

} // namespace
