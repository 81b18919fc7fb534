// The hand corrections of the high-score lists on a small league: which names a list offers, who
// gets a place when two share a name, the pages filled from the lists, the score boxes' rules and
// what Cancel puts back.
#include "awards/HiScoreEdit.h"

#include "core/HiScores.h"
#include "core/State.h"
#include "support/LeagueBuilder.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two teams of three and two subs. Team 1: John Smith (rec 1), Mary Jones (2, a woman), Tim Young
// (3, a junior boy); team 2: Al Old (4), a man without a name (5), another John Smith (6); sub 1
// Sue Sub (7, a junior girl), sub 2 a third John Smith (8).
class HiScoreEdit : public ::testing::Test {
protected:
    tnxtest::TempLeagueFolder folder;

    void SetUp() override
    {
        // The small first letter of "alley Cats" matters: by character code a capital P comes
        // before a small a, so the team sorts ahead of "Pin Pals" only when case is ignored. The
        // three John Smiths sit in a first team, a later team and the subs, to show which of them
        // a picked name reaches.
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(3)
            .subs(2)
            .teamName(1, "Pin Pals")
            .teamName(2, "alley Cats")
            .bowler(1, 1, "John", "Smith", 1)
            .bowler(1, 2, "Mary", "Jones", 2)
            .bowler(1, 3, "Tim", "Young", 3)
            .bowler(2, 1, "Al", "Old", 1)
            .bowler(2, 2, "", "", 1)
            .bowler(2, 3, "John", "Smith", 1)
            .sub(1, "Sue", "Sub", 4)
            .sub(2, "John", "Smith", 1)
            .build();
        // The lists are global and outlive a single test, so each test starts from empty ones.
        HiScores = {};
        LeagueConst.SubsInHighs = 0;
        LeagueConst.BowlerPrecedence = 1;
        LeagueConst.TeamPrecedence = 1;
    }

    // The array is indexed by place first and list second, both counted from 1, whereas the pages
    // count places from 0: place 2 here is placeNames[1] there.
    static void place(int list, int place, int16_t recNo, int16_t score)
    {
        HiScores[static_cast<size_t>(place)][static_cast<size_t>(list)] = {recNo, score, 0};
    }
};

// Lists come in blocks of four: 1 to 4 for teams, then four for each sex code, so code n starts at
// 4n + 1. A junior girl, code 4, belongs to 17 to 20.
TEST_F(HiScoreEdit, NameListsOfferOnlyTheListsCategorySortedIgnoringCase)
{
    struct Case {
        int list;
        bool subs;
        std::vector<QString> names;
    };
    // The man without a name is offered as "Zzzzz", which puts him last. List 17 is empty because
    // the only junior girl is a sub and subs are off. Team lists are the same with and without
    // subs.
    const std::vector<Case> cases = {
        {1, false, {"alley Cats", "Pin Pals"}},
        {4, true, {"alley Cats", "Pin Pals"}},
        {5, false, {"Al Old", "John Smith", "John Smith", "Zzzzz"}},
        {8, true, {"Al Old", "John Smith", "John Smith", "John Smith", "Zzzzz"}},
        {9, true, {"Mary Jones"}},
        {13, false, {"Tim Young"}},
        {17, false, {}},
        {20, true, {"Sue Sub"}},
    };
    for (const Case& c : cases) {
        LeagueConst.SubsInHighs = c.subs ? 1 : 0;
        const HiScorePage page = FillHiScorePage(c.list);
        EXPECT_EQ(page.names, c.names) << "list " << c.list;
        // Names and holders run side by side, one holder for each name offered, so that two equal
        // names can still stand for different records.
        EXPECT_EQ(page.holders.size(), c.names.size()) << "list " << c.list;
    }
}

// Inside a block the order is scratch game, handicap game, scratch series, handicap series: 5 is
// the first of the men's block, 10 the second of the women's, 20 the last of the junior girls'.
TEST_F(HiScoreEdit, CaptionsAreThePickersOwn)
{
    EXPECT_EQ(HiListCaption(1), "Team Scratch Game");
    EXPECT_EQ(HiListCaption(5), "Male Scratch Game");
    EXPECT_EQ(HiListCaption(10), "Female Handiap Game");
    EXPECT_EQ(HiListCaption(20), "Junior  Female Handicap Series");
    EXPECT_EQ(FillHiScorePage(5).caption, "Male Scratch Game");
}

TEST_F(HiScoreEdit, APickedNameGoesToTheLastHolderOfThatNameSubsAfterBowlers)
{
    struct Case {
        int list;
        bool subs;
        QString text;
        int16_t recNo; // 0: only the caption changes
    };
    // Records 1, 6 and 8 are all called John Smith. The last one among the list's holders gets the
    // place: 6 without subs, 8 with them. "Zzzzz" and a name from another category find no record
    // to store, yet the page still takes the text.
    const std::vector<Case> cases = {
        {5, false, "John Smith", 6},
        {5, true, "John Smith", 8},
        {5, false, "Al Old", 4},
        {5, false, "Zzzzz", 0},
        {5, false, "Tim Young", 0}, // a junior boy is no holder of a men's list
        {13, false, "Tim Young", 3},
        {1, false, "alley Cats", 2},
        {1, false, "Pin Pals", 1},
    };
    for (const Case& c : cases) {
        LeagueConst.SubsInHighs = c.subs ? 1 : 0;
        HiScores = {};
        // Place 2 starts with Al Old, record 4, so picking him again finds a holder but counts as
        // no change.
        place(c.list, 2, 4, 210);
        HiScorePage page = FillHiScorePage(c.list);
        const bool changed = ReplaceHiListHolder(page, 1, c.text);
        EXPECT_EQ(page.placeNames[1], c.text) << c.text.toStdString();
        const HiScore& entry = HiScores[2][static_cast<size_t>(c.list)];
        EXPECT_EQ(entry.RecNo, c.recNo > 0 ? c.recNo : 4) << c.text.toStdString();
        // Only the holder is exchanged; the score stays with the place.
        EXPECT_EQ(entry.Score, 210);
        EXPECT_EQ(changed, c.recNo > 0 && c.recNo != 4) << c.text.toStdString();
    }
}

