#pragma once
// The Scoring tab of the configuration dialog on plain data: how the team handicap is formed,
// the handicap percentage and base of each group of bowlers, and the groups the league has.
#include "formats/Records.h"
#include "setup/ConfigBoxes.h"

#include <QString>

#include <array>
#include <cstdint>

// The team-handicap options in the order the tab shows them: sum of the bowlers' handicaps,
// from a base amount, only one team by the difference, scratch.
inline constexpr int kSumOfHandicaps = 0;
inline constexpr int kFromBase = 1;
inline constexpr int kOnlyOneTeam = 2;
inline constexpr int kScratch = 3;

// The option a stored method selects (0 and 1 both mean scratch) and the method an option saves.
int OptionForMethod(int16_t method);
int16_t MethodForOption(int option);

// A percentage as the box shows it: the single nearest 0.667 as "0.667" (two decimals would turn
// two thirds into .67), anything else with two decimals (0.8 as ".80", 1 as "1.00").
QString PercentText(float percent);

// The check of a percentage box when it is left; percentages are never refused. Above 1 the
// entry is a percent: a text holding "66" means two thirds, "0.667", any other is divided by 100;
// then two decimals unless the text holds "66" (so ".667" stays); a negative value becomes "0".
BoxCheck CheckPercent(const QString& text);
// The team base: 0 to 2000, a refusal puts back the stored base.
BoxCheck CheckTeamBase(const QString& text, int16_t storedBase);

// What the team handicap's two boxes show for an option: the record's values where the option
// uses them (the percentage in plain form), "0" and disabled where it does not.
struct TeamHandicapBoxes {
    QString percent;
    bool percentOn = false;
    QString base;
    bool baseOn = false;
};
TeamHandicapBoxes TeamHandicapFor(int option, const ConstantRec& rec);

// True when the record gives the bowlers a handicap base (junior, female and male bases not all
// 0): otherwise the dialog opens with "use handicaps" unticked.
bool BowlerHandicapsUsed(const ConstantRec& rec);

// A group's two boxes (male, female, junior: 0, 1, 2) when the group is on: the record's
// percentage by the display rule and its base.
std::array<QString, 2> GroupHandicapTexts(int group, const ConstantRec& rec);

// What OK stores from the tab.
struct ScoringValues {
    int option = kSumOfHandicaps;
    std::array<QString, 8> Text3; // team %, team base, male %, base, female %, base, junior %, base
    std::array<bool, 4> groups{}; // adult male, adult female, junior male, junior female
};
// Percentages into Singles, bases into Integers (a text that is not a number keeps its field),
// the four group flags and the method.
void ScoringIntoRecord(const ScoringValues& values, ConstantRec& rec);
