#pragma once
// Shared state of a split season's end (reset by ResetSharedState, core/State.h).
#include <cstdint>

// -1 while the loaded week's team rows hold the earlier halves of a split season added to them
// (CombineSplitHalves, setup/SplitSeason.h): totals for the printouts only, never saved
// (SaveWeekFile refuses them). Any week load clears it.
extern int16_t SplitCombined;
