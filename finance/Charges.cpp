/*
 * Works out what each bowler of a league owes and has paid. An edit is read from the text of a
 * box, computed in Currency, stored as a Single in the week row, and the dependent figures are
 * written back as texts. The row in hand is chosen by the globals TeamIdx and BowlerIdx, and its
 * master record passes through RecNo, BowlerRecBuf and BowlerName, so moving any of these changes
 * what later calls act on. GetSubBowler has to run before a payoff or a number of charges is
 * figured, because both use the WeeksExempt it leaves in the model. After an edit the order is
 * plus or minus, payoff, then FormatTheBoxes, whose last step adds up the page from its texts.
 */
#include "finance/Charges.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/FileMessages.h"
#include "core/UiServices.h"
#include "platform/Files.h"
#include "platform/Win1252.h"
#include "platform/OldRuntime.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>

using plat::Currency;

namespace {

constexpr size_t kPaidToday = 35;
constexpr size_t kPlusOrMinus = 36;
constexpr size_t kPaidToDate = 37;
constexpr size_t kPaidBefore = 38;

// Doubles as the value stored when a card is cleared and the value recognised as "no date", so
// both uses must keep the same text.
const QString kNoDate = QStringLiteral("00/00/0000");

// Rows and league constants hold Singles; converting them first lets tests such as entry != today
// in PaidTodayLeft compare two Currency values.
Currency money(float value)
{
    return Currency::fromSingle(value);
}

QString amount(Currency value)
{
    return plat::Format(value, u"###.00");
}

QString largeAmount(Currency value)
{
    return plat::Format(value, u"####.00");
}

// BowlerWeek is indexed by slot first and team second, the reverse of the parameters here. Both
// count from 1, so index 0 gives null just as a number past the bound does.
WeekRow* rowOf(int team, int slot)
{
    if (team < 1 || team > kMaxTeams || slot < 1 || slot > kMaxPositions)
        return nullptr;
    return &BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)];
}

// Looked up afresh on each call: a pointer taken before TeamIdx or BowlerIdx moves still points at
// the earlier row.
WeekRow* currentRow()
{
    return rowOf(TeamIdx, BowlerIdx);
}

// The cap keeps loops that count from 1 inside BowlerWeek, which is why they may dereference rowOf
// without a null test. A count of zero or less makes such a loop run not at all.
int rosterSlots()
{
    return std::min<int>(BowlersPerTeam, kMaxPositions);
}

int teamCount()
{
    return std::min<int>(NumTeams, kMaxTeams);
}

// A count of weeks typed into a box: its leading number to the nearest whole number, halves to
// even; a number too large to be a count of weeks holds at a bound no season reaches.
int64_t wholeWeeks(double weeks)
{
    // The bounds are tested before the cast because converting a double outside the range of
    // int64_t is undefined. The negated comparison also catches a NaN, which ends at the lower
    // bound.
    constexpr double kBound = 1e9;
    const double whole = std::nearbyint(weeks);
    if (!(whole > -kBound))
        return static_cast<int64_t>(-kBound);
    if (!(whole < kBound))
        return static_cast<int64_t>(kBound);
    return static_cast<int64_t>(whole);
}

// The master record of a week row, read into BowlerRecBuf (RecNo 0: no record, an empty name).
void readRecordOf(const WeekRow& row)
{
    // GetBowlerRec reads the record RecNo names, so RecNo is set first. It stays set afterwards,
    // and InitializeAllBowlers tests it to tell an empty slot from a real record.
    RecNo = plat::TruncInteger(row[0]);
    GetBowlerRec();
}

// Changes the buffer only; the caller has to follow with PutBowlerRec. The weeks exempt are
// cleared in either case, the flag protects just the card's status and date.
void clearSanction(bool retainSanction)
{
    BowlerRecBuf.WeeksExempt = 0;
    if (!retainSanction) {
        BowlerRecBuf.FeesPaidWhere = 0;
        BowlerRecBuf.CardPaidDate = kNoDate;
    }
}

} // namespace

