/*
 * Builds the left and right pick lists of the week's pairs, decides whether to offer a split
 * season, and writes a note into the week's schedule record. The lists and the split check read
 * the shared LaneRecord, LaneNos and WeekNo as they stand, so the week's lane record must be
 * loaded before either runs. Filling the lists also changes shared state: WeekDate, the team
 * lookup variables and, on re-input, MatchOrder.
 */
#include "scoring/PairTeams.h"

#include "core/MasterRecords.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace {

constexpr int kNoteOffset = 12;
constexpr int kNoteWidth = 20;
constexpr int kNameWidth = 30;

QString Right2(int value)
{
    return QString::number(value).rightJustified(2, u' ');
}

QString TrimmedNote()
{
    QString note = LaneRecord.Note;
    TrimNull(note);
    return note.trimmed();
}

int TeamAt(int slot)
{
    return slot >= 0 && slot < static_cast<int>(MatchOrder.size()) ? MatchOrder[static_cast<size_t>(slot)] : 0;
}

QString TeamName(int team)
{
    // GetTeamRec takes no arguments, so TeamIdx and RecNo must be set before it and TempStr read
    // straight after. A team outside 1 to kMaxTeams gets record 0.
    TeamIdx = static_cast<int16_t>(team);
    RecNo = team >= 1 && team <= kMaxTeams ? plat::TruncInteger(TeamWeek[static_cast<size_t>(team)][0]) : 0;
    GetTeamRec();
    return TempStr;
}

} // namespace

QString PairListEntry(int team, const QString& name)
{
    // Cutting and then padding the name keeps entries aligned: team 7 starts "[ 7] ", followed by
    // exactly 30 characters.
    return QStringLiteral("[") + Right2(team) + QStringLiteral("] ") + name.left(kNameWidth).leftJustified(kNameWidth, u' ');
}

PairLists FillPairLists()
{
    PairLists lists;
    const bool reInput = NewWeek == 0 && ReInputMode == -1;
    // Slots are taken in twos from 1; with 5 teams the pairs are 1-2 and 3-4, and slot 5 is not
    // listed.
    for (int i = 1; i <= NumTeams - 1; i += 2) {
        if (reInput && i + 1 < static_cast<int>(MatchOrder.size())) {
            MatchOrder[static_cast<size_t>(i)] = plat::CInt(TeamWeek[static_cast<size_t>(i)][1]);
            MatchOrder[static_cast<size_t>(i + 1)] = plat::CInt(TeamWeek[static_cast<size_t>(i + 1)][1]);
        }
        const int left = TeamAt(i);
        const int right = TeamAt(i + 1);
        lists.left << PairListEntry(left, TeamName(left));
        lists.leftTeams << left;
        lists.right << PairListEntry(right, TeamName(right));
        lists.rightTeams << right;
    }
    WeekDate = LaneRecord.WeekDate;
    lists.lane1 = Right2(LaneNos[1]);
    lists.lane2 = Right2(LaneNos[2]);
    lists.week = Right2(WeekNo);
    lists.date = WeekDate;
    lists.note = TrimmedNote();
    if (lists.note.isEmpty())
        lists.note = QStringLiteral("Regular Week");
    return lists;
}

int SplitQuestionWeek(int weeksToBowl)
{
    // Halves round to the even number: 34 weeks give 17 + 1 = 18, 33 give 16 and 35 give 18.
    const int half = static_cast<int>(plat::RoundHalfEven(weeksToBowl / 2.0));
    return weeksToBowl % 2 == 0 ? half + 1 : half;
}

bool OffersSplitSeason()
{
    return WeekNo == SplitQuestionWeek(LeagueConst.WeeksToBowl) || TrimmedNote() == u"Split Season";
}

QString SplitQuestionTitle()
{
    return QStringLiteral("Zero wins and losses");
}

QString SplitQuestionText()
{
    return QStringLiteral("This is the first week of the second half, or the schedule shows a split season\r\n"
                          "if you want to do a split season, we will take you to the routine where the team\r\n"
                          "standings can be zeroed out to start the next session\r\n"
                          "\r\n"
                          "Do you wish do a split season now?");
}

bool MarkScheduleWeek(const QString& note)
{
    plat::RecordFile file(SchedulePath(), LaneRec::kSize);
    const qint64 count = file.recordCount();
    for (qint64 r = 1; r <= count; ++r) {
        QByteArray bytes;
        if (!file.read(static_cast<int>(r), bytes))
            continue;
        // A holiday and the lane-number record hold no week number: they are never a week.
        const int week = ScheduleWeekNumber(decodeLaneRec(bytes));
        // With an offset of 17, schedule week 1 matches WeekNo 18.
        if (week == 0 || week + SchedWeekOffset != WeekNo)
            continue;
        plat::putText(bytes, kNoteOffset, kNoteWidth, note);
        // Only the first matching record is rewritten, and its other bytes stay as read.
        return file.write(static_cast<int>(r), bytes);
    }
    return false;
}
