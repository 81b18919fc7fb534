#pragma once
// The week's score entry forms, one per pair (index 0 for pairing slots 1-2, 1 for 3-4, ...), and
// the moves between them. A form is made (loaded) when it is first shown and then only hidden and
// shown again, keeping its cells, until UnloadForms; posting reads every loaded form.
class frmInputScores;

// The form of pair `index`, made on first use.
frmInputScores& InputScoresForm(int index);
// Null while that form is not loaded (or `index` is outside the week's forms).
frmInputScores* InputScoresFormIfLoaded(int index);
// How many forms the week has: NumTeams / 2 when score entry started.
int InputScoresFormCount();

// Starts score entry after the pairing's OK: the forms of the week, the key card unless the
// league hides it, and form 0 shown.
void InputScores();
// Starts a makeup's entry: form 0 alone, shown for the pair MatchOrder(1), MatchOrder(2).
void ShowMakeupForm();
// Unloads a makeup's form, keeping RetCode; nothing is read again.
void UnloadMakeupForm();
// Shows form PairFormNo (already raised or lowered by the caller) after the one before or after it.
void NextForm();
void PreviousForm();
// Hides every form of the week.
void HideForms();
// Unloads every form; after an abort (RetCode 27) the newest saved week is read again.
void UnloadForms();
// Posts the week after the last pair's OK.
void LastForm();
// The key card of the entry keys is ShowHotKeys (scoring/ui/frmHotKeys.h).