bool IsRealBowler()
{
    if (BowlerName.trimmed().isEmpty())
        return false;
    // Upper-casing serves this test alone: "Blind 2" is turned away here, while "Vacant" in mixed
    // case passes the next test and counts as real.
    if (BowlerName.toUpper().contains(QLatin1String("BLIND")))
        return false;
    return !BowlerName.contains(QLatin1String("VACANT"));
}

int64_t SponsorFeePerTeam()
{
    // NumTeams is the divisor below.
    if (NumTeams <= 0)
        return 0;
    // The rounding comes before the division and can decide the result: 503.50 becomes 504, and
    // over 12 teams that gives 42, where 503 would give 41.
    return money(LeagueConst.SponsorTotal).roundWhole() / NumTeams;
}

ChargesModel::ChargesModel()
{
    // Totals adds up all the rows of the page, so rows that a short team never fills need a zero
    // figure from the start.
    for (int r = 0; r <= kChargeRows; ++r) {
        Text3[static_cast<size_t>(r)] = Text2[static_cast<size_t>(r)] = QStringLiteral(".00");
        Label2[static_cast<size_t>(r)] = Label5[static_cast<size_t>(r)] = QStringLiteral(".00");
        Text5[static_cast<size_t>(r)] = Label10[static_cast<size_t>(r)] = QStringLiteral("0");
    }
    Label1.fill(QStringLiteral(".00"));
}

Currency ChargesModel::Fee() const
{
    // Taken from the box on each call, so a fee typed but not yet saved already counts.
    // SaveInitText stores the same figure in LeagueConst.WeeklyFee, which PlusOrMinusTodate and
    // the division in ChargesOwed use.
    return Currency::fromText(Text1[0]);
}

double ChargesModel::SeasonWeeks() const
{
    return plat::Val(Text1[1]);
}

int64_t ChargesModel::SeasonWeeksLeft(int16_t weeksExempt) const
{
    // The exempt weeks come off before the rounding: "32.5" less 1 is 31.5 and gives 32, where
    // rounding first would give 31. The result is negative when more weeks are exempt than the
    // season has.
    return wholeWeeks(SeasonWeeks() - weeksExempt);
}

bool ChargesModel::RowInPage() const
{
    return currentRow() != nullptr;
}

Currency ChargesModel::Payoff() const
{
    const WeekRow* row = currentRow();
    // Relies on the WeeksExempt of the record read last. Without a row nothing counts as paid, and
    // the cost of the remaining season is returned whole.
    return row ? SeasonPayoff(*row, WeeksExempt) : Fee() * SeasonWeeksLeft(WeeksExempt);
}

Currency ChargesModel::SeasonPayoff(const WeekRow& row, int16_t weeksExempt) const
{
    // With a fee of 10.00, 34 weeks, 2 of them exempt and 100.00 paid, this is 320.00 - 100.00 =
    // 220.00. A bowler who has paid ahead of the whole season gets a negative figure. The exempt
    // weeks are a parameter so that the report can ask for a row without touching the model.
    return Fee() * SeasonWeeksLeft(weeksExempt) - money(row[kPaidToDate]);
}

QString ChargesModel::ChargesOwed(const WeekRow& row, int16_t weeksExempt) const
{
    const Currency fee = Fee();
    // While the week number is still below the exempt weeks the product is negative, so nothing
    // comes out as owed and the text stays at zero.
    const Currency owed = weeksExempt <= 0 ? fee * WeekNo : fee * (WeekNo - weeksExempt);
    const Currency weekly = money(LeagueConst.WeeklyFee);
    // The amount owed in whole units, counted in weekly fees.
    const Currency due = (owed - money(row[kPaidToDate])).fix();
    QString shown = plat::Str(0);
    // The first test also keeps the division below from dividing by zero. Example: fee 10.00, week
    // 5, 25.00 paid leaves 25 due, which is 2 whole fees and a remainder of 5, shown as "2+"
    // behind the leading blank.
    if (weekly > Currency() && due >= Currency()) {
        shown = plat::Str(due.count() / weekly.count());
        if (due.count() % weekly.count() != 0)
            shown += u'+';
    }
    return shown;
}

