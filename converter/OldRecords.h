#pragma once
// The master records of the older editions: "TeamRec.Tnk" (90 bytes) and "BowlrRec.Tnk" /
// "SubRec.Tnk" (230 bytes, one layout for bowlers and subs). Same field-list form as the current
// records; the parts the conversion does not carry are kept as bytes.
#include "formats/RecordLayout.h"

#define OLD_TEAM_REC_FIELDS(X) \
    X(  0, TEXT  , 20, TeamName) \
    X( 20, BYTES , 34, Numbers20) \
    X( 54, TEXT  , 10, TeamDate) \
    X( 64, TEXT  ,  6, Text64) \
    X( 70, BYTES , 20, Numbers70)

#define OLD_BOWLER_REC_FIELDS(X) \
    X(  0, INT   ,  2, RecNo) \
    X(  2, TEXT  , 12, FirstName) \
    X( 14, TEXT  , 12, LastName) \
    X( 26, TEXT  ,  1, MidInit) \
    X( 27, TEXT  ,  2, Suffix12) \
    X( 29, TEXT  , 20, Address1) \
    X( 49, TEXT  , 20, City) \
    X( 69, TEXT  , 20, State) \
    X( 89, TEXT  , 10, Zip) \
    X( 99, TEXT  , 14, Phone) \
    X(113, TEXT  , 10, Birthday) \
    X(123, TEXT  , 11, SSNo) \
    X(134, TEXT  ,  1, Suffix3) \
    X(135, TEXT  ,  1, Text135) \
    X(136, INT   ,  2, WeeksExempt) \
    X(138, INT   ,  2, Int138) \
    X(140, INT   ,  2, Age) \
    X(142, INT   ,  2, SexCode) \
    X(144, SINGLE,  4, CardMen1) \
    X(148, SINGLE,  4, CardWomen1) \
    X(152, BYTES ,  4, Value152) \
    X(156, BYTES ,  4, Value156) \
    X(160, BYTES ,  4, Bytes160) \
    X(164, TEXT  , 15, Address2) \
    X(179, TEXT  , 10, NickName) \
    X(189, TEXT  , 10, CardPaidDate) \
    X(199, TEXT  ,  5, Text199) \
    X(204, TEXT  , 10, SanctionNo) \
    X(214, INT   ,  2, Captain) \
    X(216, BYTES ,  4, Bytes216) \
    X(220, INT   ,  2, FeesPaidWhere) \
    X(222, SINGLE,  4, CardMen2) \
    X(226, SINGLE,  4, CardWomen2)

TNX_DEFINE_RECORD(OldTeamRec, OLD_TEAM_REC_FIELDS, 90)
TNX_DEFINE_RECORD(OldBowlerRec, OLD_BOWLER_REC_FIELDS, 230)
