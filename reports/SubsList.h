#pragma once
// The standing sheet's subs: the league's active subs with the bowlers' extra column
// (reports/ExtraColumn.h), pins, games and average, two to a line or one a line with the phone.
// Blind and vacant subs and hidden or deleted ones are not listed.
#include <QString>

// The section: nothing when the league lists no subs; two bare line ends in the rich text when
// no sub is active; else the underlined heading and the blue list of the two-column list (with
// a blank line after it) or of the list with phones.
void PrintSubsSection();

// The heading lines, with ExtraCaption (set here by NextToNameItem) over "Handicap": at 15 and 63
// for two columns, at 15 for the list with phones. Both recompute the team averages.
void PrintSubsHeading();
void PrintSubsPhoneHeading();

// The bodies: the subs in sorted order, two a line (an odd last one alone), or one a line with 27
// dots and the phone right-aligned to column 95 (subs without a name left out).
void PrintSubsList();
void PrintSubsPhoneList();

// A sub's sort key: its category code in number form (" 1"), or "9" for a name that begins with
// "BLIND" or "VACAN" in any case; then the name.
QString SubSortKey(int category, const QString& name);
// The keys are sorted by the listings' exchange pass (reports/ExchangeSort.h).
