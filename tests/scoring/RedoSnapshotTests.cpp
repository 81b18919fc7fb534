// Entering the newest week again: the snapshot of the season before the week read back whole,
// the split-season choices cleared again, and the members left out of the lineups cleaned up.
#include "core/State.h"
#include "scoring/RedoSnapshot.h"
#include "scoring/WeekInput.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/RedoSnapshotText.h"
#include "support/TempLeagueFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Values the snapshot holds, each apart from every other and from the posted week's.
float teamValue(int team, int v) { return static_cast<float>(team * 1000 + v) + (v == 16 ? 0.5f : 0.0f); }
float bowlerValue(int line, int v) { return static_cast<float>(5000 + line * 100 + v) + (v == 14 ? 0.25f : 0.0f); }
float subValue(int sub, int v) { return static_cast<float>(9000 + sub * 100 + v); }
int16_t highRecNo(int list, int place) { return static_cast<int16_t>(list * 100 + place); }
// The score depends on the place alone, so a list read into the wrong slot shows only in the
// record number: list 20, place 12 gives 2012 and 288.
int16_t highScore(int place) { return static_cast<int16_t>(300 - place); }
float highSeries(int team, int v) { return static_cast<float>(team * 1000 + v); }

// Two teams of six, LineupSize 4, two subs. Pairing slot 1 holds team 2 (no extra place, four
// entries), slot 2 team 1 (one extra place, five entries).
const std::vector<int16_t> kTeam2Lineup = {4, 3, 1002, 1000};
const std::vector<int16_t> kTeam1Lineup = {1, 2, 6, 5, 1001};

class RedoSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        tnxtest::LeagueBuilder().teams(2).positions(6).lineupSize(4).subs(2).weeks(1).build();
        // Index 0 is unused. The pairing runs against the team numbers, so a restore that filled
        // the lineups by team number would give each team the other's entries.
        MatchOrder = {0, 2, 1, 0, 0};
        // The posted week: every value differs from the snapshot's.
        auto posted = [](WeekRow& row) {
            // Value 0 stays as the builder left it; value 20, for example, becomes 720.
            for (size_t v = 1; v < row.size(); ++v)
                row[v] = static_cast<float>(700 + v);
        };
        for (int t = 1; t <= 2; ++t) {
            posted(TeamWeek[t]);
            for (int p = 1; p <= 6; ++p)
                posted(BowlerWeek[p][t]);
        }
        for (int s = 1; s <= 2; ++s)
            posted(SubWeek[s]);
        // These have to follow the fill above, which put 732 here. Value 32 is the number of extra
        // lineup places: LineupSize 4 plus 1 gives team 1 five entries, and team 2 keeps four.
        TeamWeek[1][32] = 1;
        TeamWeek[2][32] = 0;
        for (int p = 1; p <= 12; ++p)
            for (int l = 1; l <= 20; ++l)
                HiScores[p][l] = {1, 1, 0};
        LaneRecord.Note = QStringLiteral("Regular Week        ");
        // Together with ReInputMode -1 this makes PrepareLineups take the path that reads the
        // snapshot instead of rolling the week over.
        NewWeek = 0;
        ReInputMode = -1;
    }
    void TearDown() override { ResetSharedState(); }

    // The snapshot of the league above; `highSeriesToo` adds the teams' values 20 and 21.
    static QByteArray snapshot(bool highSeriesToo = true)
    {
        // The order is fixed: two team lines of 10 numbers, fourteen member lines of 37, twenty
        // list lines of 24, the lineup entries and, if asked for, the high series.
        tnxtest::RedoSnapshotText text;
        for (int t = 1; t <= 2; ++t) {
            for (int v = 10; v <= 19; ++v)
                text.number(teamValue(t, v));
            text.endLine();
        }
        for (int line = 0; line < 2 * 6 + 2; ++line) {
            auto value = [line](int v) { return line < 12 ? bowlerValue(line, v) : subValue(line - 11, v); };
            // Line 3 is a bowler who had bowled no game before the week.
            text.number(line == 3 ? 0 : value(11));
            for (int v = 10; v <= 45; ++v)
                text.number(line == 3 && v == 11 ? 0 : value(v));
            text.endLine();
        }
        // The list is the outer loop here, while HiScores takes the place as its first index.
        for (int l = 1; l <= 20; ++l) {
            for (int p = 1; p <= 12; ++p)
                text.numbers({static_cast<double>(highRecNo(l, p)), static_cast<double>(highScore(p))});
            text.endLine();
        }
        // Nothing in the text marks where one team's entries end. The split into four and five can
        // only come from the extra places in the team rows.
        for (int16_t e : kTeam2Lineup)
            text.number(e);
        for (int16_t e : kTeam1Lineup)
            text.number(e);
        // The line end comes before each team's pair, so without the high series the text stops
        // right after the last lineup entry.
        if (highSeriesToo)
            for (int t = 1; t <= 2; ++t)
                text.endLine().numbers({highSeries(t, 20), highSeries(t, 21)});
        return text.bytes;
    }

    // GoogleTest builds a new fixture for each test, so this member exists before SetUp runs and
    // outlasts TearDown.
    tnxtest::TempLeagueFolder folder;
};

