#pragma once
// The final averages: every bowler and sub of a category with pins, games and average, in name
// order, for the association; one a line with social security number, birthday and card number,
// or two a line with the scores only. Written into "Screen.Txt" (reports/ReportBuffer.h), which
// the caller has opened and shows.
#include <QString>

// The layouts of "Final Average".
enum class FinalAvgLayout {
    None,            // no layout chosen: the full entries without a column heading
    CardAndBirthday, // "Print with card# and birthday"
    CardNoBirthday,  // "Print with card# no birthday"
    TwoWide,         // "Print two wide just scores"
};

// What the dialog "Final Average" (reports/ui/frmFinalAvg.h) chose.
struct FinalAvgChoice {
    int Category = 0; // 1 men, 2 women, 3 junior boys, 4 junior girls, 5 all; 0 none chosen
    FinalAvgLayout Layout = FinalAvgLayout::None;
    bool ShowHiddenSubs = false; // "Show hidden subs if eligible"
    bool NoSocialSecurity = true; // "Do not print Social Security #"
};

// The final average: the pins over the games, both rounded to whole numbers first, the quotient
// cut to a whole number; 0 without games. 1985.4 pins in 12 games give 165.
long long FinalAverage(float pins, float games);

// One entry of the bowler record read last (GetBowlerRec), its name in last-name-first order.
// Two wide: 40 characters, the name from 1, pins right-aligned in 5 at 23, games in 3 at 29,
// average in 3 at 35. Otherwise 79: the name from 1; unless `NoSocialSecurity` the social
// security number right-aligned in 11 at 29; with the birthday layout the birthday (10
// characters) at 41; the card number (reports/CardNumber.h) right-aligned in 11 at 53; pins in 5
// at 65, games in 3 at 71, average in 3 at 76.
QString FinalAvgEntry(const FinalAvgChoice& choice, const QString& name, const QString& socialSecurity,
    const QString& birthday, const QString& cardNumber, float pins, float games);

// The listing: the heading (the league heading block with FinalAvgHeading 1, which needs
// ReportName "Final Average" to shift its phones and date; else the league name and "From ...
// To ..." at 51), the layout's column heading and 79 "="; then, in rising order of the entries
// upper-cased, every roster bowler and every sub of the category with ReportMinGames games or
// more whose display name is not empty and does not begin with "BLIND" or "VACANT" (any case).
// Deleted subs are never listed, hidden ones only with `ShowHiddenSubs`. Each bowler's birthday
// is kept in the record buffer as "mm/dd/yyyy" ("00/00/0000" when empty). With no category
// only the heading lines are written.
void PrintFinalAverages(const FinalAvgChoice& choice);
