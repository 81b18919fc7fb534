#pragma once
// One conversion run: the week files listed, read from an older edition's league folder, written
// as current week files with their master records into the league folder being filled. The
// source folder is only read.
#include "converter/WeekConvert.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace conv {

struct ConvertReport {
    // Why the run did not start; nothing was written then.
    QString Fault;
    // The new week files written, in list order.
    QStringList Converted;
    // Old week files not written (old name, why), in list order.
    std::vector<std::pair<QString, QString>> NotConverted;
    // Old record file -> numbers that converted weeks name past its end (or the file is missing):
    // their records were converted as empty ones.
    std::map<QString, std::set<int>> EmptyRecords;
    // Old record file -> numbers of records the end of the file cuts: read blank where cut.
    std::map<QString, std::set<int>> CutRecords;
    // Old record file -> numbers of its records that no converted week names (left in the source).
    std::map<QString, std::set<int>> UnusedRecords;

    // The report as lines for the user, empty when every file converted and every record was used.
    QStringList lines() const;
};

// "1, 3, 5-9": numbers in order, runs of three or more joined.
QString NumberList(const std::set<int>& numbers);

// The run: LastBowler over every listed week that reads in full, then every listed week, in list
// order, read and written under its new name ("01Jan05.Tnl" -> "01Jan05.Tql"), its records with it.
// A week that does not read in full or cannot be written is reported and the run goes on.
// `converted` is told each new name as soon as its file is written.
ConvertReport ConvertWeekFiles(ConvertTables& tables, const QString& sourceFolder, const QString& destFolder,
                               const QStringList& names,
                               const std::function<void(const QString&)>& converted = {});

} // namespace conv