// The initialisers copy the shared tables at the moment an object is declared, so it must be
// declared before the call whose effect is measured.
struct Tables {
    decltype(TeamWeek) teams = TeamWeek;
    decltype(BowlerWeek) bowlers = BowlerWeek;
    decltype(SubWeek) subs = SubWeek;
    decltype(HiScores) highs = HiScores;
    decltype(Lineup) lineup = Lineup;
};

void expectUnchanged(const Tables& before)
{
    EXPECT_TRUE(TeamWeek == before.teams);
    EXPECT_TRUE(BowlerWeek == before.bowlers);
    EXPECT_TRUE(SubWeek == before.subs);
    EXPECT_TRUE(Lineup == before.lineup);
    for (int p = 1; p <= 12; ++p)
        for (int l = 1; l <= 20; ++l)
            EXPECT_TRUE(HiScores[p][l].RecNo == before.highs[p][l].RecNo && HiScores[p][l].Score == before.highs[p][l].Score);
}

} // namespace

TEST_F(RedoSnapshotTest, RestorePutsTheSeasonBackAsItStoodBeforeTheWeek)
{
    writeFileBytes("RedoScores.tqk", snapshot());
    tnxtest::MessageScript msgs;
    const Tables posted;

    ASSERT_TRUE(RestoreRedoSnapshot());

    EXPECT_TRUE(msgs.prompts().isEmpty());
    for (int t = 1; t <= 2; ++t)
        for (size_t v = 0; v < 46; ++v) {
            SCOPED_TRACE(testing::Message() << "team " << t << " value " << v);
            const int i = static_cast<int>(v);
            // Only values 10 to 21 come from the snapshot: value 15 of team 2 becomes 2015, while
            // value 22 stays at 722 and the extra places in value 32 survive.
            EXPECT_EQ(TeamWeek[t][v], i >= 10 && i <= 19 ? teamValue(t, i) : i == 20 || i == 21 ? highSeries(t, i) : posted.teams[t][v]);
        }
    // Every member takes values 10 to 45, also the one who had bowled no game (line 3); the week's
    // games stay for the entry forms, the series is worked out again.
    auto expectMember = [](const WeekRow& row, const WeekRow& before, const std::function<float(int)>& snap) {
        for (int v = 0; v < 46; ++v)
            EXPECT_EQ(row[static_cast<size_t>(v)], v == 9 ? 0 : v < 9 ? before[static_cast<size_t>(v)] : snap(v)) << "value " << v;
    };
    for (int line = 0; line < 12; ++line) {
        SCOPED_TRACE(testing::Message() << "bowler line " << line);
        const int t = line / 6 + 1, p = line % 6 + 1;
        expectMember(BowlerWeek[p][t], posted.bowlers[p][t],
                     [line](int v) { return line == 3 && v == 11 ? 0.0f : bowlerValue(line, v); });
    }
    for (int s = 1; s <= 2; ++s) {
        SCOPED_TRACE(testing::Message() << "sub " << s);
        expectMember(SubWeek[s], posted.subs[s], [s](int v) { return subValue(s, v); });
    }
    for (int l = 1; l <= 20; ++l)
        for (int p = 1; p <= 12; ++p) {
            EXPECT_EQ(HiScores[p][l].RecNo, highRecNo(l, p));
            EXPECT_EQ(HiScores[p][l].Score, highScore(p));
        }
    // Extra places 1 and 0 read back five and four entries, by pairing slot.
    for (size_t k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        // Slots past a team's last entry must keep what they held, so slot 5 of team 2 is not
        // touched although team 1 fills its own.
        EXPECT_EQ(Lineup[k][2], k <= 4 ? kTeam2Lineup[k - 1] : posted.lineup[k][2]);
        EXPECT_EQ(Lineup[k][1], k <= 5 ? kTeam1Lineup[k - 1] : posted.lineup[k][1]);
    }

    // A snapshot written before the high series were kept in it leaves them as reloaded.
    TeamWeek[1][20] = 640;
    writeFileBytes("RedoScores.tqk", snapshot(false));
    ASSERT_TRUE(RestoreRedoSnapshot());
    // 640 is neither the posted 720 nor the snapshot's 1020, so it can only be the value set just
    // before this second restore.
    EXPECT_EQ(TeamWeek[1][20], 640);
    EXPECT_EQ(TeamWeek[1][19], teamValue(1, 19));
    EXPECT_EQ(Lineup[5][1], kTeam1Lineup[4]);
}

