#pragma once
// A small league whose first bowler (record 1, team 1, slot 1, "Baker Al") has a season of known
// scores, for the score corrections: three games a night, whole-number averages, handicap 90 % of
// 200, the week 0 row empty but for a book average of 150:
//   week 1: 150 160 170, series 480, pins 480, 3 games, average 160, prior 160, won 4, lost 2
//   week 2: 180 190 200, series 570, pins 1050, 6 games, average 175, prior 160, won 6, lost 3
//   week 3: 140 150 160, series 450, pins 1500, 9 games, average 166, prior 175, won 9, lost 3
// Handicaps follow the averages (36, 22, 30; prior 36, 36, 22). Week 3 stays loaded.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace tnxtest {

QStringList BuildBowlerSeason();
// The week file `name` with the first bowler's row changed by `edit`, as SaveWeekFile would write
// it: what a correction is expected to leave. The week in memory is loaded again afterwards.
struct WeekRowEdit {
    int value;
    float number;
};
QByteArray WeekBytesWithBowler(const QString& name, std::initializer_list<WeekRowEdit> edits);
// The week file `name` as SaveWeekFile would write it after `edit` changed the loaded week; the
// week in memory is loaded again afterwards.
QByteArray WeekBytesAfter(const QString& name, const std::function<void()>& edit);

} // namespace tnxtest
