#include "core/Schedule.h"

#include "core/Dates.h"

#include "core/Requests.h"
#include "core/Standings.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

constexpr int kDateOffset = 2;
constexpr int kDateWidth = 10;
constexpr int kLaneBytes = 61;

QString ScheduleFolder()
{
    return QDir::currentPath();
}

QString SchedulePath()
{
    return plat::findFile(ScheduleFolder(), QStringLiteral("Lanes.tqk"));
}

QString TrimmedNote(const LaneRec& rec)
{
    QString note = rec.Note;
    TrimNull(note);
    return note;
}

// MatchOrder holds slots 0..NumTeams + 2; the week loader sizes it, but a reader must never
// write past it when it runs before any load.
void EnsureMatchOrder()
{
    if (static_cast<int>(MatchOrder.size()) < NumTeams + 3)
        MatchOrder.resize(NumTeams + 3);
}

// A schedule about to be discarded is kept as "Lanes.bak" (replacing an older one), so a
// schedule thrown away by mistake can still be brought back. False when it could not be moved;
// it then stays where it was.
bool PutScheduleAside()
{
    const QString path = SchedulePath();
    if (!QFileInfo::exists(path))
        return true;
    const QString backup = plat::findFile(ScheduleFolder(), QStringLiteral("Lanes.bak"));
    if (QFileInfo::exists(backup) && !QFile::remove(backup))
        return false;
    return QFile::rename(path, backup);
}

// The schedule is only judged against the number of teams of the league's newest week: an older
// week may well have had another number of teams.
bool LoadedWeekIsNewest()
{
    const QStringList weeks = plat::listFiles(ScheduleFolder(), QStringLiteral("*.tql"));
    return weeks.isEmpty() || weeks.last().compare(WeekFile, Qt::CaseInsensitive) == 0;
}

} // namespace

int LaneByte(const LaneRec& rec, int index)
{
    if (index < 0 || index >= rec.Lanes.size())
        return 0;
    return static_cast<unsigned char>(rec.Lanes[index]);
}

int ScheduleWeekNumber(const LaneRec& rec)
{
    return static_cast<int>(plat::Val(rec.WeekNo));
}

bool LoadWeekPairing()
{
    SplitWeek = 0;
    EnsureMatchOrder();
    plat::RecordFile file(SchedulePath(), LaneRec::kSize);
    const qint64 count = file.recordCount();
    bool found = false;
    for (qint64 r = 1; r <= count; ++r) {
        QByteArray bytes;
        if (!file.read(static_cast<int>(r), bytes))
            continue;
        LaneRecord = decodeLaneRec(bytes);
        if (LaneRecord.WeekDate.contains(u'-')) {
            LaneRecord.WeekDate = SlashDate(LaneRecord.WeekDate);
            // Only the date changes; every other byte goes back as it was read.
            plat::putText(bytes, kDateOffset, kDateWidth, LaneRecord.WeekDate);
            LaneRecord.WeekDate = plat::getText(bytes, kDateOffset, kDateWidth);
            file.write(static_cast<int>(r), bytes);
        }
        const int week = ScheduleWeekNumber(LaneRecord);
        if (week + SchedWeekOffset == WeekNo) {
            found = true;
            break;
        }
        if (TrimmedNote(LaneRecord) == u"Split Season")
            SplitWeek = -1;
        if (week == LeagueConst.WeeksToBowl)
            break;
    }

    bool ok = true;
    if (found) {
        SchedFirstLane = static_cast<int16_t>(LaneByte(LaneRecord, 1));
        if (TrimmedNote(LaneRecord) == u"Position Round") {
            ok = SetPositionRoundOrder();
        } else {
            for (int i = 1; i <= NumTeams; ++i)
                MatchOrder[i] = static_cast<int16_t>(LaneByte(LaneRecord, i + 1));
        }
    }
    SchedWeekOffset = 0;
    return ok;
}

bool SetPositionRoundOrder()
{
    EnsureMatchOrder();
    const int start = LaneByte(LaneRecord, 1);

    if (PrintAsBowled == -1) {
        for (int i = 1; i <= NumTeams; ++i)
            MatchOrder[i] = static_cast<int16_t>(TeamWeek[i][1]);
        PrintAsBowled = 0;
        return true;
    }

    BuildStandings();
    std::vector<int16_t> order(NumTeams + 1);
    for (int place = 1; place <= NumTeams; ++place)
        order[place] = static_cast<int16_t>(plat::Val(StandingLines[place].left(4)));

    if (start == LaneNos[1]) {
        for (int place = 1; place <= NumTeams; ++place)
            MatchOrder[place] = order[place];
        PrintAsBowled = 0;
        return true;
    }

    int slot = start;
    for (int k = 1; k <= NumTeams; ++k)
        if (LaneNos[k] == start) {
            slot = k;
            break;
        }
    // The leader must land on a slot that bowls: a starting lane that is on no slot would leave a
    // team out of the week, so it is the schedule error below, not a pairing.
    if (slot < 1 || slot > NumTeams) {
        plat::MsgBox(QStringLiteral("There was an error with the schedule"));
        LeagueConst.PrintIniState = 1;
        ShowScheduleDialog();
        return false;
    }
    for (int place = 1; place <= NumTeams; ++place) {
        MatchOrder[slot] = order[place];
        slot = slot + 1 > NumTeams ? 1 : slot + 1;
    }
    PrintAsBowled = 0;
    return true;
}

void LoadNextWeekSchedule()
{
    if (LeagueConst.SchedCols != NumTeams + 4 && LoadedWeekIsNewest()) {
        PutScheduleAside();
        if (plat::fileExists(ScheduleFolder(), QStringLiteral("00Start.Tql"))) {
            SchedWeekOffset = 0;
            ShowScheduleDialog();
            return;
        }
    }

    plat::RecordFile file(SchedulePath(), LaneRec::kSize);
    const int wanted = WeekNo + SchedWeekOffset + 1;
    for (int r = 1; r <= LeagueConst.SchedRows + 1; ++r) {
        QByteArray bytes;
        file.read(r, bytes); // a record that cannot be read counts as blank
        LaneRecord = decodeLaneRec(bytes);
        if (ScheduleWeekNumber(LaneRecord) == wanted)
            break;
    }
    SchedWeekOffset = 0;

    LeagueConst.WeekDate = LaneRecord.WeekDate;
    if (LeagueConst.WeekDate.contains(u'-'))
        LeagueConst.WeekDate = SlashDate(LeagueConst.WeekDate);

    LoadLaneNumbers();
}

void LoadLaneNumbers()
{
    bool complete = false;
    if (LeagueConst.SchedRows > 0) {
        plat::RecordFile file(SchedulePath(), LaneRec::kSize);
        QByteArray bytes;
        file.read(LeagueConst.SchedRows, bytes);
        LaneRecord = decodeLaneRec(bytes);
        complete = true;
        // Slots beyond the 58-team table or the record's lane bytes do not exist.
        const int slotCount = std::min<int>(LeagueConst.SchedCols - 4, std::min<int>(kMaxTeams, kLaneBytes - 2));
        for (int i = 1; i <= slotCount; ++i) {
            LaneNos[i] = static_cast<int16_t>(LaneByte(LaneRecord, i + 1));
            if (LaneNos[i] == 0)
                complete = false;
        }
    }
    if (complete)
        return;
    plat::MsgBox(QStringLiteral("There is a problem with the starting and ending lanes and must be corrected"));
    PutScheduleAside();
    ShowScheduleDialog();
}
