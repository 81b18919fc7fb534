#pragma once
// The dialogs of league set-up that the main menus open. Until they are built each says that it
// is not available yet and changes nothing, leaving RetCode 27 as if the user had cancelled it.

// The new-season dialog, modal (File > "StartThis &League Over...").
void ShowStartSeason();
// "Recompute Entering Averages ", modal; RetCode 27 when cancelled.
void ShowEnteringAvg();
// Setting every bowler's average to calculated or kept, modal.
void ShowResetCalcKeep();
