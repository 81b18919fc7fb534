#pragma once
// "Lanes.tqk" for tests, written byte by byte in the schedule's record layout: the given weeks as
// records 1, 2, ... and then the lane-number record (lanes 1 to the number of teams). The loaded
// configuration gets the schedule's size (SchedRows, SchedCols) and is written, so the league
// opens without a schedule message.
#include <QString>

#include <vector>

namespace tnxtest {

struct ScheduleWeek {
    int week = 1;
    QString date;         // "mm/dd/yyyy"
    QString note;         // the description, "" for a regular week
    std::vector<int> teams; // the team of each pairing slot 1, 2, ...
    int startLane = 1;
};

void WriteSchedule(int teams, const std::vector<ScheduleWeek>& weeks);
// Week 1 dated 09/14/2004 with team i in slot i.
void WriteSchedule(int teams);

} // namespace tnxtest
