#pragma once
// The earned-awards run around the weekly check: the dialog's settings as a value, the yearly walk
// over the season's weeks, the listing of "Awards.$$$" into "Screen.Txt" and its showing.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

// The awards dialog's settings. include: ABC, WIBC, special male, special female, show after input,
// YABA, newspaper report, senior (the dialog's eight boxes, 1 checked); thresholds: male high
// game, high series, over average game, over average series, then the same four for women (999:
// that special award is off); the games after which juniors are tracked.
struct AwardSettings {
    std::array<int16_t, 8> include{};
    std::array<int16_t, 8> thresholds{};
    int16_t yabaTrackGames = 0;
};

// The box of a show-after-input check.
inline constexpr int kShowAfterInputBox = 4;

// The settings as the dialog opens with them: every threshold that is 0 in the configuration
// becomes 999 there first.
AwardSettings OpenAwardSettings();
// Stores the settings in the configuration. A threshold of 0 (a box left empty) is stored as 999.
// When the show-after-input choice differs from the loaded week's, DataChanged becomes -1 and the
// status strip is told before it is stored.
void ApplyAwardSettings(const AwardSettings& settings);
// A box's text as a whole number, read as Val reads it; a number beyond a 16-bit Integer counts as
// no number (0).
int16_t AwardBoxNumber(const QString& text);
// Whether any of the eight boxes is checked: the print buttons' enabling.
bool AnyAwardIncluded(const AwardSettings& settings);

// The week files the yearly run checks, in name order: every week file of the league folder but
// "00Start.Tql" and "99xxxxx.Tql" (any case).
QStringList YearlyAwardWeeks();
// The yearly run into the open awards file: the save prompt first (Cancel runs nothing: false);
// then every week of YearlyAwardWeeks is loaded and checked. A week that does not load is told
// (ShowBadWeekFile) or was refused, and is not checked. The newest week that loaded stays loaded
// and takes `showAfterInput` (DataChanged -1 when it differs from the week's own).
bool SpecialAwardsYear(int16_t showAfterInput);

// The sorted lines of an awards file: the exchange pass on the key of the last three characters
// and columns 59 to 61 (by character code; equal keys do not keep their order).
QStringList SortAwardLines(const QStringList& lines);
// The three heading lines of the listing, into "Screen.Txt".
void PrintAwardsHeading();

// The earned-awards dialog's closing (unloading): the configuration is written unless RetCode is
// 27, then RetCode is 27. The window's own part (dropping the dialog) is installed by the UI.
void UnloadSpecialAward();
void InstallSpecialAwardUnload(std::function<void()> dropDialog);
