#include "support/ScheduleFile.h"

#include "core/Constants.h"
#include "core/State.h"
#include "formats/Records.h"
#include "platform/RecordFile.h"

#include <QDir>
#include <QFile>

namespace tnxtest {

void WriteSchedule(int teams, const std::vector<ScheduleWeek>& weeks)
{
    QFile::remove(QDir::current().filePath(QStringLiteral("Lanes.tqk")));
    plat::RecordFile file(QDir::current().filePath(QStringLiteral("Lanes.tqk")), LaneRec::kSize);
    int recNo = 0;
    for (const ScheduleWeek& w : weeks) {
        LaneRec rec;
        rec.WeekNo = QString::number(w.week).rightJustified(2, u' ');
        rec.WeekDate = w.date.leftJustified(10, u' ');
        rec.Note = w.note.leftJustified(20, u' ');
        rec.Lanes = QByteArray(61, '\0');
        rec.Lanes[1] = static_cast<char>(w.startLane);
        for (size_t slot = 1; slot <= w.teams.size(); ++slot)
            rec.Lanes[static_cast<qsizetype>(slot + 1)] = static_cast<char>(w.teams[slot - 1]);
        file.write(++recNo, encodeLaneRec(rec));
    }
    LaneRec lanes;
    lanes.WeekNo = QStringLiteral("  ");
    lanes.WeekDate = QString(10, u' ');
    lanes.Note = QString(20, u' ');
    lanes.Lanes = QByteArray(61, '\0');
    lanes.Lanes[1] = static_cast<char>(255);
    for (int slot = 1; slot <= teams; ++slot)
        lanes.Lanes[slot + 1] = static_cast<char>(slot);
    file.write(++recNo, encodeLaneRec(lanes));

    LeagueConst.SchedRows = static_cast<int16_t>(recNo);
    LeagueConst.SchedCols = static_cast<int16_t>(teams + 4);
    SaveConstants();
}

void WriteSchedule(int teams)
{
    ScheduleWeek week;
    week.date = QStringLiteral("09/14/2004");
    for (int slot = 1; slot <= teams; ++slot)
        week.teams.push_back(slot);
    WriteSchedule(teams, {week});
}

} // namespace tnxtest
