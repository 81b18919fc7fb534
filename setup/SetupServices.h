#pragma once
// The dialogs of league set-up that the main menus open. Until they are built each says that it
// is not available yet and changes nothing, leaving RetCode 27 as if the user had cancelled it.

// The new-season dialog, modal (File > "StartThis &League Over...").
void ShowStartSeason();
// "Recompute Entering Averages ", modal; RetCode 27 when cancelled.
void ShowEnteringAvg();
// Setting every bowler's average to calculated or kept, modal.
void ShowResetCalcKeep();

// The schedule dialog opened from Edit > "Edit &Date and Schedule" and Configure > "Configure
// &Schedule". Until the dialog is built it says that it is not available yet (opened by league
// routines mid-flow it is the request ShowScheduleDialog of core/Requests.h, which stays silent).
void ShowScheduleFromMenu();
