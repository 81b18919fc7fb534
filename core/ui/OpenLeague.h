#pragma once
// Opening a league: the league folders beneath the data path, the chosen one made the current
// folder, its configuration and newest week loaded and the checks of an opened league run; a
// folder without weeks resumes a suspended start-up or offers the new-league options.

// Opens a league of DataPath (start-up and File > "&Change to Another League..."). On return a
// league is open, or nothing changed beyond what the dialogs did; RetCode 27 when the user
// cancelled the chooser.
void OpenLeague();

// Acts on the option chosen in the new-league options and unloads them (a new league keeps them
// until the configuration wizard has run).
void NewLeagueOptions();

// File > "&Convert Vodadezo or Zevazoviv Files" (after its save prompt) and the new-league option
// "Convert files from Vodadezo or ZevazovIv": runs ConvertJd2Qm in the league folder, waits for
// it and opens the converted league's newest week. A converter that converted nothing (its
// cancel) leaves everything as it was, with no further message.
void ConvertOlderLeague();
