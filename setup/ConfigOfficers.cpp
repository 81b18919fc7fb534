/*
 * Carries the officer texts and the three team counts between boxes and storage. One table ties
 * each Text1 index to its record field, width and phone rule, and loading, storing and the box
 * width all read it. The officer half works on the record it is handed, while the team counts live
 * in the shared NumTeams, LineupSize and BowlersPerTeam. TeamCountsDiffer compares with those
 * values, so it has to be asked before TeamCountsIntoWeek overwrites them.
 */
#include "setup/ConfigOfficers.h"

#include "core/State.h"
#include "platform/OldRuntime.h"

#include <cmath>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A table row: which record field a box belongs to, and how it is stored. The row's position is
// the box index, so moving a row would send a text to another field.
struct OfficerField {
    QString ConstantRec::*field;
    int width;
    // True for a phone whose surrounding blanks are removed both on loading and before storing.
    bool trimmedPhone;
};

// Text1(0) to Text1(13) in order.
const std::array<OfficerField, 14> kOfficerFields = {{
    {&ConstantRec::LeagueName, 30, false},
    {&ConstantRec::SanctionNo, 15, false},
    {&ConstantRec::Association, 25, false},
    {&ConstantRec::President, 25, false},
    {&ConstantRec::PresPhone, 14, true},
    {&ConstantRec::VicePres, 25, false},
    {&ConstantRec::VicePhone, 14, true},
    {&ConstantRec::Secretary, 25, false},
    {&ConstantRec::SecPhone, 14, true},
    {&ConstantRec::Treasurer, 25, false},
    {&ConstantRec::TreasPhone, 14, true},
    {&ConstantRec::OptOfficerTitle, 20, false},
    {&ConstantRec::OptOfficer, 20, false},
    {&ConstantRec::OptOfficerPhone, 14, false},
}};

// Brings any nonzero flag, -1 for instance, down to the 1 a ticked box uses.
int16_t checkValue(int16_t field)
{
    return field != 0 ? 1 : 0;
}

} // namespace

int OfficerBoxWidth(int index)
{
    // at() throws std::out_of_range for an index outside 0 to 13; a negative one turns into a huge
    // size_t and throws as well.
    return kOfficerFields.at(static_cast<size_t>(index)).width;
}

OfficersValues OfficersFromRecord(const ConstantRec& rec)
{
    OfficersValues v;
    for (size_t i = 0; i < kOfficerFields.size(); ++i) {
        const OfficerField& f = kOfficerFields[i];
        const QString& stored = rec.*(f.field);
        v.Text1[i] = f.trimmedPhone ? stored.trimmed() : stored;
    }
    v.AutoProperCase = checkValue(rec.AutoProperCase);
    v.TreasurerMode = checkValue(rec.TreasurerMode);
    v.TrackFinances = checkValue(rec.TrackFinances);
    return v;
}

void OfficersIntoRecord(const OfficersValues& values, ConstantRec& rec)
{
    for (size_t i = 0; i < kOfficerFields.size(); ++i) {
        const OfficerField& f = kOfficerFields[i];
        const QString& text = values.Text1[i];
        // Trimming comes before the cut, so leading blanks cannot push the last digits of a phone
        // past its 14 characters. The views point into values, which outlives the call.
        rec.*(f.field) = FixedWidth(f.trimmedPhone ? QStringView(text).trimmed() : QStringView(text), f.width);
    }
    rec.AutoProperCase = values.AutoProperCase;
    rec.TreasurerMode = values.TreasurerMode;
    rec.TrackFinances = values.TrackFinances;
}

TeamCounts TeamCountsFromWeek()
{
    return {QString::number(NumTeams), QString::number(LineupSize), QString::number(BowlersPerTeam)};
}

void TeamCountsIntoWeek(const TeamCounts& counts)
{
    StoreInteger(counts[0], NumTeams);
    StoreInteger(counts[1], LineupSize);
    StoreInteger(counts[2], BowlersPerTeam);
}

bool TeamCountsDiffer(const TeamCounts& counts)
{
    const std::array<int16_t, 3> week = {NumTeams, LineupSize, BowlersPerTeam};
    for (size_t i = 0; i < counts.size(); ++i) {
        double value = 0;
        // Compares the unrounded number: with 3 in the week "3.4" counts as a difference, although
        // storing it would give 3 again.
        if (!BoxTextNumber(counts[i], value) || value != week[i])
            return true;
    }
    return false;
}

BoxCheck CheckNumTeams(const QString& text)
{
    BoxCheck check{{}, text};
    const double value = ReadNumericBox(check.text);
    // The parity test needs a whole number, so 7.4 is judged as 7 and refused as odd. The range
    // test below uses the unrounded value: 58.4 rounds to an even 58 but is still above 58.
    const double whole = plat::RoundHalfEven(value);
    // Testing against 0 also catches negative odd numbers, where fmod gives -1. Parity goes first,
    // so 59 gets the blind-team message and 60 the range message.
    if (std::fmod(whole, 2.0) != 0)
        check.reject(QStringLiteral("You must be an even number, from 2 to 58") + kCrLf
                         + QStringLiteral("Select blind team from the Blinds menu") + kCrLf
                         + QStringLiteral("if have an odd number of teams"),
                     QStringLiteral("6"));
    else if (value < 2 || value > 58)
        check.reject(QStringLiteral("You must enter a number between 2 and 58"), QStringLiteral("6"));
    return check;
}

BoxCheck CheckBowlersBowling(const QString& text, const QString& rosterText, int16_t weekNo, int16_t storedLineup)
{
    BoxCheck check{{}, text};
    const double value = ReadNumericBox(check.text);
    if (value < 1 || value > 9)
        check.reject(QStringLiteral("You must enter a number between 1 and 9"), QStringLiteral("3"));
    // Also on the text a first refusal put back: "3" can be more than a small roster.
    if (weekNo > 0 && plat::Val(rosterText) < plat::Val(check.text))
        check.reject(QStringLiteral("You must enter a number between 1 and maximum bowlers") + kCrLf
                         + QStringLiteral("To change the number of bowlers on a team, you must") + kCrLf
                         + QStringLiteral("Go to Edit, Add Remove Teams and Bowlers and Increment") + kCrLf
                         + QStringLiteral("number of bowlers bowling and then return to this screen") + kCrLf,
                     QString::number(storedLineup));
    return check;
}

BoxCheck CheckRosterSize(const QString& text)
{
    BoxCheck check{{}, text};
    const double value = ReadNumericBox(check.text);
    // Looks at this box alone; the comparison with the bowlers bowling is made in
    // CheckBowlersBowling.
    if (value < 1 || value > 15)
        check.reject(QStringLiteral("You must enter a number between 1 and 15"), QStringLiteral("3"));
    return check;
}
