#pragma once
// The dialogs of team, bowler and score editing that the main menus open. Until they are built
// each says that it is not available yet and changes nothing; a modal one then leaves RetCode 27,
// as if the user had cancelled it.
#include <QString>

// The corrections of a team's (TempStr "Team") or a bowler's scores across all weeks, modal.
void ShowUpdateTeamScores();
void ShowUpdateBowlerScores();
// Adding a sub from the lineup dialog, modal: RetCode 27 when no sub was added.
void ShowNewSub();
// An item of Edit > "&Add, Remove, Hide, Swap, Teams or Bowlers" that is not built yet, by its
// caption; nothing is changed.
void ShowRosterChangeNotYet(const QString& caption);
