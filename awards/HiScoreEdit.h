#pragma once
// The hand corrections of the season's high-score lists (HiScores, core/State.h) behind the
// "Edit High Games" page: what one page of a list shows, the holders a place may be given, the
// scores typed back into a list, and the copy of a list that Cancel puts back. Works on the lists
// in memory only; the week file gets them with the next save.
#include "formats/WeekText.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The caption of list `list` (1..20) as the list picker shows it.
QString HiListCaption(int list);
// Who may hold a place of list `list`: 0 teams (lists 1..4), else the bowler class 1..4
// (man, woman, junior boy, junior girl).
int HiListCategory(int list);

// One team, bowler or sub who may hold a place, by the name the page shows.
struct HiListHolder {
    QString name;
    int16_t recNo = 0;
};

// One page of a list, filled from HiScores and the master records.
struct HiScorePage {
    int list = 1;
    QString caption;
    // The holders of the list's category in team, slot, sub order (subs only with
    // LeagueConst.SubsInHighs); a bowler or sub without a name is "Zzzzz".
    std::vector<HiListHolder> holders;
    // The name list as shown: the holders' names sorted alphabetically, ignoring case.
    std::vector<QString> names;
    // Places 1..12 at index 0..11: the holder's name (empty for an empty place) and the score.
    std::array<QString, kHiScorePlaces> placeNames;
    std::array<int16_t, kHiScorePlaces> scores{};
};

// Fills the page of list `list` (1..20). The master records are read through one
// MasterRecordsInMemory, never a file read per name.
HiScorePage FillHiScorePage(int list);

// The record number of the holder named `text`: the last one whose name equals it, in team, slot,
// sub order. 0 when nobody bears the name (such as "Zzzzz").
int16_t MatchHiListHolder(const HiScorePage& page, const QString& text);
// Gives place `place` (0..11) of the page's list to the holder named `text`; the place's caption
// on the page becomes `text` whoever holds it. True when the list in memory changed.
bool ReplaceHiListHolder(HiScorePage& page, int place, const QString& text);

// What leaving a score box finds: a number within 32767 in size, an empty box (text that is no
// number counts as one), or a number beyond 32767 in size. Either of the last two is reset to "0".
enum class HiScoreBoxCheck { Fine, Empty, TooLarge };
HiScoreBoxCheck CheckHiScoreBox(const QString& text);
// The value a score box stands for: its text rounded to a whole number; text that is no number
// and a value beyond 32767 in size count as 0.
int16_t HiScoreBoxValue(const QString& text);
// Writes the twelve boxes' values into the scores of list `list`.
void StoreHiScores(int list, const std::array<QString, kHiScorePlaces>& boxes);

// The twelve places of one list as they were when the list was put on display.
using HiListCopy = std::array<HiScore, kHiScorePlaces>;
HiListCopy SaveHiList(int list);
// Cancel: every place that held an entry in the copy gets its record number and score back;
// places that were empty keep what was put there.
void RestoreHiList(int list, const HiListCopy& copy);
