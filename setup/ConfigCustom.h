#pragma once
// The Custom 1 and Custom 2 tabs of the configuration dialog on plain data: the average options,
// the special handicaps and the miscellaneous options; the extra and bonus points, the field
// system and the formats. What the tabs load from the configuration record, the checks of their
// boxes when left, and what OK stores.
#include "formats/Records.h"
#include "setup/ConfigBoxes.h"

#include <QString>

#include <array>
#include <cstdint>

// Custom 1: Text9(0..4) the average options, Text11(0..5) the special handicaps, Check7(0..2)
// nicknames, turbo key, wins and losses entered by hand (0 or 1).
struct Custom1Values {
    std::array<QString, 5> Text9;
    std::array<QString, 6> Text11;
    std::array<int16_t, 3> Check7{};
};

Custom1Values Custom1FromRecord(const ConstantRec& rec);
// The boxes as whole numbers (a text that is not a number leaves its field); a maximum team, male
// or female handicap below 1 is stored as 999, "no limit".
void Custom1IntoRecord(const Custom1Values& values, ConstantRec& rec);

// The checks when Text9(index) or Text11(index) is left; a refusal puts back the box's own
// setting as the record holds it.
BoxCheck CheckAverageOption(int index, const QString& text, const ConstantRec& stored);
BoxCheck CheckSpecialHandicap(int index, const QString& text, const ConstantRec& stored);
// What a special-handicap box holds after its text changed: a text reading 0 becomes "0", unless
// it is a lone "-" (the sign of a negative number being typed), so the box never stays empty.
QString SpecialHandicapTyped(const QString& text);

// Custom 2: Check6 the blind match point; Text8(0..8) the bonus points, Peterson pins, field
// points and the winning margin (Text8(8)); Check5 Peterson points; Check10 and Check11 the field
// system and its series points; Check8(0) the USA format, Check8(1) European dates (0 or 1).
struct Custom2Values {
    int16_t Check6 = 0;
    std::array<QString, 9> Text8;
    int16_t Check5 = 0;
    int16_t Check10 = 0;
    int16_t Check11 = 0;
    std::array<int16_t, 2> Check8{};
};

// Loading the tab also sets the record's pins per Peterson point to 50, the only value supported.
Custom2Values Custom2FromRecord(ConstantRec& rec);
// The pins per Peterson point become 50 whatever the box holds; European dates are stored as -1
// when ticked, 0 when not.
void Custom2IntoRecord(const Custom2Values& values, ConstantRec& rec);

// The check when Text8(index) is left; Text8(1), Text8(5) and Text8(6) take any number.
BoxCheck CheckBonusBox(int index, const QString& text, const ConstantRec& stored);
