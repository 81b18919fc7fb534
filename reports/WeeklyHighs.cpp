/*
 * Finds the week's best game, series and pins over average for each sex category and prints them
 * in blocks of four lines. CalcWeeklyHighs clears the shared WeekHi and WeekOver arrays, then
 * passes over the roster once, letting each eligible bowler compete for the holder's place through
 * Compete. PrintWeeklyHighs runs that calculation first, then copies the results per category into
 * Side values for PrintBlock. The arrays are indexed by the sex code itself, 1 to 4.
 */
#include "reports/WeeklyHighs.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "reports/ReportBuffer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCategories = 4;

// The holder rule. `joinName` is the name put after the "+" of a tie (the display name, or for the
// series the name record's parts); `newHolderNeedsValue` refuses a first holder with a value of 0.
void Compete(float value, const QString& name, const QString& joinName, float& best, QString& holder,
             bool newHolderNeedsValue = false)
{
    // The bests start at 0 after ClearWeeklyHighs, so a negative value, such as a game below
    // average, can never take a place.
    if (value < best)
        return;
    // An empty holder lets a value of 0 equal to the starting best put in a first name, unless the
    // caller asks for a value above 0.
    if (value > best || holder.isEmpty()) {
        if (!newHolderNeedsValue || value > 0)
            holder = name;
    } else if (holder != name) {
        // A joined text has at most 9 + 1 + 9 = 19 characters. At a third tie the first nine
        // characters kept are still the first holder's, so the second name gives way to the
        // newest.
        holder = holder.left(9) + u'+' + joinName.left(9);
    }
    best = value;
}

QString TrailingBlanksCut(const QString& field)
{
    QString text = field;
    // A record field may end at a NUL character; whatever follows it is not part of the name.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    qsizetype e = text.size();
    while (e > 0 && text[e - 1] == u' ')
        --e;
    text.truncate(e);
    return text;
}

// First name, middle initial, last name and suffix of the record read last, joined by single
// blanks (parts left empty are passed over), whatever the nickname setting.
QString NameFromParts()
{
    QString out;
    // Reads the shared BowlerRecBuf, so it must be called while the record of the bowler in
    // question is still the last one fetched.
    for (const QString* part :
         {&BowlerRecBuf.FirstName, &BowlerRecBuf.MidInit, &BowlerRecBuf.LastName, &BowlerRecBuf.Suffix}) {
        const QString text = TrailingBlanksCut(*part).trimmed();
        if (text.isEmpty())
            continue;
        if (!out.isEmpty())
            out += u' ';
        out += text;
    }
    return out;
}

// CategorySide fills this by position, the four texts first and then the four values, so the order
// of the members must match its list.
struct Side {
    QString game, series, overAvg, overSeries;
    float gameValue = 0, seriesValue = 0, overAvgValue = 0, overSeriesValue = 0;
};

Side CategorySide(int category)
{
    const size_t c = static_cast<size_t>(category);
    return {WeekHiGameName[c], WeekHiSeriesName[c], WeekOverAvgName[c], WeekOverSeriesName[c], WeekHiGame[c],
            WeekHiSeries[c], WeekOverAvg[c], WeekOverSeries[c]};
}

QString Holder(const QString& name)
{
    return name.size() > 22 ? QStringLiteral("Too Many to Print") : name;
}

// The block's four lines. A side that is absent is not printed; one present but without bowlers of
// its category prints an empty name and 0.
void PrintBlock(const QString& kind, const Side& left, const Side& right, bool leftPresent, bool rightPresent)
{
    // `kind` brings its own blanks on both sides, giving "High Handicap Game ".
    const QString labels[4] = {QStringLiteral("High") + kind + QStringLiteral("Game "),
                               QStringLiteral("High") + kind + QStringLiteral("Series"),
                               QStringLiteral("Most Pins over Average"), QStringLiteral("Most Pins over Series")};
    auto name = [](const Side& s, int line) {
        const QString* names[4] = {&s.game, &s.series, &s.overAvg, &s.overSeries};
        return Holder(*names[line]);
    };
    auto value = [](const Side& s, int line) {
        const float values[4] = {s.gameValue, s.seriesValue, s.overAvgValue, s.overSeriesValue};
        return values[line];
    };
    plat::ReportLineWriter& out = ScreenTxt();
    for (int line = 0; line < 4; ++line) {
        out.text(labels[line]);
        if (leftPresent && rightPresent) {
            out.tab(24).text(name(left, line)).tab(45).text(plat::RightIn(5, value(left, line)));
            out.tab(52).text(name(right, line)).tab(74).text(plat::RightIn(5, value(right, line)));
        } else {
            // A lone side is printed in the left columns, even when it is the right one; the
            // callers make sure that at least one side is present.
            const Side& side = leftPresent ? left : right;
            out.tab(24).text(name(side, line)).tab(45).text(plat::RightIn(5, value(side, line)));
        }
        out.endLine();
    }
}

} // namespace

