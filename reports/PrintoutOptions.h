#pragma once
// The standing sheet's options on plain data: what each tab of "Configure Standing Sheets" shows
// of the configuration (LeagueConst) and of the loaded week's header values, the rules its
// choices obey (with their messages), and the stores. A store changes memory only; the dialog's
// OK writes the configuration and offers to save the week, its Cancel reads both back.
#include "setup/ConfigBoxes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// ---- Heading tab ----
// The three boxes Text1(0..2): the secretary's team, the treasurer's team, the schedule's weeks.
std::array<QString, 3> HeadingBoxTexts();
// A heading box's text checked after a key: teams 0 to NumTeams, weeks 0 to 99. A valid number is
// stored and true returned; otherwise BeepUser, "Must be a number between 0 and " with the number
// form of NumTeams (or 99 for the weeks), nothing stored, false.
bool StoreHeadingBox(int index, const QString& text);
// The team of the first rostered bowler (team by team, slot by slot) whose first and last names,
// trimmed and cut at their first NUL, both occur in the upper-cased `officer`; 0 when none. A name
// part left empty never matches (an empty slot would otherwise give the first team).
int16_t FindOfficerTeam(const QString& officer);
// Store into SecretaryTeam / TreasurerTeam when a bowler is found.
void FindSecretaryTeam();
void FindTreasurerTeam();

// ---- Teams tab ----
struct TeamTabValues {
    std::array<bool, 12> List1 {};
    int Option1 = 0; // 0 tie-break on scratch pins, 1 on handicap pins
    int Option2 = 0; // PctColumn 1..4 as 0..3
};
TeamTabValues TeamTabFromSettings();
// Stores the tab. Row 7 in a field-system league is refused with its message and unselected in
// `values`. Row 1 switched on rewrites the teams' current won and lost (when no bonus points are
// used) and marks the week changed; switched off it reads the week file again. Row 11 marks the
// week changed.
void StoreTeamTab(TeamTabValues& values);

// ---- Highs tab ----
struct HighsTabValues {
    std::array<bool, 12> List2 {};
};
HighsTabValues HighsTabFromSettings();
// Stores the rows; a change of TeamHighsCode marks the week changed.
void StoreHighsTab(const HighsTabValues& values);

// ---- Precedence tab ----
// The ten precedence texts in mode order (the combos' list index is the mode - 1).
const QStringList& PrecedenceTexts();
struct PrecedenceValues {
    int Combo1 = 0;
    int Combo2 = 0;
    std::array<QString, 3> Text3; // handicap highs after games: teams, bowlers; series games
};
PrecedenceValues PrecedenceFromSettings();
// The precedence modes and the three boxes as rounded whole numbers (a text that is not a number
// keeps its value); a change of TeamHdcpHighGames or BowlerHdcpHighGames marks the week changed.
void StorePrecedence(const PrecedenceValues& values);
// The check of highs box Text3(index) when it is left: 0 teams' handicap highs (0-99), 1 bowlers'
// (0-6), 2 series games (0-6; a refusal puts GamesPerSession into the box and SeriesGames), 3 and
// 4 the highs to print (0-12; a valid number is stored into HighsToPrint). An empty box becomes
// "0". A refusal beeps and carries its one message; the caller shows it.
BoxCheck CheckHighsBox(int index, const QString& text);

// ---- Bowlers tab ----
struct BowlersTabValues {
    std::array<bool, 7> List3 {};
    int Combo4 = 0; // NextToNameItem - 1
};
BowlersTabValues BowlersTabFromSettings();
// The eighteen texts of what prints beside a bowler's name, with the league's six thresholds.
QStringList NextToNameTexts();
// Stores the tab. With team handicap type 4, row 2 without row 4 is refused with its message and
// unselected; rows 0 and 6 exclude each other, the current row `currentRow` winning. A change of
// NextToNameItem, TotalHandicaps or TotalAverages marks the week changed.
void StoreBowlersTab(BowlersTabValues& values, int currentRow);

// ---- Subs tab ----
struct SubsTabValues {
    std::array<bool, 2> Check2 {};
};
SubsTabValues SubsTabFromSettings();
void StoreSubsTab(const SubsTabValues& values);