TEST_F(RedoSnapshotTest, ASnapshotThatCannotBeReadWholeIsRefusedAndChangesNothing)
{
    const QByteArray whole = snapshot();
    const QByteArray old = snapshot(false);
    // Skips the two team lines, giving the offset where the first bowler's line starts. Forty
    // bytes further is still inside that line of 37 numbers.
    const qsizetype bowlers = whole.indexOf("\r\n", whole.indexOf("\r\n") + 2) + 2;
    struct Case {
        const char* what;
        QByteArray bytes; // null: no file
        const char* why;
    };
    // The shorter snapshot ends with the lineup, so cutting it damages the lineup; the longer one
    // ends with the high series. Leaving these out altogether is accepted, but having only some of
    // them is refused. The cut inside the last entry still leaves digits there, so a readable
    // number alone is not enough.
    const Case cases[] = {
        {"missing", QByteArray(), "is missing."},
        {"empty", QByteArray(""), "is cut short or damaged."},
        {"cut in the bowlers", whole.left(bowlers + 40), "is cut short or damaged."},
        {"cut before the last lineup entry", old.left(old.lastIndexOf(' ', old.size() - 2)), "is cut short or damaged."},
        {"cut inside the last lineup entry", old.left(old.size() - 2), "is cut short or damaged."},
        {"one high series short", whole.left(whole.lastIndexOf(' ', whole.size() - 2) + 1), "is cut short or damaged."},
        {"not a number", QByteArray(whole).replace(bowlers + 1, 4, "5x00"), "is cut short or damaged."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the file of the case before. On the first pass there is none, so the result
        // is ignored.
        QFile::remove("RedoScores.tqk");
        // QByteArray("") is empty but not null, so the empty case still writes a file of no bytes
        // and only the missing case writes none.
        if (!c.bytes.isNull())
            writeFileBytes("RedoScores.tqk", c.bytes);
        tnxtest::MessageScript msgs;
        const Tables posted;
        // Cleared in each round so that the 27 below cannot be left over from an earlier case.
        RetCode = 0;

        EXPECT_FALSE(PrepareLineups());

        EXPECT_EQ(msgs.prompts(),
                  QStringList{QStringLiteral("This week cannot be re-entered: RedoScores.tqk %1 Nothing was changed.").arg(c.why)});
        EXPECT_EQ(RetCode, 27);
        expectUnchanged(posted);
    }
}

TEST_F(RedoSnapshotTest, ASplitWeekEnteredAgainClearsWhatTheSplitCleared)
{
    struct Case {
        const char* what;
        // Points at the shared option itself, so the loop can switch on exactly one choice per
        // case.
        int16_t* option;
        std::vector<int> teamValues; // cleared after the restore
        // The defaults form an empty range: no list number is at least 0 and at most -1, so no
        // list is expected to be cleared.
        int firstList = 0, lastList = -1;
        bool bowlerPoints = false;
    };
    const Case cases[] = {
        {"current won/lost", &SplitOpt1, {14, 15}},
        {"pins, games and averages", &SplitOpt2, {10, 11, 17}},
        {"season won/lost", &SplitOpt3, {12, 13}},
        {"team highs", &SplitOpt4, {18, 19, 20, 21}},
        {"team lists", &SplitOpt5, {}, 1, 4},
        {"bowlers' points", &SplitOpt6, {}, 0, -1, true},
        {"bowlers' lists", &SplitOpt7, {}, 5, 20},
    };
    // One file serves all 21 restores, three for each case. Every restore fills the tables again,
    // which undoes what the case before had cleared.
    writeFileBytes("RedoScores.tqk", snapshot());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SplitOpt1 = SplitOpt2 = SplitOpt3 = SplitOpt4 = SplitOpt5 = SplitOpt6 = SplitOpt7 = 0;
        *c.option = -1;
        LaneRecord.Note = QStringLiteral("Split Season        ");
        ASSERT_TRUE(RestoreRedoSnapshot());
        for (int v = 10; v <= 21; ++v) {
            const bool cleared = std::find(c.teamValues.begin(), c.teamValues.end(), v) != c.teamValues.end();
            // With SplitOpt2 on, for instance, value 17 must be 0 while value 15 is back at 2015.
            EXPECT_EQ(TeamWeek[2][v], cleared ? 0 : v <= 19 ? teamValue(2, v) : highSeries(2, v)) << "team value " << v;
        }
        for (int l = 1; l <= 20; ++l)
            EXPECT_EQ(HiScores[12][l].Score, l >= c.firstList && l <= c.lastList ? 0 : highScore(12)) << "list " << l;
        EXPECT_EQ(BowlerWeek[6][2][21], c.bowlerPoints ? 0 : bowlerValue(11, 21));
        EXPECT_EQ(BowlerWeek[6][2][22], c.bowlerPoints ? 0 : bowlerValue(11, 22));
        EXPECT_EQ(SubWeek[1][21], subValue(1, 21)) << "a sub keeps his points";

        // Not in a week that is not a split week, nor in a new week.
        for (const bool newWeek : {false, true}) {
            // The case's option is still on. Each round fails just one condition: first the note
            // is not a split week, then the note is right but the week is new.
            LaneRecord.Note = QString::fromLatin1(newWeek ? "Split Season" : "Regular Week");
            NewWeek = static_cast<int16_t>(newWeek ? -1 : 0);
            ASSERT_TRUE(RestoreRedoSnapshot());
            EXPECT_EQ(TeamWeek[2][14], teamValue(2, 14));
            EXPECT_EQ(TeamWeek[2][17], teamValue(2, 17));
            EXPECT_EQ(TeamWeek[2][21], highSeries(2, 21));
            EXPECT_EQ(HiScores[1][1].Score, highScore(1));
            EXPECT_EQ(BowlerWeek[6][2][22], bowlerValue(11, 22));
        }
        // The inner loop leaves NewWeek at -1, which would keep the next case from clearing
        // anything.
        NewWeek = 0;
    }
}

