#pragma once
// The dialogs of team, bowler and score editing that the main menus open. Until they are built
// each says that it is not available yet and changes nothing; a modal one then leaves RetCode 27,
// as if the user had cancelled it.
#include <QString>

// The correction of a team's scores (TempStr "Team") across all weeks, modal. A bowler's or sub's
// is roster/ui/frmUpdateBowlerScores.h.
void ShowUpdateTeamScores();