// ---- Master records ----

void ChargesModel::GetSubBowler()
{
    const WeekRow* row = currentRow();
    RecNo = row ? plat::TruncInteger((*row)[0]) : int16_t(0);
    GetBowlerRec();
    // Copied into the model because the next read of any record overwrites BowlerRecBuf.
    WeeksExempt = BowlerRecBuf.WeeksExempt;
    CardPaidDate = BowlerRecBuf.CardPaidDate;
    FeesPaidWhere = BowlerRecBuf.FeesPaidWhere;
}

void ChargesModel::GetJustSub()
{
    // Fills the same three members as GetSubBowler, so a payoff worked out after this call would
    // use the sub's exempt weeks until GetSubBowler runs again.
    RecNo = SubIdx >= 1 && SubIdx <= kMaxSubs ? plat::TruncInteger(SubWeek[static_cast<size_t>(SubIdx)][0]) : int16_t(0);
    GetBowlerRec();
    WeeksExempt = BowlerRecBuf.WeeksExempt;
    CardPaidDate = BowlerRecBuf.CardPaidDate;
    FeesPaidWhere = BowlerRecBuf.FeesPaidWhere;
}

// ---- Settings ----

void ChargesModel::LoadInitText()
{
    const Currency fee = money(LeagueConst.WeeklyFee);
    Text1[0] = amount(fee);
    Text1[1] = QString::number(LeagueConst.WeeksToBowl);
    Text1[2] = amount(money(LeagueConst.SanctionFeeMale));
    Text1[3] = amount(money(LeagueConst.SanctionFeeFemale));
    Text1[4] = amount(money(LeagueConst.AssocFeeMale));
    Text1[5] = largeAmount(money(LeagueConst.SponsorTotal));
    Text1[6] = amount(money(LeagueConst.AssocFeeFemale));
    WeekNumberLabel = QString::number(WeekNo);
    // In week 6 with a fee of 10.00 this shows 60.00; exempt weeks play no part, since the label
    // speaks for the league and not for one bowler.
    ShouldHavePaidLabel = amount(fee * WeekNo);
    SeasonCostLabel = largeAmount(fee * LeagueConst.WeeksToBowl);
}

void ChargesModel::SettingsBoxLeft()
{
    // The weeks box shows the whole number that is stored; a number no week count can hold
    // leaves the stored season length.
    const double typed = std::nearbyint(SeasonWeeks());
    // The range is tested before the cast, so "70000" falls back to the stored length instead of
    // being converted to a number that int16_t cannot hold.
    const int16_t weeks = typed >= std::numeric_limits<int16_t>::min() && typed <= std::numeric_limits<int16_t>::max()
                              ? static_cast<int16_t>(typed)
                              : LeagueConst.WeeksToBowl;
    Text1[1] = QString::number(weeks);
    // The money boxes that share one pattern; box 1 is a count of weeks and box 5 has a wider
    // pattern of its own.
    for (size_t i : {size_t(0), size_t(2), size_t(3), size_t(4), size_t(6)})
        Text1[i] = amount(Currency::fromText(Text1[i]));
    Text1[5] = largeAmount(Currency::fromText(Text1[5]));
    const Currency fee = Fee();
    WeekNumberLabel = QString::number(WeekNo);
    ShouldHavePaidLabel = amount(fee * WeekNo);
    SeasonCostLabel = largeAmount(fee * weeks);
    // Comes last because it reads the boxes back: what is stored is then exactly what the boxes
    // show.
    SaveInitText();
}

