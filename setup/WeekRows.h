#pragma once
// The loaded week's row counts and record numbers as the season routines of set-up walk them.
#include "core/State.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace setup_rows {

inline int teamCount() { return std::clamp<int>(NumTeams, 0, kMaxTeams); }
inline int positionCount() { return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions); }
inline int subCount() { return std::clamp<int>(NumSubs, 0, kMaxSubs); }

// The record number a row's value 0 names; 0 for none (also for a value no record can have).
inline int16_t recordNumber(float value)
{
    const float v = std::nearbyint(value);
    return v >= 1.0f && v <= 32767.0f ? static_cast<int16_t>(v) : int16_t(0);
}

} // namespace setup_rows
