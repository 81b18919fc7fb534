#pragma once
// The Points tab of the configuration dialog on plain data: the total a team can win in a night,
// the checks of its boxes and what OK stores.
#include "formats/Records.h"
#include "setup/ConfigBoxes.h"

#include <QString>

#include <cstdint>

// The boxes the total line is computed from, as they stand.
struct PointsTexts {
    QString gamePoints;      // Text4(0)
    QString seriesPoints;    // Text4(1)
    QString indGamePoints;   // Text6(0)
    QString indSeriesPoints; // Text6(1)
    QString games;           // Text7(0)
    QString bowling;         // the bowlers bowling of the Teams tab, Text2(1)
    bool scratchPoints = false;
    bool separateMatchPoints = false;
};

// The total line: team points (a game's points times the games, plus the series), the bowlers'
// game and series points, doubled when scratch games earn points too; the team part alone when the
// bowlers' points are kept separate. In single precision; a part whose boxes do not all hold
// numbers counts 0.
QString TotalPointsText(const PointsTexts& texts);

// Game and series points, a team's or a bowler's: 0 to 10, a refusal puts back `stored`.
BoxCheck CheckPoints(const QString& text, int16_t stored);
// Games a night: 1 to 6, a refusal puts back `stored`.
BoxCheck CheckGamesPerNight(const QString& text, int16_t stored);
// The highest game: 0 (no limit of its own) or 300 and more; anything else gives "300".
BoxCheck CheckMaxGame(const QString& text);

// What OK stores from the tab.
struct PointsValues {
    QString gamePoints, seriesPoints, indGamePoints, indSeriesPoints, games, maxGame;
    bool scratchPoints = false;
    bool matchPoints = false;
    bool separateMatchPoints = false;
};
void PointsIntoRecord(const PointsValues& values, ConstantRec& rec);