void ChargesModel::SaveInitText()
{
    const Currency fee = Fee();
    LeagueConst.WeeklyFee = fee.toSingle();
    const double typed = std::nearbyint(SeasonWeeks());
    if (typed >= std::numeric_limits<int16_t>::min() && typed <= std::numeric_limits<int16_t>::max())
        LeagueConst.WeeksToBowl = static_cast<int16_t>(typed);
    LeagueConst.SanctionFeeMale = Currency::fromText(Text1[2]).toSingle();
    LeagueConst.SanctionFeeFemale = Currency::fromText(Text1[3]).toSingle();
    LeagueConst.AssocFeeMale = Currency::fromText(Text1[4]).toSingle();
    LeagueConst.SponsorTotal = Currency::fromText(Text1[5]).toSingle();
    LeagueConst.AssocFeeFemale = Currency::fromText(Text1[6]).toSingle();
    // Once today's payments have been filled in the flag is no longer 0, and a later change of the
    // fee must not overwrite what the bowlers have paid.
    if (ChargesInitialized != 0)
        return;
    const MasterRecordsInMemory records;
    const float today = fee.toSingle();
    const float toDate = (fee * WeekNo).toSingle();
    for (int t = 1; t <= teamCount(); ++t)
        for (int r = 1; r <= rosterSlots(); ++r) {
            WeekRow& row = *rowOf(t, r);
            readRecordOf(row);
            if (!IsRealBowler())
                continue;
            row[kPaidToday] = today;
            row[kPlusOrMinus] = 0;
            row[kPaidToDate] = toDate;
        }
}

// ---- Today's payments and the figures of a row ----

void ChargesModel::PaidToday()
{
    // The loop moves TeamIdx and BowlerIdx because the methods it calls work on the current row;
    // the team is put back at the end.
    const int16_t team = TeamIdx;
    const Currency fee = Fee();
    const MasterRecordsInMemory records;
    for (int t = 1; t <= teamCount(); ++t)
        for (int r = 1; r <= rosterSlots(); ++r) {
            TeamIdx = static_cast<int16_t>(t);
            BowlerIdx = static_cast<int16_t>(r);
            GetSubBowler();
            if (!IsRealBowler())
                continue;
            WeekRow& row = *currentRow();
            if (WeekNo > 0) {
                // [37] still holds what was paid before today.
                const bool owesForSeason = fee * SeasonWeeksLeft(WeeksExempt) > money(row[kPaidToDate]);
                // The test is strict, so a season paid in full asks for nothing more. Example for
                // week 6, fee 10.00, 34 weeks and 50.00 in both [37] and [38], with the flag at 0:
                // 340.00 is above 50.00, [35] becomes 10.00, CalculateChanges then makes [37]
                // 60.00, [36] 0 and the payoff 280.00.
                row[kPaidToday] = owesForSeason ? fee.toSingle() : 0.0f;
                CalculateChanges();
            } else {
                row[kPlusOrMinus] = 0;
                row[kPaidToDate] = 0;
                // The page texts are indexed by slot alone, so each team in this loop overwrites
                // those of the team before it.
                Label2[static_cast<size_t>(r)] = Label5[static_cast<size_t>(r)] = QStringLiteral(".00");
                Label10[static_cast<size_t>(r)] = QStringLiteral("0");
            }
        }
    // Set only after the loop: PaidToDate adds today's payment to [37] while the flag is still 0,
    // and setting it earlier would leave that payment out.
    ChargesInitialized = -1;
    BowlerIdx = 1;
    TeamIdx = team;
}

void ChargesModel::PaidToDate()
{
    WeekRow* row = currentRow();
    if (!row)
        return;
    // The sum is rebuilt from [38] and not added to [37], so a second call gives the same figure.
    // IsRealBowler looks at the name read last, hence the row's record must have been read before.
    if (ChargesInitialized == 0 && IsRealBowler())
        (*row)[kPaidToDate] = (money((*row)[kPaidToday]) + money((*row)[kPaidBefore])).toSingle();
    Text2[static_cast<size_t>(BowlerIdx)] = amount(money((*row)[kPaidToDate]));
}

