#pragma once
// The dialogs of league set-up that the main menus open and that are not built yet.

// The split-season dialog, opened by the pairing dialog after it has closed. Returns once the
// dialog has closed: SplitAsked is -1 then, and RetCode 27 when it was cancelled (it has then
// abandoned the week's input with AbandonNewWeekInput of scoring/WeekInput.h), so that the
// pairing is shown again only otherwise. Until the dialog is built it says that it is not
// available yet and acts as closed without a split.
void ShowSplitSeason();
// The average-information dialog, modal, before a new sub is added: OK leaves its choice in
// AverageInfo and RetCode 0, Cancel RetCode 27. Until the dialog is built it says that it is not
// available yet and acts as cancelled.
void ShowAverageInfo();
// After the last week's sheet, and from the comment editor: when the loaded week's pairing comes
// after a week marked "Split Season" (SplitWeek -1) and the week file is not a "99" file, asks
// "Combine Split Season" whether to combine the halves now. Until the combining dialog is built,
// Yes says that it is not available yet.
void AskCombineSplit();
