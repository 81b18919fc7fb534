// The weekly earned-awards check: every bowler and sub of the loaded week against the award
// tables, one line per award into the open awards file.
#include "awards/AwardTables.h"
#include "awards/AwardsDialogs.h"
#include "awards/AwardsFile.h"

#include "core/Dates.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/OldRuntime.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace {

constexpr int kLineWidth = 82;
// Up to this many games to date a man's or woman's book average stands for the average.
constexpr float kBookGames = 21;
constexpr int kSeniorAge = 54; // tested when older

// What the tests read of one row's night.
struct Night {
    std::array<int, 6> games {}; // games 1 to 6
    int gamesCount = 0; // games of a night that count for the best game
    int best = 0;
    int series = 0; // games 1 to 3, whatever the games of a night
    float weekSeries = 0;
};

// The average a list tests with, chosen per person and list.
struct Average {
    float held = 0; // as the row holds it
    int whole = 0; // truncated
    bool book = false;
    bool current = false; // value 13
};

struct Award {
    int score = 0;
    int qualifier = 0;
};

enum class Rule { Adult, Junior };

int gamesPerNight()
{
    return std::clamp<int>(LeagueConst.GamesPerSession, 0, 6);
}

Night nightOf(const WeekRow& row)
{
    Night n;
    for (int g = 0; g < 6; ++g)
        n.games[static_cast<size_t>(g)] = plat::CInt(row[static_cast<size_t>(3 + g)]);
    n.gamesCount = gamesPerNight();
    for (int g = 0; g < n.gamesCount; ++g)
        n.best = std::max(n.best, n.games[static_cast<size_t>(g)]);
    n.series = n.games[0] + n.games[1] + n.games[2];
    n.weekSeries = row[9];
    return n;
}

Average averageOf(const WeekRow& row, Rule rule, bool sub)
{
    bool current = false;
    if (rule == Rule::Adult)
        current = row[11] > kBookGames;
    else
        current = sub || row[11] > static_cast<float>(LeagueConst.YabaTrackGames);
    Average a;
    a.current = current;
    a.book = !current;
    a.held = current ? row[13] : row[12];
    a.whole = plat::TruncInteger(a.held);
    return a;
}

bool within(int value, int low, int high)
{
    return value >= low && (high == kNoLimit || value <= high);
}

std::optional<Award> tripleOf(const Night& n)
{
    if (n.games[0] <= 0 || !(n.weekSeries > 0))
        return std::nullopt;
    if (n.games[0] == n.games[1] && n.games[1] == n.games[2])
        return Award {n.games[0], n.games[0]};
    // Three blind or missing games in a row are no triplicate.
    if (gamesPerNight() == 4 && n.games[1] > 0 && n.games[1] == n.games[2] && n.games[2] == n.games[3])
        return Award {n.games[1], n.games[1]};
    return std::nullopt;
}

std::optional<Award> testItem(const AwardItem& item, const Night& n, const Average& a)
{
    const int low = AwardLow(item);
    switch (item.test) {
    case AwardTest::GameAvgLimit:
        if (within(n.best, low, item.high) && a.held > 0 && a.held <= static_cast<float>(item.averageLimit))
            return Award {n.best, n.best};
        break;
    case AwardTest::SeriesAvgLimit:
        if (within(n.series, low, item.high) && a.whole <= item.averageLimit)
            return Award {n.series, n.series};
        break;
    case AwardTest::SeriesRange:
        if (within(n.series, low, item.high))
            return Award {n.series, n.series};
        break;
    case AwardTest::GameRange:
        if (within(n.best, low, item.high))
            return Award {n.best, n.best};
        break;
    case AwardTest::OverAvgGame:
        if (within(n.best - a.whole, low, item.high))
            return Award {n.best, n.best - a.whole};
        break;
    case AwardTest::OverAvgSeries:
        if (n.series - 3 * a.whole >= low)
            return Award {n.series, n.series - 3 * a.whole};
        break;
    case AwardTest::ExactGame:
        for (int g = 0; g < n.gamesCount; ++g)
            if (n.games[static_cast<size_t>(g)] == low)
                return Award {low, low};
        break;
    case AwardTest::Triplicate: return tripleOf(n);
    case AwardTest::YabaGameBand: break; // by its band, in testList
    }
    return std::nullopt;
}

// Writes the lines of one check into the open awards file.
class AwardWriter {
public:
    // The heading line, unless it is the last heading written since the walk last cleared it.
    void heading(const QString& text, int code)
    {
        if (text == last_)
            return;
        last_ = text;
        QString line(kLineWidth, u'=');
        const int length = static_cast<int>(text.size());
        const int start = std::max(1, static_cast<int>(plat::RoundHalfEven(40.0 - length / 2.0)));
        for (int i = 0; i < length && start + i <= kLineWidth; ++i)
            line[start + i - 1] = text[i];
        put(line, 80, QString::number(code - 1).rightJustified(3, u'0'));
        WriteAwardsLine(line);
    }

    void clearHeading() { last_.clear(); }

