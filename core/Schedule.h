#pragma once
// The readers of the league's schedule "Lanes.tqk": one LaneRec per week in schedule order, then
// the record of the lane numbers of the pairing slots (record ConstantRec.SchedRows).
#include "formats/Records.h"

#include <QString>

// Byte `index` (0..60) of the record's lane area: byte 1 the week's starting lane, bytes 2 on
// the team (or, in the lane-number record, the lane) of each pairing slot.
int LaneByte(const LaneRec& rec, int index);

// The week number a schedule record holds: blanks skipped, 0 when it holds no digits (a
// holiday or the lane-number record).
int ScheduleWeekNumber(const LaneRec& rec);

// Reads the record of week WeekNo - SchedWeekOffset into LaneRecord and sets MatchOrder,
// SchedFirstLane and SplitWeek; SchedWeekOffset is 0 afterwards. Read errors of single records
// are passed over. False only when a position round could not be laid out: the user has been
// told "There was an error with the schedule" and the caller must abandon what it was doing.
bool LoadWeekPairing();

// MatchOrder of the position-round week in LaneRecord: the order the teams bowled when
// PrintAsBowled is -1, else the standings laid into the slots from the week's starting lane.
// False (after the message and the schedule dialog) when the standings do not fit the slots.
bool SetPositionRoundOrder();

// ConstantRec.WeekDate from the record of week WeekNo + SchedWeekOffset + 1, then the lane
// numbers. A schedule that no longer fits the number of teams is put aside as "Lanes.bak" when
// the loaded week is the league's newest. SchedWeekOffset is 0 afterwards.
void LoadNextWeekSchedule();

// LaneNos from the lane-number record; a schedule with a slot without lane number is put aside
// as "Lanes.bak" and the user is sent to the schedule dialog.
void LoadLaneNumbers();
