#pragma once
// Two teams more or fewer, through the dialogs that gather the user's part: the average dialog and
// the team pages for the two new teams, the explanation, the team order and the question about
// the bowlers of the two teams removed. The table changes themselves are roster/TeamCount.h.

// Two new teams at the end of the team table, with their names and bowlers from the team pages
// (OperationCode 640) and their averages seeded. RetCode 27 when the average dialog was cancelled
// (the team count stays raised for the caller to put back) or the pages were aborted (undone and
// told: "Add Two teams aborted. Teams were not added").
void AddTwoTeams();
// The last two teams, once the user has moved the two to remove there, dropped; their bowlers
// moved to the sub list when asked. RetCode 27, with the team count unchanged, when the
// explanation or the team order was cancelled or the bowlers did not fit in the sub list (the new
// order then stays).
void RemoveLastTwoTeams();
