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
// The sorts window, modeless, on its team tab (RetCode 100) or bowler tab (200).
void ShowSorts();
// The season-wide recount of the high scores with the default options (from the first week, the
// threshold counts not recounted): every week's season highs and lists zeroed, then counted again
// week by week. Until built, the zeroing says that it is not available yet and neither changes
// anything.
void ZeroHiScoresAllWeeks();
void UpdateHiScoresAllWeeks();
