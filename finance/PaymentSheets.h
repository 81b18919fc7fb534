#pragma once
// The weekly payment sheets (printout 20, "WeeklySheets"): one sheet per team for the coming
// week, in its lane order, with the lineage and bowler fee of the league financial sheet
// ("Finance.Tqk") and the treasurer's comment under each. Written from the week tables, the master
// records and the weekly payments dialog's fee boxes (ChargesModel::Text1).
#include <QString>

class ChargesModel;

// Writes the sheets into the report buffer "Screen.Txt" (opened afresh) and closes it: lines are
// cut to 79 characters unless the league shows the season-payoff column. WeekDate is as before.
void WriteWeeklySheets(const ChargesModel& model);
