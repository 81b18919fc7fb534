#pragma once
// The standing sheet's lane schedule: where the teams bowl in the coming week(s), read from the
// league's schedule "Lanes.tqk" (core/Schedule.h).
#include "formats/Records.h"

#include <QString>

// The section: the dark-red prefix, the schedule's text, its copy into the rich text (left out
// when the schedule ends with RetCode 27).
void PrintLaneSection();

// Into "Screen.Txt": the title line with the coming week(s), a special week's note, the league
// average and the loaded week at column 89; the lane numbers; one line per coming week with its
// date and pairs, holidays on lines of their own. At the season's last week only
// "  <<<Final Standing Sheet>>>" at column 30, with the line left open. Without weeks to show, or
// without a schedule to read, only "Week" and WeekNo at column 89. A position round listed
// first is paired by the standings: MatchOrder and StartLane change as the pairing dialog would
// change them. A position round that cannot be laid out leaves RetCode 27 (the user was told).
void PrintLaneSchedule();

// The pairs of slots 1-2, 3-4 ... up to NumTeams of a schedule record's lane bytes, without a
// line end.
void PrintLanePairs(const LaneRec& rec);

// Six columns: `a` right-aligned in 2, "-", `b` left-aligned in 3 (3 and 12 give " 3-12 ").
QString LanePairText(int a, int b);
