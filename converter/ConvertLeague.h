#pragma once
// The whole conversion of an older league into the league folder, done so that no league is ever
// damaged: the source folder is only read; everything is written into a staging folder inside
// the destination (seeded with the destination's record files, whose records are written in
// place), every written week is read back as the main program reads it, and only then are the
// files moved over the destination's by rename, all together or none, each under the spelling it
// has there. The staged files are scratch: each is synced once, on its way into place.
#include "converter/ConfigConvert.h"
#include "converter/ConvertRun.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace conv {

// The staging folder inside the destination; a run that broke off leaves it, the next start
// removes it.
inline constexpr char kStagingFolder[] = "Convert.$$$";

// Removes the staging folder of `destFolder` (its files, then the folder; links are removed,
// never followed). False when something of it is left; nothing is removed while the folder holds
// an unfinished commit list, whose moves come from the staging folder.
bool RemoveStaging(const QString& destFolder);

// The league a folder already holds: its configuration "Constant.Tqk" and its week files.
struct LeagueInFolder {
    bool constant = false;
    int weeks = 0;
    bool any() const { return constant || weeks > 0; }
};
LeagueInFolder LeagueIn(const QString& folder);

struct LeagueConversion {
    // Why nothing in the destination changed (the staging folder could not be made, or the
    // files could not be put in place). Empty when the converted files are in place.
    QString nothingDone;
    ConfigOutcome config;
    ConvertReport weeks;
    // What the conversion changed on the way, for the user.
    QStringList changes;

    bool changedNothing() const { return !nothingDone.isEmpty(); }
    // Every listed week, the configuration and its companions converted, no record written blank.
    bool allConverted() const;
    // The final message: "All files have been converted" alone when everything was converted and
    // nothing changed on the way; else what was not converted, and why, and what was changed.
    QString message() const;
};

// Converts the listed old week files with the configuration of `sourceFolder` into `destFolder`.
// The old upload password is kept in the keyring under `passwordKey` once the files are in
// place. `converted` is told each week as it is written into the staging folder.
LeagueConversion ConvertLeague(ConvertTables& tables, const QString& sourceFolder, const QString& destFolder,
                               const QStringList& names, const QString& passwordKey,
                               const std::function<void(const QString&)>& converted = {});

} // namespace conv
