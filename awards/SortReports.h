#pragma once
// The team and bowler sorts reports of the sorts window's menus "Print && Sort &Teams" (items 1
// to 10) and "Print && Sort &Bowlers" (items 1 to 13). Until they are built each says that it
// is not available yet and changes nothing.
void TeamSortsReport(int item);
void BowlerSortsReport(int item);
