/*
 * Ranks the teams or bowlers of the week in memory by a chosen item and prints the order as a text
 * report. A team gives one value through TeamSortValue; a bowler or sub passes passesCommonFilter
 * and collectRow and may give several candidates, one for each game. RankBowlerSorts orders the
 * candidates, and writeBowlerLine goes back to the week rows for the other columns, so the rows
 * must not change in between. Both reports write through the shared ScreenTxt writer, open it
 * before the first line and close it before showing the result. Names are looked up through the
 * global RecNo, which is left changed.
 */
#include "awards/SortReports.h"

#include "core/MasterRecords.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "reports/ExchangeSort.h"
#include "reports/ReportBuffer.h"

#include <algorithm>
#include <cmath>

namespace {

// Week row values read here (teams and bowlers share the games at 3 to 8).
enum : int {
    kRecNo = 0,
    kFirstGame = 3,
    kSeries = 9,
    kPins = 10,
    // Value 11 has two meanings: pins with handicap on a team row, games bowled on a bowler or sub
    // row. The constant used must fit the kind of row.
    kTeamPinsHdcp = 11,
    kGames = 11,
    kPriorAvg = 13,
    kCurAvg = 14,
    kHdcpUsed = 16,
    kHighGame = 17,
    kHighGameHdcp = 18,
    kHighSeries = 19,
    kHighSeriesHdcp = 20,
    kPointsWon = 21,
    kTeamHdcp = 29,
    kSex = 31,
    kPrebowl = 33,
    kSubStatus = 34,
};

float value(const WeekRow& row, int n)
{
    return row[static_cast<size_t>(n)];
}

float game(const WeekRow& row, int k)
{
    // Games count from 1: game 1 is value 3 and game 6 is value 8.
    return row[static_cast<size_t>(kFirstGame - 1 + k)];
}

int gamesOf(int gamesPerSession)
{
    // A row has room for six games. A seventh would read value 9, which is the series total, as if
    // it were a game.
    return std::clamp(gamesPerSession, 0, 6);
}

// The highest of games 1 to `games` plus `add`, over the games above 0; 0 when none is.
float bestGame(const WeekRow& row, int games, float add)
{
    // The first game bowled sets the best whatever its sum, so a negative addition cannot leave
    // the starting 0 standing as the highest.
    bool any = false;
    float best = 0;
    for (int k = 1; k <= games; ++k) {
        if (game(row, k) <= 0)
            continue;
        const float g = game(row, k) + add;
        best = any ? std::max(best, g) : g;
        any = true;
    }
    return any ? best : 0;
}

QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

// ---- Team sorts ----

const char* const kTeamTitles[kTeamSortCount] = {
    "Team Scratch Series (Week)",     "Team Handicap Series (Week)",     "Team Scratch Game (Week)",
    "Team Handicap Game (Week)",      "Team Total Pins Scratch (Year)",  "Team Total Pins Handicap (Year)",
    "Team High Series Scratch (Year)", "Team High Series Handicap (Year)", "Team High Game Scratch (Year)",
    "Team High Game Handicap (Year)",
};

// ---- Bowler sorts ----

struct BowlerSortItem {
    const char* title;
    // Printed after the title, and once more above the key column when subs are included.
    const char* suffix;
};
// The position is the item number less one. The switches and the table in keyField depend on the
// same numbering, so a new item has to be added to all of them.
const BowlerSortItem kBowlerItems[kBowlerSortCount] = {
    {"Bowler Scratch Series", "[Week]"},
    {"Bowler Handicap Series", "[Week]"},
    {"Bowler Scratch Game", "[Week]"},
    {"Bowler Handicap Game", "[Week]"},
    {"Bowler's Average", ""},
    {"Bowler's Total Pins", ""},
    {"Bowler's Average", "[Year]"},
    {"Bowler's High Scratch Series", "[Year]"},
    {"Bowler's High Handicap Series", "[Year]"},
    {"Bowler's High Scratch Game", "[Year]"},
    {"Bowler's High Handicap Game", "[Year]"},
    {"Sort on Top Individual Points", "Points"},
    {"Sort on Pins over last weeks average", "Over Avg"},
};

bool validBowlerItem(int item)
{
    return item >= 1 && item <= kBowlerSortCount;
}

// The key field of items 5 to 13 that must be above 0 and at least T2.
int keyField(int item)
{
    // Items 1 to 4 hold placeholders, since collectRow deals with them before it asks for a field.
    // The field only decides whether a row takes part; the key can be something else. Item 5 tests
    // the stored average but ranks by pins divided by games, and item 13 tests the record number
    // but ranks by the gain in average.
    constexpr int fields[] = {0, 0, 0, 0, kCurAvg, kPins, kCurAvg, kHighSeries, kHighSeriesHdcp, kHighGame,
                              kHighGameHdcp, kPointsWon, kRecNo};
    return fields[item - 1];
}

// The handicap of one game: value 16 to the nearest whole number, halves to even.
float gameHandicap(const WeekRow& row)
{
    // So 10.5 becomes 10 and 11.5 becomes 12.
    return static_cast<float>(plat::RoundHalfEven(value(row, kHdcpUsed)));
}

// The series key of items 1 and 2.
float seriesKey(const WeekRow& row, int item)
{
    const ConstantRec& c = LeagueConst;
    const bool handicap = item == 2;
    const float hdcp = value(row, kHdcpUsed);
    // When a series covers the whole session the stored total can be used, and no games need
    // adding up.
    if (c.SeriesGames == c.GamesPerSession) {
        if (!handicap)
            return value(row, kSeries);
        // The handicap is multiplied before it is rounded: 10.5 over three games is 31.5 and adds
        // 32, where rounding each game first would add 30.
        return value(row, kSeries) + static_cast<float>(plat::RoundHalfEven(hdcp * static_cast<float>(c.GamesPerSession)));
    }
    // With a two-game series in a three-game session, the first pair in table order with both
    // games bowled makes the series, not the highest pair: 150, 180, 200 gives 330, while 0, 180,
    // 200 gives 380. With fewer than two games bowled the pins part stays 0. The handicap goes in
    // twice, unrounded.
    if (c.GamesPerSession == 3 && c.SeriesGames == 2) {
        constexpr int pairs[3][2] = {{1, 2}, {1, 3}, {2, 3}};
        float key = 0;
        for (const auto& p : pairs) {
            if (game(row, p[0]) > 0 && game(row, p[1]) > 0) {
                key = game(row, p[0]) + game(row, p[1]);
                break;
            }
        }
        return handicap ? key + 2 * hdcp : key;
    }
    // Other lengths add up the first games of the session. Here the handicap is rounded for each
    // game before adding, so 10.5 over four games adds 40.
    const int games = gamesOf(c.SeriesGames);
    const float h = gameHandicap(row);
    float key = 0;
    for (int k = 1; k <= games; ++k)
        key += game(row, k) + (handicap ? h : 0.0f);
    return key;
}

// The key of items 5 to 13.
double otherKey(const WeekRow& row, int item)
{
    switch (item) {
    case 5:
    case 7:
        // The average is worked out afresh from pins and games, so it keeps its fraction for
        // ranking and for the two decimals printed. A row without games gets 0 instead of a
        // division by zero.
        return value(row, kGames) > 0 ? value(row, kPins) / value(row, kGames) : 0.0f;
    case 12:
        // In double: the points times 100000 plus the pins pass the exact range of a Single
        // (16,777,216) at 168 points, which would merge bowlers the pins tell apart.
        return static_cast<double>(value(row, kPointsWon)) * 100000.0 + value(row, kPins);
    case 13:
        // Both averages lose their fraction before the subtraction: 181.9 against 178.2 gives 181
        // - 178 = 3. The result is negative for a bowler whose average fell.
        return plat::Fix(value(row, kCurAvg)) - plat::Fix(value(row, kPriorAvg));
    default:
        return value(row, keyField(item));
    }
}

bool passesCommonFilter(const WeekRow& row, int item, const BowlerSortOptions& o)
{
    const float sex = value(row, kSex);
    // The exact test comes first because the class is used as an index just below: classes 1 to 4
    // select boxes 0 to 3, and any other value would reach a different box or leave the array.
    if (sex != 1 && sex != 2 && sex != 3 && sex != 4)
        return false;
    if (!o.box[static_cast<size_t>(sex) - 1])
        return false;
    if (value(row, kGames) < o.minimumGames)
        return false;
    if (!o.box[kSortPrebowl] && value(row, kPrebowl) == 1)
        return false;
    // Only the season's handicap highs, items 9 and 11, ask for more games than handicapAfter. The
    // limit itself is not enough: with 9, a bowler needs 10 games.
    if ((item == 9 || item == 11) && !(value(row, kGames) > o.handicapAfter))
        return false;
    return true;
}

// The candidates one bowler's row gives, before the common filter.
void collectRow(const WeekRow& row, int item, const BowlerSortOptions& o, BowlerSortCandidate base,
                std::vector<BowlerSortCandidate>& out)
{
    // Each call stores its own copy of the base, so one row can give several candidates that
    // differ only in their key.
    const auto add = [&](double key) {
        BowlerSortCandidate c = base;
        c.key = key;
        out.push_back(c);
    };
    const bool enoughGames = value(row, kGames) >= o.minimumGames;
    if (item == 1 || item == 2) {
        if (!(value(row, kSeries) > 0))
            return;
        const float key = seriesKey(row, item);
        // The limit is held against the finished key, so for item 2 the handicap helps a bowler to
        // reach it.
        if (key >= o.lowestScore && enoughGames)
            add(key);
        return;
    }
    if (item == 3 || item == 4) {
        const float h = item == 4 ? gameHandicap(row) : 0.0f;
        const int games = gamesOf(LeagueConst.GamesPerSession);
        // With this box a bowler gives at most one candidate, the best game. The limit is tested
        // once the best is known.
        if (o.box[kSortHighestGameOnly]) {
            float best = 0;
            bool any = false;
            for (int k = 1; k <= games; ++k) {
                if (!(game(row, k) > 0))
                    continue;
                const float g = game(row, k) + h;
                if (!any || g > best)
                    best = g;
                any = true;
            }
            if (any && best >= o.lowestScore && enoughGames)
                add(best);
            return;
        }
        // Otherwise each game stands on its own, and a bowler can appear several times in the
        // report. Games of 150, 210 and 190 with a limit of 180 give two candidates, 210 and 190.
        for (int k = 1; k <= games; ++k) {
            if (!(game(row, k) > 0))
                continue;
            const float g = game(row, k) + h;
            if (g >= o.lowestScore && enoughGames)
                add(g);
        }
        return;
    }
    // For items 5 to 13 the limit applies to the stored field, not to the key that otherKey works
    // out.
    const float field = value(row, keyField(item));
    if (field > 0 && field >= o.lowestScore && enoughGames)
        add(otherKey(row, item));
}

const WeekRow& rowOf(const BowlerSortCandidate& c)
{
    // A sub is found by its slot alone; a bowler needs slot first, then team. The result refers to
    // the row in memory, not to a copy.
    return c.sub ? SubWeek[static_cast<size_t>(c.slot)]
                 : BowlerWeek[static_cast<size_t>(c.slot)][static_cast<size_t>(c.team)];
}

bool skippedName(const QString& name)
{
    // Only the start of the name counts, in any case, so "Vacant 2" and "blind" are both left out,
    // as is a name of blanks.
    const QString upper = name.trimmed().toUpper();
    return upper.isEmpty() || upper.startsWith(u"BLIND") || upper.startsWith(u"VACAN") || upper.startsWith(u"DUMMY");
}

// A number as the program writes it into text (a blank before it unless negative), cut to its
// last five characters.
QString lastFive(float v)
{
    return plat::Str(v).right(5);
}

void writeBowlerHeadings(plat::ReportLineWriter& out, int item, const BowlerSortOptions& o)
{
    struct Heading {
        int box, at;
        const char16_t* first;
        const char16_t* second;
    };
    // Kept in rising column order because the writer moves along a line from left to right. The
    // table is walked once for each of the two heading lines. The columns have to stay in step
    // with the tabs in writeBowlerLine.
    static constexpr Heading kHeadings[] = {
        {kSortTeamNumbers, 23, u"Team", u"No."},           {kSortGamesBowled, 28, u"Games", u"Bowled"},
        {kSortPointsWon, 35, u"Pts", u"Won"},              {kSortTotalPins, 39, u"Total", u"Pins"},
        {kSortScratchGames, 45, u"Scratch", u"Game"},      {kSortHandicapGames, 53, u"Hndcp", u"Game"},
        {kSortScratchSeries, 59, u"Scratch", u"Series"},   {kSortHandicapSeries, 67, u"Hndcp", u"Series"},
        {kSortHighScoreHeading, 74, u"Sorted", u"Column"},
    };
    out.text(u"Order").tab(7).text(u"Bowler's");
    for (const Heading& h : kHeadings)
        if (o.box[static_cast<size_t>(h.box)])
            out.tab(h.at).text(QStringView(h.first));
    out.endLine();
    out.text(u"No.").tab(7).text(u"Name");
    if (item == 13)
        out.tab(71).text(u"Over Avg");
    for (const Heading& h : kHeadings)
        if (o.box[static_cast<size_t>(h.box)])
            out.tab(h.at).text(QStringView(h.second));
    out.endLine();
}

void writeBowlerLine(plat::ReportLineWriter& out, int place, const QString& name, const BowlerSortCandidate& c,
                     int item, const BowlerSortOptions& o)
{
    const WeekRow& row = rowOf(c);
    const ConstantRec& k = LeagueConst;
    out.text(plat::RightIn(3, place)).tab(5).text(name.left(23));
    if (o.box[kSortTeamNumbers]) {
        if (c.sub)
            out.tab(24).text(u"Sub");
        else
            out.tab(25).text(plat::RightIn(2, c.team));
    }
    if (o.box[kSortGamesBowled])
        out.tab(28).text(plat::RightIn(4, value(row, kGames)));
    if (o.box[kSortPointsWon])
        out.tab(33).text(plat::RightIn(5, plat::Format(value(row, kPointsWon), "####.0")));
    if (o.box[kSortTotalPins]) {
        // Whole: a season passes 99,999 pins in a six-game league. The blank before a sixth digit
        // gives way, so the number still ends before the next column at 45.
        QString pins = plat::Str(value(row, kPins));
        if (pins.size() > 5 && pins.front() == u' ')
            pins.remove(0, 1);
        out.tab(39).text(pins);
    }
    // Items 1 to 6 fill the game and series columns from the week's own scores; the later items
    // show the season highs stored in the row.
    if (item <= 6) {
        const int games = gamesOf(k.GamesPerSession);
        if (o.box[kSortScratchGames]) {
            float high = 0;
            for (int g = 1; g <= games; ++g)
                high = std::max(high, game(row, g));
            out.tab(45).text(plat::RightIn(5, high));
        }
        if (o.box[kSortHandicapGames]) {
            const float h = gameHandicap(row);
            float high = 0;
            for (int g = 1; g <= games; ++g)
                high = std::max(high, game(row, g) + h);
            out.tab(53).text(plat::RightIn(5, high));
        }
        if (o.box[kSortScratchSeries])
            out.tab(60).text(lastFive(value(row, kSeries)));
        if (o.box[kSortHandicapSeries]) {
            const float series = value(row, kSeries) + value(row, kHdcpUsed) * static_cast<float>(k.SeriesGames);
            out.tab(67).text(plat::RightIn(5, static_cast<float>(plat::RoundHalfEven(series))));
        }
    } else {
        const std::pair<int, int> yearly[] = {{kSortScratchGames, kHighGame}, {kSortHandicapGames, kHighGameHdcp},
                                              {kSortScratchSeries, kHighSeries}, {kSortHandicapSeries, kHighSeriesHdcp}};
        // Matched to the pairs above by index, so both arrays must keep the same order.
        const int at[] = {45, 53, 60, 67};
        for (int i = 0; i < 4; ++i)
            if (o.box[static_cast<size_t>(yearly[i].first)])
                out.tab(at[i]).text(lastFive(value(row, yearly[i].second)));
    }
    switch (item) {
    case 5:
    case 7:
        out.tab(73).text(plat::RightIn(7, plat::Format(static_cast<float>(c.key), "###.00")));
        break;
    case 11:
    case 13:
        out.tab(76).text(plat::RightIn(3, static_cast<long long>(std::trunc(c.key))));
        break;
    // The key of item 12 packs points and pins into one number, 20 points and 8000 pins making
    // 2008000. The points are therefore printed from the row and not from the key.
    case 12:
        out.tab(74).text(plat::RightIn(6, plat::Format(value(row, kPointsWon), "###.0")));
        break;
    default:
        out.tab(73).text(plat::RightIn(7, plat::Format(static_cast<float>(c.key), "######")));
        break;
    }
    out.endLine();
}

void showTextReport(const char* name, int16_t printoutNo)
{
    // Without a complete report buffer nothing is shown; the callers still go on to reset the
    // pointer and RetCode.
    if (ReportBufferFailed())
        return;
    ReportIsText = -1;
    ReportName = QString::fromLatin1(name);
    PrintoutNo = printoutNo;
    ShowReport();
}

} // namespace

