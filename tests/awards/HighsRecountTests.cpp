// The season-wide recount of the highs over the week files.
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"
#include "support/Unprivileged.h"

#include "awards/HighsRecount.h"
#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/Messages.h"
#include "reports/ReportBuffer.h"
#include "roster/TeamCount.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

using tnxtest::LeagueBuilder;
using tnxtest::TempLeagueFolder;

namespace {

const char* const kBadWeek = "will not load properly";

// LoadWeekFile reports failure through RetCode, so an old value is cleared first; a 27 left by an
// earlier step would otherwise look like a failed load. On success the week is in the global
// tables, where the tests read and change it.
bool loadWeek(const QString& name)
{
    WeekFile = name;
    RetCode = 0;
    LoadWeekFile();
    return RetCode == 0;
}

// The edit works on the global tables between load and save, and the save goes back to the week
// just loaded. A failed ASSERT leaves only this helper, not the test that called it.
void editWeek(const QString& name, const std::function<void()>& edit)
{
    ASSERT_TRUE(loadWeek(name)) << name.toStdString();
    edit();
    ASSERT_TRUE(SaveWeekFile());
}

// Rounds to the nearest whole number instead of cutting off, so a stored 199.99 counts as 200.
int whole(float v) { return static_cast<int>(std::nearbyint(v)); }

// What the test expects of a week, built from the scores of the weeks walked up to it.
struct Expected {
    // The maps are keyed by record number and not by position in the tables. A bowler who moves
    // from a team to the sub list is therefore still found with the same values.
    std::map<int, std::array<int, 4>> teamHighs;   // record -> values 18..21
    std::map<int, std::array<int, 4>> bowlerHighs; // record -> values 17..20
    std::map<int, std::array<int, 6>> counts;      // record -> values 24..29
    std::array<std::map<int, int>, kHiScoreLists + 1> best {}; // list -> record -> best score offered
};

// A high not yet in its map starts at 0, so the first positive score replaces it.
void raise(int& high, int value) { high = std::max(high, value); }
// Keeps one best score for each record in a list, so a bowler with games of 180 and 210 is
// expected once, with 210. Scores of 0 or less are not offered.
void offer(Expected& e, int list, int recNo, int score)
{
    if (score > 0)
        raise(e.best[list][recNo], score);
}

// Adds the scores of the week in memory (mode 1 precedence, three games a night, series of three).
void addWeek(Expected& e, bool lists)
{
    // The expectation is worked out here from the raw scores, apart from the recount's own code.
    // It adds to what earlier weeks left in e, so the weeks have to be passed in season order.
    const ConstantRec& c = LeagueConst;
    const int games = c.GamesPerSession;
    for (int t = 1; t <= NumTeams; ++t) {
        const WeekRow& team = TeamWeek[t];
        const int n = whole(team[0]);
        auto& h = e.teamHighs[n];
        // The comparison is strict: a team whose value 17 just equals the limit has no handicap
        // highs yet. The bowlers' limit below works in the same way.
        const bool handicap = team[17] > TeamHdcpHighGames;
        for (int g = 0; g < games; ++g) {
            if (team[3 + g] <= 0)
                continue;
            // Game g is at 3 + g and its team handicap at 23 + g; the series is at 9 with its
            // handicap at 29.
            raise(h[0], whole(team[3 + g]));
            if (handicap)
                raise(h[1], whole(team[3 + g] + team[23 + g]));
            if (lists) {
                offer(e, 1, n, whole(team[3 + g]));
                if (handicap)
                    offer(e, 2, n, whole(team[3 + g] + team[23 + g]));
            }
        }
        raise(h[2], whole(team[9]));
        if (handicap)
            raise(h[3], whole(team[9] + team[29]));
        if (lists) {
            offer(e, 3, n, whole(team[9]));
            if (handicap)
                offer(e, 4, n, whole(team[9] + team[29]));
        }
    }
    // The flag governs only what is offered to the lists. Highs and counts are collected for each
    // person with a record number, a sub included, even when the lists leave subs out.
    auto person = [&](const WeekRow& row, bool inLists) {
        const int n = whole(row[0]);
        if (n <= 0)
            return;
        auto& h = e.bowlerHighs[n];
        auto& k = e.counts[n];
        const int cls = whole(row[31]);
        const bool handicap = row[11] > BowlerHdcpHighGames;
        const int hdcp = whole(row[16]);
        for (int g = 0; g < games; ++g) {
            const float game = row[3 + g];
            // A game falls into at most one of the two bands. With marks of 175 and 200, a 180
            // counts in the first and a 210 only in the second.
            if (game >= c.Threshold1 && game < c.Threshold2)
                ++k[0];
            if (game >= c.Threshold2)
                ++k[1];
            if (game <= 0)
                continue;
            raise(h[0], whole(game));
            if (handicap)
                raise(h[1], whole(game) + hdcp);
            // A game still raises the bowler's own high when the series is 0, but it is not
            // offered to the lists then.
            if (inLists && row[9] != 0) {
                // The sex code picks the block of four lists: code 2 gives 4 * 2 + 1 = 9 for the
                // scratch game and 12 for the handicap series.
                offer(e, 4 * cls + 1, n, whole(game));
                if (handicap)
                    offer(e, 4 * cls + 2, n, whole(game) + hdcp);
            }
        }
        const float s = row[9];
        // The highest mark reached decides, so a series is counted once. With marks of 450, 500,
        // 600 and 700, a 620 gives band 4 and raises only that count; a 430 gives -1 and raises
        // none.
        const int band = s >= c.Threshold6 ? 5 : s >= c.Threshold5 ? 4 : s >= c.Threshold4 ? 3 : s >= c.Threshold3 ? 2 : -1;
        if (band > 0)
            ++k[band];
        if (s > 0) {
            raise(h[2], whole(s));
            if (handicap)
                raise(h[3], whole(s) + hdcp * games);
            if (inLists) {
                offer(e, 4 * cls + 3, n, whole(s));
                if (handicap)
                    offer(e, 4 * cls + 4, n, whole(s) + hdcp * games);
            }
        }
    };
    for (int t = 1; t <= NumTeams; ++t)
        for (int p = 1; p <= BowlersPerTeam; ++p)
            person(BowlerWeek[p][t], lists);
    for (int s = 1; s <= NumSubs; ++s)
        person(SubWeek[s], lists && c.SubsInHighs != 0);
}

// Plants highs, counts and lists that no score of the league made.
void plantWrongHighs()
{
    // A recount that merely raised the stored highs would never get below 999, so a value that was
    // not cleared first shows up in the comparison.
    for (int t = 1; t <= NumTeams; ++t)
        std::fill_n(TeamWeek[t].begin() + 18, 4, 999.0f);
    for (int t = 1; t <= NumTeams; ++t)
        for (int p = 1; p <= BowlersPerTeam; ++p) {
            std::fill_n(BowlerWeek[p][t].begin() + 17, 4, 999.0f);
            std::fill_n(BowlerWeek[p][t].begin() + 24, 6, 77.0f);
        }
    // Record 1 is put into each place of each list, team lists and personal lists alike, so a
    // single place left over from before is noticed.
    for (int list = 1; list <= kHiScoreLists; ++list)
        for (int place = 1; place <= kHiScorePlaces; ++place)
            HiScores[place][list] = {1, 999};
}

// The list as the week holds it against the best scores the test collected: the same scores,
// highest first, each held by a record that made it.
void expectList(const Expected& e, int list, const std::string& where)
{
    // The scores are compared in order, but the holders are not, because two records with the same
    // score may stand either way round. Each holder is checked by itself below.
    std::vector<int> want;
    for (const auto& [rec, score] : e.best[list])
        want.push_back(score);
    std::sort(want.rbegin(), want.rend());
    // Only as many scores are wanted as a list has places; with fewer holders the wanted list
    // stays shorter, to match the empty places skipped below.
    want.resize(std::min<size_t>(want.size(), kHiScorePlaces));
    std::vector<int> got;
    for (int place = 1; place <= kHiScorePlaces; ++place) {
        const HiScore& h = HiScores[place][list];
        if (h.Score == 0)
            continue;
        got.push_back(h.Score);
        const auto it = e.best[list].find(h.RecNo);
        // The holder's best score must equal the listed one: a bowler whose best is 210 must not
        // stand there with 205, even if someone else did bowl 205.
        EXPECT_TRUE(it != e.best[list].end() && it->second == h.Score) << where << " list " << list << " place " << place;
    }
    EXPECT_EQ(got, want) << where << " list " << list;
}

void expectWeek(const Expected& e, const std::string& where)
{
    // The at calls throw for a record that addWeek never saw. An unknown team or an unoccupied
    // bowler position therefore ends the test instead of passing as zeros.
    for (int t = 1; t <= NumTeams; ++t)
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(whole(TeamWeek[t][18 + v]), e.teamHighs.at(whole(TeamWeek[t][0]))[v]) << where << " team " << t << " value " << 18 + v;
    auto person = [&](const WeekRow& row, const char* who, int i) {
        const int n = whole(row[0]);
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(whole(row[17 + v]), e.bowlerHighs.at(n)[v]) << where << who << i << " value " << 17 + v;
        for (int v = 0; v < 6; ++v)
            EXPECT_EQ(whole(row[24 + v]), e.counts.at(n)[v]) << where << who << i << " count " << v;
    };
    // The label joins team and position: 203 is team 2, position 3.
    for (int t = 1; t <= NumTeams; ++t)
        for (int p = 1; p <= BowlersPerTeam; ++p)
            person(BowlerWeek[p][t], " bowler ", t * 100 + p);
    for (int s = 1; s <= NumSubs; ++s)
        person(SubWeek[s], " sub ", s);
    for (int list = 1; list <= kHiScoreLists; ++list)
        expectList(e, list, where);
}

// The returned list starts with the start week at index 0, so weeks[w] is week w and the loops in
// the tests begin at 1.
QStringList buildSeason(int weeks = 6)
{
    return LeagueBuilder()
        .teams(4)
        .positions(3)
        .subs(2)
        .weeks(weeks)
        .configure([](ConstantRec& c) {
            c.AltLastColumn = 1;
            const int16_t marks[6] = {175, 200, 450, 500, 600, 700};
            // Assigning one tuple of references to another copies element by element, so
            // Threshold1 becomes 175 and Threshold6 becomes 700. The first two are marks for
            // games, the other four for series.
            std::tie(c.Threshold1, c.Threshold2, c.Threshold3, c.Threshold4, c.Threshold5, c.Threshold6) =
                std::tie(marks[0], marks[1], marks[2], marks[3], marks[4], marks[5]);
        })
        .build();
}

// Both steps share one HighsRecount, and zeroing has to come first, since the update builds the
// season up from cleared values. The weeks are checked after the update alone has returned.
bool runRecount(const HighsRecountOptions& options)
{
    HighsRecount run(options);
    ZeroHiScoresAllWeeks(run);
    return UpdateHiScoresAllWeeks(run);
}

// The time is kept beside the bytes because a file that is written again with the same content
// would look untouched by its bytes.
struct FileState {
    QByteArray bytes;
    QDateTime modified;
};
std::map<QString, FileState> folderState()
{
    std::map<QString, FileState> out;
    for (const QFileInfo& f : QDir::current().entryInfoList(QDir::Files))
        out[f.fileName()] = {fileBytes(f.fileName()), f.lastModified()};
    return out;
}

} // namespace

