#pragma once
// The weekly financial report (printout 23, "Charges"): for the loaded week, every team with its
// sponsor fee status and every bowler's charges, payments, plus or minus, season payoff and
// sanction status, the team and league totals, the subs' sanction status, the 50/50 or special
// fund, the sanction fee tables and the sponsor fees paid. Written from the week tables, the
// master records, the league settings and the weekly payments dialog's fee boxes
// (ChargesModel::Text1: the weekly fee and the weeks of the season as typed).
class ChargesModel;

// Writes the report into the report buffer "Screen.Txt" (opened afresh, the league heading
// first) and closes it. Money is added up exactly (plat::Currency), never in Singles.
void WriteChargesReport(const ChargesModel& model);