// ---- Team sorts ----

float TeamSortValue(const WeekRow& row, int item, int gamesPerSession)
{
    const int games = gamesOf(gamesPerSession);
    switch (item) {
    case 1:
        return value(row, kSeries);
    case 2:
        return value(row, kSeries) + value(row, kTeamHdcp);
    case 3:
        return bestGame(row, games, 0);
    case 4: {
        // The team handicap covers the whole session, as item 2 adds it to the series, so a single
        // game gets an even share: 100 over three games is 33.33 and adds 33. A session of no
        // games gets no handicap instead of a division by zero.
        const float perGame = gamesPerSession > 0 ? value(row, kTeamHdcp) / static_cast<float>(gamesPerSession) : 0.0f;
        return bestGame(row, games, static_cast<float>(plat::RoundHalfEven(perGame)));
    }
    case 5:
        return value(row, kPins);
    case 6:
        return value(row, kTeamPinsHdcp);
    // Team rows keep their four season highs one value further on than bowler rows, at 18 to 21
    // instead of 17 to 20. The bowler constants would pick the wrong high here, so the numbers are
    // written out.
    case 7:
        return value(row, 20);
    case 8:
        return value(row, 21);
    case 9:
        return value(row, 18);
    case 10:
        return value(row, 19);
    default:
        return 0;
    }
}

