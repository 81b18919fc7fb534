#pragma once
// Repairs and season-wide recomputations over the loaded league.

// Copies every bowler's and sub's sex and age class from the master records into value 31 of
// the week rows; in a league of one sex the class is forced, in the rows and in the records.
// Runs after every normal week load. During the season-wide recount of the highs (ReportName
// "UpdateHighs") with its box "Zero scores if there is no name" ticked, a row without a display
// name also loses its games, series and name fields.
void RefreshSexCodes();

// Recomputes every bowler's and sub's handicap in every week file of the season, after asking
// (Edit > Update). A week that does not load is reported and never written; every week keeps its
// own high-score lists and the newest week stays loaded.
void RecomputeAllHandicaps();
// Repairs the loaded week's empty roster slots, deleted or blank subs and team, bowler and sub
// record numbers held twice (Configure menu). With RetCode 333 on entry it runs without its
// notice, its "Removed" message and its closing message, for routines that repair first.
void RepairLeagueRecords();
