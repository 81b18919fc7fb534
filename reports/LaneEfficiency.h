#pragma once
// The lane efficiency report (Print > "&Lane Efficiency Report"): for every pairing slot of the
// loaded week, what its bowlers scored per game against the averages they brought into the week,
// two lanes a line with their combined efficiency, then the league average and the total
// efficiency. Written into "Screen.Txt" (opened by the caller) after the league heading. Sums are
// kept in single precision and every value is cut to a whole number before it is added.
void PrintLaneEfficiency();
