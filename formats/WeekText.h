#pragma once
// The week file's text form, bytes to values and back. One week is a plain value here; the
// program's shared state is copied in and out of it by core/WeekFile.cpp.
//
// Text form: Windows-1252, CR LF line ends, numbers in the printed form (a blank or the minus
// sign, at most 7 significant digits, one trailing blank). Line 1 is the header
// "QM , <version> , <mm/dd/yyyy>", line 2 the 80 header values, then one line of 46 values per
// team row, per bowler row (team by team, position by position) and per sub row, 20 lines of
// high-score places (record number and score, 12 places) and last the week's comments.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// One team, bowler or sub for the current week and season: 46 values by index.
constexpr int kWeekRowValues = 46;
using WeekRow = std::array<float, kWeekRowValues>;

constexpr int kMaxTeams = 58;
constexpr int kMaxPositions = 15;
constexpr int kMaxSubs = 100;
constexpr int kHiScorePlaces = 12;
constexpr int kHiScoreLists = 20;

struct HiScore {
    int16_t RecNo = 0;
    int16_t Score = 0; // negative: a place suppressed by the precedence rules
    int16_t Spare = 0; // never stored
};

using HiScoreTable = std::array<std::array<HiScore, kHiScoreLists + 1>, kHiScorePlaces + 1>; // [place][list]

// Line 2 holds 80 values by position from 1; a reader takes positions 1 to 77.
constexpr int kWeekHeaderValues = 80;
constexpr int kWeekHeaderValuesRead = 77;
// The positions of line 2 that hold Integers and Singles; the others hold constants (the
// markers 1 to 5 at 30, 43, 56, 68 and 80, else 0).
constexpr std::array<int, 22> kWeekIntegerPositions = {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12,
                                                       13, 14, 15, 16, 17, 18, 19, 20, 24, 25, 26};
constexpr std::array<int, 3> kWeekSinglePositions = {21, 22, 23};
// Row values that the program takes as Integers (record number, team, place): a week holding one
// outside -32768..32767, or any value that is not a finite number, does not load.
constexpr std::array<int, 3> kWeekRowIntegerValues = {0, 1, 2};
// Positions that size the rows which follow.
constexpr int kWeekTeamsPosition = 1;
constexpr int kWeekPositionsPosition = 2;
constexpr int kWeekSubsPosition = 4;

struct WeekText {
    QString version;     // the version text of line 1 ("1.1.00")
    float versionNumber = 0; // its value, as a reader takes it
    QString date;        // mm/dd/yyyy
    std::array<int16_t, kWeekHeaderValues + 1> integers{}; // line 2 by position (Integer positions)
    std::array<float, kWeekHeaderValues + 1> singles{};    // line 2 by position (Single positions)
    std::vector<WeekRow> teams;
    std::vector<WeekRow> bowlers; // team by team, position by position
    std::vector<WeekRow> subs;
    HiScoreTable highs{};
    QString comments; // every line with its CR LF
};

enum class WeekTextRead { Read, Refused, Failed };

// The file's bytes. `step` is called after each team row, each team's bowler rows, each sub row
// and each high-score place (the progress bar of a save).
QByteArray EncodeWeekText(const WeekText& week, const std::function<void()>& step = {});
// Reads `bytes` into `week`. Refused: the first item is not the edition tag "QM"; Failed: the
// text ends early (also inside its last number), holds an item that is not a finite number, a
// row value of kWeekRowIntegerValues outside the Integer range, a version item or date with a
// comma, a double quote or outer blanks, or counts rows beyond the tables. `week` is complete only when Read is returned. `step` as above.
WeekTextRead DecodeWeekText(const QByteArray& bytes, WeekText& week, const std::function<void()>& step = {});
