#pragma once
// The individual recap sheets: one sheet per chosen team, bowler or sub with a line for every
// chosen week, then the season's highs with their dates, each game's average and, for bowlers,
// the counts over the league's marks (ConstantRec.Threshold1 to Threshold6). The weeks' values are
// gathered into the cache "Recaps.Dat" (formats/RecapRec.h), which is kept between runs while it
// can still be right, and the sheets are written from it into "Screen.Txt".
//
// The weeks are read with the week file's codec into values of their own: the loaded week, its
// tables and header values are never touched, so nothing needs putting back afterwards.
#include "formats/Records.h"
#include "formats/RecapRec.h"
#include "formats/WeekText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// What frmInRecap hands over at OK.
struct RecapChoice {
    QStringList weeks;         // the week picker's entries in list order
    std::vector<bool> ticked;  // beside them: whether each week is chosen
    QStringList names;         // the ticked entries of the selection list, in list order
    bool marksPacers = false;      // "Show Pacers or Prebowls with an *"
    bool weeklyHighs = false;      // "Zero Hi scores weekly"
    bool skipNotBowled = false;    // "Ignore all weeks not bowled"
    bool scratchHighsOnly = false; // "Print high games and series scratch only"
    bool currentWins = false;      // "Print current wins instead of seasons"
};

enum class RecapKind { Team, Bowler, Sub };

// The selection list for the loaded week: per team "** " and its name, then its roster positions
// after five blanks; then the listed subs (status 0) after eight blanks. Empty names and names
// beginning "DUMMY", "BLIND" or "VACAN" (any case) are left out; a left-out team's bowlers stay.
QStringList IndividualRecapEntries();

// A date as the dialog's "##/##/####" boxes take it: two digits, "/", two digits, "/", four
// digits. Any other stored date shows as "00/00/0000".
bool RecapDateFitsBox(const QString& text);

// "mm/dd" from a week date "mm/dd/yyyy" (an older edition's dashes first made slashes), "dd/mm"
// with `euroDates`.
QString RecapShortDate(const QString& weekDate, bool euroDates);

// One record of the cache for a team, bowler or sub row of a week; `name` as the sheets show it.
RecapRec MakeRecapRec(RecapKind kind, const WeekRow& row, const QString& name, int16_t weekNo,
                      const QString& shortDate, const ConstantRec& config, bool marksPacers, bool currentWins);

// The cache built from the chosen weeks of the current folder, newest week first (the picker's
// entries from the last to the first). A week that does not read is left out and named in
// `unreadable`; an empty week file or one of another edition stops the build, named in
// `emptyWeek` or `refusedWeek`.
struct RecapBuild {
    QByteArray bytes;
    QStringList unreadable;
    QString emptyWeek;
    QString refusedWeek;
};
RecapBuild BuildRecapCache(const RecapChoice& choice);

// The print pass: the sheets of `choice.names` from the cache image `cache` into the open
// "Screen.Txt" (ScreenTxt()), each name's records found through one index and negated in `cache`
// once printed, so a name listed twice gets one sheet.
void PrintRecapSheets(QByteArray& cache, const RecapChoice& choice);

// OK of frmInRecap: the cache checked (kept when it holds 1000 records or more, the week list has
// as many entries as when it was finished and it was last built in this run from the same weeks
// and marks; else rebuilt), then the sheets written into "Screen.Txt" and ReportIsText -1. The
// configuration is written with RecapWeeksCached. RetCode 27 when no sheet is to be shown: a
// week of another edition (told), a cache that could not be read or written (told). An empty week
// file is told and its explanation written into "Screen.Txt" instead of the sheets.
void PrintIndividualRecaps(const RecapChoice& choice);

// The texts the run tells.
inline constexpr char kRecapOtherEdition[] =
    "This file cannot be loaded, it needs to be converted to TenvoraNx format";
inline constexpr char kRecapCacheError[] = "An error has occured. Try this routine again.";
