#include "core/PointTables.h"

std::array<std::array<std::array<float, 3>, kManualPointPositions + 1>, 3> ManualBowlerPoints{};
std::array<std::array<float, 3>, 3> ManualTeamPoints{};

void ClearPointTables()
{
    ManualBowlerPoints = {};
    ManualTeamPoints = {};
}