void ChargesModel::PlusOrMinusTodate()
{
    // Reads the record again, which also refreshes WeeksExempt for the payoff and charges that
    // callers work out next.
    GetSubBowler();
    WeekRow* row = currentRow();
    if (!row)
        return;
    const Currency fee = money(LeagueConst.WeeklyFee);
    const Currency paid = money((*row)[kPaidToDate]);
    Currency plusOrMinus;
    // Example for week 6 with a fee of 10.00, 2 exempt weeks and 35.00 paid: 35.00 - 40.00 =
    // -5.00, the bowler is behind. With no exempt weeks it would be -25.00.
    if (WeeksExempt <= 0)
        plusOrMinus = paid - fee * WeekNo;
    else if (WeekNo < WeeksExempt)
        plusOrMinus = paid; // nothing was owed yet
    else
        plusOrMinus = paid - fee * (WeekNo - WeeksExempt);
    (*row)[kPlusOrMinus] = plusOrMinus.toSingle();
    Label2[static_cast<size_t>(BowlerIdx)] = amount(plusOrMinus);
}

void ChargesModel::LeftToPayEntireSeason()
{
    // BowlerIdx is used as an index into Label5, so the range is checked first.
    if (RowInPage())
        Label5[static_cast<size_t>(BowlerIdx)] = amount(Payoff());
}

void ChargesModel::CalculateCharges()
{
    const WeekRow* row = currentRow();
    // With charges hidden Label10 keeps the text it had.
    if (LeagueConst.HideCharges == 1 || !row)
        return;
    Label10[static_cast<size_t>(BowlerIdx)] = ChargesOwed(*row, WeeksExempt);
}

void ChargesModel::CalculateChanges()
{
    // The order matters: the record supplies the name and exempt weeks, PaidToDate settles [37],
    // and only then can the plus or minus and the payoff be taken from it.
    GetSubBowler();
    PaidToDate();
    PlusOrMinusTodate();
    LeftToPayEntireSeason();
    if (WeeksExempt == 0)
        FormatTheBoxes();
}

void ChargesModel::FormatTheBoxes()
{
    const WeekRow* row = currentRow();
    if (!row)
        return;
    CalculateCharges();
    const size_t r = static_cast<size_t>(BowlerIdx);
    const Currency plusOrMinus = money((*row)[kPlusOrMinus]);
    Text3[r] = amount(money((*row)[kPaidToday]));
    Label2[r] = amount(plusOrMinus);
    Text2[r] = amount(money((*row)[kPaidToDate]));
    // With exempt weeks Label5 stays as LeftToPayEntireSeason left it, so that method has to run
    // before this one.
    if (WeeksExempt == 0)
        Label5[r] = amount(Payoff());
    Label2Red[r] = plusOrMinus < Currency();
    // Last, because it reads the texts set just above.
    Totals();
}

void ChargesModel::Totals()
{
    // The page's figures as shown, so the totals add up to the column above them.
    Currency today, toDate, plusOrMinus, payoff;
    // Example: three rows holding 3.334 each show 3.33, and the total reads 9.99.
    for (size_t r = 1; r <= kChargeRows; ++r) {
        today += Currency::fromText(Text3[r]);
        toDate += Currency::fromText(Text2[r]);
        plusOrMinus += Currency::fromText(Label2[r]);
        payoff += Currency::fromText(Label5[r]);
    }
    Label1[0] = largeAmount(today);
    Label1[1] = largeAmount(toDate);
    Label1[2] = largeAmount(plusOrMinus);
    Label1[3] = largeAmount(payoff);
}

// ---- Edits on a row ----

