/*
 * Converts the Scoring tab between box texts and the fields of ConstantRec. OptionForMethod,
 * TeamHandicapFor and GroupHandicapTexts turn a record into an option and texts, CheckPercent and
 * CheckTeamBase settle a single entry, and ScoringIntoRecord writes the tab back. Nothing is kept
 * between calls; kHandicapFields ties the boxes to their fields for both GroupHandicapTexts and
 * ScoringIntoRecord.
 */
#include "setup/ConfigScoring.h"

#include "platform/OldRuntime.h"

namespace {

// PercentText tests for exactly this single: a field holding 0.6667 is not equal to it and is
// formatted with two decimals.
constexpr float kTwoThirds = 0.667f;

// The records' fields of each percentage and base box, Text3(0) to Text3(7).
struct HandicapField {
    float ConstantRec::*percent;
    int16_t ConstantRec::*base;
};
// The order is that of the boxes: entry k belongs to Text3(2k) and Text3(2k + 1). Entry 0 is the
// team, so the bowler groups begin at 1.
constexpr std::array<HandicapField, 4> kHandicapFields = {{
    {&ConstantRec::TeamHndcpPct, &ConstantRec::TeamHndcpBase},
    {&ConstantRec::MaleHndcpPct, &ConstantRec::MaleHndcpBase},
    {&ConstantRec::FemaleHndcpPct, &ConstantRec::FemaleHndcpBase},
    {&ConstantRec::JrHndcpPct, &ConstantRec::JrHndcpBase},
}};

bool holdsTwoThirds(const QString& text)
{
    return text.contains(QStringLiteral("66"));
}

} // namespace

int OptionForMethod(int16_t method)
{
    switch (method) {
    case 2: return kSumOfHandicaps;
    case 3: return kFromBase;
    case 4: return kOnlyOneTeam;
    default: return kScratch;
    }
}

int16_t MethodForOption(int option)
{
    // A league stored with method 0 opens as scratch and is saved as 1, since kScratch takes the
    // default.
    switch (option) {
    case kSumOfHandicaps: return 2;
    case kFromBase: return 3;
    case kOnlyOneTeam: return 4;
    default: return 1;
    }
}

QString PercentText(float percent)
{
    if (percent == kTwoThirds)
        return PlainNumber(percent);
    return plat::Format(percent, "#.00");
}

BoxCheck CheckPercent(const QString& text)
{
    BoxCheck check;
    check.text = text;
    double value = ReadNumericBox(check.text);
    if (value > 1) {
        if (holdsTwoThirds(check.text))
            check.text = PlainNumber(kTwoThirds);
        else
            check.text = PlainNumber(static_cast<float>(value / 100));
        // Read again because the text now holds the fraction: "80" has become 0.8 and is formatted
        // below as ".80"; the old value would be formatted as 80.
        value = plat::Val(check.text);
    }
    if (!holdsTwoThirds(check.text))
        check.text = plat::Format(value, "#.00");
    if (plat::Val(check.text) < 0)
        check.text = QStringLiteral("0");
    return check;
}

BoxCheck CheckTeamBase(const QString& text, int16_t storedBase)
{
    BoxCheck check;
    check.text = text;
    const double value = ReadNumericBox(check.text);
    if (value < 0 || value > 2000)
        check.reject(QStringLiteral("You must enter a number between 0 and 2000"), QString::number(storedBase));
    return check;
}

TeamHandicapBoxes TeamHandicapFor(int option, const ConstantRec& rec)
{
    TeamHandicapBoxes boxes{QStringLiteral("0"), false, QStringLiteral("0"), false};
    if (option == kFromBase || option == kOnlyOneTeam) {
        boxes.percent = PlainNumber(rec.TeamHndcpPct);
        boxes.percentOn = true;
    }
    if (option == kFromBase) {
        boxes.base = QString::number(rec.TeamHndcpBase);
        boxes.baseOn = true;
    }
    return boxes;
}

bool BowlerHandicapsUsed(const ConstantRec& rec)
{
    return int(rec.JrHndcpBase) + int(rec.FemaleHndcpBase) + int(rec.MaleHndcpBase) != 0;
}

std::array<QString, 2> GroupHandicapTexts(int group, const ConstantRec& rec)
{
    // Group 0 (male) is entry 1, past the team's; a group above 2 makes at() throw.
    const HandicapField& f = kHandicapFields.at(static_cast<size_t>(group) + 1);
    return {PercentText(rec.*(f.percent)), QString::number(rec.*(f.base))};
}

void ScoringIntoRecord(const ScoringValues& values, ConstantRec& rec)
{
    for (size_t k = 0; k < kHandicapFields.size(); ++k) {
        StoreSingle(values.Text3[2 * k], rec.*(kHandicapFields[k].percent));
        StoreInteger(values.Text3[2 * k + 1], rec.*(kHandicapFields[k].base));
    }
    rec.AdultMale = values.groups[0] ? 1 : 0;
    rec.AdultFemale = values.groups[1] ? 1 : 0;
    rec.JrMale = values.groups[2] ? 1 : 0;
    rec.JrFemale = values.groups[3] ? 1 : 0;
    rec.TeamHndcpType = MethodForOption(values.option);
}
