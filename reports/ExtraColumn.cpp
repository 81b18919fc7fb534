/*
 * Works out the optional column beside a name on the standing sheet: its caption, the room it
 * takes from the name and the text for one row. SetExtraColumn turns the week's chosen item into
 * the shared ExtraCaption and ExtraShift, so it has to run before WithExtraCaption writes that
 * caption into a heading. ExtraItemText takes the item as an argument, which must be the same
 * number for text and caption to agree.
 */
#include "reports/ExtraColumn.h"

#include "core/Standings.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"

#include <algorithm>

namespace {

// Bowler and sub row values read here.
enum : int {
    kSeries = 9,
    kPins = 10,
    kGames = 11,
    kBookAvg = 12,
    kPriorAvg = 13,
    kCurAvg = 14,
    kCurHcp = 15,
    kHighGame = 17,
    kHighSeries = 19,
    kWon = 21,
    kLost = 22,
    kOverThreshold1 = 24,
};

// k runs from 1 to 6 and is not checked here; ExtraColumnOf calls this only after
// IsThresholdCount, so item 4 gives k 1 and item 9 gives k 6.
int16_t Threshold(int k)
{
    const ConstantRec& c = LeagueConst;
    const int16_t thresholds[] = {c.Threshold1, c.Threshold2, c.Threshold3, c.Threshold4, c.Threshold5, c.Threshold6};
    return thresholds[k - 1];
}

QString Points(const WeekRow& row)
{
    return plat::RightIn(5, plat::Format(row[kWon], u"###.0"));
}

// Pins the bowler needs next night to raise the whole average by one.
float PinsToRaise(const WeekRow& row)
{
    const float games = row[kGames] + static_cast<float>(LeagueConst.GamesPerSession);
    // With 4500 pins in 30 games, an average of 150 and 3 games a session, 33 games at 151 need
    // 4983 pins, so the answer is 483.
    return plat::Fix(games * (plat::Fix(row[kCurAvg]) + 1.0f) - row[kPins]);
}

// "+" and the number above 0, else the number form.
QString Signed(float value)
{
    return value > 0 ? u'+' + plat::TrimmedNumber(value) : plat::NumberForm(value);
}

// Pins over the prior average in this week's series.
QString OverAverage(const WeekRow& row)
{
    if (row[kSeries] == 0)
        return QStringLiteral("****");
    const int16_t games = LeagueConst.GamesPerSession;
    if (row[kGames] <= games)
        return QStringLiteral("   0");
    // The prior average is cut to a whole number before multiplying: a 520 series over 3 games on
    // 165.7 gives 520 - 495, shown as +25.
    return plat::RightIn(4, Signed(row[kSeries] - plat::Fix(row[kPriorAvg]) * static_cast<float>(games)));
}

// Items 4 to 9 count the games over thresholds 1 to 6.
bool IsThresholdCount(int item)
{
    return item >= 4 && item <= 9;
}

} // namespace

ExtraColumn ExtraColumnOf(int item, ExtraFor list)
{
    if (IsThresholdCount(item))
        return {QStringLiteral("  # of ") + plat::TrimmedNumber(Threshold(item - 3)) + QStringLiteral(" Games"), 26, 0};
    // Name width and leftward shift balance: 21 with -5 and 25 with -1 both make 26, so what the
    // item gains on the left the name gives up. Item 1 only widens the name to 30 under a blank
    // caption.
    switch (item) {
    case 1: return {QString(18, u' '), 30, 0};
    case 2: return {QStringLiteral("        Handicap"), 26, 0};
    case 3: return {QStringLiteral("          Points"), 24, -2};
    case 10: return {QStringLiteral("      Percentage"), 25, -1};
    case 11: return {QStringLiteral("    Book Average"), 26, 0};
    case 12: return {QStringLiteral("Last Weeks Series"), 26, 0};
    case 13: return {QStringLiteral("Points & Handicap"), 21, -5};
    case 14: return {QStringLiteral("      Average + 1"), 25, -1};
    case 15: return {QStringLiteral("     Over Average"), 25, -1};
    case 16: return {QStringLiteral(" Ser+1 & Handicap"), 21, -5};
    case 17: return {QStringLiteral("Change in Average"), 25, -1};
    case 18:
        return {
            list == ExtraFor::Subs ? QStringLiteral("Scratch Game & Ser") : QStringLiteral("Scratch Game&Ser"), 22, -4};
    default: return {};
    }
}

int SetExtraColumn(ExtraFor list)
{
    const ExtraColumn column = ExtraColumnOf(NextToNameItem, list);
    if (!column.caption.isEmpty())
        ExtraCaption = column.caption;
    // The shift is set even when the caption is kept, so an item without a caption still clears
    // the shift left by an earlier call.
    ExtraShift = static_cast<int16_t>(column.shift);
    return column.nameWidth;
}

QString ExtraItemText(const WeekRow& row, int item, ExtraFor list)
{
    if (IsThresholdCount(item))
        return plat::RightIn(3, row[kOverThreshold1 + item - 4]);
    switch (item) {
    case 2: return plat::RightIn(3, row[kCurHcp]);
    case 3: return Points(row);
    case 10: {
        QString percent;
        WinPercent(row[kWon], row[kLost], percent);
        return percent;
    }
    case 11: return plat::RightIn(3, row[kBookAvg]);
    case 12: return plat::RightIn(3, row[kSeries]);
    case 13: return Points(row) + plat::RightIn(3, row[kCurHcp]);
    case 14: return plat::NumberForm(PinsToRaise(row));
    case 15: return OverAverage(row);
    case 16: {
        const float pins = PinsToRaise(row);
        const QString first = list == ExtraFor::Subs ? plat::RightIn(4, pins) : plat::NumberForm(pins);
        return first + plat::RightIn(4, row[kCurHcp]);
    }
    case 17: return plat::RightIn(4, Signed(plat::Fix(row[kCurAvg]) - plat::Fix(row[kPriorAvg])));
    case 18: return plat::RightIn(3, row[kHighGame]) + u' ' + plat::RightIn(3, row[kHighSeries]);
    default: return {};
    }
}

QString AverageColumnText(float average)
{
    switch (LeagueConst.AvgDecimals) {
    case 0: return plat::RightIn(3, plat::Fix(average));
    case 1: return plat::RightIn(5, plat::Format(average, u"###.0"));
    case 2:
    case 3: return plat::RightIn(6, plat::Format(average, u"###.00"));
    default: return {};
    }
}

QString WithExtraCaption(QString heading, int column)
{
    // The column counts from 1. The caption never lengthens the heading: at column 70 of a
    // 79-character heading only 10 characters fit, and a column past the end leaves it unchanged.
    const qsizetype count = std::min<qsizetype>({ExtraCaption.size(), 19, heading.size() - (column - 1)});
    if (count > 0)
        heading.replace(column - 1, count, ExtraCaption.left(count));
    return heading;
}
