#pragma once
// The older editions' team, bowler and sub records in the current layouts. Texts keep their whole
// old field, trailing blanks included, and are filled with blanks to the new width; numbers are
// copied as they stand; everything the old record does not hold starts blank or zero.
#include "converter/OldRecords.h"
#include "formats/Records.h"

#include <cstdint>

TeamRec ConvertTeamRec(const OldTeamRec& old);
// `recNo` is the number the converted record is written under (a sub's new number).
BowlerRec ConvertBowlerRec(const OldBowlerRec& old, int16_t recNo);
BowlerRec ConvertSubRec(const OldBowlerRec& old, int16_t recNo);