QString TeamSortTitle(int item)
{
    if (item < 1 || item > kTeamSortCount)
        return {};
    return QString::fromLatin1(kTeamTitles[item - 1]);
}

void TeamSortsReport(int item)
{
    RetCode = 0;
    if (item < 1 || item > kTeamSortCount)
        return;
    ShowBusyPointer();
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    std::vector<double> values;
    for (int t = 1; t <= teams; ++t)
        values.push_back(TeamSortValue(TeamWeek[static_cast<size_t>(t)], item, LeagueConst.GamesPerSession));
    const std::vector<int> order = ExchangeSortOrder(values, ExchangeWay::HighToLow);

    MasterRecordsInMemory records;
    OpenScreenTxt();
    plat::ReportLineWriter& out = ScreenTxt();
    out.text(u"Team Name").tab(40).text(TeamSortTitle(item)).endLine();
    int rank = 0;
    for (const int i : order) {
        // The order holds positions in values, which start at 0, while teams start at 1.
        const int team = i + 1;
        RecNo = plat::TruncInteger(TeamWeek[static_cast<size_t>(team)][kRecNo]);
        QString name;
        // A team without a record still gets its rank and value, with the name left blank.
        if (RecNo > 0) {
            GetTeamRec();
            name = withoutTrailingBlanks(TeamRecBuf.TeamName);
        }
        // The value ends at column 79; a text longer than five characters takes the blank
        // columns before it instead of losing its first digits.
        const QString shown = plat::TrimmedNumber(static_cast<float>(values[static_cast<size_t>(i)]));
        out.text(plat::RightIn(3, ++rank)).tab(5).text(name);
        // A seven-character text such as 12345.5 starts at column 80 - 7 = 73 and ends at 79, like
        // the short ones.
        if (shown.size() <= 5)
            out.tab(75).text(plat::RightIn(5, shown));
        else
            out.tab(80 - static_cast<int>(shown.size())).text(shown);
        out.endLine();
    }
    CloseReportFiles();
    showTextReport("TeamSorts", 35);
    RestoreDefaultPointer();
    RetCode = 0;
}

