#pragma once
// Starting the league over for a new season: the teams, bowlers and kept subs stay, numbered
// afresh in roster order; the scores, money and highs go; last season's averages become book
// averages (or are zeroed as chosen); the result is the start week "00Start.Tql".
//
// Nothing is written until the whole new season is ready: the master records are rebuilt in
// memory, then written with the configuration and the start week beside the old files, and only
// when every one of them is written are the old week files given up.
#include "formats/Records.h"

#include <QString>

#include <cstdint>
#include <vector>

// The start week of every league, written by a new season in this spelling.
inline const QString kStartWeekFile = QStringLiteral("00Start.Tql");
// Whether `name` is the start week, in any letter case.
bool IsStartWeek(const QString& name);

// The team and bowler master files of the league folder in memory, index = record number
// (index 0 holds nothing).
struct SeasonMasters {
    std::vector<TeamRec> teams;
    std::vector<BowlerRec> bowlers;
};

// Reads "TeamRec.Tqk" and "BowlrRec.Tqk" of the current folder whole. False when one exists but
// could not be read: the user was told.
bool ReadSeasonMasters(SeasonMasters& masters);

// The subs the user keeps: every sub's status (value 34) becomes 2 (deleted), except a sub whose
// record number is in `kept`, which becomes 0. Subs not offered to the user are thus dropped.
void MarkKeptSubs(const std::vector<int16_t>& kept);

// Rebuilds the masters in roster order: team t becomes record t, the bowlers of the roster slots
// 1, 2, ... team by team, then the subs whose status is 0 (moved to the front of the sub rows;
// the others are dropped). The rows' record numbers, NumSubs, TeamSlots and BowlerSlots follow.
void CompactMasterRecords(SeasonMasters& masters);
// The loaded week and the masters as at the start of a season (see NewSeason.cpp for the values).
void ResetSeasonRecords(SeasonMasters& masters, bool zeroBookAverages, bool zeroAverages);
// ResetSeasonRecords, then the season's dates, sanction numbers and fees of every record reset,
// the roster rows numbered 1, 2, ... with their team and slot, week 0 and no comments.
void StartSeasonOver(SeasonMasters& masters, bool zeroBookAverages, bool zeroAverages);

// Writes the new season: the configuration, both master files and the start week (the loaded
// week), then gives up every other week file and the scratch files ("*.$$$"). A failure leaves
// every league file as it was, tells the user which file could not be saved and loads the newest
// week again. True when the new season is on disk.
bool SaveNewSeason(const SeasonMasters& masters);

// The whole change after the subs were chosen and the league repaired: drops every sub when
// `keepSubs` is false, compacts, resets and saves. True when the new season is on disk.
bool StartNewSeason(bool keepSubs, bool zeroBookAverages, bool zeroAverages);
