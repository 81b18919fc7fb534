/*
 * Works out the points total from box texts, checks the boxes and stores them. The total is
 * computed from the texts as they stand, so it can be asked for while an entry is still half
 * typed. The checks put back the stored setting, except for the highest game, which falls back to
 * a fixed "300".
 */
#include "setup/ConfigPoints.h"

#include "platform/OldRuntime.h"

namespace {

// A box's value for the total; false when the box does not hold a number.
bool numberOf(const QString& text, float& value)
{
    double v = 0;
    if (!BoxTextNumber(text, v))
        return false;
    // Narrowed here so that the products and sums in TotalPointsText are done on singles.
    value = static_cast<float>(v);
    return true;
}

BoxCheck rangeCheck(const QString& text, double low, double high, const QString& message, int16_t stored)
{
    BoxCheck check;
    check.text = text;
    const double value = ReadNumericBox(check.text);
    if (value < low || value > high)
        check.reject(message, QString::number(stored));
    return check;
}

} // namespace

// With 2 points a game, 3 games, 1 for the series, 4 bowling and 1 point for each individual game
// and series, the parts are 2*3+1 = 7, 4*3*1 = 12 and 4*1 = 4. The total is 23, or 46 with scratch
// points, or 7 with separate match points.
QString TotalPointsText(const PointsTexts& t)
{
    float game = 0, series = 0, indGame = 0, indSeries = 0, games = 0, bowling = 0;
    float teamPart = 0, indGamePart = 0, indSeriesPart = 0;
    if (numberOf(t.gamePoints, game) && numberOf(t.games, games) && numberOf(t.seriesPoints, series))
        teamPart = game * games + series;
    // Each part reads its boxes afresh, so an unreadable one zeroes only the parts that use it.
    if (numberOf(t.bowling, bowling) && numberOf(t.games, games) && numberOf(t.indGamePoints, indGame))
        indGamePart = bowling * games * indGame;
    if (numberOf(t.bowling, bowling) && numberOf(t.indSeriesPoints, indSeries))
        indSeriesPart = bowling * indSeries;
    float total = teamPart + indGamePart + indSeriesPart;
    if (t.scratchPoints)
        total = total * 2;
    // Comes last because it replaces the total, doubling included.
    if (t.separateMatchPoints)
        total = teamPart;
    return PlainNumber(total);
}

BoxCheck CheckPoints(const QString& text, int16_t stored)
{
    return rangeCheck(text, 0, 10, QStringLiteral("You must enter a number between 0 and 10"), stored);
}

BoxCheck CheckGamesPerNight(const QString& text, int16_t stored)
{
    return rangeCheck(text, 1, 6, QStringLiteral("Must be between 1 and 6"), stored);
}

BoxCheck CheckMaxGame(const QString& text)
{
    BoxCheck check;
    check.text = text;
    const double value = ReadNumericBox(check.text);
    // A negative maximum would refuse every score typed in; it is refused as 1 to 299 are.
    if (value != 0 && value < 300)
        check.reject(QStringLiteral("Must be 300 or higher"), QStringLiteral("300"));
    return check;
}

void PointsIntoRecord(const PointsValues& v, ConstantRec& rec)
{
    // The texts are not range-checked again here; one that is not a number keeps the old setting.
    StoreInteger(v.gamePoints, rec.GamePoints);
    StoreInteger(v.seriesPoints, rec.SeriesPoints);
    StoreInteger(v.indGamePoints, rec.IndGamePoints);
    StoreInteger(v.indSeriesPoints, rec.IndSeriesPoints);
    StoreInteger(v.games, rec.GamesPerSession);
    StoreInteger(v.maxGame, rec.MaxGame);
    rec.ScratchPoints = v.scratchPoints ? 1 : 0;
    rec.MatchPoints = v.matchPoints ? 1 : 0;
    rec.SeparateMatchPts = v.separateMatchPoints ? 1 : 0;
}
