#pragma once
// The printout option dialogs that the main menus open (the report's hand-over to its viewer is
// the request ShowReport of core/Requests.h).
// Until they are built each says that it is not available yet and changes nothing; a modal one
// then leaves RetCode 27, as if the user had cancelled it.

// The sections of the alternate standing sheet, modal.
void ShowAltStandings();
