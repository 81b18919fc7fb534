/*
 * Builds the text of the team payment sheets in memory, then trims it and hands it to the report
 * buffer in one piece. Fees are read first, next the pairing one week ahead, and then a loop over
 * the lane order draws a page per team. Data passes through shared globals: RecNo is set before
 * GetTeamRec or GetBowlerRec, whose results are then read from TeamRecBuf, BowlerRecBuf and
 * BowlerName. WeekDate is borrowed for the heading and put back at the end, while RecNo, TeamIdx
 * and the loaded pairing keep their last values.
 */
#include "finance/PaymentSheets.h"

#include "core/Dates.h"
#include "core/MasterRecords.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "finance/Charges.h"
#include "finance/FinanceSheet.h"
#include "platform/Currency.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "platform/Win1252.h"
#include "reports/ReportBuffer.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cmath>

using plat::Currency;

namespace {

// Indexes into a WeekRow. The record number is stored there as a float like the other values, so
// it goes through TruncInteger before it is used as RecNo.
constexpr int kRecNo = 0;
constexpr int kPlusOrMinus = 36;
constexpr int kPaidToDate = 37;

// Both rules are 79 characters wide, bars included. What is appended to them belongs to the payoff
// column and falls away when the lines are cut.
const QString kDashLine = QStringLiteral("|") + QString(77, u'-') + QStringLiteral("|");
const QString kDoubleLine = QStringLiteral("|") + QString(77, u'=') + QStringLiteral("|");

// The plain number form of a whole number: a blank (or "-") in front.
QString numberForm(long long n)
{
    return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n);
}

} // namespace

