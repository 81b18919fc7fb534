#pragma once
// The extra column that the standing sheet prints beside every bowler's and sub's name, chosen by
// the week's NextToNameItem: handicap, points, counts of games over a threshold, percentage, book
// average, last week's series, pins to raise the average, pins over the average, change in
// average or the scratch highs. Shared by the bowler standings and the subs lists.
#include "formats/WeekText.h"

#include <QString>

// Which list a line is made for: the subs print item 16's first number right-aligned in 4 and
// caption item 18 "Scratch Game & Ser".
enum class ExtraFor { Bowlers, Subs };

struct ExtraColumn {
    QString caption; // over the column; empty for an item without one (the caption stays as it was)
    int nameWidth = 26; // the name is cut or filled to this width
    int shift = 0; // the item starts this many columns left (negative) of its usual column
};

// The caption, name width and shift of NextToNameItem `item`.
ExtraColumn ExtraColumnOf(int item, ExtraFor list);

// Sets ExtraCaption (unless the item has no caption of its own) and ExtraShift by NextToNameItem;
// returns the name width.
int SetExtraColumn(ExtraFor list);

// The extra item of a bowler or sub row by NextToNameItem `item`; empty for an item that prints
// none. Reads LeagueConst.GamesPerSession.
QString ExtraItemText(const WeekRow& row, int item, ExtraFor list);

// A current average as the bowler lines print it by LeagueConst.AvgDecimals: 0 the whole average
// in 3 columns, 1 "###.0" in 5, 2 or 3 "###.00" in 6; empty for any other mode.
QString AverageColumnText(float average);

// The line's heading with ExtraCaption written over it at `column` (at most 19 characters).
QString WithExtraCaption(QString heading, int column);
