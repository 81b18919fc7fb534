#pragma once
// The manual pairing of one week ("Manually Pair Teams") as data: the week's lane numbers, the
// team placed on each lane in the order the user picks them, the teams not yet placed and the
// comment that becomes the week's description. The dialog shows this; the result goes into the
// schedule grid's current row.
#include "platform/Grid.h"

#include <QString>

#include <vector>

class ScheduleModel;

class ManualPairing {
public:
    // Row 0 the lane numbers (the schedule's heading), row 1 the team placed on each lane.
    plat::Grid Grid{2, 0, 1, 0};

    // A team not placed yet: its number and the list's text "[ 3] " and the 30-character name.
    struct Team {
        int Number = 0;
        QString Text;
    };
    std::vector<Team> Remaining;
    QString Comment = QStringLiteral("Manually Pair Teams");

    // One column per team, headed by the lane numbers of the schedule's heading; row 1 empty; the
    // first column current.
    void SetupFlexGrid(const ScheduleModel& schedule);
    // Every team 1 to NumTeams in team order, with its name from the master records.
    void FillTeams();
    // SetupFlexGrid and FillTeams: the start, and Redo.
    void Start(const ScheduleModel& schedule);

    // Places the team at position `index` of the list on the current lane: true when it filled
    // the last lane (OK may be pressed), otherwise the next lane becomes current.
    bool Place(int index);
    bool Complete() const;
    // "<" + the trimmed comment + ">", empty for an empty comment.
    QString Description() const;
    // The placed teams into the lane columns of the schedule grid's current row; TempStr takes
    // the description.
    void SaveSchedule(ScheduleModel& schedule) const;
};
