#pragma once
// Leaving the program and the moves between the data path and the league folder (the start-up
// itself, which makes the main window: core/ui/Startup.h).
#include <QString>

// Back to the data path, with no league and no week.
void ReturnToDataPath();
// Into the league folder beneath the data path.
void GoToLeagueFolder();
// The exit question: RetCode 0 to go on leaving, 27 to stay.
void AskEndProgram();
// Removes the report copies in the temp folder and the scratch files ("*.$$$") of the current
// folder, except the suspended start of a new league.
void DeleteScratchFiles();
