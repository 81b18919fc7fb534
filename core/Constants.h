#pragma once
// The league's configuration record: record 1 of "Constant.Tqk" in the league folder, held in
// memory as LeagueConst while the league is open.
#include "formats/Records.h"

#include <QString>

// Reads record 1 of "Constant.Tqk" in the current folder into LeagueConst, then repairs
// BeatTeamPins (0 or less becomes 50) and EntAvgGames (0 becomes 21) and writes the record back
// only when a repair changed it. A missing file reads as a record of zero bytes (then repaired)
// and is not created; a short file reads with a zero tail. An upload password found in the file
// is moved to the keyring and the record written back with it blank. False when the file exists
// but could not be read: the user was told and LeagueConst keeps what it held.
bool LoadConstants();

// Writes LeagueConst as record 1 of "Constant.Tqk" in the current folder; the rest of the file
// stays as it is. The upload password is never written: its 12 bytes are blanks and the value
// goes to the keyring. False when the record could not be written: the user was told.
bool SaveConstants();

// Gives `rec` the values a new league starts with; fields without a start value keep theirs.
void InitNewLeagueConstants(ConstantRec& rec);
void InitNewLeagueConstants();

// The key under which the open league's upload password is kept in the keyring: the league
// folder's absolute path (the current folder).
QString LeaguePasswordKey();
