#pragma once
// The dialogs of league set-up that the main menus open and that are not built yet.

// The schedule dialog opened from Edit > "Edit &Date and Schedule" and Configure > "Configure
// &Schedule". Until the dialog is built it says that it is not available yet (opened by league
// routines mid-flow it is the request ShowScheduleDialog of core/Requests.h, which stays silent).
void ShowScheduleFromMenu();
