// The keys of score entry on the pair model: the turbo key, the test, blind, vacant and random
// keys, the pacer and pre-bowl marks, and the keys that stand for Back and Next.
#include "EntryFixture.h"

#include "core/State.h"
#include "scoring/EntryForm.h"
#include "scoring/WeekInput.h"
#include "support/MessageScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace scoring;
using tnxtest::EntryTest;

class EntryKeys : public EntryTest {
protected:
    // The test key's numbers start afresh for the tests after these.
    void TearDown() override
    {
        ResetEntryRandom();
        EntryTest::TearDown();
    }
    // Types `keys` into the cursor cell: "\r" Enter, "\x1b" Esc, "\b" Backspace.
    static KeyResult type(PairEntry& e, const QString& keys)
    {
        KeyResult last;
        for (QChar k : keys)
            last = KeyPress(e, k.unicode());
        return last;
    }
    static void cursor(PairEntry& e, int side, int row, int col)
    {
        e.ActiveSide = static_cast<int16_t>(side);
        e.scores(side).setRow(row);
        e.scores(side).setCol(col);
    }
    tnxtest::MessageScript msgs;
};

TEST_F(EntryKeys, TurboCommitsAGameAsSoonAsItIsComplete)
{
    struct Case {
        const char* what;
        int16_t turbo, maxGame;
        int row;
        const char* keys;
        const char* cell;
        int col; // the cursor after the keys: 4 when the game was committed
        int beeps;
    };
    const Case cases[] = {
        {"three digits", 1, 300, 1, "150", "150", 4, 0},
        {"two digits wait", 1, 300, 1, "15", "15", 3, 0},
        {"above 30 after two", 1, 300, 1, "35", "35", 4, 0},
        {"30 waits for a third", 1, 300, 1, "30", "30", 3, 0},
        {"a first 0 at once", 1, 300, 1, "0", "0", 4, 0},
        {"a blind score", 1, 300, 1, "-153", "-153", 4, 0},
        {"above the maximum is refused", 1, 300, 1, "301", "0", 3, 1},
        {"MaxGame 0 acts as 300", 1, 0, 1, "35", "35", 4, 0},
        {"MaxGame 0 refuses 301", 1, 0, 1, "301", "0", 3, 1},
        {"MaxGame 450: 46", 1, 450, 1, "46", "46", 4, 0},
        {"MaxGame 450: 45 waits", 1, 450, 1, "45", "45", 3, 0},
        {"team handicap row: a first 0", 1, 300, kHandicapRow, "0", "0", 4, 0},
        {"team handicap row: nothing else", 1, 300, kHandicapRow, "150", "150", 3, 0},
        {"scratch row keeps a team total", 1, 300, kScratchRow, "450", "450", 3, 0},
        {"turbo off", 0, 300, 1, "150", "150", 3, 0},
        {"turbo off, a first 0", 0, 300, 1, "0", "0", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueConst.TurboKey = c.turbo;
        LeagueConst.MaxGame = c.maxGame;
        msgs.forgetShown();
        const int beepsBefore = msgs.beeps();
        PairEntry e;
        cursor(e, 0, c.row, 3);
        type(e, c.keys);
        EXPECT_EQ(cell(e, 0, c.row, 3), c.cell);
        EXPECT_EQ(e.scores(0).Col(), c.col);
        EXPECT_EQ(msgs.beeps() - beepsBefore, c.beeps);
    }
}

TEST_F(EntryKeys, CommitKeysWriteTheirValuesThenCommit)
{
    PairEntry e;
    cursor(e, 0, 1, 3);
    // The test key counts up from 100 and starts again after 300.
    type(e, "===");
    EXPECT_EQ(cell(e, 0, 1, 3), "100");
    EXPECT_EQ(cell(e, 0, 1, 4), "101");
    EXPECT_EQ(cell(e, 0, 1, 5), "102");
    EXPECT_EQ(seriesCell(e, 0, 1), " 303  ");
    EXPECT_EQ(e.scores(0).Row(), 2); // the row is finished
    TestScore = 300;
    type(e, "==");
    EXPECT_EQ(cell(e, 0, 2, 3), "300");
    EXPECT_EQ(cell(e, 0, 2, 4), "100");
    EXPECT_EQ(TestScore, 101);

    // A digit typed before a commit key is overwritten by it; "[" also on the handicap row.
    struct Case {
        int row;
        const char* keys;
        const char* cell;
    };
    const Case cases[] = {{3, "7[", "120"}, {3, "7=", "101"}, {kHandicapRow, "[", "120"}, {kHandicapRow, "7=", "7"},
        {kHandicapRow, "7`", "7"}, {kHandicapRow, "7v", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        TestScore = 101;
        cursor(e, 0, c.row, 3);
        const KeyResult r = type(e, c.keys);
        EXPECT_TRUE(r.committed);
        EXPECT_EQ(cell(e, 0, c.row, 3), c.cell);
        EXPECT_EQ(e.scores(0).Col(), 4);
    }
}

TEST_F(EntryKeys, RandomGamesRepeatAfterEachLineupPreparation)
{
    EXPECT_EQ(RandomEntryScore(0), 85);
    EXPECT_EQ(RandomEntryScore(std::nextafter(1.0f, 0.0f)), 200);
    ReInputMode = 0;
    const auto draw = [this] {
        PrepareLineups();
        LineupCount = {3, 3};
        std::vector<QString> games;
        PairEntry e;
        for (int i = 0; i < 300; ++i) {
            cursor(e, 0, 1, 3);
            type(e, "`");
            games.push_back(cell(e, 0, 1, 3));
            const int game = games.back().toInt();
            EXPECT_GE(game, 85);
            EXPECT_LE(game, 200);
        }
        return games;
    };
    const std::vector<QString> first = draw();
    EXPECT_EQ(draw(), first);
    EXPECT_NE(first[0], first[1]);
}

TEST_F(EntryKeys, BlindAndVacantKeys)
{
    LeagueConst.BlindDropMale = 0.1f;
    LeagueConst.TeamHndcpType = 2;
    LeagueConst.MaleHndcpBase = 200;
    LeagueConst.MaleHndcpPct = 0.9f;
    Lineup[1][1] = 1;
    Lineup[2][1] = 2;
    BowlerWeek[1][1][14] = 167.4f;
    BowlerWeek[1][1][31] = 1;
    BowlerWeek[2][1][31] = 1;
    PairEntry e;
    typeRow(e, 0, 1, 167.4f, 29, {0, 0, 0});
    typeRow(e, 0, 2, 0, 0, {0, 0, 0});
    cursor(e, 0, 1, 3);
    EXPECT_TRUE(type(e, "B").committed);
    EXPECT_EQ(cell(e, 0, 1, 3), "-151");
    EXPECT_EQ(e.scores(0).Col(), 4);
    EXPECT_TRUE(msgs.prompts().isEmpty());

    // Without an average: a beep, the message, the cell as it was; the commit goes on.
    cursor(e, 0, 2, 3);
    type(e, "b");
    EXPECT_EQ(msgs.beeps(), 1);
    EXPECT_EQ(msgs.prompts(),
        QStringList {"Pressing 'B' for Blind scores may only be entered if the bowler has an established "
                     "average.\r\nManually enter the blind score now as a negative number, ie       -153"});
    EXPECT_EQ(msgs.lastButtons(), plat::MB_OK);
    EXPECT_EQ(cell(e, 0, 2, 3), "0");

    // A vacant man with a fixed handicap and the score as his average; finishing the row leaves
    // that handicap.
    LeagueConst.VacantScoreMale = 120;
    LeagueConst.VacantHndcpMaleOn = 1;
    LeagueConst.VacantHndcpMale = 10;
    LeagueConst.VacantAvgIsScore = 1;
    cursor(e, 0, 2, 3);
    type(e, "V");
    EXPECT_EQ(cell(e, 0, 2, 3), "-120");
    EXPECT_EQ(cell(e, 0, 2, kAvgCol), " 120");
    EXPECT_EQ(cell(e, 0, 2, kHndCol), " 10");
    type(e, "vV");
    EXPECT_EQ(cell(e, 0, 2, 5), "-120");
    EXPECT_EQ(seriesCell(e, 0, 2), " 360  ");
    EXPECT_EQ(cell(e, 0, 2, kHndCol), " 10");
    // With the average left alone the finished row takes the series' average, not a handicap.
    LeagueConst.VacantAvgIsScore = 0;
    typeRow(e, 0, 2, 0, 0, {0, 0, 0});
    cursor(e, 0, 2, 3);
    type(e, "vvv");
    EXPECT_EQ(cell(e, 0, 2, kHndCol), " 10");
    EXPECT_EQ(cell(e, 0, 2, kAvgCol), " 120");
}

TEST_F(EntryKeys, PacerAndPreBowlMarks)
{
    struct Case {
        const char* name;
        const char* keys;
        const char* after;
    };
    const Case cases[] = {
        {" Ann", "A", "<PA> Ann"},
        {" Ann", "AA", " Ann"},
        {" Ann", "ap", "<PB><PA> Ann"},
        {" Ann", "APA", "<PB> Ann"},
        {" Ann", "APP", "<PA> Ann"},
        {"<PA><PB> Ann", "P", "<PA> Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        PairEntry e;
        typeRow(e, 1, 2, 150, 0, {150, 160, 170}, c.name);
        cursor(e, 1, 2, 4);
        const KeyResult r = type(e, c.keys);
        EXPECT_FALSE(r.committed);
        EXPECT_EQ(cell(e, 1, 2, kNameCol), c.after);
        EXPECT_EQ(cell(e, 1, 2, 4), "0");
        EXPECT_EQ(e.ReplaceNext, -1);
        EXPECT_EQ(e.scores(1).Col(), 4);
    }
    // Not on the team rows.
    PairEntry e;
    cursor(e, 0, kHandicapRow, 3);
    type(e, "A");
    EXPECT_EQ(cell(e, 0, kHandicapRow, kNameCol), " Team Handicap");
}

TEST_F(EntryKeys, BackNextAndOtherCharacters)
{
    PairEntry e;
    e.Buttons = EntryButtons {true, true, true, true, true};
    cursor(e, 0, 1, 3);
    EXPECT_TRUE(type(e, "!").back);
    EXPECT_TRUE(type(e, "\"").next);
    EXPECT_TRUE(e.Buttons.OkEnabled); // Back and Next themselves change nothing
    // Any other printable character turns OK, Back and Next off until the totals.
    type(e, "x");
    EXPECT_FALSE(e.Buttons.OkEnabled || e.Buttons.BackEnabled || e.Buttons.NextEnabled);
    EXPECT_EQ(cell(e, 0, 1, 3), "0");
    type(e, "\x1b");
    EXPECT_TRUE(e.Buttons.OkEnabled);
    // Control characters are passed over.
    type(e, QString(QChar(1)));
    EXPECT_TRUE(e.Buttons.OkEnabled);
}

} // namespace
