#pragma once
// A new league's start-up, from the configuration wizard's last OK or from resuming a suspended
// one: how averages are seeded, every team's page, the start week "00Start.Tql", the schedule
// and the closing message. RetCode is 27 afterwards when the average dialog was cancelled, else 0.
// A suspend ends the program inside the pages; this then returns at once.
void StartNewLeague();
