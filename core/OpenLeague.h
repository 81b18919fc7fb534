#pragma once
// The steps of opening a league that need no dialog (the flow itself: core/ui/OpenLeague.h).
#include <QString>

// LeagueFolder holding a folder path becomes its last component (TempStr too); a path that ends
// in a separator or holds none gives an empty name.
void LeagueNameFromPath();

// The address the update question names: the supplier's web site of the installation settings.
QString UpdateSiteAddress();

// The lines of the duplicate-week warning for two files of one week number.
QString DuplicateWeekMessage(const QString& first, const QString& second);

// Before a league's files are read: finishes a joint save that a kill cut short between its
// renames (silently), removes what saves that never finished left behind, and
// tells the user, by name, of a configuration file that is missing beside week files and of a
// configuration, team or bowler file shorter than its records. True when nothing was found.
bool CheckLeagueFiles();
