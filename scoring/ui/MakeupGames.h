#pragma once
// Input > "&Makeup Games": a missed match entered later. The user loads the missed week, picks
// its two teams, sets the lineups and enters the games in one entry form; the form's OK posts
// them, its Cancel (like a Cancel at any step before) puts the current week back as it was.

// Runs the makeup up to the entry form, which is left open (modeless); every way out before it
// ends without a makeup.
void MakeupGames();
// The entry form's OK (the form hidden): posts the makeup and completes it.
void PostMakeup();
// The end of a posted makeup: the form unloaded, the makeup state and the lineup setting put
// back, "Makeup has been completed".
void CompleteMakeup();
// The entry form's Cancel and every abandoned step: unloads the form and reads the current week
// again with the league's team count and lineup setting.
void AbandonMakeup();
