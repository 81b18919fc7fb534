#pragma once
// The earned-awards steps that posting and the menus run.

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
