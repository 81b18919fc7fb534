#pragma once
// A new league's first roster on plain data: the record numbers the start-up hands out, the team
// pages as values read from and stored into the master records, the sex/age boxes a league's
// groups call for, the average dialog's league types and game counts, the seeding and numbering of
// the start week, and the files of a suspended start-up. The dialogs (setup/ui/frmAverageInfo.h,
// setup/ui/frmNewStart.h) fill and read these values; the flow is setup/ui/StartNewLeague.h.
#include "formats/Records.h"
#include "formats/WeekText.h"

#include <QString>

#include <array>
#include <cstdint>

// ---- The average-information dialog ----

// The league types of its list, in list order.
inline constexpr int kLeagueTypes = 7;
QString LeagueTypeText(int entry);
// The list entry the four group flags of `rec` stand for; -1 when they are all 0.
int LeagueTypeEntry(const ConstantRec& rec);
// The four group flags of list entry `entry` (0..6) put into `rec`.
void SetLeagueType(ConstantRec& rec, int entry);
// A game-count box's text as stored: rounded to the nearest whole number, halves to the even
// one ("2.5" gives 2); a text that does not start with a number ("", "-", ".") gives 0.
int16_t GameCountFromText(const QString& text);
// Whether a game-count box may keep the number its text starts with (0 to 999; a text that is no
// number counts 0).
bool GameCountInRange(const QString& text);

// ---- The team pages ----

// Sex/age codes of the bowler records and of value 31 of their rows.
enum SexAgeCode : int16_t { kSexMan = 1, kSexWoman = 2, kSexJuniorBoy = 3, kSexJuniorGirl = 4 };

// What a page shows of each row; index 1..4 of `sexBoxes` is the box of code 1..4 ("M", "F",
// "JM", "JF").
struct StartPageLayout {
    bool nicknames = false;
    bool averages = false;
    std::array<bool, 5> sexBoxes{};
    bool anySexBox() const { return sexBoxes[1] || sexBoxes[2] || sexBoxes[3] || sexBoxes[4]; }
    bool adultPair() const { return sexBoxes[1] && sexBoxes[2]; }
    bool juniorPair() const { return sexBoxes[3] && sexBoxes[4]; }
};
// The layout of the loaded league: nicknames by ConstantRec.UseNicknames, the average column for
// average options 6, 96 and 99, and the sex boxes by the league's groups. A league with both adult
// sexes gets "M" and "F", one with both junior sexes "JM" and "JF"; a league of one group gets
// none. Groups the league-type list cannot give (adult men and junior boys, set on the Scoring
// tab) get a box for each group, so that every bowler is not coded a junior.
StartPageLayout StartPageLayoutFor(const ConstantRec& rec, int16_t avgOption);

struct StartRow {
    QString first, initial, last, suffix, nickname;
    QString average = QStringLiteral("0");
    std::array<bool, 5> ticked{}; // the sex box of code 1..4 ticked
};
struct StartPage {
    QString teamName;
    std::array<StartRow, kMaxPositions + 1> rows{}; // slot 1..15
};

// The page of team `team` from its records (the team record of value 0 of its row, the bowler
// records of value 0 of its slot rows): names, the nickname and the book average as far as the
// layout shows them, the sex box of the stored code ticked ("M" for 0 or 1). Sets RecNo.
StartPage ReadStartPage(int team, const StartPageLayout& layout);
// Stores the page of team `team` into its records and the sex/age code also into value 31 of
// each slot row. Fields the page does not show keep the record's values; an average box reading
// 0 or empty stores 0. Sets TeamIdx, BowlerIdx and RecNo.
void StoreStartPage(int team, const StartPage& page, const StartPageLayout& layout, const ConstantRec& rec);
// The sex/age code of a row: a group the league has alone (no box) gives its code; a ticked box
// gives its code; otherwise `stored` stays.
int16_t SexCodeOfRow(const StartPageLayout& layout, const std::array<bool, 5>& ticked, const ConstantRec& rec,
                     int16_t stored);
// F11 and F12 on a page: "Team 3", and "Team3B4" at the fourth dummy.
QString TeamKeyText(int team);
QString DummyBowlerText(int team, int counter);

// ---- Records and rows of the start-up ----

// The team record buffer blank (TeamDate "00/00/0000") and every value of team TeamIdx's row 0.
void ClearTeamRecAndRow();
// Team t gets record t and a blank record; the bowler of slot s of team t gets record
// (t - 1) x BowlersPerTeam + s and a blank record. InitLeagueTables leaves the team rows but
// value 0 as they are; InitStartupRecords clears them. Both leave TeamIdx and BowlerIdx 1.
void InitLeagueTables();
void InitStartupRecords();
// Two teams added at the end (NumTeams already raised by 2): the next two team record numbers
// above ConstantRec.TeamSlots and, slot by slot, the next bowler record numbers above
// ConstantRec.BowlerSlots, each with a blank record; the counters are raised to the last
// numbers given. TeamIdx becomes NumTeams - 1.
void InitNewTeamsRecords();
// After the last page: every team's averages seeded by AvgOption (SeedTeamAverages) and the
// bowler rows numbered again team by team, slot by slot.
void SeedAndNumberStartWeek();

// ---- Files of the start-up ----
inline constexpr char16_t kStartWeek[] = u"00Start.Tql";
inline constexpr char16_t kSuspendedStart[] = u"00Start.$$$";
// Deletes a leftover "Config.tql" of the league folder.
void DeleteOldConfigWeek();
// Whether the current folder holds a suspended start-up, or any "*.$$$" file.
bool SuspendedStartExists();
bool AnyScratchFileExists();
// When a suspended start-up exists: it and every "*.tq?" file of the current folder are deleted.
void KillTempStart();
// Every "*.$$$" and "*.tq?" file of the current folder deleted (a resumed start-up abandoned).
void DeleteStartFiles();
