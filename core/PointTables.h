#pragma once
// The points of one pair on their way to and from the manual points dialogs: the posting fills
// them with what the rules computed, the dialogs show and edit them, the posting credits them.
// Index 0 of every dimension is unused, so the tables read as the program names them:
// ManualBowlerPoints[1 won / 2 lost][lineup position][1 left / 2 right side].
#include <array>

// Match play matches lineup positions 1 to LineupSize, which can be 9 (the entry grid's rows),
// though the manual dialog offers 8.
inline constexpr int kManualPointPositions = 9;

extern std::array<std::array<std::array<float, 3>, kManualPointPositions + 1>, 3> ManualBowlerPoints;
// ManualTeamPoints[1 won / 2 lost][1 left / 2 right side]
extern std::array<std::array<float, 3>, 3> ManualTeamPoints;

// Both tables emptied (program start, each posting, tests).
void ClearPointTables();
