#pragma once
// The lane assignment schedule: every week of the schedule grid with its date and the teams on
// each pair of lanes (the lane numbers taken from the grid's heading, saved or not), holidays and
// position rounds on lines of their own, the legend of the split-season and manually paired
// weeks, and the list of the teams. Written into "Screen.Txt" and shown as printout kind 3.
class ScheduleModel;

// Which marks the schedule's body used.
struct ScheduleMarks {
    bool SplitSeason = false; // a week described "Split Season" (date followed by ":*")
    bool Manual = false;      // a week paired by hand: its description holds "<" (":#")
};

// The heading and one line per grid row into the open "Screen.Txt".
ScheduleMarks PrintTheSchedule(const ScheduleModel& schedule);
// The whole printout into "Screen.Txt" afresh, then shown (ReportIsText -1, ReportName
// "PrintSchedule"); the caller has set PrintoutNo.
void PrintSchedqm(const ScheduleModel& schedule);
