#include "core/DelimitedExport.h"

#include "core/FileMessages.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/TextWriter.h"

#include <QDir>

namespace {

void appendRow(plat::TextWriter& out, const QString& name, const WeekRow& row, int lastValue)
{
    out.writeText(name);
    for (int v = 0; v <= lastValue; ++v)
        out.writeNumber(row[v]);
    out.writeText(WeekDate);
    out.endRecord();
}

// The master file that could not be read during the export, if any: the export is then not
// written, rather than written with blank names.
QString unreadMaster;

QString teamName(const WeekRow& row)
{
    RecNo = plat::TruncInteger(row[0]);
    // An empty row has no record: it must not take the name of the team read before it.
    if (RecNo <= 0)
        return QString();
    if (!GetTeamRec() && unreadMaster.isEmpty())
        unreadMaster = QStringLiteral("TeamRec.Tqk");
    return TempStr;
}

QString bowlerName(const WeekRow& row)
{
    RecNo = plat::TruncInteger(row[0]);
    if (!GetBowlerRec() && unreadMaster.isEmpty()) // record 0 clears the name
        unreadMaster = QStringLiteral("BowlrRec.Tqk");
    return BowlerName;
}

} // namespace

void AppendWeekLines(DelimitedLines& lines)
{
    plat::TextWriter team, bowler, sub;
    for (int t = 1; t <= NumTeams; ++t) {
        appendRow(team, teamName(TeamWeek[t]), TeamWeek[t], 34);
        StepProgress();
    }
    for (int t = 1; t <= NumTeams; ++t) {
        for (int p = 1; p <= BowlersPerTeam; ++p)
            appendRow(bowler, bowlerName(BowlerWeek[p][t]), BowlerWeek[p][t], 40);
        StepProgress();
    }
    for (int s = 1; s <= NumSubs; ++s) {
        appendRow(sub, bowlerName(SubWeek[s]), SubWeek[s], 40);
        StepProgress();
    }
    lines.team += team.take();
    lines.bowler += bowler.take();
    lines.sub += sub.take();
}

void WriteDelimitedFiles(bool allWeeks)
{
    // A cancel left over from an earlier item must not stop the export.
    RetCode = 0;
    AskSaveData();
    if (RetCode == 27)
        return;

    DelimitedLines lines;
    unreadMaster.clear();
    if (!allWeeks) {
        AppendWeekLines(lines);
    } else {
        // The pending team-count week is no week of the season: it is not exported, only loaded
        // again at the end, so that the newest week is in memory as before the export.
        for (const QString& name : SeasonWeeksAndPending()) {
            if (IsPendingWeek(name)) {
                WeekFile = name;
                RetCode = 0;
                LoadWeekFile();
                if (RetCode == 2733) {
                    ShowBadWeekFile();
                    AllowLoadingAnotherWeek();
                }
                continue;
            }
            if (name.compare(QStringLiteral("00START.TQL"), Qt::CaseInsensitive) == 0)
                continue;
            WeekFile = name;
            RetCode = 0;
            LoadWeekFile();
            // A week that does not load would repeat the week before it under its own date.
            if (RetCode == 27)
                continue;
            if (RetCode == 2733) {
                ShowBadWeekFile();
                AllowLoadingAnotherWeek();
                continue;
            }
            AppendWeekLines(lines);
        }
    }

    const QString here = QDir::currentPath();
    if (!unreadMaster.isEmpty()) {
        ShowNotRead(plat::findFile(here, unreadMaster), QStringLiteral("The names could not be read; nothing was exported."));
        HideProgress();
        return;
    }
    bool written = true;
    const std::pair<const char*, const QByteArray*> files[] = {
        {"Team.txt", &lines.team}, {"Bowler.txt", &lines.bowler}, {"Sub.txt", &lines.sub}};
    for (const auto& [name, bytes] : files) {
        const QString path = plat::findFile(here, QLatin1String(name));
        QString error;
        if (!plat::replaceFile(path, *bytes, &error)) {
            ShowNotSaved(path, error);
            written = false;
        }
    }
    if (written)
        plat::MsgBox(QStringLiteral("Files Team.txt, Bowler.Txt Sub.Txt Written to disk"));
    HideProgress();
}