void WriteWeeklySheets(const ChargesModel& model)
{
    // 1. The lineage, the bowler fee and the sponsor fees of the league financial sheet.
    FinanceSheet finance = DefaultFinanceSheet();
    // Without a readable sheet the lineage prints as a zero amount and the bowler fee stays blank,
    // and the sponsor share comes from SponsorFeePerTeam instead of the sponsor box.
    const bool haveSheet = ReadFinanceFile(finance);
    const Currency lineage = haveSheet ? finance.value(kFinLineage) : Currency();
    const QString bowlerFee = haveSheet ? plat::Format(finance.value(kFinLumpFee), u"##.00") : QString();
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    Currency sponsorPerTeam = Currency::fromWhole(SponsorFeePerTeam());
    // The sponsor box is a league total, so it is shared out over the teams in ten-thousandths,
    // halves to even: 500.00 for 12 teams is 5000000 / 12, rounded to 416667, or 41.6667 a team.
    // The test on teams also keeps the division from zero.
    if (haveSheet && teams > 0) {
        const int64_t count = finance.value(kFinSponsor).count();
        sponsorPerTeam = Currency::fromCount(
            static_cast<int64_t>(std::nearbyint(static_cast<double>(count) / static_cast<double>(teams))));
    }

    // 2. The coming week's pairing and date; the loaded week's date comes back at the end.
    plat::ReportLineWriter out;
    const QString keptDate = WeekDate;
    // The offset has to be set before LoadWeekPairing, which fills MatchOrder, LaneNos and
    // LaneRecord, and goes back to 0 straight after so that later loads are not shifted.
    SchedWeekOffset = -1;
    LoadWeekPairing();
    SchedWeekOffset = 0;
    WeekDate = LaneRecord.WeekDate;
    // FormatWeekDate turns WeekDate into DateText, so the heading's date is copied out here,
    // before the final call overwrites DateText with the kept week.
    FormatWeekDate();
    const QString sheetDate = DateText;

    const QString maleFee = model.Text1[2];
    const QString femaleFee = model.Text1[3];
    QString league = LeagueConst.LeagueName.trimmed();
    // Half the name's length, taken from column 40, centres it: 20 letters start at column 30. The
    // trimmed length must be used, since the padding added next would shift the name left.
    const int half = static_cast<int>(std::nearbyint(league.size() / 2.0));
    const QString leagueText = league.leftJustified(30);
    const QString weekText = QString::number(WeekNo == 0 ? 1 : WeekNo + 1);
    const int slotCount = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);

    MasterRecordsInMemory records;
    for (int i = 1; i <= teams; ++i) {
        // MatchOrder and LaneNos are indexed by place in the lane order, the week tables by team
        // number. Mixing i and team would print another team's lane or bowlers.
        const int team = MatchOrder[static_cast<size_t>(i)];
        TeamIdx = static_cast<int16_t>(team);
        out.text(u"|").tab(40 - half).text(leagueText).tab(79).text(u"|").endLine();
        out.text(kDashLine).endLine();
        out.text(u"|").tab(30).text(u"WEEKLY PAYMENT SHEET").tab(79).text(u"|").endLine();
        out.text(u"|").tab(7).text(u"Team ").text(numberForm(team)).tab(18).text(u"Date: ").text(sheetDate).tab(50)
            .text(u"Week # ").text(weekText).tab(65).text(u"Lane ").text(numberForm(LaneNos[static_cast<size_t>(i)]))
            .tab(79).text(u"|").endLine();
        RecNo = plat::TruncInteger(TeamWeek[static_cast<size_t>(team)][kRecNo]);
        GetTeamRec();
        out.text(u"|").tab(6).text(TeamRecBuf.TeamName.trimmed()).tab(79).text(u"|").endLine();
        out.text(u"|----------------------------One Time Team Charges----------------------------|").endLine();
        out.text(u"| Sponsor Fee ");
        // A paid sponsor fee shows the team's share; otherwise a blank is left to be filled in by
        // hand.
        if (TeamRecBuf.SponsorPaid != 0)
            out.text(u"( ").text(plat::Format(sponsorPerTeam, u"$###.00")).text(u" )");
        else
            out.text(u"(Due)_____");
        out.tab(26).text(u"|").tab(51).text(u"|").tab(79).text(u"|").endLine();
        out.text(u"|----------------------------------Bowler Charges-----------------------------|").endLine();
        out.text(u"|Weekly Bowler Fee =").text(plat::RightIn(5, model.Text1[0])).tab(26)
            .text(u"|------Sanction Fee------|-----Weekly Bowler Fee-----|-----------|").endLine();
        out.text(u"|").tab(5).text(u"Lineage    =   $").tab(21).text(plat::RightIn(5, plat::Format(lineage, u"##.00")))
            .tab(26).text(u"| M=").text(plat::RightIn(5, maleFee)).tab(44).text(u"F=").text(plat::RightIn(5, femaleFee))
            .tab(51).text(u"| Paid  | + Or - | Amount   | Remaining |").endLine();
        out.text(u"|").tab(5).text(u"Bowler Fee =   $").tab(21).text(plat::RightIn(5, bowlerFee)).tab(26)
            .text(u"|------------------------").tab(51).text(u"|  To   |Previous|  Paid    |To Pay Off |").endLine();
        out.text(u"| Subs Only Pay Lineage").tab(26).text(u"| Due |   Paid   |  Date ").tab(51)
            .text(u"| Date  | Weeks  |This Week |Full Season|").endLine();
        for (int s = 1; s <= slotCount; ++s) {
            const WeekRow& row = BowlerWeek[static_cast<size_t>(s)][static_cast<size_t>(team)];
            RecNo = plat::TruncInteger(row[kRecNo]);
            GetBowlerRec();
            // An odd SexCode takes the male sanction fee, an even one the female.
            const float feeValue =
                BowlerRecBuf.SexCode % 2 != 0 ? LeagueConst.SanctionFeeMale : LeagueConst.SanctionFeeFemale;
            const QString fee = plat::Format(Currency::fromSingle(feeValue), u"##.00");
            out.text(kDashLine).text(u"-----------|").endLine();
            out.text(u"| |Reg|").tab(8).text(BowlerName.left(18));
            // Code 0 puts the fee under Due, 1 and 3 put it under Paid with the first five
            // characters of the card date, and 2 prints no amount. Any other code leaves the area
            // blank, and the tab to column 51 keeps the rest of the row aligned.
            switch (BowlerRecBuf.FeesPaidWhere) {
            case 0: out.tab(26).text(u"|").tab(27).text(plat::RightIn(5, fee)).text(u"|").tab(43).text(u"|"); break;
            // Paid in this league, or to the local association: paid either way.
            case 1:
            case 3:
                out.tab(26).text(u"|PAID |").tab(35).text(plat::RightIn(5, fee)).tab(43).text(u"|").tab(45)
                    .text(BowlerRecBuf.CardPaidDate.left(5));
                break;
            case 2: out.tab(26).text(u"|Other|").tab(43).text(u"|"); break;
            default: break;
            }
            const Currency paid = Currency::fromSingle(row[kPaidToDate]);
            out.tab(51).text(u"|");
            // NoPaidToDate hides the figure but not its effect: the amount paid is still taken off
            // the remaining sum below.
            if (!paid.isZero() && LeagueConst.NoPaidToDate == 0)
                out.text(plat::RightIn(7, plat::Format(paid, u"####.00")));
            const Currency plus = Currency::fromSingle(row[kPlusOrMinus]);
            out.tab(59).text(u"|");
            if (!plus.isZero()) {
                // The figure is trimmed before the plus sign goes on, so the sign touches the
                // number; a negative amount brings its own minus.
                const QString figure = plat::Format(plus, u"###.00").trimmed();
                out.text(plat::RightIn(8, plus > Currency() ? QStringLiteral("+") + figure : figure));
            }
            // Exempt weeks are not owed: 32 weeks less 2 exempt at 10.00 is 300.00, and with
            // 120.00 paid the rest is 180.00.
            const int64_t weeks = int64_t(LeagueConst.WeeksToBowl) - BowlerRecBuf.WeeksExempt;
            const Currency remaining = Currency::fromSingle(LeagueConst.WeeklyFee) * weeks - paid;
            // The remaining sum starts at column 81, past the cut at 79, so it is seen just when
            // the season-payoff column is on.
            out.tab(68).text(u"|").tab(79).text(u"|").tab(81).text(plat::RightIn(8, plat::Format(remaining, u"#####.00")))
                .text(u"  |").endLine();
            out.text(u"|").text(QString::number(s))
                .text(u"|---------Or----------------------------------------------------------------|-----------|")
                .endLine();
            // An empty row under the bowler's own, with the same column bars, for a substitute's
            // payment to be written in.
            out.text(u"| |Sub|").tab(26).text(u"|     |");
            for (int col : {43, 51, 59, 68, 79, 91})
                out.tab(col).text(u"|");
            out.endLine();
        }
        out.text(kDoubleLine).text(u"===========|").endLine();
        out.text(u"| Total Sanction fees collected").tab(32).text(u"|").tab(43).text(u"| Bowler Fees Collected").tab(68)
            .text(u"|").tab(79).text(u"|").endLine();
        out.text(kDoubleLine).endLine();
        out.text(u"|").tab(27).text(u" Total One Time Team Charges Collected").tab(68).text(u"|").tab(79).text(u"|").endLine();
        out.text(kDoubleLine).endLine();
        out.text(u"|         Total Amount In Envelope (Sanction+Sponsor+Bowler Fees)  |").tab(79).text(u"|").endLine();
        out.text(kDoubleLine).endLine();
        out.endLine();
        out.tab(6).text(u"Team Captain's Signature:_________________________________________").endLine();
        out.tab(4).text(u"[Return This Sheet & The Money To The Treasurer By The End Of Game 2]").endLine();
        out.text(CommentText).endLine();
        // The form feed goes between sheets, so no blank page follows the last one.
        if (i < teams)
            out.formFeed().endLine();
    }
    // Lines cut to the sheet's 79 columns unless the season-payoff column is shown.
    QByteArray text = out.take();
    // The carriage return is taken off before the cut and put back after it, or long lines would
    // lose theirs. The text is still Windows-1252 here, one byte to a character, so 79 bytes are
    // 79 columns.
    if (LeagueConst.SeasonPayoffColumn != 1) {
        QList<QByteArray> lines = text.split('\n');
        for (QByteArray& line : lines) {
            const bool cr = line.endsWith('\r');
            if (cr)
                line.chop(1);
            line.truncate(79);
            if (cr)
                line.append('\r');
        }
        text = lines.join('\n');
    }
    OpenScreenTxt();
    ScreenTxt().text(plat::fromWin1252(text));
    CloseScreenTxt();
    // Restores DateText along with WeekDate, as later code expects both to describe the loaded
    // week.
    WeekDate = keptDate;
    FormatWeekDate();
}