    void award(const WeekRow& row, const Night& n, const Average& a, const Award& w, int code)
    {
        QString line(kLineWidth, u' ');
        const QString sex = QString::number(plat::CInt(row[31]));
        put(line, 1, sex.right(1));
        put(line, 3, weekDate());
        // The fields below are written over the name: a long name's letters stay between them.
        put(line, 9, BowlerName.left(27));
        number(line, 29, n.games[0]);
        number(line, 35, n.games[1]);
        number(line, 41, n.games[2]);
        number(line, 47, n.series);
        number(line, 53, plat::CInt(row[11]) - LeagueConst.GamesPerSession);
        number(line, 59, w.score);
        put(line, 64, a.book ? QStringLiteral("Book") : QStringLiteral("Cur."));
        number(line, 69, a.whole);
        number(line, 77, w.qualifier);
        number(line, 80, code);
        WriteAwardsLine(line.trimmed());
    }

private:
    static void put(QString& line, int column, const QString& text)
    {
        for (qsizetype i = 0; i < text.size() && column + i <= kLineWidth; ++i)
            line[column - 1 + i] = text[i];
    }
    // Right-aligned in three columns; a longer text keeps its last three characters.
    static void number(QString& line, int column, int value)
    {
        put(line, column, QString::number(value).right(3).rightJustified(3, u' '));
    }
    // The week's month and day ("MM/DD"), day first when the league prints dates so.
    static QString weekDate()
    {
        const QString date = WeekDate.leftJustified(10, u' ');
        return LeagueConst.EuroDates != 0 ? date.mid(3, 2) + u'/' + date.mid(0, 2) : date.left(5);
    }

    QString last_;
};

void testList(
    AwardWriter& out, std::span<const AwardItem> items, const WeekRow& row, const Night& n, Rule rule, bool sub)
{
    const Average a = averageOf(row, rule, sub);
    // No average (an empty slot, a new bowler without a book average): nothing is awarded. An
    // average below 0 is no average either.
    if (a.whole <= 0)
        return;
    for (const AwardItem& item : items) {
        if (LeagueConst.*item.include != 1)
            continue;
        if (item.test == AwardTest::YabaGameBand) {
            const YabaBand* band = YabaBandOf(n.best);
            if (!band || (band->averageLimit != kNoLimit && a.whole > band->averageLimit))
                continue;
            // A junior sub's current average counts only once the juniors' games are bowled.
            if (a.current && row[11] < static_cast<float>(LeagueConst.YabaTrackGames))
                continue;
            out.heading(QString::fromLatin1(band->heading), band->code);
            out.award(row, n, a, Award {n.best, n.best}, band->code);
            continue;
        }
        if (const std::optional<Award> w = testItem(item, n, a)) {
            out.heading(AwardHeading(item), item.code);
            out.award(row, n, a, *w, item.code);
        }
    }
}

void testPerson(AwardWriter& out, const WeekRow& row, bool sub)
{
    TempStr2 = sub ? QStringLiteral("Sub") : QStringLiteral("Bowler");
    RecNo = plat::CInt(row[0]);
    GetBowlerRec();
    const Night n = nightOf(row);
    const int16_t category = BowlerRecBuf.SexCode;
    switch (category) {
    case 1: testList(out, kMenAwards, row, n, Rule::Adult, sub); break;
    case 2:
        testList(out, kWomenAwards, row, n, Rule::Adult, sub);
        if (BowlerRecBuf.SanctionMember == 1)
            testList(out, kMenAwards, row, n, Rule::Adult, sub);
        break;
    case 3:
    case 4: testList(out, kJuniorAwards, row, n, Rule::Junior, sub); break;
    default: break;
    }
    if (LeagueConst.IncludeSeniorAwards == 1) {
        // A birthday that is no date gives no age, not the age of the bowler tested before.
        AgeYears = 0;
        BirthDateText = BowlerRecBuf.Birthday;
        TrimNull(BirthDateText);
        ComputeAge();
        BowlerRecBuf.Age = plat::ToInteger(AgeYears);
        if (BowlerRecBuf.Age > kSeniorAge)
            testList(out, kSeniorAwards, row, n, category == 3 || category == 4 ? Rule::Junior : Rule::Adult, sub);
    }
}

} // namespace

void SpecialAwardsWeek()
{
    const MasterRecordsInMemory records;
    AwardWriter out;
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    const int subs = std::clamp<int>(NumSubs, 0, kMaxSubs);
    for (int team = 1; team <= teams; ++team) {
        if (team == LeagueConst.BlindTeamNo)
            continue;
        TeamIdx = static_cast<int16_t>(team);
        for (int slot = 1; slot <= positions; ++slot) {
            BowlerIdx = static_cast<int16_t>(slot);
            testPerson(out, BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)], false);
        }
        out.clearHeading();
        StepProgress();
    }
    for (int sub = 1; sub <= subs; ++sub) {
        SubIdx = static_cast<int16_t>(sub);
        testPerson(out, SubWeek[static_cast<size_t>(sub)], true);
    }
    out.clearHeading();
    StepProgress();
}
