/*
 * Writes the weekly charges report from top to bottom through one report writer. Each printed
 * bowler or sub has its master record read into BowlerRecBuf, and the status text and the sanction
 * counters are both taken from that buffer before the next read. Bowler lines add up to team sums
 * and those to league sums, while the counters gather across teams and subs. The sanction tables
 * print from these counters, so they have to come after both. Week rows and records are only read
 * here, but RecNo and the record buffers are left changed.
 */
#include "finance/ChargesReport.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "finance/Charges.h"
#include "platform/Currency.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "reports/ReportBuffer.h"
#include "reports/StandingSheet.h"

#include <algorithm>
#include <array>

using plat::Currency;

namespace {

constexpr size_t kRecNo = 0;
constexpr size_t kSexCode = 31;
constexpr size_t kSubInactive = 34;
constexpr size_t kPaidToday = 35;
constexpr size_t kPlusOrMinus = 36;
constexpr size_t kPaidToDate = 37;

// Where a card was paid (BowlerRec.FeesPaidWhere).
constexpr int kNotPaid = 0;
constexpr int kThisLeague = 1;
constexpr int kOtherLeague = 2;
constexpr int kLocalAssoc = 3;

// The sanction counters of one sex.
struct SanctionCounts {
    long long leagueToday = 0;
    Currency leagueTodayAmount;
    long long leagueToDate = 0;
    Currency leagueToDateAmount;
    // Only counts are kept for association cards; their amounts are worked out when printed, as
    // count times the association fee.
    long long assocToday = 0;
    long long assocToDate = 0;
    long long otherLeague = 0;
    long long notPaid = 0;
};

// The same four figures serve one bowler's line, a team and the league. The line in team() is
// filled by position, so the order of the members must not change without it.
struct Totals {
    Currency today;
    Currency toDate;
    Currency plusOrMinus;
    Currency payoff;

    Totals& operator+=(const Totals& b)
    {
        today += b.today;
        toDate += b.toDate;
        plusOrMinus += b.plusOrMinus;
        payoff += b.payoff;
        return *this;
    }
};

Currency money(float value)
{
    return Currency::fromSingle(value);
}

bool isMale(const WeekRow& row)
{
    // An odd code is a man. The test is for not 0 because the remainder of a negative odd number
    // is -1 in C++.
    return plat::TruncInteger(row[kSexCode]) % 2 != 0;
}

// The text right-aligned to end at column `end`, in a field of `width`; a longer text keeps every
// character and takes the columns to its left.
void rightEndingAt(plat::ReportLineWriter& out, int end, int width, const QString& text)
{
    // With end 51 and width 8 the field starts at column 44; a text of 10 characters starts at 42
    // instead and still ends at 51.
    const int length = static_cast<int>(text.size());
    out.tab(end - std::max(width, length) + 1).text(length >= width ? text : text.rightJustified(width));
}

// Plus or minus: "+" before the trimmed figure when above 0.
QString signedFigure(Currency value, const char16_t* mask)
{
    // Trimmed so that the plus sign touches the figure. A negative value brings its own minus, and
    // zero gets no sign.
    const QString figure = plat::Format(value, mask);
    return value > Currency() ? QStringLiteral("+") + figure.trimmed() : figure;
}

class ChargesReport {
public:
    explicit ChargesReport(const ChargesModel& model) : model_(model), out_(ScreenTxt()) {}

    void write();

private:
    void headings();
    void team(int team);
    void leagueTotals();
    void subs();
    void fiftyFifty();
    void sanctionTable();
    void countsRow(const SanctionCounts& c, float assocFee);
    void localAssociation();
    void cardsTurnedIn();

    // Counts a written row's sanction (the master record read last) by the row's sex.
    void count(const WeekRow& row);
    // The sanction status at the columns of its side (the bowlers' and right-hand subs' columns,
    // or the left-hand subs').
    void status(bool left);