TEST(SeasonHighsRecount, EveryWeekHoldsTheHighsListsAndCountsOfItsSeason)
{
    for (const bool zeroEveryWeek : {false, true}) {
        SCOPED_TRACE(zeroEveryWeek ? "zero high games every week" : "lists accumulate");
        TempLeagueFolder folder;
        const QStringList weeks = buildSeason();
        // What each week should hold, from its own scores and those of the weeks before it.
        std::vector<Expected> expected(weeks.size());
        Expected season;
        for (int w = 1; w < weeks.size(); ++w) {
            editWeek(weeks[w], [&] {
                // Only the lists start again each week under this setting. The highs and counts of
                // teams and bowlers go on growing through the season, so they are not cleared
                // here.
                if (zeroEveryWeek)
                    season.best = {};
                addWeek(season, true);
                // A copy of the season so far is kept for each week, because week 2 must show the
                // highs up to week 2 and not those of the whole season.
                expected[w] = season;
                plantWrongHighs();
            });
        }
        LeagueConst.ZeroYearlyHighs = zeroEveryWeek ? 1 : 0;
        SaveConstants();
        tnxtest::MessageScript msgs;

        ASSERT_TRUE(runRecount({0, true, false}));
        EXPECT_EQ(RetCode, 0);
        EXPECT_EQ(WeekFile, weeks.last());
        EXPECT_TRUE(msgs.prompts().isEmpty()) << msgs.prompts().join('|').toStdString();
        EXPECT_TRUE(fileBytes(QStringLiteral("Screen.Txt")).contains("Gms")); // the counts listing follows the table
        for (int w = 1; w < weeks.size(); ++w) {
            // Each week is read again from its file, so the comparison covers what the recount
            // saved and not what it left in memory.
            ASSERT_TRUE(loadWeek(weeks[w]));
            expectWeek(expected[w], weeks[w].toStdString());
        }
    }
}