void ClearWeeklyHighs()
{
    for (auto* values : {&WeekHiGame, &WeekHiSeries, &WeekOverAvg, &WeekOverSeries})
        values->fill(0);
    for (auto* names : {&WeekHiGameName, &WeekHiSeriesName, &WeekOverAvgName, &WeekOverSeriesName})
        names->fill(QString());
}

void CalcWeeklyHighs()
{
    ClearWeeklyHighs();
    const ConstantRec& c = LeagueConst;
    // At most six games, because they lie in row values 3 to 8 and value 9 is already the series.
    const int games = std::clamp<int>(c.GamesPerSession, 0, 6);
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    for (int team = 1; team <= teams; ++team) {
        for (int position = 1; position <= positions; ++position) {
            const WeekRow& row = BowlerWeek[static_cast<size_t>(position)][static_cast<size_t>(team)];
            // GetBowlerRec takes its record number from the shared RecNo and leaves both
            // BowlerName and the record buffer that NameFromParts reads further down.
            RecNo = plat::TruncInteger(row[0]);
            GetBowlerRec();
            const QString name = BowlerName;
            if (!(row[11] > 0))
                continue;
            int category = plat::TruncInteger(row[31]);
            if (category == 0)
                category = 1;
            // The code indexes the result arrays, so one outside 1 to 4 is dropped; 0 has already
            // become 1 above.
            if (category < 1 || category > kCategories)
                continue;
            if (row[9] == 0 || team == c.BlindTeamNo)
                continue;
            const size_t k = static_cast<size_t>(category);
            const float handicap = row[16];
            // Pins over average are counted from the whole average: with 150.9, a game of 200 is
            // 50 over, and a three-game series of 500 is 500 - 450 = 50 over.
            const float average = std::trunc(row[13]);
            for (int g = 1; g <= games; ++g) {
                const float game = row[static_cast<size_t>(g + 2)];
                // RecapTeamScratch takes the handicap off the high game only; the series below has
                // it added for each of SeriesGames.
                const float high = c.RecapTeamScratch == 1 ? game : game + handicap;
                Compete(high, name, name, WeekHiGame[k], WeekHiGameName[k]);
                // With no average to subtract, the full game would count as pins over, so such a
                // bowler stays out.
                if (row[13] > 0)
                    Compete(game - average, name, name, WeekOverAvg[k], WeekOverAvgName[k]);
            }
            // This is the one contest that refuses a first holder with a value of 0.
            Compete(row[9] + handicap * c.SeriesGames, name, NameFromParts(), WeekHiSeries[k], WeekHiSeriesName[k],
                    true);
            if (row[13] > 0)
                Compete(row[9] - average * c.SeriesGames, name, name, WeekOverSeries[k], WeekOverSeriesName[k]);
        }
    }
}

void PrintWeeklyHighsHeading()
{
    plat::ReportLineWriter& out = ScreenTxt();
    out.text(u"High weekly bowlers   ");
    if (LeagueConst.AdultMale == 1 && LeagueConst.AdultFemale == 1)
        out.text(u"Male                        Female                                      ");
    else
        out.text(QString(72, u' '));
    out.endLine();
}

void PrintWeeklyHighs()
{
    CalcWeeklyHighs();
    const ConstantRec& c = LeagueConst;
    // The kind word as the league has always printed it: from the sum of the adult percentages.
    const QString kind = c.MaleHndcpPct + c.FemaleHndcpPct != c.JrHndcpPct ? QStringLiteral(" Handicap ")
                                                                          : QStringLiteral(" Scratch ");
    const bool men = c.AdultMale == 1, women = c.AdultFemale == 1, boys = c.JrMale == 1, girls = c.JrFemale == 1;
    // Presence is settled for adults and juniors together, so both blocks share one layout. In a
    // league of men and junior girls, the adult block still has a right side, with empty names and
    // zeros from the blank Side.
    const bool leftPresent = men || boys;
    const bool rightPresent = women || girls;
    if (men || women) {
        PrintBlock(kind, men ? CategorySide(1) : Side {}, women ? CategorySide(2) : Side {}, leftPresent,
                   rightPresent);
        ScreenTxt().endLine();
    }
    if (boys || girls)
        PrintBlock(kind, boys ? CategorySide(3) : Side {}, girls ? CategorySide(4) : Side {}, leftPresent,
                   rightPresent);
}
