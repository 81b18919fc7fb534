/*
 * Converts the blind and vacant settings between the ConstantRec record and the texts and ticks of
 * a dialog tab, and checks what is typed in between. BlindsFromRecord fills the boxes, the Check
 * functions judge one box each and return the text it should then show, and BlindsIntoRecord
 * writes everything back. That last step calls none of the checks, so a text out of range has to
 * be refused before it.
 */
#include "setup/ConfigBlinds.h"

#include "platform/OldRuntime.h"

namespace {

// Ticks are stored as 1, while loading takes any nonzero flag as ticked, so another nonzero value
// turns into 1 after a save.
int16_t checkValue(bool ticked)
{
    return ticked ? 1 : 0;
}

} // namespace

QString FormatBlindScore(const QString& text)
{
    if (!text.contains(u'.'))
        return text;
    return plat::Format(plat::Val(text), ".#0");
}

// A percentage such as .10 lies inside the same range, so it needs no check of its own.
BoxCheck CheckPinsToDrop(const QString& text, float stored)
{
    return CheckBoxRange(text, 0, 90, QStringLiteral("Must be a number from 0 to 90"), PlainNumber(stored));
}

BoxCheck CheckVacantScore(const QString& text, int16_t stored)
{
    BoxCheck check;
    check.text = text;
    const double value = ReadNumericBox(check.text);
    if (value > 0)
        check.text = PlainNumber(static_cast<float>(-value));
    // The text is read again because value still holds the positive entry: 350 has become -350 and
    // is refused, while 150 stays as -150.
    if (plat::Val(check.text) < -300)
        check.reject(QStringLiteral("Must be a number from -300 to 0"), QString::number(stored));
    return check;
}

BoxCheck CheckVacantHandicap(const QString& text, int16_t stored)
{
    return CheckBoxRange(text, 0, 199, QStringLiteral("Must be a number from 0 to 199"), QString::number(stored));
}

BoxCheck CheckBlindTeam(const QString& text, const QString& numTeamsText, int16_t numTeams)
{
    BoxCheck check;
    check.text = text;
    const QString message = QStringLiteral("Must be a number from 0 to ") + numTeamsText;
    // With 12 in the number-of-teams box, 12 passes and 14 is refused; -1 gets past this test and
    // is caught by the next one.
    if (plat::Val(numTeamsText) < ReadNumericBox(check.text))
        check.reject(message, QString::number(numTeams));
    // Also on the number put back.
    if (plat::Val(check.text) < 0)
        check.reject(message, QString::number(numTeams));
    return check;
}

BoxCheck CheckWithinPins(const QString& text)
{
    const QString message = QStringLiteral("Must be a number from -30 to 100");
    BoxCheck check;
    check.text = text;
    if (ReadNumericBox(check.text) < -30)
        check.reject(message, QStringLiteral("0"));
    // Works on the text as it now stands: -31 has already been replaced by 0 and passes, while 120
    // is refused here.
    if (plat::Val(check.text) > 100)
        check.reject(message, QStringLiteral("0"));
    return check;
}

QString BlindMoreOptionsText()
{
    const QString crLf = QStringLiteral("\r\n");
    const char* const lines[] = {
        "Additional options for the number of pins to drop for a blind bowler's average (other than the standard 10 "
        "pins).",
        "You can use a percentage drop in two different ways, and we will give you an example of both ways below.",
        "",
        "Using .10 will take the bowlers average times 10% and subtract this amount from the bowler's average.",
        "Lets say a bowler has a 148 average and you take 10% off the average. (.10 X 148 = 14.8) (We drop the "
        "decimal).",
        "this leaves us with 14 pins, 148 - 14 = 134 so the bowlers blind score will be 134.",
        "",
        "Using .90 will take the bowlers average times 90% and this amount will be the bowlers blind score.",
        "Lets say a bowler has a 148 average and you take 90% of the average. (.90 X 148 = 133), so the blind score "
        "will be 133",
    };
    QString text;
    // Each line, the last included, ends in CR LF, and the empty entries become blank lines.
    for (const char* line : lines)
        text += QString::fromLatin1(line) + crLf;
    return text;
}

BlindsValues BlindsFromRecord(const ConstantRec& rec, int16_t byeDraw)
{
    BlindsValues v;
    v.Text5[0] = FormatBlindScore(PlainNumber(rec.BlindDropMale));
    v.Text5[1] = FormatBlindScore(PlainNumber(rec.BlindDropFemale));
    v.Text5[2] = QString::number(rec.VacantScoreMale);
    v.Text5[3] = QString::number(rec.VacantHndcpMale);
    v.Text5[4] = QString::number(rec.VacantScoreFemale);
    v.Text5[5] = QString::number(rec.VacantHndcpFemale);
    v.Text5[6] = QString::number(rec.BlindTeamNo);
    v.Text5[7] = PlainNumber(rec.VacantWithinPins);
    // Check4[2] has no flag of its own in the record; it is ticked when BlindTeamNo is above 0.
    v.Check4 = {rec.VacantHndcpMaleOn != 0,   rec.VacantHndcpFemaleOn != 0, rec.BlindTeamNo > 0,
                rec.VacantTeamHndcpZero != 0, rec.BlindBowlerHndcpZero != 0, rec.VacantWinLossInc != 0,
                rec.VacantAvgIsScore != 0,    byeDraw != 0};
    return v;
}

void BlindsIntoRecord(const BlindsValues& v, ConstantRec& rec, int16_t& byeDraw)
{
    StoreSingle(v.Text5[0], rec.BlindDropMale);
    StoreSingle(v.Text5[1], rec.BlindDropFemale);
    StoreInteger(v.Text5[2], rec.VacantScoreMale);
    StoreInteger(v.Text5[3], rec.VacantHndcpMale);
    StoreInteger(v.Text5[4], rec.VacantScoreFemale);
    StoreInteger(v.Text5[5], rec.VacantHndcpFemale);
    // The blind-team box first; the team number replaces it when it is a number.
    rec.BlindTeamNo = checkValue(v.Check4[2]);
    // A tick with 5 in the box stores 5. A text that is not a number leaves the 1 or 0 set just
    // before, not the team number the record held.
    StoreInteger(v.Text5[6], rec.BlindTeamNo);
    StoreSingle(v.Text5[7], rec.VacantWithinPins);
    rec.VacantHndcpMaleOn = checkValue(v.Check4[0]);
    rec.VacantHndcpFemaleOn = checkValue(v.Check4[1]);
    rec.VacantTeamHndcpZero = checkValue(v.Check4[3]);
    rec.BlindBowlerHndcpZero = checkValue(v.Check4[4]);
    rec.VacantWinLossInc = checkValue(v.Check4[5]);
    rec.VacantAvgIsScore = checkValue(v.Check4[6]);
    byeDraw = checkValue(v.Check4[7]);
}