TEST(SeasonHighsRecount, FromAStartWeekTheWeeksBeforeItAreNotTouched)
{
    TempLeagueFolder folder;
    const QStringList weeks = buildSeason(7);
    for (int w = 1; w < weeks.size(); ++w)
        editWeek(weeks[w], plantWrongHighs);
    // Taken after the wrong highs were saved, so the weeks before the start week have to keep even
    // these wrong values.
    const auto before = folderState();
    tnxtest::MessageScript msgs;

    ASSERT_TRUE(runRecount({5, false, false}));
    const auto after = folderState();
    for (int w = 0; w < 5; ++w) {
        EXPECT_EQ(after.at(weeks[w]).bytes, before.at(weeks[w]).bytes) << w;
        EXPECT_EQ(after.at(weeks[w]).modified, before.at(weeks[w]).modified) << w;
    }
    EXPECT_EQ(WeekFile, weeks[7]);
    // Week 5 starts the season afresh: its highs are its own.
    Expected fromFive;
    ASSERT_TRUE(loadWeek(weeks[5]));
    // The expectation begins empty and sees week 5 alone, as though the season had started there.
    // A high carried over from weeks 1 to 4 could make the team's value larger.
    addWeek(fromFive, true);
    EXPECT_EQ(whole(TeamWeek[1][18]), fromFive.teamHighs.at(1)[0]);
    EXPECT_NE(after.at(weeks[6]).bytes, before.at(weeks[6]).bytes);
}