TEST_F(RedoSnapshotTest, MembersInNoLineupLoseTheWeekButKeepTheirSeason)
{
    LeagueConst.GamesPerSession = 3;
    // References, so the checks below see what ClearAbsentRows does to the shared rows.
    WeekRow& bowling = BowlerWeek[1][1];
    WeekRow& sitting = BowlerWeek[2][1];
    // A sub who has not bowled yet keeps his entering average, his money and his status.
    WeekRow& neverBowled = SubWeek[2];
    // Value 1 decides who is absent: 0 means the member is in no lineup, and any other value
    // leaves the row alone.
    bowling[1] = 1;
    sitting[1] = neverBowled[1] = 0;
    neverBowled[11] = 0;
    // Copies, taken after the zeros above are set, so that those are not mistaken for changes made
    // by the call.
    const WeekRow before[] = {bowling, sitting, neverBowled};

    ClearAbsentRows();

    EXPECT_TRUE(bowling == before[0]);
    const std::pair<const WeekRow*, const WeekRow*> absent[] = {{&sitting, &before[1]}, {&neverBowled, &before[2]}};
    for (const auto& [row, was] : absent)
        for (size_t v = 0; v < 46; ++v) {
            const bool week = (v >= 3 && v <= 5) || v == 9; // three games a night: 6 to 8 are left alone
            EXPECT_EQ((*row)[v], week ? 0 : (*was)[v]) << "value " << v;
        }
}