ChargesModel::Edit ChargesModel::PaidTodayLeft(int r)
{
    BowlerIdx = static_cast<int16_t>(r);
    WeekRow* row = currentRow();
    if (!row)
        return Edit::Taken;
    const Currency entry = Currency::fromText(Text3[static_cast<size_t>(r)]);
    // A zero entry is let through in week 0; only a payment above zero is refused, and then box
    // and row both go back to nothing.
    if (WeekNo == 0 && entry > Currency()) {
        Text3[static_cast<size_t>(r)] = QStringLiteral(".00");
        (*row)[kPaidToday] = 0;
        return Edit::Refused;
    }
    // Taken before [35] is overwritten, since only the difference moves the paid to date: 10.00
    // changed to 15.00 turns 60.00 into 60.00 - (10.00 - 15.00) = 65.00. Leaving the box unchanged
    // moves nothing.
    const Currency today = money((*row)[kPaidToday]);
    if (entry != today)
        (*row)[kPaidToDate] = (money((*row)[kPaidToDate]) - (today - entry)).toSingle();
    (*row)[kPaidToday] = entry.toSingle();
    PlusOrMinusTodate();
    LeftToPayEntireSeason();
    FormatTheBoxes();
    return Edit::Taken;
}

ChargesModel::Edit ChargesModel::PaidToDateLeft(int r)
{
    BowlerIdx = static_cast<int16_t>(r);
    WeekRow* row = currentRow();
    if (!row)
        return Edit::Taken;
    Currency entry = Currency::fromText(Text2[static_cast<size_t>(r)]);
    const Currency today = money((*row)[kPaidToday]);
    // Paid to date includes today's payment and cannot be below it: an entry of 5.00 with 10.00
    // paid today is stored as 10.00, and FormatTheBoxes shows the raised figure.
    if (entry < today)
        entry = today;
    (*row)[kPaidToDate] = entry.toSingle();
    PlusOrMinusTodate();
    LeftToPayEntireSeason();
    FormatTheBoxes();
    return Edit::Taken;
}

ChargesModel::Edit ChargesModel::WeeksExemptLeft(int r)
{
    BowlerIdx = static_cast<int16_t>(r);
    if (!RowInPage())
        return Edit::Taken;
    QString& box = Text5[static_cast<size_t>(r)];
    // The leading number, as every box reads; whole weeks of a season only.
    const double weeks = std::nearbyint(plat::Val(box));
    // Written as a negation so that a NaN is refused too. A half goes to the even number: "2.5" is
    // taken as 2.
    if (!(weeks >= 0 && weeks <= 99)) {
        GetSubBowler();
        box = QString::number(WeeksExempt);
        return Edit::Refused;
    }
    const auto value = static_cast<int16_t>(weeks);
    box = QString::number(value);
    // The record has to be written before any figure is worked out, because PlusOrMinusTodate
    // reads the exempt weeks back from it. When the write fails, the record is read again so that
    // the box shows what is really stored.
    if (!SaveOffSet(value)) {
        GetSubBowler();
        box = QString::number(WeeksExempt);
        return Edit::NotWritten;
    }
    PlusOrMinusTodate();
    LeftToPayEntireSeason();
    FormatTheBoxes();
    return Edit::Taken;
}

bool ChargesModel::SaveOffSet(int16_t weeksExempt)
{
    const WeekRow* row = currentRow();
    if (!row)
        return false;
    // The whole record is read first, since the write sends the whole buffer and the other fields
    // must keep their values.
    readRecordOf(*row);
    BowlerRecBuf.WeeksExempt = weeksExempt;
    return PutBowlerRec();
}

void ChargesModel::SavePaidToDay()
{
    // Must run before TeamIdx moves to another team: the texts carry no team number and would land
    // in the rows of the new one.
    const int16_t slot = BowlerIdx;
    for (int r = 1; r <= rosterSlots(); ++r) {
        BowlerIdx = static_cast<int16_t>(r);
        WeekRow* row = currentRow();
        if (!row)
            continue;
        GetSubBowler();
        if (!IsRealBowler())
            continue;
        const size_t i = static_cast<size_t>(r);
        (*row)[kPaidToday] = Currency::fromText(Text3[i]).toSingle();
        (*row)[kPlusOrMinus] = Currency::fromText(Label2[i]).toSingle();
        (*row)[kPaidToDate] = Currency::fromText(Text2[i]).toSingle();
    }
    BowlerIdx = slot;
}

// ---- Initialising every bowler ----