TEST(SeasonHighsRecount, AWeekThatDoesNotLoadIsToldOnceAndLeftAsItIs)
{
    TempLeagueFolder folder;
    const QStringList weeks = buildSeason(5);
    // Each week its own team highs code; the recount shows both but saves the week's own.
    for (int w = 1; w < weeks.size(); ++w)
        editWeek(weeks[w], [w] {
            plantWrongHighs();
            // The codes run 1, 2, 0, 1, 2 over the five weeks, so neighbouring weeks differ and a
            // code carried over from the week before would be noticed.
            TeamHighsCode = static_cast<int16_t>(w % 3);
        });
    QByteArray refused = fileBytes(weeks[3]);
    // Two bytes are exchanged for two others, so the length stays the same and only the start of
    // the file makes the week unreadable.
    refused.replace(0, 2, "JD");
    writeFileBytes(weeks[3], refused);
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDNO); // "Delete this file now?"

    ASSERT_TRUE(runRecount({0, false, false}));
    // The weeks are gone through once for zeroing and once for the update, yet the user is asked
    // about the bad week a single time.
    EXPECT_EQ(msgs.prompts().filter(QLatin1String(kBadWeek)).size(), 1) << msgs.prompts().join('|').toStdString();
    EXPECT_EQ(fileBytes(weeks[3]), refused);
    for (int w : {1, 2, 4, 5}) {
        ASSERT_TRUE(loadWeek(weeks[w]));
        EXPECT_EQ(TeamHighsCode, w % 3) << w;
        // The weeks after the bad one are recounted too: the planted 999 is gone from weeks 4 and
        // 5 as well as from 1 and 2.
        EXPECT_NE(whole(TeamWeek[1][18]), 999) << w;
    }
}

