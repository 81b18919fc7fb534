#pragma once
// The Blinds tab of the configuration dialog on plain data: pins dropped for a blind bowler, the
// vacant scores and handicaps, the blind team, the checks of their boxes and what OK stores.
#include "formats/Records.h"
#include "setup/ConfigBoxes.h"

#include <QString>

#include <array>
#include <cstdint>

// A pins-to-drop text with a decimal point is a percentage of the average and shows two decimals
// (".1" as ".10"); a whole number of pins stays as it is.
QString FormatBlindScore(const QString& text);

// Pins to drop: 0 to 90; a refusal puts back the stored value unformatted.
BoxCheck CheckPinsToDrop(const QString& text, float stored);
// A vacant score: a positive entry is made negative, then below -300 is refused and the stored
// score comes back.
BoxCheck CheckVacantScore(const QString& text, int16_t stored);
// A vacant handicap: 0 to 199, a refusal puts back the stored handicap.
BoxCheck CheckVacantHandicap(const QString& text, int16_t stored);
// The blind team: no higher than the number-of-teams box holds (`numTeamsText`, named in the
// message) and not negative; a refusal puts back the loaded week's number of teams.
BoxCheck CheckBlindTeam(const QString& text, const QString& numTeamsText, int16_t numTeams);
// Pins within the average: -30 to 100, a refusal gives "0".
BoxCheck CheckWithinPins(const QString& text);

// The More Options message on pins dropped as a percentage.
QString BlindMoreOptionsText();

// The tab's boxes: Text5(0) to Text5(7) and Check4(0) to Check4(7), Check4(7) being the week's
// bye/draw flag.
struct BlindsValues {
    std::array<QString, 8> Text5;
    std::array<bool, 8> Check4{};
};
// As the tab loads them from the record and the week's bye/draw flag (before the enabling rule).
BlindsValues BlindsFromRecord(const ConstantRec& rec, int16_t byeDraw);
// Into the record and the bye/draw flag; a text that is not a number keeps its field.
void BlindsIntoRecord(const BlindsValues& values, ConstantRec& rec, int16_t& byeDraw);
