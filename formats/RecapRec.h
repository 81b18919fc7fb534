#pragma once
// "Recaps.Dat": the cache of the individual recap sheets, one fixed record of 111 bytes per team,
// roster position and listed sub of every week the sheets were built from, newest week first.
// Field list in disk order as in the other record layouts: X(offset, kind, width, name). The
// reserved bytes are written as zeros.
#include "formats/RecordLayout.h"

#define RECAP_REC_FIELDS(X) \
    X(   0, BYTES ,   1, Reserved0) \
    X(   1, INT   ,   2, RecId) /* team: its record number; bowler and sub: 1000 + record number; negated once printed */ \
    X(   3, INT   ,   2, WeekNo) \
    X(   5, TEXT  ,  30, Name) /* team: "** " and the team name; bowler and sub: the display name */ \
    X(  35, BYTES ,   2, Reserved35) \
    X(  37, TEXT  ,  10, WeekDate) /* "mm/dd" or "dd/mm" */ \
    X(  47, SINGLE,   4, Won) \
    X(  51, SINGLE,   4, Lost) \
    X(  55, INT   ,   2, SexCode) \
    X(  57, INT   ,   2, Game1) \
    X(  59, INT   ,   2, Game2) \
    X(  61, INT   ,   2, Game3) \
    X(  63, INT   ,   2, Game4) \
    X(  65, INT   ,   2, Game5) \
    X(  67, INT   ,   2, Game6) \
    X(  69, SINGLE,   4, Series) \
    X(  73, SINGLE,   4, TotalPins) \
    X(  77, INT   ,   2, Games) \
    X(  79, SINGLE,   4, Average) \
    X(  83, SINGLE,   4, BookAvg) \
    X(  87, BYTES ,   2, Reserved87) \
    X(  89, INT   ,   2, SeriesHndcp) \
    X(  91, BYTES ,   2, Reserved91) \
    X(  93, INT   ,   2, SeriesScratch) \
    X(  95, INT   ,   2, Hndcp) \
    X(  97, INT   ,   2, Count2) \
    X(  99, INT   ,   2, Count3) \
    X( 101, INT   ,   2, Count4) \
    X( 103, INT   ,   2, Count5) \
    X( 105, INT   ,   2, Count6) \
    X( 107, INT   ,   2, AvgStatus) \
    X( 109, TEXT  ,   1, Kind) /* "T" team, "B" bowler or sub */ \
    X( 110, TEXT  ,   1, Mark) /* "*" a pacer or pre-bowl while they are marked, else a blank */

TNX_DEFINE_RECORD(RecapRec, RECAP_REC_FIELDS, 111)

inline constexpr char kRecapsFileName[] = "Recaps.Dat";