    const ChargesModel& model_;
    plat::ReportLineWriter& out_;
    bool hideCharges_ = LeagueConst.HideCharges == 1;
    std::array<SanctionCounts, 2> counts_{}; // [0] men, [1] women
    Totals league_;
    Currency sponsors_;
};

void ChargesReport::write()
{
    headings();
    // A negative count becomes 0 and prints no team; the upper bound keeps the index inside the
    // week tables.
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    for (int t = 1; t <= teams; ++t)
        team(t);
    // The league sums are complete once the last team is written, but the subs still add to the
    // sanction counters, so subs() has to come before the tables.
    leagueTotals();
    subs();
    fiftyFifty();
    sanctionTable();
    localAssociation();
    cardsTurnedIn();
    out_.endLine().text(u"Total Sponsor Fees Paid to date ").text(plat::Format(sponsors_, u"$###.00"));
}

void ChargesReport::headings()
{
    if (!hideCharges_)
        out_.tab(32).text(u"Bowler's Charges");
    // Before the first week the sheet is headed as week 1.
    out_.tab(65).text(u"Week Number ").number(WeekNo == 0 ? 1 : WeekNo).endLine();
    out_.endLine();
    if (!hideCharges_)
        out_.tab(19).text(u"No. of");
    // These column numbers belong with those in team() and status(); a column moved here has to be
    // moved there too.
    out_.tab(28).text(u"Paid").tab(36).text(u"Paid to").tab(46).text(u"+ or -").tab(56).text(u"Season").tab(71)
        .text(u"Sanction").endLine();
    out_.text(u"Name");
    if (!hideCharges_)
        out_.tab(18).text(u"Charges");
    out_.tab(28).text(u"Today").tab(37).text(u"Date").tab(46).text(u"to date").tab(56).text(u"Payoff").tab(71)
        .text(u"Date Paid").endLine();
    out_.text(QString(79, u'=')).endLine();
}

void ChargesReport::count(const WeekRow& row)
{
    SanctionCounts& c = counts_[isMale(row) ? 0 : 1];
    const float fee = isMale(row) ? LeagueConst.SanctionFeeMale : LeagueConst.SanctionFeeFemale;
    switch (BowlerRecBuf.FeesPaidWhere) {
    case kThisLeague:
        // A card counts as paid today when its date has the same text as the date of the week. It
        // is then counted in the to-date figures as well, so those include today's.
        if (QString(BowlerRecBuf.CardPaidDate).trimmed() == WeekDate.trimmed()) {
            ++c.leagueToday;
            c.leagueTodayAmount += money(fee);
        }
        ++c.leagueToDate;
        c.leagueToDateAmount += money(fee);
        break;
    case kOtherLeague: ++c.otherLeague; break;
    case kLocalAssoc:
        if (QString(BowlerRecBuf.CardPaidDate).trimmed() == WeekDate.trimmed())
            ++c.assocToday;
        ++c.assocToDate;
        break;
    case kNotPaid: ++c.notPaid; break;
    // An unknown code enters no counter, just as status() prints nothing for it.
    default: break;
    }
}

void ChargesReport::status(bool left)
{
    // Padded or cut to exactly 10 characters, so that each dated status ends in the same column.
    const QString date = QString(BowlerRecBuf.CardPaidDate).leftJustified(10, u' ', true);
    // Moves the status to the left-hand subs' side: "Paid " goes from column 65 to 22, and its
    // date then ends at 36, short of the right-hand name at 40.
    const int shift = left ? 43 : 0;
    switch (BowlerRecBuf.FeesPaidWhere) {
    case kThisLeague: out_.tab(65 - shift).text(u"Paid ").text(date); break;
    case kOtherLeague: out_.tab(70 - shift).text(u"Paid Other"); break;
    case kLocalAssoc: out_.tab(63 - shift).text(u"Paid L ").text(date); break;
    case kNotPaid: out_.tab(72 - shift).text(u"Not Paid"); break;
    default: break; // a code the program never writes: no status
    }
}

void ChargesReport::team(int team)
{
    // RecNo serves team and bowler records alike, so the team's line is written in full before the
    // loop below points it at bowlers.
    RecNo = plat::TruncInteger(TeamWeek[static_cast<size_t>(team)][kRecNo]);
    GetTeamRec();
    out_.tab(4).text(u"Team # ").text(plat::RightIn(2, team)).text(u" ")
        .text(QString(TeamRecBuf.TeamName).leftJustified(30, u' ', true)).text(u" ");
    if (TeamRecBuf.SponsorPaid == 1) {
        out_.tab(57).text(u"Team's Sponsor Fee Paid");
        // Only teams that have paid add to the sponsor total at the foot of the report.
        sponsors_ += Currency::fromWhole(SponsorFeePerTeam());
    } else {
        out_.tab(58).text(u"Team's Sponsor Fee Due ");
    }

    Totals sums;
    const int slotCount = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    for (int s = 1; s <= slotCount; ++s) {
        const WeekRow& row = BowlerWeek[static_cast<size_t>(s)][static_cast<size_t>(team)];
        RecNo = plat::TruncInteger(row[kRecNo]);
        GetBowlerRec();
        const bool real = IsRealBowler();
        // A slot without a real bowler is still printed when money was paid on it, as "Removed
        // Bowler", so that the team's sums keep that money.
        if (!real && !(row[kPaidToDate] > 0))
            continue;
        const int16_t exempt = BowlerRecBuf.WeeksExempt;
        const Totals line{money(row[kPaidToday]), money(row[kPaidToDate]), money(row[kPlusOrMinus]),
                          model_.SeasonPayoff(row, exempt)};
        out_.tab(1).text(real ? BowlerName : QStringLiteral("Removed Bowler"));
        if (!hideCharges_) {
            // Ten fees or more with a fraction keep every digit and still end at column 24.
            const QString owed = model_.ChargesOwed(row, exempt).trimmed();
            // "3+" fills columns 23 and 24; "12+" has three characters and starts at 22, so it
            // also ends at 24.
            if (owed.size() <= 2)
                out_.tab(23).text(plat::RightIn(2, owed));
            else
                out_.tab(25 - static_cast<int>(owed.size())).text(owed);
        }
        out_.tab(26).text(plat::RightIn(6, plat::Format(line.today, u"###.00")))
            .tab(35).text(plat::RightIn(7, plat::Format(line.toDate, u"###.00")))
            .tab(45).text(plat::RightIn(7, signedFigure(line.plusOrMinus, u"###.00")))
            .tab(55).text(plat::RightIn(7, plat::Format(line.payoff, u"###.00")));
        // Status and count both use the record read at the top of this pass; no other record may
        // be read in between.
        status(false);
        out_.endLine();
        count(row);
        sums += line;
    }
    out_.tab(26).text(u"======").tab(36).text(u"======").tab(46).text(u"======").tab(55).text(u"=======").endLine();
    out_.tab(25).text(plat::RightIn(7, plat::Format(sums.today, u"####.00")))
        .tab(35).text(plat::RightIn(7, plat::Format(sums.toDate, u"####.00")))
        .tab(44).text(plat::RightIn(8, signedFigure(sums.plusOrMinus, u"####.00")))
        .tab(55).text(plat::RightIn(7, plat::Format(sums.payoff, u"####.00")));
    // Added once per team after its lines, so the league figures are the sums of the team lines
    // above them.
    league_ += sums;
}

void ChargesReport::leagueTotals()
{
    out_.endLine();
    out_.text(QString(79, u'=')).endLine();
    out_.text(u"League Totals");
    out_.tab(22).text(plat::RightIn(10, plat::Format(league_.today, u"##,####.00")))
        .tab(32).text(plat::RightIn(10, plat::Format(league_.toDate, u"##,####.00")));
    // The plus or minus ends under the teams' (column 51) whatever its sign, so the payoff keeps
    // its place at 53 on the same line; no figure loses a digit.
    rightEndingAt(out_, 51, 8, signedFigure(league_.plusOrMinus, u"##,###.00"));
    const QString payoff = plat::Format(league_.payoff, u"###,###.00");
    // From nine characters on the text is written as it is: "123,456.00" has ten and runs from
    // column 53 to 62.
    out_.tab(53).text(payoff.size() >= 9 ? payoff : plat::RightIn(9, payoff));
    out_.endLine();
    out_.endLine();
}

void ChargesReport::subs()
{
    const int subs = std::clamp<int>(NumSubs, 0, kMaxSubs);
    // Counts the subs printed, not the slots passed, so skipped subs leave no gap: the parity puts
    // the next one left or right.
    int written = 0;
    for (int s = 1; s <= subs; ++s) {
        const WeekRow& row = SubWeek[static_cast<size_t>(s)];
        // A sub with any value other than 0 here is left out of both the list and the sanction
        // counters.
        if (row[kSubInactive] != 0)
            continue;
        RecNo = plat::TruncInteger(row[kRecNo]);
        GetBowlerRec();
        // Both words are looked for in the upper-cased name here, so unlike IsRealBowler this also
        // drops a "Vacant" in mixed case.
        const QString name = BowlerName.toUpper();
        if (name.trimmed().isEmpty() || name.contains(QLatin1String("BLIND")) || name.contains(QLatin1String("VACANT")))
            continue;
        // The heading waits for the first sub that is printed, so a league without any gets
        // neither heading nor blank line.
        if (written == 0)
            out_.text(u"[ Subs ]========= Sanction Date Paid * ===================== Sanction Date Paid").endLine();
        const bool left = written % 2 == 0;
        out_.tab(left ? 1 : 40).text(BowlerName);
        status(left);
        if (!left)
            out_.endLine();
        count(row);
        ++written;
    }
    if (written > 0) {
        // After an odd number of subs, say three, the last one stands alone on the left and its
        // line is still open.
        if (out_.column() > 1)
            out_.endLine();
        out_.endLine();
    }
}

void ChargesReport::fiftyFifty()
{
    // The line depends on the to-date amount alone; without one, today's is not printed either.
    if (!(FiftyFiftyToDate > 0))
        return;
    out_.text(u"50/50 or Special Fund Collected Today:").tab(40).text(plat::Format(money(FiftyFiftyToday), u"$####.00"))
        .tab(53).text(u"Collected To Date:").tab(71).text(plat::Format(money(FiftyFiftyToDate), u"$####.00")).endLine();
}

void ChargesReport::countsRow(const SanctionCounts& c, float assocFee)
{
    const Currency fee = money(assocFee);
    // Each cell is a bar and a field of fixed width that ends right before the next bar: the first
    // starts at 9 and takes 1 + 4 columns, the next starts at 14. A changed width shifts all the
    // columns after it.
    const auto cell = [&](int column, int width, const QString& text) {
        out_.tab(column).text(u"|").text(plat::RightIn(width, text));
    };
    cell(9, 4, plat::Str(c.leagueToday));
    cell(14, 8, plat::Format(c.leagueTodayAmount, u"#####.00"));
    cell(23, 4, plat::Str(c.leagueToDate));
    cell(28, 8, plat::Format(c.leagueToDateAmount, u"####.00"));
    cell(37, 4, plat::Str(c.assocToday));
    cell(42, 8, plat::Format(fee * c.assocToday, u"####.00"));
    cell(51, 4, plat::Str(c.assocToDate));
    cell(56, 9, plat::Format(fee * c.assocToDate, u"####.00"));
    cell(66, 6, plat::Str(c.otherLeague));
    cell(73, 5, plat::Str(c.notPaid));
    out_.text(u"|").endLine();
}

void ChargesReport::sanctionTable()
{
    const QString equals(79, u'=');
    out_.text(QString(31, u'=')).text(u"[ Sanction Fees ]").text(QString(31, u'=')).endLine();
    out_.text(u"                                   Where Paid").endLine();
    out_.text(u"        |     This League        | Other League Other Assoc. |Paid Other|  Not|").endLine();
    out_.text(u"        |        ['T']           |          ['L']            |     ['O']| Paid|").endLine();
    out_.text(equals).endLine();
    // The heading texts are spaced by hand to meet the bars that countsRow prints, at columns 9,
    // 23, 37, 51, 66, 73 and 79.
    out_.text(u"        |    Today    |    To Date  |    Today    |    To Date   |      |     |").endLine();
    out_.text(u"        | No.| Amount | No.| Amount | No.| Amount | No.| Amount  |  No. |  No.|").endLine();
    out_.text(equals).endLine();
    const SanctionCounts& m = counts_[0];
    const SanctionCounts& f = counts_[1];
    out_.text(u"Male =");
    countsRow(m, LeagueConst.AssocFeeMale);
    out_.text(u"Female=");
    countsRow(f, LeagueConst.AssocFeeFemale);
    out_.text(u"         ==== ======== ==== ======== ==== ======== ==== ========= ====== =====").endLine();
    // Men and women can have different fees, so each count is multiplied before adding: 3 men at
    // 5.00 and 2 women at 4.00 make 23.00.
    const Currency assocToday = money(LeagueConst.AssocFeeMale) * m.assocToday + money(LeagueConst.AssocFeeFemale) * f.assocToday;
    const Currency assocToDate =
        money(LeagueConst.AssocFeeMale) * m.assocToDate + money(LeagueConst.AssocFeeFemale) * f.assocToDate;
    // The tabs have no bars to print, so they are set to end each figure in the same column as the
    // cells above, for example at 13, 22 and 27.
    out_.text(u"Total =")
        .tab(10).text(plat::RightIn(4, plat::Str(m.leagueToday + f.leagueToday)))
        .tab(16).text(plat::RightIn(7, plat::Format(m.leagueTodayAmount + f.leagueTodayAmount, u"####.00")))
        .tab(24).text(plat::RightIn(4, plat::Str(m.leagueToDate + f.leagueToDate)))
        .tab(30).text(plat::RightIn(7, plat::Format(m.leagueToDateAmount + f.leagueToDateAmount, u"####.00")))
        .tab(38).text(plat::RightIn(4, plat::Str(m.assocToday + f.assocToday)))
        .tab(44).text(plat::RightIn(7, plat::Format(assocToday, u"####.00")))
        .tab(52).text(plat::RightIn(4, plat::Format(m.assocToDate + f.assocToDate, u"##0")))
        .tab(59).text(plat::RightIn(7, plat::Format(assocToDate, u"####.00")))
        .tab(67).text(plat::RightIn(6, plat::Str(m.otherLeague + f.otherLeague)))
        .tab(75).text(plat::RightIn(4, plat::Str(m.notPaid + f.notPaid)))
        .endLine();
}

void ChargesReport::localAssociation()
{
    const auto cards = [](const SanctionCounts& c) { return c.leagueToDate + c.assocToDate; };
    // Two fees meet in this amount: cards paid in this league carry the sanction fee summed up by
    // count(), those marked "L" the association fee.
    const Currency maleAmount =
        counts_[0].leagueToDateAmount + money(LeagueConst.AssocFeeMale) * counts_[0].assocToDate;
    const Currency femaleAmount =
        counts_[1].leagueToDateAmount + money(LeagueConst.AssocFeeFemale) * counts_[1].assocToDate;
    // The labels start at different columns so that their bars all fall on column 25, below the
    // left edge of the heading.
    const auto line = [&](int column, QStringView label, long long number, Currency amount) {
        out_.tab(column).text(label).tab(26).text(plat::RightIn(4, plat::Format(number, u"##0"))).text(u"|")
            .tab(32).text(plat::RightIn(7, plat::Format(amount, u"####.00"))).text(u"|").endLine();
    };
    out_.endLine();
    out_.text(u"Total number of cards and Amt. Collected To Date For Local Assoc. ['T']+['L']").endLine();
    out_.text(QString(79, u'=')).endLine();
    out_.tab(25).text(u"| No.| Amount|").endLine();
    out_.tab(25).text(QString(15, u'=')).endLine();
    line(20, u"Male |", cards(counts_[0]), maleAmount);
    line(18, u"Female |", cards(counts_[1]), femaleAmount);
    out_.tab(25).text(QString(15, u'=')).endLine();
    line(19, u"Total |", cards(counts_[0]) + cards(counts_[1]), maleAmount + femaleAmount);
}

void ChargesReport::cardsTurnedIn()
{
    // Cards paid in another league count here but not in the table before: 10 "T", 2 "L" and 1 "O"
    // give 13 here and 12 there. Unpaid ones count in neither.
    const auto cards = [](const SanctionCounts& c) { return c.leagueToDate + c.assocToDate + c.otherLeague; };
    const auto line = [&](int column, QStringView label, long long number) {
        out_.tab(column).text(label).tab(37).text(plat::RightIn(4, plat::Format(number, u"##0"))).text(u"|").endLine();
    };
    out_.endLine();
    out_.tab(22).text(u"Total Cards Turned in to date: ['T']+['L']+['O']").endLine();
    out_.tab(22).text(QString(48, u'=')).endLine();
    out_.tab(35).text(u"| No. |").endLine();
    out_.tab(35).text(u"=======").endLine();
    line(30, u"Male |", cards(counts_[0]));
    line(28, u"Female |", cards(counts_[1]));
    out_.tab(35).text(u"=======").endLine();
    line(29, u"Total |", cards(counts_[0]) + cards(counts_[1]));
}

} // namespace

void WriteChargesReport(const ChargesModel& model)
{
    // The report has to be open before ChargesReport is built, because its constructor takes hold
    // of the ScreenTxt() writer.
    OpenScreenTxt();
    PrintLeagueHeading();
    {
        // Lives through the whole report, which reads a record for each slot and active sub, and
        // ends with this block, before the report is closed.
        const MasterRecordsInMemory records;
        ChargesReport(model).write();
    }
    CloseScreenTxt();
}
