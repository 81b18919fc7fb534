#include "core/Standings.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/OldRuntime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Team row values read here.
enum : int {
    kSeasonPinsScratch = 10,
    kSeasonPinsHandicap = 11,
    kSeasonWon = 12,
    kSeasonLost = 13,
    kCurrentWon = 14,
    kCurrentLost = 15,
    kPeterson = 16,
    kGames = 17,
    kHighGameScratch = 18,
    kHighGameHandicap = 19,
    kHighSeriesScratch = 20,
    kHighSeriesHandicap = 21,
    kDivision = 22,
};

// A number in its shortest form, without the blank the number form puts before it.
QString Num(float value)
{
    QString s = plat::Str(value);
    if (s.startsWith(u' '))
        s.remove(0, 1);
    return s;
}

// Blanks on the left up to n characters; a longer text keeps its last n.
QString RightIn(const QString& text, int n)
{
    return text.size() >= n ? text.right(n) : QString(n - text.size(), u' ') + text;
}

// Three blanks and the number, cut to the last five characters: one character narrower for a
// value below 10, as the printed sheets have always shown it.
QString HighField(float value)
{
    return (QStringLiteral("   ") + Num(value)).right(5);
}

QString Blanks(int n)
{
    return QString(n, u' ');
}

// Sort keys are decimal numbers with four decimals; they are held as ten-thousandths. A loaded
// week may hold any finite value, so a key is held to +-10^15 ten-thousandths and composed in
// 128 bits: no product of the weights below can overflow, and every real league value keeps
// its exact key.
using Key = __int128;
constexpr Key kKeyUnit = 10000;
constexpr Key kWinsWeight = 10'000'000;
constexpr double kKeyLimit = 1e15;

Key ToKey(double value)
{
    const double scaled = value * double(kKeyUnit);
    if (!(scaled == scaled))
        return 0;
    return static_cast<Key>(std::llround(std::clamp(scaled, -kKeyLimit, kKeyLimit)));
}

} // namespace

void WinPercent(float won, float lost, QString& text)
{
    if (won <= 0) {
        text = QStringLiteral(".000");
        return;
    }
    // A negative lost count (a hand-edited week) still gives a share, held to 0..1.
    const float total = won + lost;
    const float share = total > 0 ? std::clamp(won / total, 0.0f, 1.0f) : 1.0f;
    // The share rounded to four decimals (halves to even), written without a zero before the
    // point, then cut to four characters: .6667 -> ".666", .5 -> ".500", 1 -> "1000".
    const auto tenThousandths = static_cast<long long>(plat::RoundHalfEven(static_cast<double>(share) * 10000.0));
    if (tenThousandths >= 10000) {
        text = QStringLiteral("1000");
        return;
    }
    text = QStringLiteral(".");
    for (long long place = 1000; place >= 10; place /= 10)
        text += QChar(u'0' + static_cast<char16_t>(tenThousandths / place % 10));
}

void CalcPetersonPoints()
{
    if (LeagueConst.PetersonPoints == 0)
        return;
    for (int i = 1; i <= NumTeams; ++i) {
        WeekRow& row = TeamWeek[i];
        const float pins = LeagueConst.NoPinsScratchTotal == 1 ? row[kSeasonPinsScratch] : row[kSeasonPinsHandicap];
        // One point per 50 pins; the hundredths keep the pins left over (0 to 49).
        const float hundreds = plat::Fix(pins / 100.0f);
        float rest = pins - 100.0f * hundreds;
        float points = 2.0f * hundreds;
        if (rest >= 50.0f) {
            points += 1.0f;
            rest -= 50.0f;
        }
        points += rest / 100.0f;
        // A win counts one point; half a win is worth 25 pins.
        const float won = row[kSeasonWon];
        points += plat::Fix(won);
        if (won != plat::Fix(won))
            points += 0.25f;
        // 50 leftover pins carry into one point.
        while (plat::Val(plat::Format(points, u"####.00").right(2)) >= 50)
            points += 0.5f;
        row[kPeterson] = points;
    }
}

