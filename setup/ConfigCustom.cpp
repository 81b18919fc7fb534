/*
 * Moves settings between the configuration record and the box texts of two tabs, and checks single
 * boxes as they are left. The FromRecord functions fill the arrays by box index and the IntoRecord
 * functions read them back by the same index, so both sides and the check for that index must
 * change together. The checks work on text alone and write nothing to the record; their result
 * carries the text to show. Storing does not repeat the range checks, it only skips texts that are
 * not numbers or do not fit.
 */
#include "setup/ConfigCustom.h"

#include <QStringLiteral>

namespace {

// Used both to fill the boxes and to build the put-back text, so a refused box shows its setting
// in the form it was loaded in.
QString whole(int16_t value)
{
    return QString::number(value);
}

QString rangeMessage(int low, int high)
{
    return QStringLiteral("Must be a number from %1 to %2").arg(low).arg(high);
}

} // namespace

Custom1Values Custom1FromRecord(const ConstantRec& rec)
{
    Custom1Values v;
    v.Text9 = {whole(rec.AvgDecimals), whole(rec.KeepAvgGames), whole(rec.MaxAvgDrop), whole(rec.MinTeamAvg),
               whole(rec.EntAvgGames)};
    v.Text11 = {whole(rec.FullHndcpOver), whole(rec.MinTeamHndcp),   whole(rec.MaxTeamHndcp),
                whole(rec.MaxMaleHndcp),  whole(rec.MaxFemaleHndcp), whole(rec.MinHndcp)};
    v.Check7 = {rec.UseNicknames, rec.TurboKey, rec.ManualWinLoss};
    return v;
}

void Custom1IntoRecord(const Custom1Values& v, ConstantRec& rec)
{
    StoreInteger(v.Text9[0], rec.AvgDecimals);
    StoreInteger(v.Text9[1], rec.KeepAvgGames);
    StoreInteger(v.Text9[2], rec.MaxAvgDrop);
    StoreInteger(v.Text9[3], rec.MinTeamAvg);
    StoreInteger(v.Text9[4], rec.EntAvgGames);
    StoreInteger(v.Text11[0], rec.FullHndcpOver);
    StoreInteger(v.Text11[1], rec.MinTeamHndcp);
    StoreInteger(v.Text11[2], rec.MaxTeamHndcp);
    StoreInteger(v.Text11[3], rec.MaxMaleHndcp);
    StoreInteger(v.Text11[4], rec.MaxFemaleHndcp);
    StoreInteger(v.Text11[5], rec.MinHndcp);
    // Runs after the stores, so it covers a typed "0" and also a field that was already 0 and kept
    // its value because its text was no number: both end as 999. A stored 1 is not below 1 and
    // stays.
    for (int16_t* maximum : {&rec.MaxTeamHndcp, &rec.MaxMaleHndcp, &rec.MaxFemaleHndcp}) {
        if (*maximum < 1)
            *maximum = 999;
    }
    rec.UseNicknames = v.Check7[0];
    rec.TurboKey = v.Check7[1];
    rec.ManualWinLoss = v.Check7[2];
}

// Index 4 falls under default, as does an index outside 0 to 4.
BoxCheck CheckAverageOption(int index, const QString& text, const ConstantRec& stored)
{
    switch (index) {
    case 0: return CheckBoxRange(text, 0, 3, rangeMessage(0, 3), whole(stored.AvgDecimals));
    case 1: return CheckBoxRange(text, 0, 99, rangeMessage(0, 99), whole(stored.KeepAvgGames));
    // The box takes two characters; its message has always named 999.
    case 2: return CheckBoxRange(text, 0, 99, rangeMessage(0, 999), whole(stored.MaxAvgDrop));
    case 3: return CheckBoxRange(text, 0, 999, rangeMessage(0, 999), whole(stored.MinTeamAvg));
    default: return CheckBoxRange(text, 0, 99, rangeMessage(0, 99), whole(stored.EntAvgGames));
    }
}

