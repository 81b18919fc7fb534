#pragma once
// The dialogs of high scores and sorts that the main menus open. Until they are built each says
// that it is not available yet and changes nothing; a modal one then leaves RetCode 27, as if
// the user had cancelled it.

// "Update High Games": the season-wide recount of the highs, modal; RetCode 27 when cancelled,
// else "Screen.Txt" holds the recount's report.
void ShowUpdateHiGames();

// The earned-awards check that follows a posted week when the league asks for it (LastForm):
// StuffSpecial copies the awards dialog's settings into the configuration, SpecialAwardsWeek
// tests the loaded week's bowlers and subs, PrintAwardsList writes the listing ("Screen.Txt") and
// PrintSpecialAwards shows it by the run's result in RetCode (26 nothing listed, 27 cancelled, else
// listed; awards/AwardsListing.cpp); it always ends with RetCode 0 and YearlyAwards 0.
void StuffSpecial();
// The weekly check (awards/AwardsCheck.cpp): every bowler slot of every team but the blind team,
// then every sub, against the award tables (awards/AwardTables.h) that the configuration includes;
// each award earned is appended to the open awards file (awards/AwardsFile.h) under its heading
// line. Reads the records through one MasterRecordsInMemory and steps the progress bar after each
// team and after the subs. Leaves TempStr2 ("Bowler" or "Sub"), TeamIdx, BowlerIdx, SubIdx and
// RecNo at the last row tested, and BowlerRecBuf holding its record, whose Age carries the age
// computed here when senior awards are included (never written back).
void SpecialAwardsWeek();
void PrintAwardsList();
void PrintSpecialAwards();
// The season-wide recount of the high scores with the default options (from the first week, the
// threshold counts not recounted): every week's season highs and lists zeroed, then counted again
// week by week. Until built, the zeroing says that it is not available yet and neither changes
// anything.
void ZeroHiScoresAllWeeks();
void UpdateHiScoresAllWeeks();