void BuildStandings()
{
    CalcPetersonPoints();

    ConstantRec& c = LeagueConst;
    if (c.FieldSystem == 1) {
        c.NoPctColumn = 1;
        c.PointsWonOnly = 1;
    }

    bool whole = true;
    for (int i = 1; i <= NumTeams; ++i)
        for (int v = kSeasonWon; v <= kCurrentLost; ++v)
            if (TeamWeek[i][v] != plat::Fix(TeamWeek[i][v]))
                whole = false;
    const QStringView wlFormat = whole ? u"##0" : u"##0.0";

    const bool onCurrent = c.SortOnCurrent != 0;
    const int wonValue = onCurrent ? kCurrentWon : kSeasonWon;
    const int lostValue = onCurrent ? kCurrentLost : kSeasonLost;
    const bool peterson = c.PetersonPoints == 1;

    if (static_cast<int>(StandingLines.size()) < NumTeams + 3)
        StandingLines.resize(NumTeams + 3);

    std::vector<Key> keys(NumTeams + 1);
    float totalWon = 0;
    for (int i = 1; i <= NumTeams; ++i) {
        TeamIdx = static_cast<int16_t>(i);
        const WeekRow& row = TeamWeek[i];
        RecNo = plat::TruncInteger(row[0]);
        GetTeamRec();

        const auto wonLost = [&](int v) { return RightIn(plat::Format(row[v], wlFormat), 5) + u' '; };

        QString name = TeamRecBuf.TeamName.left(18).leftJustified(18);
        QString curWon = wonLost(kCurrentWon);
        QString curLost = wonLost(kCurrentLost);
        QString seaWon = wonLost(kSeasonWon);
        QString seaLost = wonLost(kSeasonLost);
        QString pctText;
        WinPercent(row[wonValue], row[lostValue], pctText);
        QString pct = RightIn(pctText, 4);
        QString pinsScratch = RightIn(Num(row[kSeasonPinsScratch]), 6);
        QString pinsHandicap = RightIn(Num(row[kSeasonPinsHandicap]), 6);
        const QString games = RightIn(Num(row[kGames]), 4) + u' ';

        // Both operands rounded to whole numbers first, then the whole-number quotient.
        const auto whole = [](double v) {
            return static_cast<long long>(std::clamp(plat::RoundHalfEven(v), -kKeyLimit, kKeyLimit));
        };
        const long long avgPins = whole(c.NoPinsHndcpTotal == 1 ? row[kSeasonPinsScratch] : row[kSeasonPinsHandicap]);
        const long long avgGames = whole(row[kGames]);
        QString average = RightIn(avgGames == 0 ? QStringLiteral("0") : Num(static_cast<float>(avgPins / avgGames)), 4);

        QString highGameScratch = HighField(row[kHighGameScratch]);
        QString highSeriesScratch = HighField(row[kHighSeriesScratch]) + u' ';
        QString highGameHandicap = RightIn(Num(row[kHighGameHandicap]), 4);
        QString highSeriesHandicap = HighField(row[kHighSeriesHandicap]);

        if (c.NoTeamAverages == 1)
            average = Blanks(4);
        if (c.NoPinsHndcpTotal == 1) {
            pinsHandicap = Blanks(6);
            c.SortWinsScratch = 1;
        }
        if (c.NoHndcpHighs == 1) {
            highGameHandicap = Blanks(5);
            highSeriesHandicap = Blanks(5);
        }
        if (c.NoPinsScratchTotal == 1) {
            pinsScratch = Blanks(6);
            c.SortWinsScratch = 0;
        }
        if (c.NoScratchHighs == 1) {
            highGameScratch = Blanks(4);
            highSeriesScratch = Blanks(7);
        }
        if (peterson)
            pct = RightIn(plat::Format(row[kPeterson], u"###.00"), 6);
        if (c.PctColumn == 3)
            pct = RightIn(Num(row[kDivision]), 3) + u' ';
        if (c.NoPctColumn == 1)
            pct = Blanks(4);
        if (c.PointsWonOnly == 1) {
            curLost = Blanks(6);
            seaLost = Blanks(6);
        }
        if (c.SortedWonLostOnly == 1) {
            if (onCurrent) {
                seaWon = Blanks(6);
                seaLost = Blanks(6);
            } else {
                curWon.clear();
                curLost.clear();
                name = TeamRecBuf.TeamName.left(30).leftJustified(30);
            }
        }
        // The wider Peterson column takes two characters from the season lost field.
        if (peterson)
            seaLost = seaLost.left(3) + u' ';

        StandingLines[i] = RightIn(Num(static_cast<float>(i)), 3) + u' ' + name + u' ' + curWon + curLost + seaWon +
                           seaLost + pct + pinsScratch + pinsHandicap + games + average + highGameScratch +
                           highSeriesScratch + highGameHandicap + highSeriesHandicap;
        totalWon += row[wonValue];
    }

    for (int i = 1; i <= NumTeams; ++i) {
        const WeekRow& row = TeamWeek[i];
        if (totalWon <= 0) {
            keys[i] = -static_cast<Key>(i) * kKeyUnit;
            continue;
        }
        const Key pins = ToKey(c.SortWinsScratch != 0 ? row[kSeasonPinsScratch] : row[kSeasonPinsHandicap]);
        const Key wins = ToKey(plat::Val(plat::Format(row[wonValue], wlFormat))) + kKeyUnit / 100;
        switch (c.PctColumn) {
        case 2: {
            QString pctText;
            WinPercent(row[wonValue], row[lostValue], pctText);
            keys[i] = ToKey(plat::Val(pctText)) * kWinsWeight + pins;
            break;
        }
        case 3: {
            const Key division = ToKey(row[kDivision]);
            keys[i] = (division != 0 ? -10 * division * 1000 + wins : wins) * kWinsWeight + pins;
            break;
        }
        case 4: {
            const Key points = ToKey(plat::RoundHalfEven(static_cast<double>(row[kPeterson]) * 100.0) / 100.0);
            keys[i] = (points != 0 ? points * 1000 + wins : wins) * kWinsWeight + pins;
            break;
        }
        default:
            keys[i] = wins * kWinsWeight + pins;
            break;
        }
    }

    // One exchange pass per place, best first. Equal keys change places too, so teams tied on
    // every key come out in the reverse of their team order; the printed sheets rely on it.
    for (int j = 1; j < NumTeams; ++j)
        for (int k = j + 1; k <= NumTeams; ++k)
            if (keys[k] >= keys[j]) {
                std::swap(keys[j], keys[k]);
                std::swap(StandingLines[j], StandingLines[k]);
            }
}