BoxCheck CheckSpecialHandicap(int index, const QString& text, const ConstantRec& stored)
{
    // The three maximums start at 2 and share this wording; the two minimums run from -99 to 0, so
    // they take no positive number.
    const QString maximum = QStringLiteral("Must be a number from 2 to 999 and should never be 0");
    switch (index) {
    case 0: return CheckBoxRange(text, 0, 2000, rangeMessage(0, 2000), whole(stored.FullHndcpOver));
    case 1: return CheckBoxRange(text, -99, 0, rangeMessage(-99, 0), whole(stored.MinTeamHndcp));
    case 2: return CheckBoxRange(text, 2, 999, maximum, whole(stored.MaxTeamHndcp));
    case 3: return CheckBoxRange(text, 2, 999, maximum, whole(stored.MaxMaleHndcp));
    case 4: return CheckBoxRange(text, 2, 999, maximum, whole(stored.MaxFemaleHndcp));
    default: return CheckBoxRange(text, -99, 0, rangeMessage(-99, 0), whole(stored.MinHndcp));
    }
}

QString SpecialHandicapTyped(const QString& text)
{
    // Without this exit "-" would read 0 and turn into "0" at once, and "-5" could not be typed
    // from its sign on.
    if (text == u"-")
        return text;
    QString typed = text;
    ReadNumericBox(typed);
    return typed;
}

Custom2Values Custom2FromRecord(ConstantRec& rec)
{
    Custom2Values v;
    v.Check6 = rec.BlindMatchPoint;
    v.Text8 = {whole(rec.HighTeamGameBonus), whole(rec.BeatTeamBonus),  whole(rec.MaleHighGameBonus),
               whole(rec.BeatAvgBonus),      whole(rec.PetersonPins),   whole(rec.FieldTopPoints),
               whole(rec.FieldStep),         whole(rec.FemaleHighGameBonus), whole(rec.BeatTeamPins)};
    // Comes after Text8 is filled, so Text8(4) shows what the record held before, while the record
    // itself now holds 50. This write is why the record is taken by non-const reference.
    rec.PetersonPins = 50;
    v.Check5 = rec.PetersonPoints;
    v.Check10 = rec.FieldSystem;
    v.Check11 = rec.FieldSeries;
    // The record keeps a ticked box as -1 and the tab wants 1, so the sign is dropped here;
    // Custom2IntoRecord puts it back. The cast is needed because negating an int16_t gives an int.
    v.Check8 = {rec.USAFormat, static_cast<int16_t>(rec.EuroDates < 0 ? -rec.EuroDates : rec.EuroDates)};
    return v;
}

void Custom2IntoRecord(const Custom2Values& v, ConstantRec& rec)
{
    rec.BlindMatchPoint = v.Check6;
    StoreInteger(v.Text8[0], rec.HighTeamGameBonus);
    StoreInteger(v.Text8[1], rec.BeatTeamBonus);
    StoreInteger(v.Text8[8], rec.BeatTeamPins);
    StoreInteger(v.Text8[2], rec.MaleHighGameBonus);
    StoreInteger(v.Text8[7], rec.FemaleHighGameBonus);
    StoreInteger(v.Text8[3], rec.BeatAvgBonus);
    rec.PetersonPoints = v.Check5;
    // Text8(4) is the one box of the nine that is not read here.
    rec.PetersonPins = 50;
    rec.FieldSystem = v.Check10;
    StoreInteger(v.Text8[5], rec.FieldTopPoints);
    StoreInteger(v.Text8[6], rec.FieldStep);
    rec.FieldSeries = v.Check11;
    rec.USAFormat = v.Check8[0];
    rec.EuroDates = v.Check8[1] != 0 ? int16_t(-1) : int16_t(0);
}

BoxCheck CheckBonusBox(int index, const QString& text, const ConstantRec& stored)
{
    switch (index) {
    case 0: return CheckBoxRange(text, 0, 6, rangeMessage(0, 6), whole(stored.HighTeamGameBonus));
    case 2: return CheckBoxRange(text, 0, 10, rangeMessage(0, 10), whole(stored.MaleHighGameBonus));
    case 3: return CheckBoxRange(text, 0, 10, rangeMessage(0, 10), whole(stored.BeatAvgBonus));
    case 4: return CheckBoxRange(text, 0, 100, rangeMessage(0, 100), whole(stored.PetersonPins));
    case 7: return CheckBoxRange(text, 0, 10, rangeMessage(0, 10), whole(stored.FemaleHighGameBonus));
    // This box falls back to its lower limit, not to the stored setting: "10" is refused and shows
    // "25".
    case 8: return CheckBoxRange(text, 25, 201, rangeMessage(25, 201), QStringLiteral("25"));
    // No range, but the common first step still applies, so a text that reads 0 becomes "0".
    default: {
        BoxCheck check;
        check.text = text;
        ReadNumericBox(check.text);
        return check;
    }
    }
}
