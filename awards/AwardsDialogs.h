#pragma once
// The dialogs of high scores and sorts that the main menus open. Until they are built each says
// that it is not available yet and changes nothing; a modal one then leaves RetCode 27, as if
// the user had cancelled it.

// Choosing one of the 20 high-score lists, modal; RetCode 27 when cancelled. It stays loaded
// until UnloadEdHigh.
void ShowEdHigh();
void UnloadEdHigh();
// Editing the places of the chosen list, modal.
void ShowGetHiScores();
// "Update High Games": the season-wide recount of the highs, modal; RetCode 27 when cancelled,
// else "Screen.Txt" holds the recount's report.
void ShowUpdateHiGames();

// The earned-awards check that follows a posted week when the league asks for it (LastForm):
// StuffSpecial copies the awards dialog's settings into the configuration, SpecialAwardsWeek
// tests the loaded week's bowlers and subs, PrintAwardsList writes the listing ("Screen.Txt") and
// PrintSpecialAwards shows it; it always ends with RetCode 0. Until the awards dialog is built the
// first three do nothing and PrintSpecialAwards says the check is not available yet.
void StuffSpecial();
void SpecialAwardsWeek();
void PrintAwardsList();
void PrintSpecialAwards();
// The season-wide recount of the high scores with the default options (from the first week, the
// threshold counts not recounted): every week's season highs and lists zeroed, then counted again
// week by week. Until built, the zeroing says that it is not available yet and neither changes
// anything.
void ZeroHiScoresAllWeeks();
void UpdateHiScoresAllWeeks();
