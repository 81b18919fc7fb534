#pragma once
// Week files of the older editions (".Tnl") read into the converter's tables and written as
// current week files (".Tql"), the master records their rows name converted on the way, the subs
// renumbered behind the bowlers.
#include "converter/RecordImage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace conv {

constexpr int kOldRowValues = 41;
constexpr int kNewRowValues = 46;
constexpr int kOldHeaderItems = 35;
constexpr int kLineTwoValues = 80;
constexpr int kMaxTeams = 58;
constexpr int kMaxPositions = 15;
constexpr int kMaxSubs = 100;
constexpr int kHiScoreLists = 20;
constexpr int kHiScorePlaces = 12;
// Record numbers above this one in bowler and sub rows and in the high-score lists name subs.
constexpr int kSubNumbers = 1000;

using OldWeekRow = std::array<float, kOldRowValues>;
using NewWeekRow = std::array<float, kNewRowValues>;

struct HiScore {
    int16_t RecId = 0;
    int16_t Score = 0;
};

// One old week as read. Index 0 of every table is unused; Item[1..35] are the header values in
// file order (item 1 the teams, 2 the positions, 3 the subs, 4 the week number...).
struct OldWeek {
    QString WeekDate; // 10 characters
    float Version = 0;
    std::array<float, kOldHeaderItems + 1> Item{};
    std::array<OldWeekRow, kMaxTeams + 1> TeamRows{};
    std::array<std::array<OldWeekRow, kMaxPositions + 1>, kMaxTeams + 1> BowlerRows{}; // [team][position]
    std::array<OldWeekRow, kMaxSubs + 1> SubRows{};
    std::array<std::array<HiScore, kHiScorePlaces + 1>, kHiScoreLists + 1> HiScores{}; // [list][place]

    int teams() const { return int(Item[1]); }
    int positions() const { return int(Item[2]); }
    int subs() const { return int(Item[3]); }
    // A sub row that is written: not deleted (status below 2) and naming a record.
    bool subWritten(int sub) const { return SubRows[sub][35] < 2 && SubRows[sub][0] > 0; }
    int countedSubs() const;
};

// Where the reading of an old week stopped; `reason` is empty when the file was read in full.
struct ReadStop {
    QString reason; // "the file is missing", "the file ends early", ...
    int line = 0;   // the line reading stopped on, from 1; 0 when no line was read
    QString part;   // what was being read: "the header", "the row of team 2", ...
    bool ok() const { return reason.isEmpty(); }
    QString text() const;
};

// The converter's tables: the week being converted and the base of the sub numbers.
struct ConvertTables {
    OldWeek Week;
    // The highest bowler record number below 1000 in the bowler rows of the weeks read in full.
    int16_t LastBowler = 0;
    // A bowler row of a week read in full names bowler record 1000: subs are then numbered
    // behind it, so that no sub's record lands on that bowler's.
    bool Bowler1000 = false;
    int16_t subBase() const { return Bowler1000 ? int16_t(kSubNumbers) : LastBowler; }
};

// The old record files read and the new ones written, open for the whole run.
struct RecordFiles {
    RecordImage OldTeams;   // "TeamRec.Tnk", 90 bytes
    RecordImage NewTeams;   // "TeamRec.Tqk", 72
    RecordImage OldBowlers; // "BowlrRec.Tnk", 230
    RecordImage NewBowlers; // "BowlrRec.Tqk", 384
    RecordImage OldSubs;    // "SubRec.Tnk", 230
    RecordFiles(const QString& sourceFolder, const QString& destFolder);
};

// Puts the tables back to their start: no week, LastBowler 0.
void DimConvertTables(ConvertTables& tables);

// Reads one old week file whole. A file that is missing, holds an item that is no number, ends
// before its last high-score place or counts more teams, positions or subs than the tables hold
// stops the reading; the week then holds part of the file and must not be written.
ReadStop ReadOldWeekFile(const QString& path, OldWeek& week);
// Raises LastBowler (and notes bowler 1000) from the bowler rows of a week read in full.
void RaiseLastBowler(const OldWeek& week, ConvertTables& tables);
// Reads every listed file of `sourceFolder` in list order and raises LastBowler from those that
// read in full. Returns the names that did not read, with where they stopped.
std::vector<std::pair<QString, ReadStop>> FindLastBowler(ConvertTables& tables, const QString& sourceFolder,
                                                         const QStringList& names);

// Rows in the current layout. Value 0 and index 39 are left for the writer to renumber and mark.
NewWeekRow TeamRowOf(const OldWeekRow& old);
NewWeekRow BowlerRowOf(const OldWeekRow& old);
NewWeekRow SubRowOf(const OldWeekRow& old);

// The index in "SubRec.Tnk" of an old sub number: 1004, 2004 and 3004 all name sub 4.
int OldSubIndex(int oldNumber);
// Old sub number -> new record number for every sub the week names (bowler rows, written sub
// rows, high-score lists), made once before any row or list changes. False when a new number
// does not fit a record number.
bool SubNumbers(const OldWeek& week, int16_t subBase, std::map<int, int16_t>& numbers);

// The new week file of the week in the tables, and the records it converts.
struct NewWeekFile {
    QByteArray text;
    std::vector<std::pair<int, QByteArray>> teamRecords;   // number in "TeamRec.Tqk", bytes
    std::vector<std::pair<int, QByteArray>> bowlerRecords; // number in "BowlrRec.Tqk", bytes
    std::set<int> oldTeams, oldBowlers, oldSubs;           // old records named
    std::set<int> emptyTeams, emptyBowlers, emptySubs;
    std::set<int> cutTeams, cutBowlers, cutSubs;           // ... of them cut by the end of their file     // ... of them past the end of their file
    QString fault; // why the week cannot be written; empty when it can
};
NewWeekFile BuildNewWeekFile(const ConvertTables& tables, const RecordFiles& files);

// Writes the week in the tables as `path`: its records into the new record files first (saved
// whole), then the week file whole through a temporary file. False with `error` when nothing of
// the week file was written.
bool WriteNewWeekFile(const ConvertTables& tables, RecordFiles& files, const QString& path, NewWeekFile& week,
                      QString* error);

// "01Jan05.Tnl" -> "01Jan05.Tql": the last two characters become "ql".
QString NewWeekFileName(const QString& oldName);

} // namespace conv
