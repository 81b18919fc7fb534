#include "reports/LaneSchedule.h"

#include "core/Schedule.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/RecordFile.h"
#include "platform/ReportLine.h"
#include "reports/ReportBuffer.h"
#include "reports/TopAverages.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

QString TrimmedNote(const LaneRec& rec)
{
    QString note = rec.Note;
    TrimNull(note);
    return note;
}

// "mm/dd", or "dd/mm" when the league prints dates day first.
QString ShortDate(const LaneRec& rec)
{
    const QString& date = rec.WeekDate;
    return LeagueConst.EuroDates != 0 ? date.mid(3, 2) + u'/' + date.left(2) : date.left(5);
}

void PrintWeekOnly()
{
    ScreenTxt().tab(89).text(u"Week ").text(plat::RightIn(2, WeekNo)).endLine();
}

// The week records 1 .. SchedRows - 1 that the file holds, from index 1. A record that cannot be
// read ends the schedule there, as its end does.
std::vector<LaneRec> ReadWeekRecords(plat::RecordFile& file)
{
    std::vector<LaneRec> weeks(1);
    const qint64 last = std::min<qint64>(LeagueConst.SchedRows - 1, file.recordCount());
    for (qint64 r = 1; r <= last; ++r) {
        QByteArray bytes;
        if (!file.read(static_cast<int>(r), bytes))
            break;
        weeks.push_back(decodeLaneRec(bytes));
    }
    return weeks;
}

// The title line, from "Lane assignment" to the loaded week at column 89.
void PrintTitle(const QString& specialWeek)
{
    const ConstantRec& c = LeagueConst;
    plat::ReportLineWriter& out = ScreenTxt();
    if (c.LaneWeeksToShow >= 2) {
        const int last = std::min(WeekNo + c.LaneWeeksToShow, static_cast<int>(c.WeeksToBowl));
        out.text(u"Lane assignment for week(s)").number(WeekNo + 1).text(u"-").number(last);
    } else if (c.LaneWeeksToShow == 1) {
        out.text(u"Lane assignment for week").number(WeekNo + 1);
    }
    out.text(QStringView(specialWeek).left(27));
    if (c.ShowLeagueAvg == 1 && c.LeagueAverage > 0)
        out.tab(65).text(u"League Average = ").text(plat::Format(c.LeagueAverage, u"###.00"));
    out.tab(89).text(u"Week ").text(plat::RightIn(2, WeekNo)).endLine();
}

// A position round listed first bowls as the standings stand now, as the pairing dialog pairs it.
bool PrintPositionRound(const LaneRec& rec)
{
    LaneRecord = rec;
    if (!SetPositionRoundOrder())
        return false;
    StartLane = static_cast<int16_t>(LaneByte(rec, 1));
    for (int k = 1; k <= NumTeams; k += 2)
        ScreenTxt().text(LanePairText(MatchOrder[k], MatchOrder[k + 1]));
    return true;
}

} // namespace

QString LanePairText(int a, int b)
{
    return plat::RightIn(2, plat::TrimmedNumber(a)) + u'-' + plat::LeftIn(3, plat::TrimmedNumber(b));
}

void PrintLanePairs(const LaneRec& rec)
{
    for (int k = 1; k <= NumTeams; k += 2)
        ScreenTxt().text(LanePairText(LaneByte(rec, k + 1), LaneByte(rec, k + 2)));
}

void PrintLaneSection()
{
    WriteScreenRtf(ParDarkRed);
    OpenScreenTxt();
    PrintLaneSchedule();
    if (RetCode != 27)
        AppendTxtToRtf();
}

void PrintLaneSchedule()
{
    const ConstantRec& c = LeagueConst;
    if (c.LaneWeeksToShow == 0) {
        PrintWeekOnly();
        return;
    }
    CalcLeagueAverage();

    // A league without a schedule has no weeks to show; the file is not made by looking for it.
    const QString path = SchedulePath();
    if (!QFileInfo::exists(path)) {
        PrintWeekOnly();
        return;
    }
    plat::RecordFile file(path, LaneRec::kSize);
    const std::vector<LaneRec> weeks = ReadWeekRecords(file);
    const int count = static_cast<int>(weeks.size()) - 1;
    const auto weekOf = [&weeks](int r) { return ScheduleWeekNumber(weeks[r]); };
    bool anyWeek = false;
    for (int r = 1; r <= count; ++r)
        anyWeek = anyWeek || weekOf(r) != 0;
    if (!anyWeek) {
        PrintWeekOnly();
        return;
    }

    // This week's record (0 before the first week or when the schedule does not hold it), then
    // the next bowling week after it.
    int here = 0;
    for (int r = 1; WeekNo != 0 && r <= count && here == 0; ++r)
        if (weekOf(r) == WeekNo)
            here = r;
    int next = 0;
    for (int r = here + 1; r <= count && next == 0; ++r)
        if (weekOf(r) != 0)
            next = r;

    QString specialWeek;
    if (next != 0 && !TrimmedNote(weeks[next]).isEmpty())
        specialWeek = QStringLiteral("<< ") + ShortDate(weeks[next]) + QStringLiteral(": ") + TrimmedNote(weeks[next])
            + QStringLiteral(" >>");

    const int weekInHand = weekOf(next != 0 ? next : count);
    if (weekInHand > c.WeeksToBowl)
        return;
    plat::ReportLineWriter& out = ScreenTxt();
    if (weekInHand == WeekNo) {
        out.tab(30).text(u"  <<<Final Standing Sheet>>>");
        return;
    }
    PrintTitle(specialWeek);

    QByteArray laneNumbers;
    file.read(c.SchedRows, laneNumbers); // past the end: no lane numbers, printed as 0
    out.text(u"Lanes:");
    PrintLanePairs(decodeLaneRec(laneNumbers));
    out.endLine();

    int listed = 0;
    for (int r = here + 1; r <= count; ++r) {
        const LaneRec& rec = weeks[r];
        const int week = weekOf(r);
        out.text(ShortDate(rec)).text(u":");
        if (week == 0) {
            out.text(u"  <<<").text(TrimmedNote(rec)).text(u">>>").endLine();
            continue;
        }
        if (TrimmedNote(rec) == u"Position Round") {
            if (listed == 0) {
                if (!PrintPositionRound(rec)) {
                    RetCode = 27;
                    return;
                }
            } else {
                out.text(u" <<< Position Round >>>");
            }
        } else {
            PrintLanePairs(rec);
        }
        out.endLine();
        ++listed;
        if (week == c.WeeksToBowl || listed == c.LaneWeeksToShow)
            break;
    }
}