// ---- Bowler sorts ----

QString BowlerSortTitle(int item)
{
    return validBowlerItem(item) ? QString::fromLatin1(kBowlerItems[item - 1].title) : QString();
}

QString BowlerSortSuffix(int item)
{
    return validBowlerItem(item) ? QString::fromLatin1(kBowlerItems[item - 1].suffix) : QString();
}

QString BowlerSortLimitCaption(int item)
{
    // Items whose key is neither a game nor a series get an empty caption, and so does a number
    // outside the list.
    switch (item) {
    case 1:
    case 2:
    case 8:
    case 9:
        return QStringLiteral("Ignore series lower than");
    case 3:
    case 4:
    case 10:
    case 11:
        return QStringLiteral("Ignore games lower than");
    default:
        return {};
    }
}

void PrepareBowlerSorts(int item)
{
    // A series length of 0 would leave seriesKey with no games to add and the handicap series
    // column without handicap. BowlerSortsReport does not fill it in itself, so this has to run
    // first. The change stays in LeagueConst.
    if (LeagueConst.SeriesGames == 0)
        LeagueConst.SeriesGames = LeagueConst.GamesPerSession;
    OperationCode = static_cast<int16_t>(100 * item);
    ReportIsText = -1;
}

std::vector<BowlerSortCandidate> CollectBowlerSorts(int item, const BowlerSortOptions& options)
{
    std::vector<BowlerSortCandidate> out;
    if (!validBowlerItem(item))
        return out;
    const auto collect = [&](const WeekRow& row, BowlerSortCandidate base) {
        if (!passesCommonFilter(row, item, options))
            return;
        // The record number is taken only after the filter. It can still be 0 for a row without a
        // bowler, which the report catches when it looks up the name.
        base.recNo = plat::TruncInteger(value(row, kRecNo));
        collectRow(row, item, options, base, out);
    };
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    for (int t = 1; t <= teams; ++t)
        for (int s = 1; s <= positions; ++s)
            collect(BowlerWeek[static_cast<size_t>(s)][static_cast<size_t>(t)], {0, 0, false, t, s});
    if (options.box[kSortIncludeSubs]) {
        const int subs = std::clamp<int>(NumSubs, 0, kMaxSubs);
        // A sub takes part only while value 34 of its row is 0.
        for (int s = 1; s <= subs; ++s)
            if (value(SubWeek[static_cast<size_t>(s)], kSubStatus) == 0)
                collect(SubWeek[static_cast<size_t>(s)], {0, 0, true, 0, s});
    }
    return out;
}