TEST(SeasonHighsRecount, ARowWithoutANameHasItsScoresZeroedOnlyWhenTheBoxIsTicked)
{
    struct Case {
        const char* name;
        bool ticked;
        const char* reportName;
        bool zeroed;
    };
    const Case cases[] = {
        {"ticked", true, "UpdateHighs", true},
        {"not ticked", false, "UpdateHighs", false},
        {"under another report's name", true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempLeagueFolder folder;
        const QStringList weeks = buildSeason(2);
        // Record 2 belongs to the bowler in position 2 of team 1. His record is fetched, emptied
        // and written back with only a sex code, so the week still holds his scores while his name
        // is gone.
        RecNo = 2;
        GetBowlerRec();
        ClearBowlerRec();
        BowlerRecBuf.SexCode = 1;
        PutBowlerRec();
        ASSERT_TRUE(loadWeek(weeks[1]));
        const float game = BowlerWeek[2][1][3];
        // With a game of 0 the unticked case could not tell kept scores from zeroed ones.
        ASSERT_NE(game, 0);
        tnxtest::MessageScript msgs;
        tnxtest::RequestScript requests;
        requests.tickZeroScoresIfNoName(c.ticked);
        // The tick counts only while the report is called "UpdateHighs". In the third case the box
        // is ticked but the name is empty, and the scores must stay.
        ReportName = QString::fromLatin1(c.reportName);

        ASSERT_TRUE(runRecount({}));
        ASSERT_TRUE(loadWeek(weeks[1]));
        EXPECT_EQ(BowlerWeek[2][1][3], c.zeroed ? 0 : game);
        EXPECT_EQ(BowlerWeek[2][1][9] == 0, c.zeroed);
        EXPECT_NE(BowlerWeek[1][1][3], 0); // a named bowler keeps his
        ReportName.clear();
    }
}

TEST(SeasonHighsRecount, BowlersWhoBowledTakeTheirTeamsWonAndLost)
{
    struct Case {
        const char* name;
        float seasonWon, seasonLost, won, lost;
        float wantWon, wantLost;
    };
    // The season's figures are at 12 and 13, the current ones at 14 and 15. In the first case 6 is
    // above 5, so both current figures are taken. In the second the won figures are equal, and
    // only the lost figure shows the choice: 7 from the season, not 1.
    const Case cases[] = {
        {"current won above season won", 5, 7, 6, 2, 6, 2},
        {"current won not above", 5, 7, 5, 1, 5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No files are involved here; the function works on the global tables, so they are reset
        // and filled by hand for each case.
        ResetSharedState();
        NumTeams = 1;
        BowlersPerTeam = 3;
        NumSubs = 1;
        WeekRow& team = TeamWeek[1];
        team[12] = c.seasonWon;
        team[13] = c.seasonLost;
        team[14] = c.won;
        team[15] = c.lost;
        BowlerWeek[1][1][3] = 150;           // bowled
        BowlerWeek[2][1][21] = 9;            // did not bowl
        BowlerWeek[2][1][22] = 8;
        // Whether someone bowled is judged by the sum of the games. A blind -120 and a 120 cancel
        // out, so this man counts as not having bowled and his won figure stays 0.
        BowlerWeek[3][1][4] = -120;          // blind game and a 120: they add up to 0
        BowlerWeek[3][1][5] = 120;
        // A sub with a game keeps his own won figure, as he takes over no team's.
        SubWeek[1][3] = 170;
        SubWeek[1][21] = 4;
        CopyTeamWonLost();
        EXPECT_EQ(BowlerWeek[1][1][21], c.wantWon);
        EXPECT_EQ(BowlerWeek[1][1][22], c.wantLost);
        EXPECT_EQ(BowlerWeek[2][1][21], 9);
        EXPECT_EQ(BowlerWeek[2][1][22], 8);
        EXPECT_EQ(BowlerWeek[3][1][21], 0);
        EXPECT_EQ(SubWeek[1][21], 4);
    }
}

TEST(SeasonHighsRecount, ThePendingTeamCountWeekTakesWhatItsWeekWasGivenAndIsLoadedLast)
{
    TempLeagueFolder folder;
    const QStringList weeks = buildSeason(4);
    std::vector<Expected> expected(weeks.size());
    Expected season;
    for (int w = 1; w < weeks.size(); ++w)
        editWeek(weeks[w], [&] {
            addWeek(season, true);
            expected[w] = season;
            plantWrongHighs();
        });
    // The pending week of week 4: two teams fewer, their bowlers moved to the sub list, and the
    // highs it was saved with wrong.
    tnxtest::MessageScript msgs;
    ASSERT_TRUE(loadWeek(weeks[4]));
    // The bowlers have to be moved before their teams are dropped. Two teams of three add six to
    // the two subs there already, which is the 2 + 6 checked further down.
    ASSERT_TRUE(MoveLastTwoTeamsToSubs());
    DropLastTwoTeams();
    plantWrongHighs();
    ASSERT_TRUE(SaveTeamCountWeek());
    // Drops the prompts shown while the pending week was being prepared, so the check for no
    // prompts looks at the recount alone.
    msgs.forgetShown();

    ASSERT_TRUE(runRecount({0, true, false}));
    EXPECT_TRUE(msgs.prompts().isEmpty()) << msgs.prompts().join('|').toStdString();
    EXPECT_EQ(WeekFile, "99xxxxx.Tql");
    EXPECT_EQ(NumTeams, 2);
    ASSERT_TRUE(loadWeek(weeks[4]));
    EXPECT_EQ(NumTeams, 4);
    expectWeek(expected[4], "week 4");
    ASSERT_TRUE(loadWeek("99xxxxx.Tql"));
    ASSERT_EQ(NumTeams, 2);
    ASSERT_EQ(NumSubs, 2 + 6);
    // Week 4's expectation is used unchanged. The moved bowlers are found by record number in the
    // sub list, and the lists must still agree with the scores of all four teams.
    expectWeek(expected[4], "pending week");

    // Saved from a week before the start week: left as it is, but loaded last.
    editWeek("99xxxxx.Tql", plantWrongHighs);
    const QByteArray pending = fileBytes("99xxxxx.Tql");
    // The pending week was saved from week 4, which lies before start week 5. Its file must keep
    // the planted highs byte for byte, and the 999 seen in memory shows that it was loaded again
    // at the end.
    ASSERT_TRUE(runRecount({5, false, false}));
    EXPECT_EQ(fileBytes("99xxxxx.Tql"), pending);
    EXPECT_EQ(WeekFile, "99xxxxx.Tql");
    EXPECT_EQ(whole(TeamWeek[1][18]), 999);
}

TEST(SeasonHighsRecount, WithoutWeekFilesItSaysSoAndChangesNothing)
{
    TempLeagueFolder folder;
    buildSeason(1);
    // The name filter ignores case by default, so the start week and files ending in .Tql are
    // removed along with the rest.
    for (const QString& name : QDir::current().entryList({QStringLiteral("*.tql")}, QDir::Files))
        QFile::remove(name);
    const auto before = folderState();
    tnxtest::MessageScript msgs;
    EXPECT_FALSE(runRecount({}));
    EXPECT_EQ(msgs.prompts(), QStringList {QStringLiteral("Can't update 00start.tql")});
    EXPECT_EQ(RetCode, 27);
    const auto after = folderState();
    // Comparing the number of files as well shows that the failed run left no new file behind,
    // which the loop over the old names would not notice.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, state] : before)
        EXPECT_EQ(after.at(name).bytes, state.bytes) << name.toStdString();
}

TEST(SeasonHighsRecount, AWriteThatFailsLeavesEveryFileAsItWas)
{
    TempLeagueFolder folder;
    const QStringList weeks = buildSeason(3);
    for (int w = 1; w < weeks.size(); ++w)
        editWeek(weeks[w], plantWrongHighs);
    const auto before = folderState();
    QFile::remove(QStringLiteral("Screen.Txt"));

    // A folder the recount cannot write into: every week is kept in memory until the end, and
    // the end writes none of them.
    const tnxtest::UnprivilegedRun run = tnxtest::runUnprivileged({folder.path()}, [&](QByteArray& output) {
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        tnxtest::MessageScript msgs;
        const bool done = runRecount({0, true, false});
        output = msgs.prompts().join(u'|').toUtf8();
        // The write permission is given back before leaving, so that the temporary folder can be
        // emptied again.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // 0 stands for the expected failure with RetCode 27, 1 for a recount that claimed success,
        // and 2 for a failure with some other result.
        return done ? 1 : RetCode == 27 ? 0 : 2;
    });
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.output.contains("could not be saved")) << run.output.constData();
    const auto after = folderState();
    for (const auto& [name, state] : before)
        EXPECT_EQ(after.at(name).bytes, state.bytes) << name.toStdString();
    // The listing was asked for in the options, but it must not appear when the weeks could not be
    // saved.
    EXPECT_FALSE(QFile::exists(QStringLiteral("Screen.Txt")));
}
