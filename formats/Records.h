#pragma once
// The fixed records of a league folder and the data path: configuration, team and bowler
// master records, program settings, the schedule.
#include "formats/RecordFields.h"
#include "formats/RecordLayout.h"

TNX_DEFINE_RECORD(ConstantRec, CONSTANT_REC_FIELDS, 2048)
TNX_DEFINE_RECORD(TeamRec, TEAM_REC_FIELDS, 72)
TNX_DEFINE_RECORD(BowlerRec, BOWLER_REC_FIELDS, 384)
TNX_DEFINE_RECORD(ProgramIniRec, PROGRAM_INI_REC_FIELDS, 256)
TNX_DEFINE_RECORD(LaneRec, LANE_REC_FIELDS, 93)