bool ChargesModel::InitializeAllBowlers(bool retainSanction)
{
    // The week changes only together with the master records: a failed write leaves both.
    const auto bowlersBefore = std::make_unique<std::remove_reference_t<decltype(BowlerWeek)>>(BowlerWeek);
    // Both arrays are copied whole onto the heap, so that undoing a failed run is a plain
    // assignment.
    const auto subsBefore = std::make_unique<std::remove_reference_t<decltype(SubWeek)>>(SubWeek);
    const float chargesBefore = ChargesInitialized;
    const int16_t teamBefore = TeamIdx;

    MasterRecordsInMemory records;
    bool written = true;
    const Currency fee = Fee();
    // With the flag at 0, the PaidToday call at the end rebuilds [37] as [35] plus [38].
    ChargesInitialized = 0;
    for (int t = 1; t <= teamCount() && written; ++t)
        for (int r = 1; r <= rosterSlots() && written; ++r) {
            WeekRow& row = *rowOf(t, r);
            readRecordOf(row);
            if (WeekNo <= 0) {
                row[kPaidBefore] = 0;
                row[kPaidToDate] = fee.toSingle();
            } else if (IsRealBowler()) {
                // In week 6 with a fee of 10.00, [38] becomes 50.00; PaidToday later adds today's
                // 10.00 and arrives at 60.00, the full amount due. The exempt weeks are read here
                // before clearSanction sets them to 0.
                row[kPaidBefore] = (fee * (WeekNo - 1)).toSingle();
                row[kPaidToDate] = (fee * (WeekNo - BowlerRecBuf.WeeksExempt)).toSingle();
            }
            row[kPaidToday] = LeagueConst.WeeklyFee;
            row[kPlusOrMinus] = 0;
            // An empty slot has no master record to reset.
            if (RecNo >= 1) {
                clearSanction(retainSanction);
                written = PutBowlerRec();
            }
        }
    for (int s = 1; s <= std::min<int>(NumSubs, kMaxSubs) && written; ++s) {
        WeekRow& row = SubWeek[static_cast<size_t>(s)];
        row[kPaidToday] = row[kPlusOrMinus] = row[kPaidToDate] = row[kPaidBefore] = 0;
        readRecordOf(row);
        if (RecNo >= 1) {
            clearSanction(retainSanction);
            written = PutBowlerRec();
        }
    }
    // The records are committed only when each PutBowlerRec succeeded. The commit can fail as
    // well, which is why the result is tested once more below.
    if (written)
        written = records.commit();
    else
        records.drop();
    if (!written) {
        BowlerWeek = *bowlersBefore;
        SubWeek = *subsBefore;
        ChargesInitialized = chargesBefore;
        TeamIdx = teamBefore;
        return false;
    }
    // PaidToday puts back the team it finds, so setting it first leaves team 1 current at the end.
    TeamIdx = 1;
    PaidToday();
    return true;
}

// ---- The 50/50 or special fund ----

void ChargesModel::Load50_50()
{
    Text4[0] = amount(money(FiftyFiftyToday));
    Text4[1] = amount(money(FiftyFiftyToDate));
    // An amount already collected today answers the question, so it counts as asked.
    if (FiftyFiftyToday > 0)
        SpecialFundAsked = true;
}

void ChargesModel::Format50_50()
{
    for (QString& box : Text4) {
        if (box.isEmpty())
            box = QStringLiteral("0");
        box = amount(Currency::fromText(box));
    }
}

void ChargesModel::Save50_50()
{
    // Taken before the next lines overwrite it; the comparison decides whether the data counts as
    // changed and the notice appears.
    const Currency before = money(FiftyFiftyToday);
    const Currency today = Currency::fromText(Text4[0]);
    FiftyFiftyToday = today.toSingle();
    FiftyFiftyToDate = Currency::fromText(Text4[1]).toSingle();
    if (today != before) {
        DataChanged = -1;
        ShowFileSaved();
    }
}

