/*
 * Works through the listed old weeks twice: the first pass raises `LastBowler` over the whole
 * list, the second reads each week again into the shared `tables.Week` and writes it with its
 * records. The five record files are loaded between the passes, so records put in for one week are
 * still in memory when the next is saved. The record numbers each written week names, misses or
 * finds cut are merged into sets, which end up in the report as number ranges.
 */
#include "converter/ConvertRun.h"

#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

namespace conv {

namespace {

// Canonical paths resolve links and dots, so two spellings of one folder compare equal. A folder
// that does not exist gives an empty path, and two of those must not count as the same.
bool sameFolder(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

} // namespace

// The set is ascending and free of duplicates, so a run is found by looking one number ahead: {1,
// 2, 4, 5, 6} gives "1, 2, 4-6", the pair staying apart because 2 - 1 is below 2.
QString NumberList(const std::set<int>& numbers)
{
    QStringList parts;
    for (auto it = numbers.begin(); it != numbers.end();) {
        const int first = *it;
        int last = first;
        auto next = std::next(it);
        while (next != numbers.end() && *next == last + 1) {
            last = *next;
            ++next;
        }
        if (last - first >= 2) {
            parts << QStringLiteral("%1-%2").arg(first).arg(last);
        } else {
            for (int n = first; n <= last; ++n)
                parts << QString::number(n);
        }
        it = next;
    }
    return parts.join(QStringLiteral(", "));
}

QStringList ConvertReport::lines() const
{
    QStringList out;
    if (!Fault.isEmpty())
        out << Fault;
    // The two-argument arg() fills both places at once, so a percent sign in a file name is not
    // taken for a place marker.
    for (const auto& [name, why] : NotConverted)
        out << QStringLiteral("%1 was not converted: %2").arg(name, why);
    // "record 3 is" / "records 2, 4-6 are"
    const auto records = [](const std::set<int>& numbers) {
        return (numbers.size() == 1 ? QStringLiteral("record %1") : QStringLiteral("records %1")).arg(NumberList(numbers));
    };
    for (const auto& [file, numbers] : EmptyRecords)
        out << QStringLiteral("%1 does not hold %2: converted empty").arg(file, records(numbers));
    for (const auto& [file, numbers] : CutRecords)
        out << QStringLiteral("%1 ends inside %2: converted blank from where it is cut").arg(file, records(numbers));
    for (const auto& [file, numbers] : UnusedRecords)
        out << QStringLiteral("%1 %2 %3 named by no converted week")
                   .arg(file, records(numbers), numbers.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
    return out;
}

ConvertReport ConvertWeekFiles(ConvertTables& tables, const QString& sourceFolder, const QString& destFolder,
                               const QStringList& names, const std::function<void(const QString&)>& converted)
{
    ConvertReport report;
    if (sameFolder(sourceFolder, destFolder)) {
        report.Fault = QStringLiteral("The league cannot be converted into the folder it is read from");
        return report;
    }

    // The search below only ever raises these, so values left from an earlier run would carry over
    // into this one.
    tables.LastBowler = 0;
    tables.Bowler1000 = false;
    // The unreadable weeks it returns are ignored here because the loop below reads each week
    // again and reports it there.
    FindLastBowler(tables, sourceFolder, names);

    // Every record file is read once here and held for the whole run.
    RecordFiles files(sourceFolder, destFolder);
    // The new files are loaded too, since saving writes an image whole and the records no week
    // touches must survive.
    for (RecordImage* image : {&files.OldTeams, &files.NewTeams, &files.OldBowlers, &files.NewBowlers, &files.OldSubs}) {
        if (!image->load()) {
            report.Fault = QFileInfo(image->path()).fileName() + QStringLiteral(" cannot be read");
            return report;
        }
    }

    struct Named {
        const RecordImage* file;
        std::set<int> named, empty, cut;
    };
    Named teams{&files.OldTeams, {}, {}, {}}, bowlers{&files.OldBowlers, {}, {}, {}}, subs{&files.OldSubs, {}, {}, {}};

    for (const QString& name : names) {
        const ReadStop stop = ReadOldWeekFile(plat::findFile(sourceFolder, name), tables.Week);
        if (!stop.ok()) {
            report.NotConverted.emplace_back(name, stop.text());
            continue;
        }
        const QString newName = NewWeekFileName(name);
        NewWeekFile week;
        QString error;
        if (!WriteNewWeekFile(tables, files, plat::findFile(destFolder, newName), week, &error)) {
            report.NotConverted.emplace_back(name, error);
            continue;
        }
        // Only a written week gets this far, so a record named by refused weeks alone is listed as
        // unused below.
        teams.named.insert(week.oldTeams.begin(), week.oldTeams.end());
        teams.empty.insert(week.emptyTeams.begin(), week.emptyTeams.end());
        bowlers.named.insert(week.oldBowlers.begin(), week.oldBowlers.end());
        bowlers.empty.insert(week.emptyBowlers.begin(), week.emptyBowlers.end());
        subs.named.insert(week.oldSubs.begin(), week.oldSubs.end());
        subs.empty.insert(week.emptySubs.begin(), week.emptySubs.end());
        teams.cut.insert(week.cutTeams.begin(), week.cutTeams.end());
        bowlers.cut.insert(week.cutBowlers.begin(), week.cutBowlers.end());
        subs.cut.insert(week.cutSubs.begin(), week.cutSubs.end());
        report.Converted << newName;
        if (converted)
            converted(newName);
    }

    for (const Named* n : {&teams, &bowlers, &subs}) {
        const QString file = QFileInfo(n->file->path()).fileName();
        if (!n->empty.empty())
            report.EmptyRecords[file] = n->empty;
        if (!n->cut.empty())
            report.CutRecords[file] = n->cut;
        std::set<int> unused;
        // A missing source file counts no records and so lists none as unused. With three records
        // and weeks naming 1, 3 and 7, only 2 is unused.
        for (int r = 1; r <= n->file->recordCount(); ++r)
            if (!n->named.count(r))
                unused.insert(r);
        if (!unused.empty())
            report.UnusedRecords[file] = unused;
    }
    return report;
}

} // namespace conv
