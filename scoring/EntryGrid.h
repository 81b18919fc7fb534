#pragma once
// The score entry grids of one team as data: what each row and column holds, the text forms of
// the cells, their lenient reading, and the default and win colours.
//
// Score grid (14 x 9, row 0 and column 0 fixed): row 0 the team name and the headings, rows 1 to
// 9 the lineup positions, 10 " Scratch Scores", 11 " Team Handicap", 12 " Total", 13 a working
// row never shown (the team's sums of averages or handicaps per game). Column 0 names, 1 " Avg",
// 2 "Hnd", 3 to 8 games 1 to 6.
// Series grid (14 x 2, row 0 fixed): column 0 the series beside each score-grid row, column 1
// (outside the visible width) the record number of each lineup row's bowler.
//
// Every cell holds text, and posting reads the texts: numbers are never kept beside them.
#include "platform/Grid.h"

#include <QColor>
#include <QString>

#include <cstdint>

namespace scoring {

inline constexpr int kScoreRows = 14;
inline constexpr int kScoreCols = 9;
inline constexpr int kSeriesCols = 2;

inline constexpr int kHeadingRow = 0;
inline constexpr int kFirstLineupRow = 1;
inline constexpr int kLastLineupRow = 9;
inline constexpr int kScratchRow = 10;
inline constexpr int kHandicapRow = 11;
inline constexpr int kTotalRow = 12;
inline constexpr int kSumsRow = 13;

inline constexpr int kNameCol = 0;
inline constexpr int kAvgCol = 1;
inline constexpr int kHndCol = 2;
inline constexpr int kFirstGameCol = 3;
inline constexpr int kLastGameCol = 8;
inline constexpr int kMaxGames = 6;

inline constexpr int kSeriesCol = 0;
inline constexpr int kRecNoCol = 1;

// W boxes: games 1 to 6 at indexes 0 to 5, the series at 6.
inline constexpr int kWinBoxes = 7;
inline constexpr int kSeriesBox = 6;

// ---- Cell texts ----
// The plain form: the shortest decimal form, a minus sign for negative values ("133", "-151").
QString PlainText(float value);
// The standard number-to-text form: the plain form after one blank when not negative (" 5").
QString NumberText(float value);
// A series: the standard form followed by two blanks (" 399  ").
QString SeriesText(float value);
// An average or handicap: one blank, then the whole part in the plain form (" 150").
QString WholeText(float value);
// Lenient reading: blanks are passed over; an empty or non-numeric text reads as 0.
float CellNumber(const QString& text);

// A lineup row's name marks: a pacer's scores are left out of the team's sums; a pre-bowler
// bowled ahead of the night.
inline const QString kPacerMark = QStringLiteral("<PA>");
inline const QString kPreBowlMark = QStringLiteral("<PB>");
bool IsPacerName(const QString& name);

// ---- Colours ----
inline const QColor kWinColour = QColor(255, 255, 0);
inline const QColor kTieColour = QColor(0, 255, 0);
inline const QColor kNoWinColour = QColor(255, 255, 255);
inline const QColor kTeamHandicapColour = QColor(0, 255, 255);
inline const QColor kBlindTeamColour = QColor(255, 0, 0);
// The desktop's 3-D light and tooltip background colours.
QColor LightColour();
QColor TooltipColour();

// A W box: its value (1 ticked, 0 cleared) and its caption ("W", "L", "T" or a blank).
struct WinBox {
    int16_t Value = 0;
    QString Caption = QStringLiteral(" ");
};

// A score grid with its headings, row labels and fixed row and column.
plat::Grid MakeScoreGrid();
// A series grid with its heading "  Total".
plat::Grid MakeSeriesGrid();

} // namespace scoring