TEST_F(HiScoreEdit, APageShowsEachPlacesHolderByRecordNumberAndItsScore)
{
    // The entry stores record 6, so the page finds the name by number and not by searching for a
    // John Smith. In list 1 the number is a team's, which makes 2 the "alley Cats".
    place(5, 1, 6, 245);
    place(5, 2, 5, 230);
    place(5, 3, 0, 199); // an empty place shows no name and 0, whatever it stores
    place(1, 1, 2, 690);
    const HiScorePage men = FillHiScorePage(5);
    EXPECT_EQ(men.placeNames[0], "John Smith");
    EXPECT_EQ(men.scores[0], 245);
    EXPECT_EQ(men.placeNames[1], ""); // the nameless bowler's own name is empty
    EXPECT_EQ(men.scores[1], 230);
    EXPECT_EQ(men.placeNames[2], "");
    EXPECT_EQ(men.scores[2], 0);
    const HiScorePage teams = FillHiScorePage(1);
    EXPECT_EQ(teams.placeNames[0], "alley Cats");
    EXPECT_EQ(teams.scores[0], 690);
}

TEST_F(HiScoreEdit, ScoreBoxesAreCheckedAndRounded)
{
    struct Case {
        QString text;
        HiScoreBoxCheck check;
        int16_t value;
    };
    // A half is rounded to the even neighbour: 250.5 becomes 250 but 251.5 becomes 252. The limit
    // is 32767 in both directions, so -32768 is refused as well. HiScoreBoxValue gives 0 for text
    // that the check does not find fine.
    const std::vector<Case> cases = {
        {"250", HiScoreBoxCheck::Fine, 250},
        {" 7 ", HiScoreBoxCheck::Fine, 7},
        {"250.5", HiScoreBoxCheck::Fine, 250},
        {"251.5", HiScoreBoxCheck::Fine, 252},
        {"32767", HiScoreBoxCheck::Fine, 32767},
        {"-180", HiScoreBoxCheck::Fine, -180},
        {"", HiScoreBoxCheck::Empty, 0},
        {"abc", HiScoreBoxCheck::Empty, 0},
        {"40000", HiScoreBoxCheck::TooLarge, 0},
        {"-32768", HiScoreBoxCheck::TooLarge, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckHiScoreBox(c.text), c.check) << c.text.toStdString();
        EXPECT_EQ(HiScoreBoxValue(c.text), c.value) << c.text.toStdString();
    }
}

TEST_F(HiScoreEdit, StoredScoresAreResortedByTheTidy)
{
    place(5, 1, 1, 240);
    place(5, 2, 4, 230);
    place(5, 3, 6, 220);
    place(5, 4, 5, 210);
    place(5, 5, 8, 200);
    const HiScorePage page = FillHiScorePage(5);
    std::array<QString, kHiScorePlaces> boxes;
    // The boxes start with the scores the page shows, and then only the fifth is changed, as if
    // one score had been typed over.
    for (int i = 0; i < kHiScorePlaces; ++i)
        boxes[static_cast<size_t>(i)] = QString::number(page.scores[static_cast<size_t>(i)]);
    boxes[4] = "250";
    // Storing comes first and the tidy sorts afterwards. The record moves together with its score:
    // 250 brings record 8 from place 5 to place 1 and pushes record 1 with 240 down to place 2.
    StoreHiScores(5, boxes);
    TidyHiScores();
    EXPECT_EQ(HiScores[1][5].RecNo, 8);
    EXPECT_EQ(HiScores[1][5].Score, 250);
    EXPECT_EQ(HiScores[2][5].RecNo, 1);
    EXPECT_EQ(HiScores[2][5].Score, 240);
}

TEST_F(HiScoreEdit, CancelPutsBackOnlyThePlacesThatHeldAnEntry)
{
    place(5, 1, 1, 240);
    place(5, 2, 4, 230);
    place(6, 1, 6, 260);
    // The copy has to be taken before the first change. It covers list 5 alone, so the entry
    // planted in list 6 is there to show that restoring leaves other lists as they are.
    const HiListCopy copy = SaveHiList(5);
    place(5, 1, 6, 111);
    place(5, 2, 1, 222);
    place(5, 3, 4, 200); // was empty: stays
    place(6, 1, 1, 999); // another list: untouched
    RestoreHiList(5, copy);
    EXPECT_EQ(HiScores[1][5].RecNo, 1);
    EXPECT_EQ(HiScores[1][5].Score, 240);
    EXPECT_EQ(HiScores[2][5].RecNo, 4);
    EXPECT_EQ(HiScores[2][5].Score, 230);
    // The copy held no entry for place 3, and an empty place is not written back, so the 200
    // entered meanwhile remains after Cancel.
    EXPECT_EQ(HiScores[3][5].RecNo, 4);
    EXPECT_EQ(HiScores[3][5].Score, 200);
    EXPECT_EQ(HiScores[1][6].RecNo, 1);
    EXPECT_EQ(HiScores[1][6].Score, 999);
}

} // namespace