std::vector<BowlerSortCandidate> RankBowlerSorts(std::vector<BowlerSortCandidate> candidates)
{
    std::vector<double> keys;
    keys.reserve(candidates.size());
    for (const BowlerSortCandidate& c : candidates)
        keys.push_back(c.key);
    // Only the value 1 turns the order round; this setting does not touch the team sorts, which
    // run from high to low.
    const ExchangeWay way = LeagueConst.SortLowToHigh == 1 ? ExchangeWay::LowToHigh : ExchangeWay::HighToLow;
    std::vector<BowlerSortCandidate> ranked;
    ranked.reserve(candidates.size());
    for (const int i : ExchangeSortOrder(keys, way))
        ranked.push_back(candidates[static_cast<size_t>(i)]);
    return ranked;
}

void BowlerSortsReport(int item, const BowlerSortOptions& options)
{
    if (!validBowlerItem(item))
        return;
    ShowBusyPointer();
    const std::vector<BowlerSortCandidate> ranked = RankBowlerSorts(CollectBowlerSorts(item, options));
    // Decided before the report is opened, so an empty result leaves Screen.Txt alone.
    if (ranked.empty()) {
        RestoreDefaultPointer();
        plat::MsgBox(QStringLiteral("Nothing to print"), plat::MB_OK);
        RetCode = 0;
        return;
    }

    // Collecting and ranking need only the week rows; names are read from here on, so the master
    // records are brought in only when there is something to print.
    MasterRecordsInMemory records;
    OpenScreenTxt();
    plat::ReportLineWriter& out = ScreenTxt();
    const QString title = BowlerSortTitle(item);
    const QString suffix = BowlerSortSuffix(item);
    // Centres the title on column 40: "Bowler Scratch Game" and "[Week]" have 25 characters, half
    // is 12.5, and 27.5 rounds to column 28.
    const double half = static_cast<double>(title.size() + suffix.size()) / 2.0;
    out.tab(static_cast<int>(plat::RoundHalfEven(40.0 - half))).text(title + u' ' + suffix).endLine();
    out.endLine();
    if (options.box[kSortIncludeSubs]) {
        out.tab(29).text(u"[ Below are the high scores for the ").text(item <= 6 ? u"week ]" : u"year ]");
        out.tab(item == 13 ? 71 : 74).text(suffix).endLine();
    }
    writeBowlerHeadings(out, item, options);

    const bool lastFirst = options.box[kSortLastNameFirst];
    int place = 0;
    for (const BowlerSortCandidate& c : ranked) {
        // The place is counted before the name is known, so a skipped row uses up its number. If
        // the second candidate is a vacant position, the printed places run 1, 3, 4, and a limit
        // of 10 prints nine lines at most. Equal keys still get different places.
        if (++place > options.howMany)
            break;
        RecNo = c.recNo;
        QString name;
        // A row without a record has no name (the last-first name would be an earlier bowler's).
        if (RecNo > 0) {
            GetBowlerRec();
            name = lastFirst ? BowlerNameLastFirst : BowlerName;
        }
        if (skippedName(name))
            continue;
        writeBowlerLine(out, place, name, c, item, options);
    }
    CloseScreenTxt();
    StartTxtToRtf();
    FinishTxtToRtf();
    showTextReport("BowlerSorts", 27);
    RestoreDefaultPointer();
    RetCode = 0;
}