void ChargesModel::FundTodayLeft()
{
    // While an amount is held for today, the to-date figure already contains it and moves only by
    // the difference: 20.00 changed to 25.00 turns 120.00 into 125.00. With nothing held, today's
    // amount is added in full to the to-date box.
    const Currency held = money(FiftyFiftyToday);
    const Currency today = Currency::fromText(Text4[0]);
    const Currency toDate =
        held > Currency() ? money(FiftyFiftyToDate) - (held - today) : Currency::fromText(Text4[1]) + today;
    Text4[1] = amount(toDate);
    Format50_50();
    Save50_50();
}

void ChargesModel::FundToDateLeft()
{
    // Formatting goes first because Save50_50 stores what the boxes show.
    Format50_50();
    Save50_50();
}

bool ChargesModel::CheckSpecialFund()
{
    // The answer does not depend on SpecialFundAsked, so a caller that wants to ask only once has
    // to look at that flag itself.
    const bool ask = LeagueConst.AskSpecialFund == 1 && FiftyFiftyToday == 0;
    SpecialFundAsked = true;
    return ask;
}

void ChargesModel::SpecialFundAnswered(const QString& answer)
{
    Text4[0] = amount(Currency::fromText(answer));
    // The answer replaces today's amount and is not added to it; the to-date figure follows by the
    // same rule as a typed entry.
    FundTodayLeft();
}

// ---- Sanction fees ----

SanctionBox SanctionBoxOf(int16_t code)
{
    // Stored codes and box numbers differ: "L" is code 3 but box 4, "N" is code 0 but box 3, so a
    // cast between them would mix the two up.
    switch (code) {
    case 1: return SanctionBox::T;
    case 2: return SanctionBox::O;
    case 3: return SanctionBox::L;
    default: return SanctionBox::N;
    }
}

int16_t SanctionCodeOf(SanctionBox box)
{
    switch (box) {
    case SanctionBox::T: return 1;
    case SanctionBox::O: return 2;
    case SanctionBox::L: return 3;
    case SanctionBox::N: break;
    }
    return 0;
}

bool CardDateIsNone(const QString& date)
{
    // Example: "9/12/2001" gives "9/", which reads as 9 and is a date, while "00-12-2001" gives 0
    // and is none.
    const QString text = date.trimmed();
    if (text.isEmpty() || text == kNoDate)
        return true;
    // The month leads the date; a date without one is no date.
    return plat::Val(text.left(2)) == 0;
}

QString CardDateShown(const QString& stored)
{
    if (stored.contains(u'-') || stored.contains(u'/'))
        return stored.trimmed();
    return kNoDate;
}

// ---- The payment sheets' comment ----

namespace {

const QString kCommentFile = QStringLiteral("Comment3.Txt");

} // namespace

bool LoadCommentFile(QString& text)
{
    // A missing file is normal and passes without a message; a file that exists but cannot be
    // opened is reported.
    if (!plat::fileExists(QDir::currentPath(), kCommentFile))
        return false;
    QFile file(plat::findFile(QDir::currentPath(), kCommentFile));
    if (!file.open(QIODevice::ReadOnly)) {
        ShowNotRead(file.fileName(), file.errorString());
        return false;
    }
    QString all = plat::fromWin1252(file.readAll());
    // Pairs go before single carriage returns, otherwise each CR LF would turn into two line ends
    // and double the lines.
    all.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    all.replace(u'\r', u'\n');
    QStringList lines = all.split(u'\n');
    // The line end after the last line closes it and starts no line of its own.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    text = lines.join(QLatin1String("\r\n"));
    return true;
}

bool SaveCommentFile(const QString& text)
{
    const QString path = plat::findFile(QDir::currentPath(), kCommentFile);
    QString error;
    // Adds the line end that LoadCommentFile takes off again. A comment that itself ends in a
    // blank line keeps it, since loading drops only one.
    if (!plat::replaceFile(path, plat::toWin1252(text + QLatin1String("\r\n")), &error)) {
        ShowNotSaved(path, error);
        return false;
    }
    return true;
}
