#pragma once
// A league of four teams whose first team ("Alley Cats", record 1) has a season of known values
// over seven weeks, for the team score correction: three games a night, Peterson points kept.
// In week w (1 to 7) team 1 bowled 150 160 170 (series 480) and holds
//   PinsS 480 w, PinsH 540 w, won and lost this part 2 w and w, for the year 2 w and w,
//   Peterson points 3 w, games bowled 3 w;
// its week 0 row is all zeros. Teams 3 and 4 joined after week 3: weeks 0 to 3 hold two teams.
// Week 7 stays loaded.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace tnxtest {

// `teamHandicapType` is the league's team handicap method (1: a scratch league).
QStringList BuildTeamSeason(int teamHandicapType = 2);
// The week file `name` with team `team`'s row (table order) changed by `edits`, as SaveWeekFile
// would write it: what a correction is expected to leave. The week in memory is loaded again
// afterwards.
struct TeamRowEdit {
    int value;
    float number;
};
QByteArray WeekBytesWithTeam(const QString& name, int team, std::initializer_list<TeamRowEdit> edits);

} // namespace tnxtest
